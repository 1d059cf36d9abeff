#pragma once

#include "cgats/IDEAllianceOptionsInfo.h"
#include "ui_IDEAllianceOptionsForm.h"

#include <QDialog>
#include <QVector>

// Collects the job facts of a quality report. Six of them are chosen from
// name lists the user keeps in the preferences, with a button to add a name
// and one to remove the shown name.
class IDEAllianceOptionsDialog : public QDialog, private Ui::IDEAllianceOptionsForm
{
    Q_OBJECT
public:
    IDEAllianceOptionsDialog(const IDEAllianceOptionsInfo& options, QWidget* parent);
    ~IDEAllianceOptionsDialog() override;

    const IDEAllianceOptionsInfo& options() const { return m_options; }
    // Asks for a name to add to a list; the test hook answers instead of a prompt.
    static void setNamePrompt(QString (*prompt)(QWidget* parent, const QString& title, const QString& label));

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnCompanyPlus_clicked() { add(0); }
    void on_btnLocationPlus_clicked() { add(1); }
    void on_btnClientPlus_clicked() { add(2); }
    void on_btnBrandPlus_clicked() { add(3); }
    void on_btnJobIDPlus_clicked() { add(4); }
    void on_btnSubstratePlus_clicked() { add(5); }
    void on_btnCompanyMinus_clicked() { remove(0); }
    void on_btnLocationMinus_clicked() { remove(1); }
    void on_btnClientMinus_clicked() { remove(2); }
    void on_btnBrandMinus_clicked() { remove(3); }
    void on_btnJobIDMinus_clicked() { remove(4); }
    void on_btnSubstrateMinus_clicked() { remove(5); }
    void onUpdateCompanyNameComboBox() { refresh(0); }
    void onUpdateLocationComboBox() { refresh(1); }
    void onUpdateClientComboBox() { refresh(2); }
    void onUpdateBrandComboBox() { refresh(3); }
    void onUpdateJobIDComboBox() { refresh(4); }
    void onUpdateSubstrateComboBox() { refresh(5); }
    void on_dateEditPrintedOn_dateChanged(const QDate& date);
    void on_lineEditDescription_editingFinished();

private:
    struct NameList;
    static const NameList* nameLists();
    void takeForm();
    QString& field(int list);
    void refresh(int list);
    void add(int list);
    void remove(int list);

    IDEAllianceOptionsInfo m_options;
    QVector<QComboBox*> m_lists;
    QVector<QPushButton*> m_minus;
};

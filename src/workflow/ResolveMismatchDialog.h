#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class ResolveMismatchDlg;
}

// Lets the user choose the measurement conditions of both data sets again,
// each from the conditions that data set offers. `which` is 1 for data set A
// and 2 for data set B.
class ResolveMismatchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ResolveMismatchDialog(QWidget* parent = nullptr);
    ~ResolveMismatchDialog() override;

    void setProblemDescription(const QString& text);
    void setLabel(int which, const QString& text);
    void loadChoices(int which, const QStringList& names);
    void setCurrentChoice(int which, int index);
    // The chosen entry; 0 with a single choice, -1 when nothing is chosen.
    int currentChoice(int which) const;
    void setRemedy(const QString& text);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::ResolveMismatchDlg* m_form;
    int m_countA = 0;
    int m_countB = 0;
};

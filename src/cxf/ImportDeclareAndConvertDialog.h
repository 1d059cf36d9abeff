#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>

namespace Ui {
class ImportDeclareAndConvertDialog;
}

// Asks which calibration standard imported measurements are in and, in
// import mode, which standard they are to be converted to.
class ImportDeclareAndConvertDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportDeclareAndConvertDialog(QWidget* parent = nullptr);
    ~ImportDeclareAndConvertDialog() override;

    void setPrompt(const QString& text);
    // Mode 1 imports (with the conversion row), any other only declares.
    void setMode(int mode, const QString& kindName);
    void setTargetStandard(int standard);
    void setDeclaredStandard(int standard);
    void setDeclareChoices(const QMap<int, QString>& choices);
    void setConvertChoices(int index);
    int declaredStandard() const;
    int importAsStandard() const;

private slots:
    void on__declareAsCbx_activated(int idx);

private:
    std::unique_ptr<Ui::ImportDeclareAndConvertDialog> m_form;
    QString m_declareLabel;
    QString m_inputLabelPattern;
    int m_targetStandard = -1;
};

#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class ComboPickerDlg;
}

// Small modal dialog with a prompt and a combo box to pick one entry of a list.
class ComboPickerDialog : public QDialog
{
public:
    explicit ComboPickerDialog(QWidget* parent = nullptr);
    ~ComboPickerDialog() override;

    void setPromptText(const QString& text);
    void addChoices(const QStringList& choices);
    int currentIndex() const;
    void setCurrentIndex(int index);

    int exec() override;

private:
    Ui::ComboPickerDlg* m_form = nullptr;
};

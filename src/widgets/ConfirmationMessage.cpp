#include "widgets/ConfirmationMessage.h"

#include "services/PalvixSettings.h"
#include "widgets/ModalAnswerer.h"

#include <QCheckBox>

namespace {
const int kNoAnswer = -1;
const Qt::WindowFlags kFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
} // namespace

ConfirmationMessage::ConfirmationMessage(const QString& text, const QString& informativeText, QWidget* parent,
                                         QMessageBox::StandardButtons buttons)
    : PalvixDialog(text, informativeText, parent, buttons, QString(), kFlags), m_settingsKey(text)
{
    addCheckBox(tr("Do not show again."));
}

ConfirmationMessage::ConfirmationMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                                         const QString& checkBoxText, QMessageBox::StandardButtons buttons,
                                         QWidget* parent)
    : PalvixDialog(icon, title, text, parent, buttons, QString(), QString(), kFlags), m_settingsKey(text)
{
    addCheckBox(checkBoxText);
}

// The message box lays the check box out once beside its own grid, so later resizes leave the buttons
// where they are; placing it by hand on every resize would move the buttons a row lower each time.
void ConfirmationMessage::addCheckBox(const QString& label)
{
    m_checkBox = new QCheckBox(label, this);
    QPalette palette = m_checkBox->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_checkBox->setPalette(palette);
    setCheckBox(m_checkBox);
    connect(this, &QDialog::finished, this, &ConfirmationMessage::onFinished);
}

int ConfirmationMessage::exec()
{
    const int remembered = storedAnswer();
    if (remembered != kNoAnswer)
        return remembered;
    return ModalAnswerer::current().runModal(this, [this] { return PalvixDialog::exec(); });
}

// The message box finishes its answer without passing through done(), so the answer is taken from the
// finished signal, which every way of answering emits.
void ConfirmationMessage::onFinished(int result)
{
    QAbstractButton* clicked = clickedButton();
    if (m_checkBox->isChecked() && clicked && buttonRole(clicked) != QMessageBox::RejectRole)
        storeAnswer(result);
}

bool ConfirmationMessage::willShow() const
{
    return storedAnswer() == kNoAnswer;
}

int ConfirmationMessage::storedAnswer() const
{
    return PalvixSettings::instance()->value(m_settingsKey, kNoAnswer).toInt();
}

void ConfirmationMessage::storeAnswer(int answer)
{
    PalvixSettings::instance()->setValue(m_settingsKey, answer);
    PalvixSettings::instance()->sync();
}

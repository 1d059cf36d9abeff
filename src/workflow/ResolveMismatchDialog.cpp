/*
 * Shows a mismatch between two data sets and lets the user pick an entry for each. The caller
 * fills it with loadChoices() first, since setCurrentChoice() and currentChoice() depend on the
 * counts stored there. A data set with one entry shows it as plain text, one with several shows a
 * combo box.
 */
#include "workflow/ResolveMismatchDialog.h"

#include "ui_ResolveMismatchDialog.h"

#include "logging/LogLocation.h"
#include "workflow/WorkflowEnvironment.h"

#include <QPushButton>

ResolveMismatchDialog::ResolveMismatchDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      m_form(new Ui::ResolveMismatchDlg)
{
    m_form->setupUi(this);
    // Cancel is offered only where a choice was preset, so there is
    // something to keep by cancelling.
    m_form->buttonBox->button(QDialogButtonBox::Cancel)->hide();
}

ResolveMismatchDialog::~ResolveMismatchDialog()
{
    delete m_form;
}

void ResolveMismatchDialog::setProblemDescription(const QString& text)
{
    m_form->problemDescription->setText(text);
}

void ResolveMismatchDialog::setLabel(int which, const QString& text)
{
    if (which == 1)
        m_form->labelA->setText(text + ":");
    else if (which == 2)
        m_form->labelB->setText(text + ":");
}

void ResolveMismatchDialog::loadChoices(int which, const QStringList& names)
{
    if (which != 1 && which != 2)
        return;
    // An empty list is logged and leaves the stored count and the widgets as they were.
    if (names.isEmpty()) {
        WorkflowEnvironment::error(TINTORRA_LOG_LOCATION,
                                   "ResolveMismatchDialog::loadChoices(): no choices.");
        return;
    }
    QComboBox* combo = which == 1 ? m_form->multiChoiceA : m_form->multiChoiceB;
    QLabel* single = which == 1 ? m_form->singleChoiceA : m_form->singleChoiceB;
    (which == 1 ? m_countA : m_countB) = names.size();
    if (names.size() == 1) {
        single->setText(names.first());
        single->setVisible(true);
        combo->setVisible(false);
        return;
    }
    // Entries are added to those already in the box, so load each data set once.
    combo->addItems(names);
    combo->setCurrentIndex(0);
    combo->setVisible(true);
    single->setVisible(false);
}

void ResolveMismatchDialog::setCurrentChoice(int which, int index)
{
    if (which != 1 && which != 2)
        return;
    const int count = which == 1 ? m_countA : m_countB;
    // A single entry leaves nothing to preset. With three entries, index 2 is accepted and 3 is
    // ignored, and Cancel then stays as it was.
    if (count < 2 || index >= count)
        return;
    (which == 1 ? m_form->multiChoiceA : m_form->multiChoiceB)->setCurrentIndex(index);
    m_form->buttonBox->button(QDialogButtonBox::Cancel)->show();
}

int ResolveMismatchDialog::currentChoice(int which) const
{
    if (which != 1 && which != 2)
        return -1;
    // A single entry never reaches the combo box, so its index comes from the count.
    if ((which == 1 ? m_countA : m_countB) == 1)
        return 0;
    return (which == 1 ? m_form->multiChoiceA : m_form->multiChoiceB)->currentIndex();
}

void ResolveMismatchDialog::setRemedy(const QString& text)
{
    m_form->remedyDescription->setText(text);
}

// Connected by setupUi() through its name, so renaming the slot or the button box breaks the link
// without a compile error.
void ResolveMismatchDialog::on_buttonBox_accepted()
{
    accept();
}

void ResolveMismatchDialog::on_buttonBox_rejected()
{
    reject();
}

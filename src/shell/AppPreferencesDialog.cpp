/*
 * Edits one stored yes/no setting: each showing loads the check box from the store, accepting
 * writes it back, and rejecting closes without writing.
 */
#include "shell/AppPreferencesDialog.h"

#include "ui_AppPreferencesForm.h"

#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "widgets/ModalAnswerer.h"

namespace {
const char* const kLaunchTrayKey = "LaunchTrayAtStartup";
} // namespace

AppPreferencesDialog::AppPreferencesDialog(QWidget* parent)
    : QDialog(parent), m_form(new Ui::AppPreferencesForm)
{
    m_form->setupUi(this);
}

AppPreferencesDialog::~AppPreferencesDialog()
{
    delete m_form;
}

bool AppPreferencesDialog::launchTrayAtStartup()
{
    return PalvixSettings::instance()->value(kLaunchTrayKey, true).toBool();
}

// The base class is named in the lambda because a plain exec() there would come back to this
// override and recurse without end.
int AppPreferencesDialog::exec()
{
    return ModalAnswerer::current().runModal(this, [this] { return QDialog::exec(); });
}

// Every showing starts from what is stored, so a cancelled change never lingers.
void AppPreferencesDialog::showEvent(QShowEvent* event)
{
    m_form->label->setText(Customization::instance()->trayExplanationText());
    QDialog::showEvent(event);
    m_form->launchTrayAtStartupChkBox->setChecked(launchTrayAtStartup());
}

// Connected by its name: setupUi matches on_<object>_<signal>, so renaming the button box in the
// form cuts this slot off.
void AppPreferencesDialog::on_buttonBox_rejected()
{
    reject();
}

void AppPreferencesDialog::on_buttonBox_accepted()
{
    PalvixSettings::instance()->setValue(kLaunchTrayKey, m_form->launchTrayAtStartupChkBox->isChecked());
    PalvixSettings::instance()->sync();
    accept();
}

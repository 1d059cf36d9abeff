#include "shell/AppPreferencesDialog.h"

#include "ui_AppPreferencesForm.h"

#include "widgets/ModalAnswerer.h"
#include "widgets/PlatformSettings.h"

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
    return PlatformSettings::open()->value(kLaunchTrayKey, true).toBool();
}

QString AppPreferencesDialog::trayExplanationText()
{
    return tr(
        "The Profile Reminder function requires the Tintorra Tray application to run continuously in the "
        "background. Enabling this feature will launch the Tray and configure it to launch automatically at "
        "system startup.");
}

int AppPreferencesDialog::exec()
{
    return ModalAnswerer::current().runModal(this, [this] { return QDialog::exec(); });
}

// Every showing starts from what is stored, so a cancelled change never lingers.
void AppPreferencesDialog::showEvent(QShowEvent* event)
{
    m_form->label->setText(trayExplanationText());
    QDialog::showEvent(event);
    m_form->launchTrayAtStartupChkBox->setChecked(launchTrayAtStartup());
}

void AppPreferencesDialog::on_buttonBox_rejected()
{
    reject();
}

void AppPreferencesDialog::on_buttonBox_accepted()
{
    PlatformSettings::open()->setValue(kLaunchTrayKey, m_form->launchTrayAtStartupChkBox->isChecked());
    accept();
}

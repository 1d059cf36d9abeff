#include "shell/LandingsView.h"

#include "CorvaneDevice.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "shell/ApplicationVersion.h"
#include "ui_LandingsViewForm.h"

LandingsView::LandingsView(QWidget* parent) : QWidget(parent), m_form(new Ui::LandingsViewForm)
{
    setObjectName(QStringLiteral("LandingsView"));
    m_form->setupUi(this);
    Customization* customization = Customization::instance();
    m_form->userModeWidget->setVisible(false);
    m_form->_easyModeButton->setChecked(WorkflowSettings::instance()->useEasyMode());
    m_form->_proModeButton->setChecked(!m_form->_easyModeButton->isChecked());
    m_startupUpdateCheck = WorkflowSettings::instance()->checkUpdatesAtStartup();
    m_form->_checkForUpdatesCkb->setChecked(m_startupUpdateCheck);
    m_form->widgetApplicationInfo->setVisible(false);
    // The state shown is the update library's own: a library that did not start reads "ERROR".
    m_updaterReady = m_updater.initialize();
    updateApplicationInfo(false);
    // The landing folder may lack the emblem; the product's own image folder always has it.
    QPixmap logo(customization->landingImageFolder() + QStringLiteral("Palvix-Logo-275x60.png"));
    if (logo.isNull())
        logo.load(customization->imageFolder() + QStringLiteral("Palvix-Logo-275x60.png"));
    if (!logo.isNull())
        m_form->lblPalvixLogo->setPixmap(logo.scaled(275, 60, Qt::KeepAspectRatio, Qt::FastTransformation));
    const QPixmap device = customization->landingDeviceImage();
    if (!device.isNull())
        m_form->_lblDeviceGraphic->setPixmap(device);
    connect(m_form->_easyModeButton, &QRadioButton::toggled, this, &LandingsView::sgEasyModeButtonToggled);
    connect(m_form->_proModeButton, &QRadioButton::toggled, this, &LandingsView::sgProModeButtonToggled);
}

LandingsView::~LandingsView()
{
    delete m_form;
}

QString LandingsView::informationLine() const
{
    return m_form->_lblApplicationInfoTitle->text();
}

void LandingsView::updateApplicationInfo(bool fullVersion)
{
    const QString state = !m_updaterReady ? tr("ERROR") : m_startupUpdateCheck ? tr("ON") : tr("OFF");
    const QString version =
        tr("v") + (fullVersion ? applicationVersionStringFull() : applicationVersionString());
    m_form->_lblApplicationInfoTitle->setText(
        Customization::instance()->aboutFormat().arg(version, deviceLibraryVersion(), state));
    WorkflowSettings::instance()->setCheckUpdatesAtStartup(m_startupUpdateCheck);
}

QString LandingsView::deviceLibraryVersion()
{
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    if (!center)
        return tr("<unknown>");
    KcStringRef text = KcDeviceCenterGetVersion(center);
    const char* chars = text ? KcStringGetCString(text) : nullptr;
    return chars ? QString::fromLocal8Bit(chars) : tr("<unknown>");
}

void LandingsView::on__appInfoButton_clicked(bool checked)
{
    m_form->widgetApplicationInfo->setVisible(checked);
    updateApplicationInfo(checked);
}

void LandingsView::on__btnCheckUpdate_clicked(bool)
{
    m_updater.checkForUpdates(true);
}

void LandingsView::on__checkForUpdatesCkb_clicked(bool checked)
{
    m_startupUpdateCheck = checked;
    updateApplicationInfo(m_form->widgetApplicationInfo->isVisible());
}

void LandingsView::showEvent(QShowEvent* event)
{
    m_form->lblCopyright->setText(Customization::instance()->aboutNoticeText());
    QWidget::showEvent(event);
}

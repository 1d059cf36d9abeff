#include "shell/LandingsView.h"

#include "CorvaneDevice.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "shell/ApplicationVersion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

LandingsView::LandingsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LandingsView"));
    setStyleSheet(QStringLiteral("setuppage"));
    buildForm();
    Customization* customization = Customization::instance();
    m_modeBox->setVisible(false);
    m_easyMode->setChecked(WorkflowSettings::instance()->useEasyMode());
    m_proMode->setChecked(!m_easyMode->isChecked());
    m_startupUpdateCheck = WorkflowSettings::instance()->checkUpdatesAtStartup();
    m_checkAtStartup->setChecked(m_startupUpdateCheck);
    m_infoPanel->setVisible(false);
    // The state shown is the update library's own: a library that did not start reads "ERROR".
    m_updaterReady = m_updater.initialize();
    updateApplicationInfo(false);
    // The landing folder may lack the emblem; the product's own image folder always has it.
    QPixmap logo(customization->landingImageFolder() + QStringLiteral("Palvix-Logo-275x60.png"));
    if (logo.isNull())
        logo.load(customization->imageFolder() + QStringLiteral("Palvix-Logo-275x60.png"));
    if (!logo.isNull())
        m_emblem->setPixmap(logo.scaled(275, 60, Qt::KeepAspectRatio, Qt::FastTransformation));
    const QPixmap device = customization->landingDeviceImage();
    if (!device.isNull())
        m_picture->setPixmap(device);
    connect(m_easyMode, &QRadioButton::toggled, this, &LandingsView::sgEasyModeButtonToggled);
    connect(m_proMode, &QRadioButton::toggled, this, &LandingsView::sgProModeButtonToggled);
}

LandingsView::~LandingsView() = default;

void LandingsView::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 20);
    m_emblem = new QLabel(this);
    m_emblem->setObjectName(QStringLiteral("lblPalvixLogo"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("lblDeviceImage"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_modeBox = new QWidget(this);
    auto* modeLayout = new QHBoxLayout(m_modeBox);
    m_easyMode = new QRadioButton(tr("Basic"), m_modeBox);
    m_easyMode->setObjectName(QStringLiteral("_easyModeButton"));
    m_proMode = new QRadioButton(tr("Advanced"), m_modeBox);
    m_proMode->setObjectName(QStringLiteral("_proModeButton"));
    modeLayout->addWidget(m_easyMode);
    modeLayout->addWidget(m_proMode);
    modeLayout->addStretch(1);

    auto* infoRow = new QHBoxLayout;
    infoRow->setSpacing(0);
    m_infoButton = new QToolButton(this);
    m_infoButton->setObjectName(QStringLiteral("_appInfoButton"));
    m_infoButton->setCheckable(true);
    m_infoButton->setText(tr("Application Info:"));
    m_infoButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_infoLine = new QLabel(this);
    m_infoLine->setObjectName(QStringLiteral("_lblApplicationInfoTitle"));
    QFont infoFont = m_infoLine->font();
    infoFont.setPointSize(10);
    m_infoLine->setFont(infoFont);
    infoRow->addWidget(m_infoButton);
    infoRow->addSpacing(10);
    infoRow->addWidget(m_infoLine, 1);

    m_infoPanel = new QWidget(this);
    m_infoPanel->setObjectName(QStringLiteral("widgetApplicationInfo"));
    auto* panelLayout = new QGridLayout(m_infoPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_checkNow = new QPushButton(tr("Check for update now"), m_infoPanel);
    m_checkNow->setObjectName(QStringLiteral("_btnCheckUpdate"));
    m_checkNow->setMinimumSize(175, 22);
    m_checkAtStartup = new QCheckBox(tr("Check for updates at startup"), m_infoPanel);
    m_checkAtStartup->setObjectName(QStringLiteral("_checkForUpdatesCkb"));
    m_notice = new QLabel(m_infoPanel);
    m_notice->setObjectName(QStringLiteral("lblCopyright"));
    panelLayout->addWidget(m_checkNow, 0, 0);
    panelLayout->addWidget(m_checkAtStartup, 1, 0);
    panelLayout->addWidget(m_notice, 2, 0);

    layout->addWidget(m_emblem, 0, Qt::AlignLeft);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_modeBox);
    layout->addLayout(infoRow);
    layout->addWidget(m_infoPanel);
    QMetaObject::connectSlotsByName(this);
}

QString LandingsView::informationLine() const
{
    return m_infoLine->text();
}

void LandingsView::updateApplicationInfo(bool fullVersion)
{
    const QString state = !m_updaterReady ? tr("ERROR") : m_startupUpdateCheck ? tr("ON") : tr("OFF");
    const QString version =
        tr("v") + (fullVersion ? applicationVersionStringFull() : applicationVersionString());
    m_infoLine->setText(Customization::instance()->aboutFormat().arg(version, deviceLibraryVersion(), state));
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
    m_infoPanel->setVisible(checked);
    updateApplicationInfo(checked);
}

void LandingsView::on__btnCheckUpdate_clicked(bool)
{
    m_updater.checkForUpdates(true);
}

void LandingsView::on__checkForUpdatesCkb_clicked(bool checked)
{
    m_startupUpdateCheck = checked;
    updateApplicationInfo(m_infoPanel->isVisible());
}

void LandingsView::showEvent(QShowEvent* event)
{
    m_notice->setText(Customization::instance()->aboutNoticeText());
    QWidget::showEvent(event);
}

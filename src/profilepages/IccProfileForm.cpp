#include "profilepages/IccProfileForm.h"

#include "profilepages/ChromaticityWidget.h"
#include "profilepages/GamutWindow.h"
#include "widgets/KcShrinkWidget.h"
#include "widgets/ReflectionContainerWidget.h"

#include <qwt_plot.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kUnbounded = 16777215;
const char* const kWarningIcon = ":/Nqg2style/LandingPage/Update-27x27 Kopie.png";

template <class W> W* make(QWidget* parent, const char* name, const char* styleClass = nullptr)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    if (styleClass) {
        w->setStyleSheet(QLatin1String(styleClass));
    }
    return w;
}

QHBoxLayout* hbox(QWidget* owner, int spacing = 0)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout* vbox(QWidget* owner, int spacing = 0)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void gap(QBoxLayout* layout, int size)
{
    if (qobject_cast<QHBoxLayout*>(layout)) {
        layout->addItem(new QSpacerItem(size, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    } else {
        layout->addItem(new QSpacerItem(20, size, QSizePolicy::Minimum, QSizePolicy::Fixed));
    }
}

void stretch(QBoxLayout* layout)
{
    if (qobject_cast<QHBoxLayout*>(layout)) {
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    } else {
        layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
}

QFont points(int size, bool bold = false)
{
    QFont font;
    font.setPointSize(size);
    if (bold) {
        font.setBold(true);
        font.setWeight(75);
    }
    return font;
}

QFrame* divider(QWidget* parent, const char* name)
{
    auto* line = make<QFrame>(parent, name, "imageline");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMinimumHeight(10);
    return line;
}

QPushButton* sectionButton(QWidget* parent, const char* name, const char* help)
{
    auto* button = make<QPushButton>(parent, name, "expandablebutton");
    button->setFlat(true);
    button->setFont(points(11, true));
    button->setFixedHeight(24);
    button->setIcon(QIcon(QStringLiteral(":/Expert close.png")));
    button->setWhatsThis(QLatin1String(help));
    return button;
}

QLabel* caption(QWidget* parent, const char* name, const char* help, int height = 24)
{
    auto* label = make<QLabel>(parent, name);
    label->setFont(points(11));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(160);
    label->setMaximumWidth(160);
    if (height > 0) {
        label->setMinimumHeight(height);
        label->setMaximumHeight(height);
    }
    label->setWhatsThis(QLatin1String(help));
    return label;
}

QLabel* warningIcon(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    label->setPixmap(QPixmap(QLatin1String(kWarningIcon)));
    label->setFixedSize(27, 27);
    return label;
}

QLabel* warningText(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    label->setMinimumWidth(175);
    label->setWordWrap(false);
    return label;
}

QComboBox* comboRow(QWidget* parent, const char* name, const char* help)
{
    auto* combo = make<QComboBox>(parent, name);
    combo->setFont(points(11));
    // The height comes from the style sheet, whose margins a fixed height would push outside the row.
    combo->setFixedWidth(190);
    combo->setWhatsThis(QLatin1String(help));
    return combo;
}

QLabel* centredPicture(QWidget* parent, const char* name, const char* resource)
{
    auto* label = make<QLabel>(parent, name);
    label->setPixmap(QPixmap(QLatin1String(resource)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* grayText(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name, "gray_text");
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* miniButton(QWidget* parent, const char* name, const char* styleClass, const char* icon,
                        QSize size, QSize iconSize)
{
    auto* button = make<QPushButton>(parent, name, styleClass);
    button->setFlat(true);
    button->setCheckable(true);
    button->setFixedSize(size);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(iconSize);
    return button;
}

// One installation level: caption, check box and its "Not writable" warning.
struct LevelRow
{
    QWidget* row;
    QLabel* caption;
    QCheckBox* box;
    QWidget* warning;
    QLabel* icon;
    QLabel* text;
};

struct LevelNames
{
    const char* row;
    const char* caption;
    const char* box;
    const char* warning;
    const char* icon;
    const char* text;
    const char* help;
    int warningGap;
    int captionHeight;
};

LevelRow levelRow(QWidget* parent, const LevelNames& n)
{
    LevelRow r;
    r.row = make<QWidget>(parent, n.row);
    QHBoxLayout* line = hbox(r.row);
    r.caption = caption(r.row, n.caption, n.help, n.captionHeight);
    r.box = make<QCheckBox>(r.row, n.box);
    r.box->setMaximumSize(22, 22);
    r.box->setChecked(true);
    r.box->setWhatsThis(QLatin1String(n.help));
    r.warning = make<QWidget>(r.row, n.warning);
    QHBoxLayout* warning = hbox(r.warning);
    gap(warning, n.warningGap);
    r.icon = warningIcon(r.warning, n.icon);
    warning->addWidget(r.icon);
    gap(warning, 5);
    r.text = warningText(r.warning, n.text);
    warning->addWidget(r.text);
    line->addWidget(r.caption);
    gap(line, 7);
    line->addWidget(r.box);
    line->addWidget(r.warning);
    stretch(line);
    return r;
}

} // namespace

void IccProfileForm::setupUi(QWidget* host)
{
    if (host->objectName().isEmpty()) {
        host->setObjectName(QStringLiteral("IccProfileForm"));
    }
    host->resize(1076, 788);
    host->setMaximumSize(4400, 2200);
    host->setMouseTracking(true);
    host->setAcceptDrops(true);
    host->setToolTipDuration(-1);
    host->setStyleSheet(QStringLiteral("setuppage"));
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 7);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    buildLeftPanel(host);
    buildRightPane(host);
    row->addWidget(_controlWidget);
    row->addWidget(_colorChartWidget);
    buttonGroup = new QButtonGroup(host);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(beforeButton);
    buttonGroup->addButton(afterButton);
    buttonGroup_2 = new QButtonGroup(host);
    buttonGroup_2->setObjectName(QStringLiteral("buttonGroup_2"));
    for (QPushButton* b : {gamutButton, resultsButton, lutsButton, baButton}) {
        buttonGroup_2->addButton(b);
    }
    retranslateUi(host);
    cbMonitorInterval->setCurrentIndex(2);
    profileViewStackedWidget->setCurrentWidget(linkResultsPage);
    viewStackedWidget->setCurrentWidget(gamutPage);
    QMetaObject::connectSlotsByName(host);
}

void IccProfileForm::buildLeftPanel(QWidget* host)
{
    _controlWidget = make<QWidget>(host, "_controlWidget");
    // Both panes together fit the default window beside the help pane.
    _controlWidget->setFixedWidth(420);
    _controlWidget->setAcceptDrops(false);
    _controlWidget->setMouseTracking(true);
    QVBoxLayout* panel = vbox(_controlWidget);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    label = make<QLabel>(_controlWidget, "label");
    label->setMaximumSize(25, 25);
    label->setPixmap(QPixmap(QStringLiteral(":/Profile-icon-16x16.png")));
    _titleLabel = make<QLabel>(_controlWidget, "_titleLabel", "headline");
    _titleLabel->setMinimumHeight(26);
    _titleLabel->setMaximumHeight(52);
    _titleLabel->setWordWrap(true);
    titleRow->addWidget(label);
    titleRow->addWidget(_titleLabel);
    panel->addLayout(titleRow);
    line1 = divider(_controlWidget, "line1");
    panel->addWidget(line1);

    profileNameButton = sectionButton(_controlWidget, "profileNameButton", "profilename");
    auto* nameButtonRow = new QHBoxLayout;
    nameButtonRow->addWidget(profileNameButton);
    stretch(nameButtonRow);
    panel->addLayout(nameButtonRow);
    auto* styleRow = new QHBoxLayout;
    gap(styleRow, 50);
    label_6 = make<QLabel>(_controlWidget, "label_6");
    label_6->setFont(points(11));
    label_6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_6->setWhatsThis(QStringLiteral("bwsaveprinterprofile"));
    styleSelectionCb = make<QComboBox>(_controlWidget, "styleSelectionCb");
    styleSelectionCb->setMinimumSize(100, 22);
    styleSelectionCb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    styleSelectionCb->setWhatsThis(QStringLiteral("bwsaveprinterprofile"));
    styleRow->addWidget(label_6);
    gap(styleRow, 7);
    styleRow->addWidget(styleSelectionCb);
    panel->addLayout(styleRow);
    auto* nameRows = new QVBoxLayout;
    nameRows->setSpacing(2);
    labelProfileName = make<QLabel>(_controlWidget, "labelProfileName");
    labelProfileName->setFont(points(11));
    labelProfileName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelProfileName->setMaximumSize(90, 24);
    labelProfileName->setMinimumSize(150, 24);
    labelProfileName->setWhatsThis(QStringLiteral("profilename"));
    profileNameLineEdit = make<QLineEdit>(_controlWidget, "profileNameLineEdit");
    profileNameLineEdit->setFont(points(11));
    profileNameLineEdit->setMinimumSize(22, 20);
    profileNameLineEdit->setFixedHeight(20);
    profileNameLineEdit->setWhatsThis(QStringLiteral("profilename"));
    for (QWidget* w : {static_cast<QWidget*>(labelProfileName), static_cast<QWidget*>(profileNameLineEdit)}) {
        auto* indented = new QHBoxLayout;
        gap(indented, 50);
        indented->addWidget(w);
        nameRows->addLayout(indented);
    }
    panel->addLayout(nameRows);
    profileNameWidget = make<KcShrinkWidget>(_controlWidget, "profileNameWidget");
    QVBoxLayout* nameSection = vbox(profileNameWidget);
    includecxfWidget = make<QWidget>(profileNameWidget, "includecxfWidget");
    includecxfWidget->setWhatsThis(QStringLiteral("includecxf3data"));
    QHBoxLayout* cxfRow = hbox(includecxfWidget);
    _enableCxfLbl = caption(includecxfWidget, "_enableCxfLbl", "includecxf3data", 0);
    _enableCxfLbl->setMinimumHeight(22);
    _enableCxfLbl->setMaximumHeight(50);
    _enableCxfChk = make<QCheckBox>(includecxfWidget, "_enableCxfChk");
    _enableCxfChk->setMinimumSize(22, 22);
    _enableCxfChk->setFixedHeight(22);
    _enableCxfChk->setChecked(true);
    _enableCxfChk->setWhatsThis(QStringLiteral("includecxf3data"));
    _disableCxfWarningIcn = make<QLabel>(includecxfWidget, "_disableCxfWarningIcn");
    _disableCxfWarningIcn->setPixmap(QPixmap(QLatin1String(kWarningIcon)));
    _disableCxfWarningIcn->setWhatsThis(QStringLiteral("includecxf3data"));
    _disableCxfWarningLbl = warningText(includecxfWidget, "_disableCxfWarningLbl");
    _disableCxfWarningLbl->setWhatsThis(QStringLiteral("includecxf3data"));
    cxfRow->addWidget(_enableCxfLbl);
    gap(cxfRow, 7);
    cxfRow->addWidget(_enableCxfChk);
    gap(cxfRow, 7);
    cxfRow->addWidget(_disableCxfWarningIcn);
    gap(cxfRow, 5);
    cxfRow->addWidget(_disableCxfWarningLbl);
    stretch(cxfRow);
    nameSection->addWidget(includecxfWidget);
    panel->addWidget(profileNameWidget);
    measurementLine = divider(_controlWidget, "measurementLine");
    panel->addWidget(measurementLine);

    profileVersionTitleWidget = make<QWidget>(_controlWidget, "profileVersionTitleWidget");
    profileVersionTitleWidget->setFocusPolicy(Qt::StrongFocus);
    profileVersionTitleWidget->setWhatsThis(QStringLiteral("iccprofileversion"));
    QHBoxLayout* versionTitle = hbox(profileVersionTitleWidget);
    profileVersionButton =
        sectionButton(profileVersionTitleWidget, "profileVersionButton", "iccprofileversion");
    profileVersionButton->setFocusPolicy(Qt::StrongFocus);
    versionTitle->addWidget(profileVersionButton);
    stretch(versionTitle);
    panel->addWidget(profileVersionTitleWidget);
    profileVersionWidget = make<KcShrinkWidget>(_controlWidget, "profileVersionWidget");
    profileVersionWidget->setFocusPolicy(Qt::StrongFocus);
    profileVersionWidget->setWhatsThis(QStringLiteral("iccprofileversion"));
    QHBoxLayout* versionRow = hbox(profileVersionWidget);
    versionLabel = caption(profileVersionWidget, "versionLabel", "iccprofileversion");
    versionLabel->setFocusPolicy(Qt::StrongFocus);
    versionComboBox = make<QComboBox>(profileVersionWidget, "versionComboBox");
    versionComboBox->setMinimumSize(170, 22);
    versionComboBox->setFocusPolicy(Qt::StrongFocus);
    versionComboBox->setWhatsThis(QStringLiteral("iccprofileversion"));
    versionRow->addWidget(versionLabel);
    gap(versionRow, 13);
    versionRow->addWidget(versionComboBox);
    stretch(versionRow);
    panel->addWidget(profileVersionWidget);
    versionLine = divider(_controlWidget, "versionLine");
    panel->addWidget(versionLine);

    profileDistributionButton =
        sectionButton(_controlWidget, "profileDistributionButton", "profiledistribution");
    auto* distributionTitle = new QHBoxLayout;
    distributionTitle->addWidget(profileDistributionButton);
    stretch(distributionTitle);
    panel->addLayout(distributionTitle);
    profileDistributionWidget = make<KcShrinkWidget>(_controlWidget, "profileDistributionWidget");
    QVBoxLayout* distribution = vbox(profileDistributionWidget);

    const LevelRow user =
        levelRow(profileDistributionWidget,
                 {"userLevelWidget", "userLevelLabel", "userLevelCheckBox", "userLevelWarning",
                  "_disableCxfWarningIcn_2", "_disableCxfWarningLbl_2", "userlevel", 5, 0});
    user.caption->setMaximumHeight(24);
    userLevelWidget = user.row;
    userLevelLabel = user.caption;
    userLevelCheckBox = user.box;
    userLevelWarning = user.warning;
    _disableCxfWarningIcn_2 = user.icon;
    _disableCxfWarningLbl_2 = user.text;
    distribution->addWidget(userLevelWidget);
    const LevelRow system =
        levelRow(profileDistributionWidget,
                 {"sysLevelWidget", "label_10", "systemLevelCheckBox", "systemLevelWarning",
                  "_disableCxfWarningIcn_3", "_disableCxfWarningLbl_3", "systemlevel", 7, 24});
    sysLevelWidget = system.row;
    label_10 = system.caption;
    systemLevelCheckBox = system.box;
    systemLevelWarning = system.warning;
    _disableCxfWarningIcn_3 = system.icon;
    _disableCxfWarningLbl_3 = system.text;
    distribution->addWidget(sysLevelWidget);

    hotFolderWidget = make<QWidget>(profileDistributionWidget, "hotFolderWidget");
    QHBoxLayout* hotRow = hbox(hotFolderWidget);
    label_9 = caption(hotFolderWidget, "label_9", "hotfolder");
    cbHotFolder = comboRow(hotFolderWidget, "cbHotFolder", "hotfolder");
    btnHotFolferPlus = make<QPushButton>(hotFolderWidget, "btnHotFolferPlus", "btn_plus");
    btnHotFolferMinus = make<QPushButton>(hotFolderWidget, "btnHotFolferMinus", "btn_minus");
    for (QPushButton* b : {btnHotFolferPlus, btnHotFolferMinus}) {
        b->setFlat(true);
        b->setFixedSize(22, 22);
        b->setWhatsThis(QStringLiteral("hotfolder"));
    }
    hotRow->addWidget(label_9);
    gap(hotRow, 7);
    hotRow->addWidget(cbHotFolder);
    gap(hotRow, 7);
    hotRow->addWidget(btnHotFolferPlus);
    hotRow->addWidget(btnHotFolferMinus);
    stretch(hotRow);
    distribution->addWidget(hotFolderWidget);
    hotFolderWarning = make<QWidget>(profileDistributionWidget, "hotFolderWarning");
    QHBoxLayout* hotWarning = hbox(hotFolderWarning);
    gap(hotWarning, 180);
    gap(hotWarning, 5);
    _disableCxfWarningIcn_4 = warningIcon(hotFolderWarning, "_disableCxfWarningIcn_4");
    hotWarning->addWidget(_disableCxfWarningIcn_4);
    gap(hotWarning, 5);
    _disableCxfWarningLbl_4 = warningText(hotFolderWarning, "_disableCxfWarningLbl_4");
    hotWarning->addWidget(_disableCxfWarningLbl_4);
    distribution->addWidget(hotFolderWarning);
    selectPrinterWidget = make<QWidget>(profileDistributionWidget, "selectPrinterWidget");
    QHBoxLayout* printerRow = hbox(selectPrinterWidget);
    label_209 = caption(selectPrinterWidget, "label_209", "hotfolder");
    cbPrinters = comboRow(selectPrinterWidget, "cbPrinters", "Printers");
    printerRow->addWidget(label_209);
    gap(printerRow, 7);
    printerRow->addWidget(cbPrinters);
    stretch(printerRow);
    distribution->addWidget(selectPrinterWidget);
    line_3 = divider(profileDistributionWidget, "line_3");
    distribution->addWidget(line_3);
    panel->addWidget(profileDistributionWidget);

    profileReminderWidget = make<QWidget>(_controlWidget, "profileReminderWidget");
    profileReminderWidget->setWhatsThis(QStringLiteral("iccprofileversion"));
    QVBoxLayout* reminderColumn = vbox(profileReminderWidget);
    reminderWidget = make<QWidget>(profileReminderWidget, "reminderWidget");
    QHBoxLayout* reminderRow = hbox(reminderWidget);
    gap(reminderRow, 12);
    profileReminder = make<QPushButton>(reminderWidget, "profileReminder", "expandablebutton");
    profileReminder->setFlat(true);
    profileReminder->setFont(points(11, true));
    profileReminder->setMinimumWidth(160);
    profileReminder->setMaximumHeight(24);
    profileReminder->setWhatsThis(QStringLiteral("profilereminder"));
    cbProfileReminder = comboRow(reminderWidget, "cbProfileReminder", "profilereminder");
    reminderRow->addWidget(profileReminder);
    reminderRow->addWidget(cbProfileReminder);
    stretch(reminderRow);
    reminderColumn->addWidget(reminderWidget);
    line_4 = divider(profileReminderWidget, "line_4");
    reminderColumn->addWidget(line_4);
    panel->addWidget(profileReminderWidget);

    ambientLightButtonWidget = make<QWidget>(_controlWidget, "ambientLightButtonWidget");
    QHBoxLayout* ambientRow = hbox(ambientLightButtonWidget);
    ambientMonitoringButton =
        sectionButton(ambientLightButtonWidget, "ambientMonitoringButton", "monitoring");
    ambientMonitoringButton->setCheckable(true);
    ambientMonitoringButton->setChecked(true);
    QIcon ambientIcon;
    ambientIcon.addFile(QStringLiteral(":/Expert close.png"), QSize(), QIcon::Normal, QIcon::Off);
    ambientIcon.addFile(QStringLiteral(":/Expert open.png"), QSize(), QIcon::Normal, QIcon::On);
    ambientMonitoringButton->setIcon(ambientIcon);
    lblAmbientMode = make<QLabel>(ambientLightButtonWidget, "lblAmbientMode");
    lblAmbientMode->setWhatsThis(QStringLiteral("monitoring"));
    ambientRow->addWidget(ambientMonitoringButton);
    gap(ambientRow, 7);
    ambientRow->addWidget(lblAmbientMode);
    stretch(ambientRow);
    panel->addWidget(ambientLightButtonWidget);
    ambientMonitoringWidget = make<QWidget>(_controlWidget, "ambientMonitoringWidget");
    ambientMonitoringWidget->setWhatsThis(QStringLiteral("ambientMonitoring"));
    QVBoxLayout* ambient = vbox(ambientMonitoringWidget);
    auto* modeRow = new QHBoxLayout;
    label_4 = caption(ambientMonitoringWidget, "label_4", "ambientMonitoringModeTypes", 0);
    cbAmbientMonitorMode =
        comboRow(ambientMonitoringWidget, "cbAmbientMonitorMode", "ambientMonitoringModeTypes");
    modeRow->addWidget(label_4);
    modeRow->addItem(new QSpacerItem(7, 36, QSizePolicy::Fixed, QSizePolicy::Minimum));
    modeRow->addWidget(cbAmbientMonitorMode);
    stretch(modeRow);
    ambient->addLayout(modeRow);
    checkIntervalWidget = make<QWidget>(ambientMonitoringWidget, "checkIntervalWidget");
    QHBoxLayout* intervalRow = hbox(checkIntervalWidget);
    label_13 = caption(checkIntervalWidget, "label_13", "ambientCheckIntervals", 0);
    cbMonitorInterval = comboRow(checkIntervalWidget, "cbMonitorInterval", "ambientCheckIntervals");
    intervalRow->addWidget(label_13);
    gap(intervalRow, 7);
    intervalRow->addWidget(cbMonitorInterval);
    stretch(intervalRow);
    ambient->addWidget(checkIntervalWidget);
    panel->addWidget(ambientMonitoringWidget);
    stretch(panel);

    for (QWidget* w : _controlWidget->findChildren<QWidget*>()) {
        w->setMouseTracking(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             label, _titleLabel, line1, measurementLine, versionLine, line_3, line_4, _enableCxfChk,
             userLevelWarning, systemLevelWarning, hotFolderWarning, ambientLightButtonWidget}) {
        w->setMouseTracking(false);
    }
}

void IccProfileForm::buildRightPane(QWidget* host)
{
    _colorChartWidget = make<QWidget>(host, "_colorChartWidget");
    _colorChartWidget->setMinimumWidth(240);
    _colorChartWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _colorChartWidget->setAcceptDrops(true);
    _colorChartWidget->setMouseTracking(true);
    QVBoxLayout* outer = vbox(_colorChartWidget);
    outer->setContentsMargins(30, 30, 30, 60);
    widgetContainer = make<QWidget>(_colorChartWidget, "widgetContainer", "miniframe");
    widgetContainer->setMouseTracking(true);
    outer->addWidget(widgetContainer);
    QVBoxLayout* column = vbox(widgetContainer);
    profileViewStackedWidget = make<QStackedWidget>(widgetContainer, "profileViewStackedWidget");
    profileViewStackedWidget->setMouseTracking(true);
    column->addWidget(profileViewStackedWidget);

    profileNotGenPage = make<QWidget>(nullptr, "profileNotGenPage");
    QVBoxLayout* notGen = vbox(profileNotGenPage);
    notGen->setContentsMargins(20, 20, 20, 20);
    stretch(notGen);
    lblIccProfileNotYetGeneratedIcon = centredPicture(profileNotGenPage, "lblIccProfileNotYetGeneratedIcon",
                                                      ":/Nqg2style/Profile-icon-disabled-75x75.png");
    notGen->addWidget(lblIccProfileNotYetGeneratedIcon);
    label_5 = grayText(profileNotGenPage, "label_5");
    label_5->setWordWrap(true);
    notGen->addWidget(label_5);
    stretch(notGen);
    profileViewStackedWidget->addWidget(profileNotGenPage);

    profileGenPage = make<QWidget>(nullptr, "profileGenPage");
    QVBoxLayout* gen = vbox(profileGenPage, 2);
    gen->setContentsMargins(20, 20, 20, 20);
    stretch(gen);
    lblIccProfileIcon = centredPicture(profileGenPage, "lblIccProfileIcon",
                                       ":/Nqg2style/workflowbuttons/Profile-icon-75x75.png");
    gen->addWidget(lblIccProfileIcon);
    label_7 = grayText(profileGenPage, "label_7");
    gen->addWidget(label_7);
    stretch(gen);
    profileViewStackedWidget->addWidget(profileGenPage);

    buildOptionsPage();
    buildScannerResultsPage();
    buildLinkResultsPage();
    buildActionRow();
    column->addWidget(widget_5);
    gap(column, 20);
}

void IccProfileForm::buildOptionsPage()
{
    optionsPage = make<QWidget>(nullptr, "optionsPage");
    optionsPage->setMouseTracking(true);
    QVBoxLayout* page = vbox(optionsPage);
    widget_4 = make<QWidget>(optionsPage, "widget_4");
    widget_4->setMinimumWidth(320);
    widget_4->setMouseTracking(true);
    page->addWidget(widget_4);
    QVBoxLayout* column = vbox(widget_4);

    titleBarWidget = make<QWidget>(widget_4, "titleBarWidget", "minititlebar");
    titleBarWidget->setMinimumSize(320, 28);
    titleBarWidget->setMaximumSize(100000, 28);
    QHBoxLayout* bar = hbox(titleBarWidget);
    gap(bar, 4);
    gamutButton = miniButton(titleBarWidget, "gamutButton", "minibutton_left", ":/Glossyicon_CIELab.png",
                             QSize(28, 22), QSize(24, 16));
    resultsButton =
        miniButton(titleBarWidget, "resultsButton", "minibutton_center",
                   ":/Nqg2style/minibuttons/Chromaticity-button_24x16.png", QSize(28, 22), QSize(24, 16));
    resultsButton->setMinimumSize(26, 22);
    resultsButton->setMaximumSize(28, 22);
    resultsButton->setChecked(true);
    lutsButton = miniButton(titleBarWidget, "lutsButton", "minibutton_center", ":/Icon_KLCurve.png",
                            QSize(26, 22), QSize(24, 16));
    baButton = miniButton(titleBarWidget, "baButton", "minibutton_right", ":/Icon_Image.png", QSize(27, 22),
                          QSize(24, 16));
    for (QPushButton* b : {gamutButton, resultsButton, lutsButton, baButton}) {
        bar->addWidget(b);
    }
    gap(bar, 5);
    _openEditGamutListButton = make<QPushButton>(titleBarWidget, "_openEditGamutListButton");
    bar->addWidget(_openEditGamutListButton);
    cbPreviewImages = make<QComboBox>(titleBarWidget, "cbPreviewImages");
    cbPreviewImages->setMinimumWidth(150);
    bar->addWidget(cbPreviewImages);
    stretch(bar);
    beforeButton = make<QRadioButton>(titleBarWidget, "beforeButton");
    beforeButton->setLayoutDirection(Qt::RightToLeft);
    afterButton = make<QRadioButton>(titleBarWidget, "afterButton");
    afterButton->setLayoutDirection(Qt::RightToLeft);
    afterButton->setChecked(true);
    bar->addWidget(beforeButton);
    gap(bar, 5);
    bar->addWidget(afterButton);
    const struct
    {
        QPushButton** button;
        const char* name;
        const char* style;
        const char* icon;
        int width;
    } inks[] = {{&_yellowButton, "_yellowButton", "minibutton_left",
                 ":/Nqg2style/minibuttons/Yellow-patch-14x14.png", 26},
                {&_magentaButton, "_magentaButton", "minibutton_center",
                 ":/Nqg2style/minibuttons/Magenta-patch-14x14.png", 26},
                {&_blackButton, "_blackButton", "minibutton_center",
                 ":/Nqg2style/minibuttons/Black-patch-14x14.png", 27},
                {&_cyanButton, "_cyanButton", "minibutton_right",
                 ":/Nqg2style/minibuttons/Cyan-patch-14x14.png", 26}};
    for (const auto& ink : inks) {
        *ink.button =
            miniButton(titleBarWidget, ink.name, ink.style, ink.icon, QSize(ink.width, 22), QSize(14, 14));
        (*ink.button)->setAutoExclusive(false);
        (*ink.button)->setAutoFillBackground(false);
        bar->addWidget(*ink.button);
    }
    gap(bar, 4);
    column->addWidget(titleBarWidget);

    viewStackedWidget = make<QStackedWidget>(widget_4, "viewStackedWidget");
    viewStackedWidget->setMinimumSize(200, 200);
    viewStackedWidget->setAcceptDrops(true);
    viewStackedWidget->setMouseTracking(true);
    column->addWidget(viewStackedWidget);

    profileSavedPage = make<QWidget>(nullptr, "profileSavedPage");
    QVBoxLayout* saved = vbox(profileSavedPage, 2);
    stretch(saved);
    lblSuccessImage_psp = centredPicture(profileSavedPage, "lblSuccessImage_psp",
                                         ":/Nqg2style/workflowbuttons/Profile-icon-75x75.png");
    saved->addWidget(lblSuccessImage_psp);
    gap(saved, 10);
    lblProfileCreated_psp = grayText(profileSavedPage, "lblProfileCreated_psp");
    saved->addWidget(lblProfileCreated_psp);
    stretch(saved);
    viewStackedWidget->addWidget(profileSavedPage);

    gamutPage = make<QWidget>(nullptr, "gamutPage");
    QVBoxLayout* gamutColumn = vbox(gamutPage);
    widget_3 = make<QWidget>(gamutPage, "widget_3");
    QVBoxLayout* gamut = vbox(widget_3, 20);
    gamut->setContentsMargins(20, 20, 20, 20);
    gamutWidget = make<GamutWindow>(widget_3, "gamutWidget");
    gamutWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gamutWidget->setMinimumSize(200, 200);
    gamutWidget->setStyleSheet(QStringLiteral("background-color: transparent;"));
    gamut->addWidget(gamutWidget);
    label_3 = grayText(widget_3, "label_3");
    label_3->setWordWrap(true);
    gamut->addWidget(label_3);
    gamutColumn->addWidget(widget_3);
    viewStackedWidget->addWidget(gamutPage);

    buildResultsPage();

    lutsPage = make<QWidget>(nullptr, "lutsPage");
    widget_2 = make<QWidget>(lutsPage, "widget_2");
    vbox(lutsPage)->addWidget(widget_2);
    lutsWidget = make<QwtPlot>(widget_2, "lutsWidget");
    lutsWidget->setMinimumSize(200, 200);
    lutsWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette palette = lutsWidget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? QColor(120, 120, 120) : QColor(255, 255, 255);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, text);
        }
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window}) {
            palette.setColor(group, role, QColor(0, 0, 0, 0));
        }
    }
    lutsWidget->setPalette(palette);
    vbox(widget_2)->addWidget(lutsWidget);
    viewStackedWidget->addWidget(lutsPage);

    baPage = make<QWidget>(nullptr, "baPage");
    pixmapContainer = make<QWidget>(baPage, "pixmapContainer");
    vbox(baPage)->addWidget(pixmapContainer);
    QVBoxLayout* pixmaps = vbox(pixmapContainer);
    pixmaps->setContentsMargins(20, 20, 20, 20);
    _reflectionContainerWidgetImage =
        make<ReflectionContainerWidget>(pixmapContainer, "_reflectionContainerWidgetImage");
    pixmaps->addWidget(_reflectionContainerWidgetImage);
    viewStackedWidget->addWidget(baPage);

    customImagePage = make<QWidget>(nullptr, "customImagePage");
    customImagePage->setAcceptDrops(true);
    QVBoxLayout* custom = vbox(customImagePage);
    custom->setContentsMargins(20, 20, 20, 20);
    custom->addItem(new QSpacerItem(20, 132, QSizePolicy::Minimum, QSizePolicy::Expanding));
    label_8 = centredPicture(customImagePage, "label_8", ":/DropImageHint_144x39.png");
    label_8->setAcceptDrops(true);
    custom->addWidget(label_8);
    imgDropHintLbl = make<QLabel>(customImagePage, "imgDropHintLbl");
    imgDropHintLbl->setAlignment(Qt::AlignCenter);
    imgDropHintLbl->setWordWrap(true);
    imgDropHintLbl->setTextFormat(Qt::PlainText);
    imgDropHintLbl->setAcceptDrops(true);
    imgDropHintLbl->setFont(points(10, true));
    imgDropHintLbl->setStyleSheet(QStringLiteral("color: rgb(80, 80, 80);\nfont: bold 14px;"));
    custom->addWidget(imgDropHintLbl);
    custom->addItem(new QSpacerItem(20, 132, QSizePolicy::Minimum, QSizePolicy::Expanding));
    viewStackedWidget->addWidget(customImagePage);

    profileViewStackedWidget->addWidget(optionsPage);
}

void IccProfileForm::buildResultsPage()
{
    const QString dark = QStringLiteral("background-color: rgb(48, 48, 46);");
    resultsPage = make<QWidget>(nullptr, "resultsPage");
    resultsPage->setStyleSheet(dark);
    resultsPage->setMouseTracking(true);
    widget_6 = make<QWidget>(resultsPage, "widget_6");
    widget_6->setStyleSheet(dark);
    widget_6->setMouseTracking(true);
    vbox(resultsPage)->addWidget(widget_6);
    QVBoxLayout* six = vbox(widget_6);
    six->setContentsMargins(0, 0, 0, 6);
    graphAndResultsWidget = make<QWidget>(widget_6, "graphAndResultsWidget");
    graphAndResultsWidget->setMouseTracking(true);
    six->addWidget(graphAndResultsWidget);
    QVBoxLayout* graph = vbox(graphAndResultsWidget, 10);
    widget = make<QWidget>(graphAndResultsWidget, "widget");
    chromaticityWidget = new ChromaticityWidget(widget);
    chromaticityWidget->setObjectName(QStringLiteral("chromaticityWidget"));
    vbox(widget)->addWidget(chromaticityWidget);
    graph->addWidget(widget);
    label_14 = make<QLabel>(graphAndResultsWidget, "label_14");
    label_14->setFrameShape(QFrame::NoFrame);
    label_14->setFixedHeight(3);
    label_14->setPixmap(QPixmap(QStringLiteral(":/Nqg2style/Divider.png")));
    label_14->setScaledContents(true);
    graph->addWidget(label_14);
    resultsWidget = make<QWidget>(graphAndResultsWidget, "resultsWidget");
    resultsWidget->setMaximumHeight(110);
    resultsWidget->setWhatsThis(QStringLiteral("displayProfileResults"));
    resultsWidget->setMouseTracking(true);
    graph->addWidget(resultsWidget);
    QHBoxLayout* around = hbox(resultsWidget);
    stretch(around);
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 6);
    around->addLayout(gridLayout);
    stretch(around);
    const QString captionStyle = QStringLiteral("color: rgb(255, 255, 255);\nfont: bold;");
    const QString valueStyle = QStringLiteral("color: rgb(255, 255, 255);");
    const auto cell = [&](QLabel*& out, const char* name, int r, int c, bool isCaption) {
        out = make<QLabel>(resultsWidget, name);
        out->setStyleSheet(isCaption ? captionStyle : valueStyle);
        if (isCaption) {
            out->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        gridLayout->addWidget(out, r, c);
    };
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    gridLayout->addItem(new QSpacerItem(7, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3);
    gridLayout->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    cell(label_23, "label_23", 0, 2, true);
    cell(label_24, "label_24", 0, 4, true);
    cell(label_25, "label_25", 1, 0, true);
    cell(lblTargetWhitePoint, "lblTargetWhitePoint", 1, 2, false);
    cell(lblAchievedWhitePoint, "lblAchievedWhitePoint", 1, 4, false);
    cell(lblTargetWhitexy, "lblTargetWhitexy", 2, 2, false);
    cell(lblAchievedWhitexy, "lblAchievedWhitexy", 2, 4, false);
    cell(label_2, "label_2", 3, 0, true);
    label_2->setFont(points(10, true));
    cell(lblTargetBlackPoint, "lblTargetBlackPoint", 3, 2, false);
    cell(lblAchievedBlackPoint, "lblAchievedBlackPoint", 3, 4, false);
    cell(label_26, "label_26", 4, 0, true);
    cell(lblTargetLuminance, "lblTargetLuminance", 4, 2, false);
    cell(lblAchievedLuminance, "lblAchievedLuminance", 4, 4, false);
    cell(lblContrastRatio, "lblContrastRatio", 6, 0, true);
    cell(lblTargetContrastRatio, "lblTargetContrastRatio", 6, 2, false);
    cell(lblAchievedContrastRatio, "lblAchievedContrastRatio", 6, 4, false);
    for (QLabel* l : {label_23, label_24, label_25}) {
        l->setMinimumWidth(120);
    }
    viewStackedWidget->addWidget(resultsPage);
}

void IccProfileForm::buildScannerResultsPage()
{
    scannerResultsPage = make<QWidget>(nullptr, "scannerResultsPage", "gray_text");
    scannerResultsPage->setWhatsThis(QStringLiteral("IccScannerProfile"));
    scannerResultsPage->setMouseTracking(true);
    QVBoxLayout* column = vbox(scannerResultsPage);
    stretch(column);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setVerticalSpacing(12);
    grid->addItem(new QSpacerItem(7, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    const auto line = [&](QLabel*& captionOut, const char* captionName, QLabel*& valueOut,
                          const char* valueName, int r) {
        captionOut = make<QLabel>(scannerResultsPage, captionName, "black_text");
        captionOut->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valueOut = make<QLabel>(scannerResultsPage, valueName, "black_text");
        grid->addWidget(captionOut, r, 0);
        grid->addWidget(valueOut, r, 2);
    };
    line(label_15, "label_15", lblDeltaEAll, "lblDeltaEAll", 0);
    line(label_16, "label_16", lblDeltaECMC, "lblDeltaECMC", 1);
    line(label_19, "label_19", lblInGamut, "lblInGamut", 2);
    line(label_18, "label_18", lblOutGamut, "lblOutGamut", 3);
    lblOutGamut->setAlignment(Qt::AlignCenter);
    line(label_17, "label_17", lblDeltaEInGamut, "lblDeltaEInGamut", 4);
    line(label_21, "label_21", lblDeltaE_CMCInGamut, "lblDeltaE_CMCInGamut", 6);
    auto* centred = new QHBoxLayout;
    stretch(centred);
    centred->addLayout(grid);
    stretch(centred);
    column->addLayout(centred);
    stretch(column);
    scanResultsWidget = make<QWidget>(scannerResultsPage, "scanResultsWidget");
    QHBoxLayout* scan = hbox(scanResultsWidget);
    scan->setContentsMargins(30, 0, 0, 0);
    _disableCxfWarningIcn_5 = warningIcon(scanResultsWidget, "_disableCxfWarningIcn_5");
    _disableCxfWarningIcn_5->setMouseTracking(true);
    lblScanResults = make<QLabel>(scanResultsWidget, "lblScanResults", "black_text");
    lblScanResults->setMinimumWidth(180);
    lblScanResults->setWordWrap(true);
    scan->addWidget(_disableCxfWarningIcn_5);
    scan->addWidget(lblScanResults);
    column->addWidget(scanResultsWidget);
    profileViewStackedWidget->addWidget(scannerResultsPage);
}

void IccProfileForm::buildLinkResultsPage()
{
    linkResultsPage = make<QWidget>(nullptr, "linkResultsPage");
    QVBoxLayout* column = vbox(linkResultsPage, 2);
    stretch(column);
    lblSuccessImage = centredPicture(linkResultsPage, "lblSuccessImage",
                                     ":/Nqg2style/workflowbuttons/Profile-icon-75x75.png");
    column->addWidget(lblSuccessImage);
    for (auto [out, name] : {std::pair<QLabel**, const char*>{&lblProfileCreated, "lblProfileCreated"},
                             {&lblSourceProfile, "lblSourceProfile"},
                             {&lblDestinationProfile, "lblDestinationProfile"},
                             {&lblDeviceLinkProfile, "lblDeviceLinkProfile"}}) {
        gap(column, 10);
        *out = grayText(linkResultsPage, name);
        column->addWidget(*out);
    }
    stretch(column);
    profileViewStackedWidget->addWidget(linkResultsPage);
}

void IccProfileForm::buildActionRow()
{
    widget_5 = make<QWidget>(widgetContainer, "widget_5");
    widget_5->setMinimumHeight(43);
    QHBoxLayout* row = hbox(widget_5);
    row->setContentsMargins(0, 20, 0, 0);
    stretch(row);
    const struct
    {
        QPushButton** button;
        const char* name;
        int width;
    } buttons[] = {{&createProfileButton, "createProfileButton", 125},
                   {&compareProfileButton, "compareProfileButton", 125},
                   {&cancelProfileButton, "cancelProfileButton", 80},
                   {&btnLoadImage, "btnLoadImage", 125},
                   {&btnRestoreImage, "btnRestoreImage", 125}};
    bool first = true;
    for (const auto& b : buttons) {
        if (!first) {
            gap(row, 6);
        }
        first = false;
        *b.button = make<QPushButton>(widget_5, b.name, "mac_btn_single");
        (*b.button)->setFlat(true);
        (*b.button)->setMinimumWidth(b.width);
        row->addWidget(*b.button);
    }
    stretch(row);
}

void IccProfileForm::retranslateUi(QWidget* host)
{
    host->setWindowTitle(tr("Form"));
    host->setWhatsThis(QString());
    _titleLabel->setText(tr("Standard Profile Distribution"));
    profileNameButton->setText(tr("Profile Name"));
    label_6->setText(tr("Select Your Style:"));
    labelProfileName->setText(tr("File name:"));
    _enableCxfLbl->setText(tr("Include CxF data:"));
    _disableCxfWarningLbl->setText(tr("The profile will not be\neditable or optimizable."));
    profileVersionButton->setText(tr("Profile Version"));
    versionLabel->setText(tr("ICC Profile Version:"));
    profileDistributionButton->setText(tr("Profile Distribution"));
    userLevelLabel->setText(tr("User level:"));
    label_10->setText(tr("System level:"));
    label_9->setText(tr("Hot folder:"));
    label_209->setText(tr("Printer:"));
    for (QLabel* warning : {_disableCxfWarningLbl_2, _disableCxfWarningLbl_3, _disableCxfWarningLbl_4}) {
        warning->setText(tr("Not writable"));
    }
    cbHotFolder->clear();
    cbHotFolder->addItem(tr("None"));
    profileReminder->setText(tr("Profile Reminder"));
    cbProfileReminder->clear();
    cbProfileReminder->addItems({tr("None"), tr("1 week"), tr("2 weeks"), tr("3 weeks"), tr("4 weeks")});
    ambientMonitoringButton->setText(tr("Ambient Light Monitoring"));
    lblAmbientMode->setText(tr("Off"));
    label_4->setText(tr("Monitoring mode:"));
    cbAmbientMonitorMode->clear();
    cbAmbientMonitorMode->addItems({tr("Off"), QString()});
    label_13->setText(tr("Frequency of ambient\n checks:"));
    cbMonitorInterval->clear();
    cbMonitorInterval->addItems({tr("10 minutes"), tr("30 minutes"), tr("60 minutes")});
    label_5->setText(tr("Click Save Profile button to create and save your new profile."));
    label_7->setText(tr("ICC profile generation in progress..."));
    gamutButton->setToolTip(tr("Gamut view"));
    resultsButton->setToolTip(tr("Results view"));
    lutsButton->setToolTip(tr("LUTs view"));
    baButton->setToolTip(tr("Image view"));
    _openEditGamutListButton->setText(tr("Edit"));
    beforeButton->setText(tr("Before"));
    afterButton->setText(tr("After"));
    _yellowButton->setToolTip(tr("Yellow view"));
    _magentaButton->setToolTip(tr("Magenta view"));
    _blackButton->setToolTip(tr("Black view"));
    _cyanButton->setToolTip(tr("Cyan view"));
    lblProfileCreated_psp->setText(tr("Profile created successfully."));
    label_3->setText(
        tr("Use the left mouse button to rotate the view, the right button to move and the mouse wheel "
           "to zoom in and out."));
    imgDropHintLbl->setText(
        tr("Drop an image file here\n\nor load an image file by clicking the button below."));
    label_23->setText(tr("Target"));
    label_24->setText(tr("Achieved"));
    label_25->setText(tr("White Point:"));
    lblTargetWhitePoint->setText(tr("D65"));
    lblAchievedWhitePoint->setText(tr("6400K"));
    lblAchievedWhitePoint->setWhatsThis(QString());
    lblTargetWhitexy->setText(tr("D65"));
    lblAchievedWhitexy->setText(tr("6400K"));
    label_2->setText(tr("Black Luminance:"));
    lblTargetBlackPoint->setText(tr("n/a"));
    lblAchievedBlackPoint->setText(tr("n/a"));
    label_26->setText(tr("Luminance:"));
    lblTargetLuminance->setText(QStringLiteral("120"));
    lblAchievedLuminance->setText(QStringLiteral("119"));
    lblContrastRatio->setText(tr("Contrast Ratio:"));
    lblTargetContrastRatio->setText(QStringLiteral("1000"));
    lblAchievedContrastRatio->setText(QStringLiteral("999"));
    label_15->setText(tr("Average \u0394E (CIE 1976) for all Patches:"));
    label_16->setText(tr("Average \u0394E (CMC) for all Patches:"));
    label_19->setText(tr("Percentage of Patches in Gamut:"));
    label_18->setText(tr("Percentage of Patches out of Gamut:"));
    label_17->setText(tr("Average \u0394E (CIE 1976) for Patches in Gamut:"));
    label_21->setText(tr("Average \u0394E (CMC) for Patches in Gamut:"));
    lblDeltaEAll->setText(QStringLiteral("0.49"));
    lblDeltaECMC->setText(QStringLiteral("0.31"));
    lblInGamut->setText(QStringLiteral("94%"));
    lblOutGamut->setText(QStringLiteral("5%"));
    lblDeltaEInGamut->setText(QStringLiteral("0"));
    lblDeltaE_CMCInGamut->setText(QStringLiteral("0"));
    lblScanResults->setText(tr("Scan results"));
    lblProfileCreated->setText(tr("Profile created successfully."));
    lblSourceProfile->setText(tr("Source Profile: %1"));
    lblDestinationProfile->setText(tr("Destination Profile: %1"));
    lblDeviceLinkProfile->setText(tr("Device Link Profile: %1"));
    createProfileButton->setText(tr("Create and save profile"));
    compareProfileButton->setText(tr("Compare profile"));
    cancelProfileButton->setText(tr("Cancel"));
    btnLoadImage->setText(tr("Load Image..."));
    btnRestoreImage->setText(tr("Reset Image"));
}

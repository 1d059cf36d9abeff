/*
 * Builds the widget tree of the ICC profile form in plain code and keeps its parts in members that
 * the rest of the class works with. setupUi runs the whole sequence: it lays out the host, builds
 * the left panel of settings and the right pane of stacked pages, then groups buttons, sets texts,
 * picks the starting pages and connects slots. The two builders only create and arrange widgets,
 * and hand their results back through members such as _controlWidget and _colorChartWidget. That
 * makes the order of calls binding, since each later step uses pointers set by an earlier one.
 */
#include "profilepages/IccProfileForm.h"

#include "profilepages/IccProfileFormParts.h"
#include "widgets/KcShrinkWidget.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

using namespace iccform;

// Meant to run once for a host: a widget that already has a layout refuses a second one, and every
// member pointer would be overwritten by a new set of widgets.
void IccProfileForm::setupUi(QWidget* host)
{
    // A name the caller has already given is kept, so style rules or lookups that depend on it
    // still match.
    if (host->objectName().isEmpty()) {
        host->setObjectName(QStringLiteral("IccProfileForm"));
    }
    host->resize(1076, 788);
    host->setMaximumSize(4400, 2200);
    // Mouse tracking is not inherited by child widgets, so the host's setting covers only its own
    // bare area; the panes below switch it on for themselves.
    host->setMouseTracking(true);
    host->setAcceptDrops(true);
    // With −1 Qt works out how long a tooltip stays from the length of its text.
    host->setToolTipDuration(-1);
    host->setStyleSheet(QStringLiteral("setuppage"));
    // Passing host installs the layout and makes host its owner. The nested row gets its owner
    // from addLayout, so neither needs deleting.
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 7);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    buildLeftPanel(host);
    buildRightPane(host);
    // The builders must have run by now, as they set both pointers. Both panes expand sideways, so
    // at the default width of 1076 an even split would give each about 538; the panel stops at its
    // maximum of 420 and the chart pane takes the rest.
    row->addWidget(_controlWidget);
    row->addWidget(_colorChartWidget);
    // A button group is no widget and does not own its buttons; it only makes checkable members
    // exclusive, so checking one unchecks the others. The buttons must exist before they are
    // added, which is why grouping follows the builders.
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
    // Index 2 is the third entry, so the combo box needs at least three by this point: QComboBox
    // clears its selection when given an index without an item.
    cbMonitorInterval->setCurrentIndex(2);
    // A stacked widget can only switch to a page it already contains, so both pages must have been
    // added by the builders.
    profileViewStackedWidget->setCurrentWidget(linkResultsPage);
    viewStackedWidget->setCurrentWidget(gamutPage);
    // Connects slots named on_<object name>_<signal> to the host's descendants. It relies on the
    // object names set above, so renaming an object silences its slot even if the member keeps its
    // name. Running last means that the initial check states, index and page choices do not
    // trigger those slots.
    QMetaObject::connectSlotsByName(host);
}

// Fills the panel from top to bottom in the order of the addWidget and addLayout calls. Section
// headers sit directly in the panel or in a widget of their own, apart from the body they belong
// to, so a body can be hidden or shrunk while its header stays within reach.
void IccProfileForm::buildLeftPanel(QWidget* host)
{
    _controlWidget = make<QWidget>(host, "_controlWidget");
    // Both panes together fit the default window beside the help pane; in a smaller window the panel
    // gives up width to the pane beside it, whose buttons' texts would be cut.
    _controlWidget->setMaximumWidth(420);
    _controlWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Qt offers a drag to the nearest widget up the parent chain that accepts drops, so a drop on
    // the panel's own area goes to the host.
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
    // The style gives the field its height; a fixed one smaller than that spilled it over the next row.
    profileNameLineEdit->setMinimumWidth(22);
    profileNameLineEdit->setWhatsThis(QStringLiteral("profilename"));
    // The casts give the braced list one element type; a QLabel* and a QLineEdit* side by side
    // would not let the compiler deduce it. Each widget gets its own row with the same indent of
    // 50 as the style row above.
    for (QWidget* w : {static_cast<QWidget*>(labelProfileName), static_cast<QWidget*>(profileNameLineEdit)}) {
        auto* indented = new QHBoxLayout;
        gap(indented, 50);
        indented->addWidget(w);
        nameRows->addLayout(indented);
    }
    panel->addLayout(nameRows);
    // Only the CxF row goes into this shrinkable body. The style and name rows above were added to
    // the panel itself, so shrinking this widget leaves them in place.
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
    // Pins the height at 22 while the width keeps just its minimum of 22 and may grow.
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
    versionComboBox->setMinimumSize(kLeastVersionBoxWidth, 22);
    versionComboBox->setFocusPolicy(Qt::StrongFocus);
    versionComboBox->setWhatsThis(QStringLiteral("iccprofileversion"));
    versionRow->addWidget(versionLabel);
    gap(versionRow, 13);
    versionRow->addWidget(versionComboBox);
    stretch(versionRow);
    panel->addWidget(profileVersionWidget);
    // This divider belongs to the panel, not to profileVersionWidget, so it remains when the
    // section body is hidden.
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

    // levelRow returns the row and its parts in one struct. The names are matched by position:
    // row, caption, check box, warning, icon, text. Swapping two strings still compiles but gives
    // widgets the wrong object names, which breaks lookups and slot connections by name.
    const LevelRow user =
        levelRow(profileDistributionWidget,
                 {"userLevelWidget", "userLevelLabel", "userLevelCheckBox", "userLevelWarning",
                  "_disableCxfWarningIcn_2", "_disableCxfWarningLbl_2", "userlevel", 5, 0});
    user.caption->setMaximumHeight(24);
    // The struct is a local, so the pointers are copied into members to stay reachable after this
    // function. The row is the only part added to the section's layout here.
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
    // The two gaps add up to 185 ahead of the icon, which sets the warning in from the left edge.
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
    // Unlike versionLine, this divider lies inside the section body and disappears together with
    // it.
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
    // Must come before setChecked, which does nothing on a button that is not checkable.
    ambientMonitoringButton->setCheckable(true);
    ambientMonitoringButton->setChecked(true);
    QIcon ambientIcon;
    // The icon holds one picture for each check state, so the button swaps them itself on every
    // toggle and no slot has to change the icon.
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
    // A plain QWidget, not a KcShrinkWidget like the other section bodies. It is not hidden here,
    // which agrees with its header button starting out checked and showing the open picture.
    ambientMonitoringWidget = make<QWidget>(_controlWidget, "ambientMonitoringWidget");
    ambientMonitoringWidget->setWhatsThis(QStringLiteral("ambientMonitoring"));
    QVBoxLayout* ambient = vbox(ambientMonitoringWidget);
    auto* modeRow = new QHBoxLayout;
    label_4 = caption(ambientMonitoringWidget, "label_4", "ambientMonitoringModeTypes", 0);
    cbAmbientMonitorMode =
        comboRow(ambientMonitoringWidget, "cbAmbientMonitorMode", "ambientMonitoringModeTypes");
    modeRow->addWidget(label_4);
    // Besides the gap of 7 between caption and combo box, the spacer's height of 36 with a Minimum
    // policy keeps the row at least that tall. The layout takes ownership of the item.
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
    // The trailing stretch takes up surplus height, so the sections stay packed at the top when
    // the window grows or a section is hidden.
    stretch(panel);

    // findChildren searches all levels, so this has to follow the creation of every widget in the
    // panel; one added later would report mouse moves only while a button is held. The panel
    // itself is not in the result and was set at the start.
    for (QWidget* w : _controlWidget->findChildren<QWidget*>()) {
        w->setMouseTracking(true);
    }
    // These exceptions must follow the loop above, which would otherwise turn tracking on again.
    // The setting does not reach children: the button and label inside ambientLightButtonWidget
    // keep tracking. The list type is spelled out because the pointers are of different widget
    // classes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             label, _titleLabel, line1, measurementLine, versionLine, line_3, line_4, _enableCxfChk,
             userLevelWarning, systemLevelWarning, hotFolderWarning, ambientLightButtonWidget}) {
        w->setMouseTracking(false);
    }
}

// Makes the framed container with the page stack, fills in the two notice pages, and leaves the
// remaining pages and the action row to their own builders.
void IccProfileForm::buildRightPane(QWidget* host)
{
    _colorChartWidget = make<QWidget>(host, "_colorChartWidget");
    _colorChartWidget->setMinimumWidth(kLeastChartPaneWidth);
    _colorChartWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The pane accepts drops itself, so those on its own area reach it before the host, unlike
    // those over the left panel.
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

    // Created without a parent, so nothing owns the page until addWidget below hands it to the
    // stack. A path that left before that call would leak it.
    profileNotGenPage = make<QWidget>(nullptr, "profileNotGenPage");
    QVBoxLayout* notGen = vbox(profileNotGenPage);
    notGen->setContentsMargins(20, 20, 20, 20);
    // One stretch above and one below the picture and text share the spare height, which keeps the
    // notice vertically centred.
    stretch(notGen);
    lblIccProfileNotYetGeneratedIcon = centredPicture(profileNotGenPage, "lblIccProfileNotYetGeneratedIcon",
                                                      ":/Nqg2style/Profile-icon-disabled-75x75.png");
    notGen->addWidget(lblIccProfileNotYetGeneratedIcon);
    label_5 = grayText(profileNotGenPage, "label_5");
    label_5->setWordWrap(true);
    notGen->addWidget(label_5);
    stretch(notGen);
    // The first page added gets index 0 and becomes current at once; profileGenPage follows at
    // index 1. setupUi later selects linkResultsPage, so this page is not the one shown at the
    // start.
    profileViewStackedWidget->addWidget(profileNotGenPage);

    profileGenPage = make<QWidget>(nullptr, "profileGenPage");
    QVBoxLayout* gen = vbox(profileGenPage, 2);
    gen->setContentsMargins(20, 20, 20, 20);
    stretch(gen);
    lblIccProfileIcon =
        centredPicture(profileGenPage, "lblIccProfileIcon", ":/Nqg2style/Profile-icon-Gen-75x75.png");
    gen->addWidget(lblIccProfileIcon);
    label_7 = grayText(profileGenPage, "label_7");
    // The view column narrows beside a wide left column; the notice keeps its words there on two lines.
    label_7->setWordWrap(true);
    gen->addWidget(label_7);
    stretch(gen);
    profileViewStackedWidget->addWidget(profileGenPage);

    // These builders take no arguments and can reach the stack and its container only through
    // members, so both must be set up before the calls.
    buildOptionsPage();
    buildScannerResultsPage();
    buildLinkResultsPage();
    buildActionRow();
    // These go into the column below the stack rather than into a page, so switching pages does
    // not affect them. Both pointers must be set by this point.
    column->addWidget(widget_5);
    column->addWidget(notReadyLabel);
    gap(column, 20);
}

/*
 * Builds the pages shown in the form's right pane and the row of action buttons, and sets the
 * texts of the whole form. Two stacks are nested: profileViewStackedWidget receives the options,
 * scanner and link pages, and the options page holds viewStackedWidget with the views of a
 * profile. A page starts without a parent, is filled, and joins the form's widget tree when its
 * stack adopts it, so the outer stack and widgetContainer must exist before these methods run.
 * Every widget is stored in a public member, which retranslateUi then reads without a null check,
 * so it can only run after all the build methods.
 */
#include "profilepages/IccProfileForm.h"

#include "profilepages/ChromaticityWidget.h"
#include "profilepages/GamutWindow.h"
#include "profilepages/IccProfileFormParts.h"
#include "widgets/LeastWidthButton.h"
#include "widgets/ReflectionContainerWidget.h"
#include "widgets/WrapLayout.h"

#include <qwt_plot.h>

#include <QGridLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

using namespace iccform;

// Needs profileViewStackedWidget to exist already, since the finished page is added to it at the
// end. It creates viewStackedWidget on the way and calls buildResultsPage itself, because that
// page must enter the inner stack at a fixed place among the others.
void IccProfileForm::buildOptionsPage()
{
    optionsPage = make<QWidget>(nullptr, "optionsPage");
    // Mouse tracking is not passed on to child widgets, so each container that is to report moves
    // with no button held down switches it on for itself, here and on the widgets further in.
    optionsPage->setMouseTracking(true);
    QVBoxLayout* page = vbox(optionsPage);
    widget_4 = make<QWidget>(optionsPage, "widget_4");
    widget_4->setMouseTracking(true);
    page->addWidget(widget_4);
    QVBoxLayout* column = vbox(widget_4);

    titleBarWidget = make<QWidget>(widget_4, "titleBarWidget", "minititlebar");
    // The bar's controls take further lines where the views' frame is too narrow for one, as the
    // projector's page leaves it at the smallest window with the picture view's controls shown.
    auto* bar = new WrapLayout(titleBarWidget);
    // Puts a gap of fixed width into the bar as an item of its own. Gaps and controls go through
    // the same bar in the order of the calls, so moving a call moves the control on screen.
    const auto barGap = [bar](int width) {
        bar->addItem(new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    };
    barGap(4);
    gamutButton = miniButton(titleBarWidget, "gamutButton", "minibutton_left", ":/Glossyicon_CIELab.png",
                             QSize(28, 22), QSize(24, 16));
    resultsButton =
        miniButton(titleBarWidget, "resultsButton", "minibutton_center",
                   ":/Nqg2style/minibuttons/Chromaticity-button_24x16.png", QSize(28, 22), QSize(24, 16));
    // With 26 by 22 as least and 28 by 22 as greatest size, the height is fixed at 22 while the
    // width may give way by two pixels.
    resultsButton->setMinimumSize(26, 22);
    resultsButton->setMaximumSize(28, 22);
    // The results button starts as the checked one, but this does not select a page: the inner
    // stack opens on the page added to it first, profileSavedPage. Whoever shows the views has to
    // bring button and page into step.
    resultsButton->setChecked(true);
    lutsButton = miniButton(titleBarWidget, "lutsButton", "minibutton_center", ":/Icon_KLCurve.png",
                            QSize(26, 22), QSize(24, 16));
    baButton = miniButton(titleBarWidget, "baButton", "minibutton_right", ":/Icon_Image.png", QSize(27, 22),
                          QSize(24, 16));
    for (QPushButton* b : {gamutButton, resultsButton, lutsButton, baButton}) {
        bar->addWidget(b);
    }
    barGap(5);
    _openEditGamutListButton = make<QPushButton>(titleBarWidget, "_openEditGamutListButton");
    bar->addWidget(_openEditGamutListButton);
    cbPreviewImages = make<QComboBox>(titleBarWidget, "cbPreviewImages");
    cbPreviewImages->setMinimumWidth(150);
    bar->addWidget(cbPreviewImages);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    beforeButton = make<QRadioButton>(titleBarWidget, "beforeButton");
    // Right-to-left direction on the button alone puts its round mark after the text instead of
    // before it.
    beforeButton->setLayoutDirection(Qt::RightToLeft);
    afterButton = make<QRadioButton>(titleBarWidget, "afterButton");
    afterButton->setLayoutDirection(Qt::RightToLeft);
    // Radio buttons under one parent exclude each other, and both of these have titleBarWidget as
    // parent, so this one call settles the pair: After on, Before off.
    afterButton->setChecked(true);
    // Before and After keep to one line together.
    auto* comparison = new QHBoxLayout;
    comparison->setSpacing(0);
    comparison->addWidget(beforeButton);
    comparison->addSpacing(5);
    comparison->addWidget(afterButton);
    bar->addLayout(comparison);
    // Each entry holds the address of a member pointer, not the pointer itself, so the loop below
    // can store the new button in the member. The order of the entries is the order on screen, and
    // the styles depend on it: the left and right variants belong to the first and last entry. A
    // new ink therefore goes between them with the centre style.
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
    // Auto-exclusive buttons switch each other off when they share a parent, and these share
    // titleBarWidget with the view buttons. Turning that off for each ink keeps the rule from
    // tying the inks to one another or to the chosen view.
    for (const auto& ink : inks) {
        *ink.button =
            miniButton(titleBarWidget, ink.name, ink.style, ink.icon, QSize(ink.width, 22), QSize(14, 14));
        (*ink.button)->setAutoExclusive(false);
        (*ink.button)->setAutoFillBackground(false);
        bar->addWidget(*ink.button);
    }
    barGap(4);
    column->addWidget(titleBarWidget);

    viewStackedWidget = make<QStackedWidget>(widget_4, "viewStackedWidget");
    // An explicit least size takes precedence over what the pages ask for. The gamut view alone
    // asks 200 in height, with margins of 20 above and below it 240, yet the stack can still
    // shrink to 40. Without this line the tallest page would set the least height of the whole
    // form, even while another page is shown.
    viewStackedWidget->setMinimumSize(kLeastViewWidth, kLeastViewStackHeight);
    viewStackedWidget->setAcceptDrops(true);
    viewStackedWidget->setMouseTracking(true);
    column->addWidget(viewStackedWidget);

    // The order in which pages are added fixes their index in the stack: saved 0, gamut 1, results
    // 2, LUTs 3, image 4, custom image 5. Code that selects by index breaks if a page is moved or
    // inserted; selecting by the page's member does not. As the first page added, this one is
    // current until another is chosen.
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

    // Called here, between the gamut and LUTs pages, so that the results page takes index 2. It
    // relies on viewStackedWidget having been created above.
    buildResultsPage();

    lutsPage = make<QWidget>(nullptr, "lutsPage");
    widget_2 = make<QWidget>(lutsPage, "widget_2");
    vbox(lutsPage)->addWidget(widget_2);
    lutsWidget = make<QwtPlot>(widget_2, "lutsWidget");
    lutsWidget->setMinimumSize(kLeastViewWidth, kLeastViewHeight);
    lutsWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // This is a copy of the plot's palette. Roles not named below keep their colours, and the plot
    // changes only when the copy is set back after the loops.
    QPalette palette = lutsWidget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // All three groups are set, as a colour given to one group does not carry over to the
        // others. Text is white for an active or inactive plot and grey, 120 in each channel, for
        // a disabled one.
        const QColor text = group == QPalette::Disabled ? QColor(120, 120, 120) : QColor(255, 255, 255);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, text);
        }
        // An alpha of 0 makes these background roles fully transparent, so that what lies behind
        // the plot shows through in each of the three groups.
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
    // Drops are enabled on the stack, on this page and on both of its labels. A drag that a label
    // does not accept is offered to its parent next, so the hint's picture and text do not form
    // dead spots in the drop area.
    customImagePage->setAcceptDrops(true);
    QVBoxLayout* custom = vbox(customImagePage);
    custom->setContentsMargins(20, 20, 20, 20);
    // This spacer and its twin below the text both expand, so they share the spare height equally
    // and keep the hint in the middle of the page.
    custom->addItem(new QSpacerItem(20, 132, QSizePolicy::Minimum, QSizePolicy::Expanding));
    label_8 = centredPicture(customImagePage, "label_8", ":/DropImageHint_144x39.png");
    label_8->setAcceptDrops(true);
    custom->addWidget(label_8);
    imgDropHintLbl = make<QLabel>(customImagePage, "imgDropHintLbl");
    imgDropHintLbl->setAlignment(Qt::AlignCenter);
    imgDropHintLbl->setWordWrap(true);
    // Plain text keeps the label from reading a translation as markup; the blank line in the hint
    // comes from the newlines in its text.
    imgDropHintLbl->setTextFormat(Qt::PlainText);
    imgDropHintLbl->setAcceptDrops(true);
    imgDropHintLbl->setFont(points(10, true));
    imgDropHintLbl->setStyleSheet(QStringLiteral("color: rgb(80, 80, 80);\nfont: bold 14px;"));
    custom->addWidget(imgDropHintLbl);
    custom->addItem(new QSpacerItem(20, 132, QSizePolicy::Minimum, QSizePolicy::Expanding));
    viewStackedWidget->addWidget(customImagePage);

    // The stack becomes the page's parent here. Only from this point is everything built above a
    // descendant of the host, which connecting by object name requires.
    profileViewStackedWidget->addWidget(optionsPage);
}

// Builds the diagram, the divider and the table of target and achieved values, all inside one
// scroll area. Only buildOptionsPage calls it, since it adds its page to the inner stack created
// there.
void IccProfileForm::buildResultsPage()
{
    // A style rule without a selector also applies to child widgets, so the labels of the table
    // get this background too and their own style sheets need to add only the text's colour and
    // weight.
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
    // A frame lower than the diagram's least height and the table's scrolls within itself: the table keeps
    // every line of its values, the diagram a height to read, and the page its own height.
    auto* fitting = make<QScrollArea>(widget_6, "resultsScrollArea");
    fitting->setFrameShape(QFrame::NoFrame);
    // The content follows the size of the visible area but does not go below its own least size.
    // That least height is made up of 80 for the diagram, 3 for the divider, the table's lines and
    // the spacing between them; a lower frame brings up the scroll bar.
    fitting->setWidgetResizable(true);
    six->addWidget(fitting);
    graphAndResultsWidget = make<QWidget>(nullptr, "graphAndResultsWidget");
    graphAndResultsWidget->setMouseTracking(true);
    fitting->setWidget(graphAndResultsWidget);
    QVBoxLayout* graph = vbox(graphAndResultsWidget, 10);
    widget = make<QWidget>(graphAndResultsWidget, "widget");
    // The diagram takes the height the table leaves; its usual height sets neither its least nor when the
    // frame scrolls.
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    widget->setMinimumHeight(kLeastDiagramHeight);
    chromaticityWidget = new ChromaticityWidget(widget);
    chromaticityWidget->setObjectName(QStringLiteral("chromaticityWidget"));
    // Ignored makes the layout disregard the height the diagram would like and its own least
    // height, which leaves the 80 set on its container as the only lower limit. Its preferred
    // width still counts.
    chromaticityWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    vbox(widget)->addWidget(chromaticityWidget);
    graph->addWidget(widget);
    label_14 = make<QLabel>(graphAndResultsWidget, "label_14");
    label_14->setFrameShape(QFrame::NoFrame);
    label_14->setFixedHeight(3);
    label_14->setPixmap(QPixmap(QStringLiteral(":/Nqg2style/Divider.png")));
    label_14->setScaledContents(true);
    // Scaled to the width the diagram and table are given, the divider's picture asks none of its own.
    label_14->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    graph->addWidget(label_14);
    resultsWidget = make<QWidget>(graphAndResultsWidget, "resultsWidget");
    // A fixed key rather than a text for translation, so it is set once here and retranslateUi
    // leaves it alone.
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
    // Creates one label of the table, stores it in the member passed by reference and places it at
    // row r, column c. Captions are bold, aligned left and stay on one line; values are in normal
    // weight and may wrap.
    const auto cell = [&](QLabel*& out, const char* name, int r, int c, bool isCaption) {
        out = make<QLabel>(resultsWidget, name);
        out->setStyleSheet(isCaption ? captionStyle : valueStyle);
        if (isCaption) {
            out->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            // A long target ("CCT: CIE Illuminant D65K") breaks onto a second line in a narrow window
            // rather than losing its end.
            out->setWordWrap(true);
        }
        gridLayout->addWidget(out, r, c);
    };
    // Labels use columns 0, 2 and 4; columns 1 and 3 hold only spacers of 10 and 7 pixels that
    // keep them apart. Row 0 has no caption in column 0, and row 2, the second line of the white
    // point, has none either, so spacers stand in both places. Row 5 stays empty, and the contrast
    // ratio follows in row 6.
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
    cell(lblTargetBlackPoint, "lblTargetBlackPoint", 3, 2, false);
    cell(lblAchievedBlackPoint, "lblAchievedBlackPoint", 3, 4, false);
    cell(label_26, "label_26", 4, 0, true);
    cell(lblTargetLuminance, "lblTargetLuminance", 4, 2, false);
    cell(lblAchievedLuminance, "lblAchievedLuminance", 4, 4, false);
    cell(lblContrastRatio, "lblContrastRatio", 6, 0, true);
    cell(lblTargetContrastRatio, "lblTargetContrastRatio", 6, 2, false);
    cell(lblAchievedContrastRatio, "lblAchievedContrastRatio", 6, 4, false);
    viewStackedWidget->addWidget(resultsPage);
}

// Builds the summary of a scanner profile: a centred grid of captions and values with a notice
// below it. The page goes straight into profileViewStackedWidget, beside the options page rather
// than inside it, so the title bar with the view buttons is not shown with it.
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
    // Creates a caption and its value as one row of the grid, storing both in the members passed
    // by reference. The caption is aligned right in column 0 and the value sits in column 2, so
    // the two meet at the gap in column 1. Row 5 is left empty by the calls below.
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
    // Has to follow the call above, which creates the label.
    lblOutGamut->setAlignment(Qt::AlignCenter);
    line(label_17, "label_17", lblDeltaEInGamut, "lblDeltaEInGamut", 4);
    line(label_21, "label_21", lblDeltaE_CMCInGamut, "lblDeltaE_CMCInGamut", 6);
    auto* centred = new QHBoxLayout;
    stretch(centred);
    centred->addLayout(grid);
    stretch(centred);
    column->addLayout(centred);
    stretch(column);
    // Added after the second stretch, so the notice stays at the bottom edge while the grid is
    // centred in the height above it.
    scanResultsWidget = make<QWidget>(scannerResultsPage, "scanResultsWidget");
    QHBoxLayout* scan = hbox(scanResultsWidget);
    scan->setContentsMargins(30, 0, 0, 0);
    _disableCxfWarningIcn_5 = warningIcon(scanResultsWidget, "_disableCxfWarningIcn_5");
    _disableCxfWarningIcn_5->setMouseTracking(true);
    lblScanResults = make<QLabel>(scanResultsWidget, "lblScanResults", "black_text");
    // A wrapping label can be squeezed into a very narrow column of words; the least width of 180
    // prevents that.
    lblScanResults->setMinimumWidth(180);
    lblScanResults->setWordWrap(true);
    scan->addWidget(_disableCxfWarningIcn_5);
    scan->addWidget(lblScanResults);
    column->addWidget(scanResultsWidget);
    profileViewStackedWidget->addWidget(scannerResultsPage);
}

// Builds the page shown for a device link profile: a picture and four lines of text, centred in
// height by the stretches at both ends. It needs profileViewStackedWidget, to which it adds the
// page.
void IccProfileForm::buildLinkResultsPage()
{
    linkResultsPage = make<QWidget>(nullptr, "linkResultsPage");
    QVBoxLayout* column = vbox(linkResultsPage, 2);
    stretch(column);
    lblSuccessImage = centredPicture(linkResultsPage, "lblSuccessImage",
                                     ":/Nqg2style/workflowbuttons/Profile-icon-75x75.png");
    column->addWidget(lblSuccessImage);
    // The first entry spells out its type because the braced entries after it have none to deduce
    // from. Each holds the address of a member, through which the loop stores the label it
    // creates.
    for (auto [out, name] : {std::pair<QLabel**, const char*>{&lblProfileCreated, "lblProfileCreated"},
                             {&lblSourceProfile, "lblSourceProfile"},
                             {&lblDestinationProfile, "lblDestinationProfile"},
                             {&lblDeviceLinkProfile, "lblDeviceLinkProfile"}}) {
        // The gap comes before each label, so the first one separates the text from the picture
        // and none is left over after the last line.
        gap(column, 10);
        *out = grayText(linkResultsPage, name);
        column->addWidget(*out);
    }
    stretch(column);
    profileViewStackedWidget->addWidget(linkResultsPage);
}

// Creates the buttons below the pages and the label that explains a missing requirement. Both are
// children of widgetContainer, not of a page, so changing the page in either stack leaves them in
// place, and the view has to show or hide each button to suit the page.
void IccProfileForm::buildActionRow()
{
    widget_5 = make<QWidget>(widgetContainer, "widget_5");
    // The row's top margin takes 20 of these 43 pixels, which leaves at least 23 for the buttons.
    widget_5->setMinimumHeight(43);
    // The buttons' spacing and stretches follow the row when it turns to stack its buttons, and leave
    // out what a hidden button would take, so the row needs what its shown buttons need.
    QHBoxLayout* row = hbox(widget_5, 6);
    row->setContentsMargins(0, 20, 0, 0);
    row->addStretch();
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
    for (const auto& b : buttons) {
        // Held in a local of its own type, because the member is a plain QPushButton pointer and
        // setLeastWidth belongs to LeastWidthButton.
        auto* button = make<LeastWidthButton>(widget_5, b.name, "mac_btn_single");
        button->setFlat(true);
        button->setLeastWidth(b.width);
        *b.button = button;
        row->addWidget(*b.button);
    }
    row->addStretch();
    // Beside a create button that cannot be pressed, the page says what is missing.
    notReadyLabel = grayText(widgetContainer, "notReadyLabel");
    notReadyLabel->setWordWrap(true);
    // An explicit hide outlasts the showing of the parent: the label stays hidden until it is
    // shown by a call of its own. Its text does not come from retranslateUi, so it has to be set
    // before that.
    notReadyLabel->hide();
}

// Writes every text anew, including the sample values in the result labels, and refills several
// combo boxes. After a repeated call the view must therefore put back its results and selections.
// The translations are looked up under the class name IccProfileForm, so renaming the class
// detaches them.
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
    // Clearing drops the folders added since, along with the selection, and the first item added
    // then becomes current. Both steps can emit index changes, which reach any connected slot. The
    // combo boxes for style, version, printer and preview image are not touched in this method and
    // keep their entries.
    cbHotFolder->clear();
    cbHotFolder->addItem(tr("None"));
    profileReminder->setText(tr("Profile Reminder"));
    // The selection is lost here as well: with "4 weeks" chosen at index 4, the box is back at
    // "None", index 0, after the refill. The order of the items matters to code that works with
    // the index.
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
    // Bare numbers bypass tr, so they do not turn up among the texts to translate. They are
    // placeholders until the view writes measured values.
    lblTargetLuminance->setText(QStringLiteral("120"));
    lblAchievedLuminance->setText(QStringLiteral("119"));
    lblContrastRatio->setText(tr("Contrast Ratio:"));
    lblTargetContrastRatio->setText(QStringLiteral("1000"));
    lblAchievedContrastRatio->setText(QStringLiteral("999"));
    // The Δ is not ASCII and tr reads its source text as UTF-8, so this file has to stay in that
    // encoding for the captions to show and for their translations to be found.
    label_15->setText(tr("Average ΔE (CIE 1976) for all Patches:"));
    label_16->setText(tr("Average ΔE (CMC) for all Patches:"));
    label_19->setText(tr("Percentage of Patches in Gamut:"));
    label_18->setText(tr("Percentage of Patches out of Gamut:"));
    label_17->setText(tr("Average ΔE (CIE 1976) for Patches in Gamut:"));
    label_21->setText(tr("Average ΔE (CMC) for Patches in Gamut:"));
    lblDeltaEAll->setText(QStringLiteral("0.49"));
    lblDeltaECMC->setText(QStringLiteral("0.31"));
    lblInGamut->setText(QStringLiteral("94%"));
    lblOutGamut->setText(QStringLiteral("5%"));
    lblDeltaEInGamut->setText(QStringLiteral("0"));
    lblDeltaE_CMCInGamut->setText(QStringLiteral("0"));
    lblScanResults->setText(tr("Scan results"));
    lblProfileCreated->setText(tr("Profile created successfully."));
    // The label shows %1 literally until a profile name is filled in. Filling it in the label's
    // own text uses the marker up, so a second name needs the pattern again, from here or from a
    // copy.
    lblSourceProfile->setText(tr("Source Profile: %1"));
    lblDestinationProfile->setText(tr("Destination Profile: %1"));
    lblDeviceLinkProfile->setText(tr("Device Link Profile: %1"));
    createProfileButton->setText(tr("Create and save profile"));
    compareProfileButton->setText(tr("Compare profile"));
    cancelProfileButton->setText(tr("Cancel"));
    btnLoadImage->setText(tr("Load Image..."));
    btnRestoreImage->setText(tr("Reset Image"));
}

#pragma once

#include <QCoreApplication>

class ChromaticityWidget;
class GamutWindow;
class KcShrinkWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class QwtPlot;
class ReflectionContainerWidget;

// The widget tree of every profile page, built once: object names, nesting,
// sizes, texts, pictures and first states, and nothing else. The view
// reaches the widgets through these members and receives their signals by
// the connect-by-name rule, so the names are part of its contract.
class IccProfileForm
{
    Q_DECLARE_TR_FUNCTIONS(IccProfileForm)

public:
    void setupUi(QWidget* host);
    void retranslateUi(QWidget* host);

    // The least widths of the pane of the profile's picture and its buttons, and of the version box.
    static constexpr int kLeastChartPaneWidth = 240;
    static constexpr int kLeastVersionBoxWidth = 170;
    // The views of the profile (its gamut, curves and pictures) are at least this wide and at least this
    // high: a low frame, as the smallest window leaves it, makes them lower rather than cut them.
    static constexpr int kLeastViewWidth = 200;
    static constexpr int kLeastViewHeight = 100;
    // Their frame may be lower still where the title bar takes three lines in a narrow frame, as the
    // picture view's controls do at the smallest window in a longer language: the picture shrinks.
    static constexpr int kLeastViewStackHeight = 40;
    // The chromaticity diagram above the display results keeps this height at least.
    static constexpr int kLeastDiagramHeight = 80;

    // Left panel
    QWidget* _controlWidget;
    QLabel* label;
    QLabel* _titleLabel;
    QFrame* line1;
    QPushButton* profileNameButton;
    QLabel* label_6;
    QComboBox* styleSelectionCb;
    QLabel* labelProfileName;
    QLineEdit* profileNameLineEdit;
    KcShrinkWidget* profileNameWidget;
    QWidget* includecxfWidget;
    QLabel* _enableCxfLbl;
    QCheckBox* _enableCxfChk;
    QLabel* _disableCxfWarningIcn;
    QLabel* _disableCxfWarningLbl;
    QFrame* measurementLine;
    QWidget* profileVersionTitleWidget;
    QPushButton* profileVersionButton;
    KcShrinkWidget* profileVersionWidget;
    QLabel* versionLabel;
    QComboBox* versionComboBox;
    QFrame* versionLine;
    QPushButton* profileDistributionButton;
    KcShrinkWidget* profileDistributionWidget;
    QWidget* userLevelWidget;
    QLabel* userLevelLabel;
    QCheckBox* userLevelCheckBox;
    QWidget* userLevelWarning;
    QLabel* _disableCxfWarningIcn_2;
    QLabel* _disableCxfWarningLbl_2;
    QWidget* sysLevelWidget;
    QLabel* label_10;
    QCheckBox* systemLevelCheckBox;
    QWidget* systemLevelWarning;
    QLabel* _disableCxfWarningIcn_3;
    QLabel* _disableCxfWarningLbl_3;
    QWidget* hotFolderWidget;
    QLabel* label_9;
    QComboBox* cbHotFolder;
    QPushButton* btnHotFolferPlus;
    QPushButton* btnHotFolferMinus;
    QWidget* hotFolderWarning;
    QLabel* _disableCxfWarningIcn_4;
    QLabel* _disableCxfWarningLbl_4;
    QWidget* selectPrinterWidget;
    QLabel* label_209;
    QComboBox* cbPrinters;
    QFrame* line_3;
    QWidget* profileReminderWidget;
    QWidget* reminderWidget;
    QPushButton* profileReminder;
    QComboBox* cbProfileReminder;
    QFrame* line_4;
    QWidget* ambientLightButtonWidget;
    QPushButton* ambientMonitoringButton;
    QLabel* lblAmbientMode;
    QWidget* ambientMonitoringWidget;
    QLabel* label_4;
    QComboBox* cbAmbientMonitorMode;
    QWidget* checkIntervalWidget;
    QLabel* label_13;
    QComboBox* cbMonitorInterval;

    // Right pane
    QWidget* _colorChartWidget;
    QWidget* widgetContainer;
    QStackedWidget* profileViewStackedWidget;
    QWidget* profileNotGenPage;
    QLabel* lblIccProfileNotYetGeneratedIcon;
    QLabel* label_5;
    QWidget* profileGenPage;
    QLabel* lblIccProfileIcon;
    QLabel* label_7;
    QWidget* optionsPage;
    QWidget* widget_4;
    QWidget* titleBarWidget;
    QPushButton* gamutButton;
    QPushButton* resultsButton;
    QPushButton* lutsButton;
    QPushButton* baButton;
    QPushButton* _openEditGamutListButton;
    QComboBox* cbPreviewImages;
    QRadioButton* beforeButton;
    QRadioButton* afterButton;
    QPushButton* _yellowButton;
    QPushButton* _magentaButton;
    QPushButton* _blackButton;
    QPushButton* _cyanButton;
    QStackedWidget* viewStackedWidget;
    QWidget* profileSavedPage;
    QLabel* lblSuccessImage_psp;
    QLabel* lblProfileCreated_psp;
    QWidget* gamutPage;
    QWidget* widget_3;
    GamutWindow* gamutWidget;
    QLabel* label_3;
    QWidget* resultsPage;
    QWidget* widget_6;
    QWidget* graphAndResultsWidget;
    QWidget* widget;
    ChromaticityWidget* chromaticityWidget;
    QLabel* label_14;
    QWidget* resultsWidget;
    QGridLayout* gridLayout;
    QLabel* label_23;
    QLabel* label_24;
    QLabel* label_25;
    QLabel* lblTargetWhitePoint;
    QLabel* lblAchievedWhitePoint;
    QLabel* lblTargetWhitexy;
    QLabel* lblAchievedWhitexy;
    QLabel* label_2;
    QLabel* lblTargetBlackPoint;
    QLabel* lblAchievedBlackPoint;
    QLabel* label_26;
    QLabel* lblTargetLuminance;
    QLabel* lblAchievedLuminance;
    QLabel* lblContrastRatio;
    QLabel* lblTargetContrastRatio;
    QLabel* lblAchievedContrastRatio;
    QWidget* lutsPage;
    QWidget* widget_2;
    QwtPlot* lutsWidget;
    QWidget* baPage;
    QWidget* pixmapContainer;
    ReflectionContainerWidget* _reflectionContainerWidgetImage;
    QWidget* customImagePage;
    QLabel* label_8;
    QLabel* imgDropHintLbl;
    QWidget* scannerResultsPage;
    QLabel* label_15;
    QLabel* lblDeltaEAll;
    QLabel* label_16;
    QLabel* lblDeltaECMC;
    QLabel* label_19;
    QLabel* lblInGamut;
    QLabel* label_18;
    QLabel* lblOutGamut;
    QLabel* label_17;
    QLabel* lblDeltaEInGamut;
    QLabel* label_21;
    QLabel* lblDeltaE_CMCInGamut;
    QWidget* scanResultsWidget;
    QLabel* _disableCxfWarningIcn_5;
    QLabel* lblScanResults;
    QWidget* linkResultsPage;
    QLabel* lblSuccessImage;
    QLabel* lblProfileCreated;
    QLabel* lblSourceProfile;
    QLabel* lblDestinationProfile;
    QLabel* lblDeviceLinkProfile;
    QWidget* widget_5;
    QPushButton* createProfileButton;
    QPushButton* compareProfileButton;
    QPushButton* cancelProfileButton;
    QPushButton* btnLoadImage;
    QPushButton* btnRestoreImage;
    QLabel* notReadyLabel;
    QButtonGroup* buttonGroup;
    QButtonGroup* buttonGroup_2;

private:
    void buildLeftPanel(QWidget* host);
    void buildRightPane(QWidget* host);
    void buildOptionsPage();
    void buildResultsPage();
    void buildScannerResultsPage();
    void buildLinkResultsPage();
    void buildActionRow();
};

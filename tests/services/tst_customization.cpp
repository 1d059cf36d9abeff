#include "ServicesTestEnvironment.h"

#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowFactory.h"
#include "services/WorkflowState.h"

#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>

// The display side's controller, as far as these tests need one.
class BaseDisplayController
{
public:
    BaseDisplayController(int displayIndex, QByteArray identifier)
        : displayIndex(displayIndex), identifier(std::move(identifier))
    {
    }
    int displayIndex;
    QByteArray identifier;
};

class WorkFlow
{
public:
    explicit WorkFlow(int type, QString className) : type(type), className(std::move(className)) {}
    int type;
    QString className;
};

namespace {

class FakeDisplaySide : public DisplayControllerProvider
{
public:
    QList<DisplayEntry> displays() const override { return list; }
    int currentDisplayPosition() const override { return position; }
    int chosenDisplayIndex() const override { return chosen; }
    QString displayOptionsText() const override { return QStringLiteral("options"); }
    BaseDisplayController* createController(ControllerKind, const DisplayEntry& display,
                                            const QByteArray& identifier) override
    {
        live.push_back(std::make_unique<BaseDisplayController>(display.index, identifier));
        return live.back().get();
    }
    void destroyController(BaseDisplayController* controller) override
    {
        ++destroyed;
        (void)controller;
    }
    bool openCurrentDisplay(BaseDisplayController*, int& code) override
    {
        code = 0;
        return true;
    }
    void closeCurrentDisplay(BaseDisplayController*) override {}
    bool isInstrumentPresent(const QByteArray& identifier) override { return present.contains(identifier); }

    QList<DisplayEntry> list;
    int position = -1;
    int chosen = 0;
    QList<QByteArray> present;
    std::vector<std::unique_ptr<BaseDisplayController>> live;
    int destroyed = 0;
};

// The base product's answers, reachable although the program always runs the edition.
class BaseCustomization : public Customization
{
};

using Answer = std::function<QVariant(Customization&)>;

struct AnswerRow
{
    const char* name;
    Answer answer;
    QVariant base;
    QVariant edition;
};

// A switch whose answer is fixed in the base product and in the edition.
template <typename T>
AnswerRow fixedAnswer(const char* name, T (Customization::*op)() const, const QVariant& base,
                      const QVariant& edition)
{
    return {name, [op](Customization& c) { return QVariant((c.*op)()); }, base, edition};
}
#define FIXED_ANSWER(op, base, edition) fixedAnswer(#op, &Customization::op, base, edition)

const std::vector<AnswerRow>& answerRows()
{
    static const std::vector<AnswerRow> rows = {
        {"isTintorraEdition", [](Customization& c) { return QVariant(c.isTintorraEdition()); }, false, true},
        {"isClientPrinterEdition", [](Customization& c) { return QVariant(c.isClientPrinterEdition()); },
         false, false},
        {"supportsColorTavik", [](Customization& c) { return QVariant(c.supportsColorTavik()); }, false,
         true},
        {"supportsTintorraInstrument",
         [](Customization& c) { return QVariant(c.supportsTintorraInstrument()); }, false, true},
        {"supportsVistrel3", [](Customization& c) { return QVariant(c.supportsVistrel3()); }, false, false},
        {"supportsOculan", [](Customization& c) { return QVariant(c.supportsOculan()); }, false, false},
        {"supportsTablix", [](Customization& c) { return QVariant(c.supportsTablix()); }, false, false},
        {"supportsNqScandor", [](Customization& c) { return QVariant(c.supportsNqScandor()); }, false, false},
        {"showsProfileDistributionControls",
         [](Customization& c) { return QVariant(c.showsProfileDistributionControls()); }, true, false},
        {"usesPatchSourceRadioButtons",
         [](Customization& c) { return QVariant(c.usesPatchSourceRadioButtons()); }, false, true},
        {"usesStatusPictures", [](Customization& c) { return QVariant(c.usesStatusPictures()); }, true,
         false},
        {"defaultChartMeasurementDevice",
         [](Customization& c) { return QVariant(c.defaultChartMeasurementDevice()); }, 1, 10},
        {"handlesPatchDoubleClick", [](Customization& c) { return QVariant(c.handlesPatchDoubleClick()); },
         true, false},
        {"mentionsInstrumentShutter",
         [](Customization& c) { return QVariant(c.mentionsInstrumentShutter()); }, false, true},
        {"showsCustomControlWidget", [](Customization& c) { return QVariant(c.showsCustomControlWidget()); },
         false, true},
        {"spareSwitchD", [](Customization& c) { return QVariant(c.spareSwitchD()); }, true, false},
        {"productShortName", [](Customization& c) { return QVariant(c.productShortName()); }, "Palvix",
         "Tintorra"},
        {"applicationName", [](Customization& c) { return QVariant(c.applicationName()); }, "Palvix",
         "Tintorra"},
        {"organizationName", [](Customization& c) { return QVariant(c.organizationName()); }, "Corvane",
         "Corvane"},
        {"imageFolder", [](Customization& c) { return QVariant(c.imageFolder()); }, ":/Nqg2style/",
         ":/Nqg2style/Tintorra/"},
        {"landingImageFolder", [](Customization& c) { return QVariant(c.landingImageFolder()); },
         ":/Nqg2style/LandingPage/", ":/Nqg2style/LandingPage/Tintorra/"},
        {"workflowButtonImageFolder",
         [](Customization& c) { return QVariant(c.workflowButtonImageFolder()); },
         ":/Nqg2style/workflowbuttons/", ":/Nqg2style/workflowbuttons/"},
        {"fileNamePrefix", [](Customization& c) { return QVariant(c.fileNamePrefix()); }, "Palvix_",
         "Tintorra_"},
        {"imagesSliderMinimum", [](Customization& c) { return QVariant(c.imagesSliderMinimum()); }, 6, 8},
        {"offersRemotePrintingWorkflow",
         [](Customization& c) { return QVariant(c.offersRemotePrintingWorkflow()); }, false, true},
        {"splashMessageColor", [](Customization& c) { return QVariant(c.splashMessageColor()); },
         int(Qt::white), int(Qt::black)},
        {"startPageIndex", [](Customization& c) { return QVariant(c.startPageIndex()); }, -1, 5},
        {"showsModeSwitch", [](Customization& c) { return QVariant(c.showsModeSwitch()); }, true, false},
        {"defaultInstrumentIdentifier",
         [](Customization& c) { return QVariant(c.defaultInstrumentIdentifier()); }, QByteArray("Oculan"),
         QByteArray("ColorTavik")},
        {"styleSheetResource", [](Customization& c) { return QVariant(c.styleSheetResource()); },
         ":/stylesheet.qss", ":/stylesheet_Tintorra.qss"},
        {"defaultDisplayDeviceName", [](Customization& c) { return QVariant(c.defaultDisplayDeviceName()); },
         "Tintorra", "Tintorra"},
        {"luminanceSliderMaximum", [](Customization& c) { return QVariant(c.luminanceSliderMaximum()); },
         4000, 4000},
        {"displayControlFilter non-null",
         [](Customization& c) { return QVariant(!c.displayControlFilter().isNull()); }, true, true},
        {"updateFeedAddress",
         [](Customization& c) { return QVariant(QString::fromUtf8(c.updateFeedAddress()).section('/', 3)); },
         "Downloads/Autoupdate/palvix_win_appcast.xml",
         "downloads/AutoUpdate/Tintorra/Tintorra_win_appcast.xml"},
        {"supportPageAddress",
         [](Customization& c) { return QVariant(c.supportPageAddress().section('/', 3)); }, "support/Palvix",
         "service-support/product-support/calibration-solutions/tintorra"},
        {"displayLogFileName", [](Customization&) { return QVariant(Customization::displayLogFileName()); },
         "TintorraDisplayLogger.txt", "TintorraDisplayLogger.txt"},
        FIXED_ANSWER(isPlainStyleEdition, false, false),
        FIXED_ANSWER(isEasyModeOnly, false, true),
        FIXED_ANSWER(showsProfileVersionControls, true, true),
        FIXED_ANSWER(showsAdvancedSaveOptions, true, false),
        FIXED_ANSWER(showsMeasurementConditionsButton, true, false),
        FIXED_ANSWER(showsWhitePointStack, true, false),
        FIXED_ANSWER(showsTrainingVideoButton, true, false),
        FIXED_ANSWER(showsApplicationHelp, true, true),
        FIXED_ANSWER(offersCalibrationPresetChoice, false, false),
        FIXED_ANSWER(usesUniformityOnCalibration, false, false),
        FIXED_ANSWER(offersUniformityMeasurement, false, false),
        FIXED_ANSWER(offersUniformityCorrection, false, false),
        FIXED_ANSWER(spareSwitchA, false, false),
        FIXED_ANSWER(displayPagesSwitch, false, false),
        FIXED_ANSWER(showsChromaticityLabels, true, true),
        FIXED_ANSWER(offersReminderSettings, true, true),
        FIXED_ANSWER(showsSameAsWhiteWidget, true, false),
        FIXED_ANSWER(enablesSameAsWhiteWidget, true, true),
        FIXED_ANSWER(showsGammaWidget, true, true),
        FIXED_ANSWER(ddcProgressMaximum, 0, 0),
        FIXED_ANSWER(offersBlackPointFromPrinterProfile, true, true),
        FIXED_ANSWER(spareSwitchB, false, false),
        FIXED_ANSWER(spareSwitchC, false, false),
        FIXED_ANSWER(deactivatesScreenSaver, true, true),
        FIXED_ANSWER(showsDisplaySection, true, true),
        FIXED_ANSWER(showsDisplayProfilingButton, true, true),
        FIXED_ANSWER(showsProjectorSection, true, true),
        FIXED_ANSWER(showsProjectorProfilingButton, true, true),
        FIXED_ANSWER(showsPrinterSection, true, true),
        FIXED_ANSWER(showsPrinterProfilingButton, true, true),
        FIXED_ANSWER(showsScannerSection, true, true),
        FIXED_ANSWER(showsScannerProfilingButton, true, true),
        FIXED_ANSWER(showsToolsSection, true, true),
        FIXED_ANSWER(showsPatchSetEditorButton, true, true),
        FIXED_ANSWER(showsSpotColorEditorButton, true, true),
        FIXED_ANSWER(showsDisplayLoadCalibration, false, false),
        FIXED_ANSWER(spareSwitchE, false, false),
        FIXED_ANSWER(showsRgbPrinterWorkflows, true, true),
        FIXED_ANSWER(showsCmykPrinterWorkflows, true, true),
        FIXED_ANSWER(showsPrinterQualityWorkflows, true, true),
        FIXED_ANSWER(showsDeviceLinkWorkflows, true, true),
        FIXED_ANSWER(offersProfileReminder, true, true),
        FIXED_ANSWER(spareSwitchF, true, true),
        FIXED_ANSWER(enablesUniformityIndicatorWindow, true, true),
        FIXED_ANSWER(showsErrorCheck, false, false),
        FIXED_ANSWER(offersRemotePrintingSession, false, false),
        FIXED_ANSWER(offersChartSizeChoice, false, true),
        FIXED_ANSWER(offersPaperSizeChoice, false, true),
        FIXED_ANSWER(spareSwitchG, false, false),
        FIXED_ANSWER(spareSwitchH, false, false),
        FIXED_ANSWER(restrictsLuminanceTargets, false, false),
        FIXED_ANSWER(usesCalibrationPresets, false, false),
        FIXED_ANSWER(offersThreeCalibrationPresets, false, false),
        FIXED_ANSWER(offersMiniReferenceTarget, false, false),
        FIXED_ANSWER(showsDeviceSettings, true, false),
        FIXED_ANSWER(showsApplicationInfo, true, true),
        FIXED_ANSWER(spareSwitchI, true, true),
        FIXED_ANSWER(spareSwitchJ, true, true),
        FIXED_ANSWER(firstNoticeYear, 2011, 2011),
    };
    return rows;
}

} // namespace

class tst_Customization : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void answers_data();
    void answers();
    void workflowSwitches_data();
    void workflowSwitches();
    void workflowFactory_data();
    void workflowFactory();

    void deviceTypeNames();
    void connectionErrorText_data();
    void connectionErrorText();
    void helpSearchPathsFollowLanguage();
    void updateFeedAddressKeepsAllBytes();
    void calibrationPresetCodes_data();
    void calibrationPresetCodes();
    void noticeYears();
    void landingPicture_data();
    void landingPicture();

    void controllersAreKeptByDisplayIndex();
    void instrumentChangeMakesNewControllers();
    void editionPicksAttachedInstrument_data();
    void editionPicksAttachedInstrument();
    void currentDisplayName();

private:
    QStringList displayLogLines() const;

    std::unique_ptr<ServicesTestEnvironment> m_env;
    int m_currentType = -1;
    int m_selectedType = -1;
};

void tst_Customization::initTestCase()
{
    m_env = std::make_unique<ServicesTestEnvironment>();
    WorkflowState::setCurrentTypeSource([this] { return m_currentType; });
    WorkflowState::setSelectedTypeSource([this] { return m_selectedType; });
    QCOMPARE(Customization::instance()->metaObject()->className(), "TintorraCustomization");
    QCOMPARE(Customization::instance(), Customization::instance());
}

void tst_Customization::init()
{
    QLocale::setDefault(QLocale::c());
    m_currentType = -1;
    m_selectedType = -1;
}

void tst_Customization::answers_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < answerRows().size(); ++i) {
        QTest::newRow(answerRows()[i].name) << int(i);
    }
}

void tst_Customization::answers()
{
    QFETCH(int, row);
    const AnswerRow& entry = answerRows()[size_t(row)];
    BaseCustomization base;
    TintorraCustomization edition;
    QCOMPARE(entry.answer(base), entry.base);
    QCOMPARE(entry.answer(edition), entry.edition);
}

void tst_Customization::workflowSwitches_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("displayWorkflow");
    QTest::addColumn<bool>("displayProfile");
    QTest::addColumn<bool>("baseAmbient");
    QTest::addColumn<bool>("baseFlare");
    QTest::addColumn<bool>("technologyType");
    QTest::newRow("display profile") << 1 << true << true << true << true << true;
    QTest::newRow("projector") << 2 << false << false << false << false << false;
    QTest::newRow("display kind 3") << 3 << true << false << true << false << true;
    QTest::newRow("projector qa") << 12 << false << false << false << false << false;
    QTest::newRow("printer") << 6 << false << false << false << false << true;
}

void tst_Customization::workflowSwitches()
{
    QFETCH(int, type);
    QFETCH(bool, displayWorkflow);
    QFETCH(bool, displayProfile);
    QFETCH(bool, baseAmbient);
    QFETCH(bool, baseFlare);
    QFETCH(bool, technologyType);
    m_currentType = type;
    m_selectedType = type;
    BaseCustomization base;
    TintorraCustomization edition;
    QCOMPARE(base.isDisplayWorkflow(), displayWorkflow);
    QCOMPARE(base.isDisplayProfileWorkflow(), displayProfile);
    QCOMPARE(base.showsAmbientLightOptions(), baseAmbient);
    QCOMPARE(base.offersFlareCorrection(), baseFlare);
    QCOMPARE(base.offersTechnologyType(), technologyType);
    QVERIFY(!edition.showsAmbientLightOptions());
    QVERIFY(edition.offersFlareCorrection());
}

void tst_Customization::workflowFactory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::newRow("display") << 1 << "DisplayWorkflow";
    QTest::newRow("display uniformity") << 11 << "DisplayWorkflow";
    QTest::newRow("scanner") << 17 << "ScannerProfileWorkflow";
    QTest::newRow("chart") << 18 << "MeasurePrintChartWorkflow";
    QTest::newRow("reference chart") << 19 << "MeasureReferenceChartWorkflow";
    QTest::newRow("chart 29") << 29 << "MeasurePrintChartWorkflow";
    QTest::newRow("device link is plain") << 20 << "WorkFlow";
    QTest::newRow("unknown is plain") << 99 << "WorkFlow";
}

void tst_Customization::workflowFactory()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    using Class = WorkflowFactory::WorkflowClass;
    const auto maker = [](const char* name) {
        return [name](int t) { return new WorkFlow(t, QString::fromLatin1(name)); };
    };
    WorkflowFactory::registerMaker(Class::Plain, maker("WorkFlow"));
    WorkflowFactory::registerMaker(Class::Display, maker("DisplayWorkflow"));
    WorkflowFactory::registerMaker(Class::ScannerProfile, maker("ScannerProfileWorkflow"));
    WorkflowFactory::registerMaker(Class::MeasurePrintChart, maker("MeasurePrintChartWorkflow"));
    WorkflowFactory::registerMaker(Class::MeasureReferenceChart, maker("MeasureReferenceChartWorkflow"));

    std::unique_ptr<WorkFlow> workflow(Customization::instance()->createWorkflow(type));
    QVERIFY(workflow);
    QCOMPARE(workflow->className, className);
    QCOMPARE(workflow->type, type);

    // A class whose subsystem registered nothing still gets a plain workflow.
    WorkflowFactory::registerMaker(Class::ScannerProfile, nullptr);
    std::unique_ptr<WorkFlow> scanner(WorkflowFactory::create(16));
    QCOMPARE(scanner->className, QString("WorkFlow"));
}

void tst_Customization::deviceTypeNames()
{
    TintorraCustomization customization;
    QCOMPARE(customization.deviceTypeName("Vistrel"), QString("Vistrel"));
    QCOMPARE(customization.deviceTypeName("Oculan  |  Oculan 2"), QString("Oculan  |  Oculan 2"));
    customization.registerDeviceTypeName("Vistrel", "Vistrel Pro X");
    QCOMPARE(customization.deviceTypeName("Vistrel"), QString("Vistrel Pro X"));
    customization.resetDeviceTypeName("Vistrel");
    QCOMPARE(customization.deviceTypeName("Vistrel"), QString("Vistrel"));
    QCOMPARE(customization.deviceTypeName("Nothing"), QString("<unknown device type>"));
}

void tst_Customization::connectionErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("start");
    QTest::newRow("succeeded") << 0 << "Display connection succeeded.<br/>If the display";
    QTest::newRow("several") << 2 << "Found more than one matching display.";
    QTest::newRow("unknown") << 5 << "Connection error.<br/>If the display is connected to USB";
}

void tst_Customization::connectionErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, start);
    TintorraCustomization customization;
    const QString text = customization.connectionErrorText(code);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY(text.endsWith("Try using a USB 2.0 cable instead."));
    // A second object finds the shared texts built and still has its help format.
    BaseCustomization other;
    QCOMPARE(other.connectionErrorText(code), text);
}

void tst_Customization::helpSearchPathsFollowLanguage()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList paths = {"stale"};
    Customization::instance()->helpSearchPaths(paths);
    const QString help = QCoreApplication::applicationDirPath() + "/Help/";
    QCOMPARE(paths, QStringList({help + "de/", help + "en/", help}));
}

void tst_Customization::updateFeedAddressKeepsAllBytes()
{
    TintorraCustomization customization;
    const QString address = QStringLiteral("https://h\u00e9te.example/fe\u00e9d/\u66f4\u65b0.xml");
    customization.setUpdateFeedAddress(address);
    QCOMPARE(QString::fromUtf8(customization.updateFeedAddress()), address);
}

void tst_Customization::calibrationPresetCodes_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("logged");
    QTest::newRow("1") << 1 << 5 << "";
    QTest::newRow("3") << 3 << 7 << "";
    QTest::newRow("unset") << -1 << 5 << "WARNING: Calibration preset has not been set. Defaulting to CAL1.";
    QTest::newRow("unknown") << 9 << 5 << "WARNING: Unknown calibration preset 9. Defaulting to CAL1.";
}

void tst_Customization::calibrationPresetCodes()
{
    QFETCH(int, preset);
    QFETCH(int, code);
    QFETCH(QString, logged);
    const int before = displayLogLines().size();
    QCOMPARE(Customization::instance()->calibrationPresetCode(preset), code);
    const QStringList lines = displayLogLines().mid(before);
    QCOMPARE(lines.size(), logged.isEmpty() ? 0 : 1);
    if (!logged.isEmpty()) {
        QVERIFY(lines.first().contains("ERROR"));
        QVERIFY(lines.first().endsWith(logged));
    }
}

void tst_Customization::noticeYears()
{
    struct Fixed : TintorraCustomization
    {
        int year = 2011;
        int currentYear() const override { return year; }
    } customization;
    QVERIFY(customization.aboutNoticeText().contains("2011 Corvane"));
    customization.year = 2026;
    QVERIFY(customization.aboutNoticeText().contains("2011-2026 Corvane"));
}

void tst_Customization::landingPicture_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("large");
    QTest::newRow("german") << "de_DE" << false;
    QTest::newRow("british") << "en_GB" << true;
}

void tst_Customization::landingPicture()
{
    QFETCH(QString, locale);
    QFETCH(bool, large);
    QCOMPARE(TintorraCustomization::landingDeviceImagePath(locale).endsWith("_large.png"), large);
}

void tst_Customization::controllersAreKeptByDisplayIndex()
{
    FakeDisplaySide side;
    side.list = {{"Left", 3}, {"Right", 7}};
    side.present = {"Tintorra"};
    side.chosen = 7;
    TintorraCustomization customization;
    customization.setDisplayControllerProvider(&side);

    BaseDisplayController* right = customization.currentDisplayController();
    QVERIFY(right);
    QCOMPARE(right->displayIndex, 7);
    QCOMPARE(side.live.size(), size_t(2));

    // Indices differ from list positions: a rebuild must find the stored ones.
    customization.refreshDisplayControllers();
    side.chosen = 3;
    QCOMPARE(customization.currentDisplayController()->displayIndex, 3);
    QCOMPARE(side.live.size(), size_t(2));

    side.chosen = 5;
    QVERIFY(!customization.currentDisplayController());
}

void tst_Customization::instrumentChangeMakesNewControllers()
{
    FakeDisplaySide side;
    side.list = {{"Only", 0}};
    side.present = {"ColorTavik"};
    {
        TintorraCustomization customization;
        customization.setDisplayControllerProvider(&side);
        BaseDisplayController* before = customization.currentDisplayController();
        QCOMPARE(before->identifier, QByteArray("ColorTavik"));

        side.present = {"Tintorra", "ColorTavik"};
        customization.onDefaultDisplayDeviceChanged();
        BaseDisplayController* after = customization.currentDisplayController();
        QVERIFY(after != before);
        QCOMPARE(after->identifier, QByteArray("Tintorra"));
        QCOMPARE(side.destroyed, 0);
    }
    // The old controller stayed usable until the customization went.
    QCOMPARE(side.destroyed, 2);
}

void tst_Customization::editionPicksAttachedInstrument_data()
{
    QTest::addColumn<QList<QByteArray>>("present");
    QTest::addColumn<QByteArray>("identifier");
    QTest::newRow("both") << QList<QByteArray>{"ColorTavik", "Tintorra"} << QByteArray("Tintorra");
    QTest::newRow("tavik") << QList<QByteArray>{"ColorTavik"} << QByteArray("ColorTavik");
    QTest::newRow("none") << QList<QByteArray>{} << QByteArray();
}

void tst_Customization::editionPicksAttachedInstrument()
{
    QFETCH(QList<QByteArray>, present);
    QFETCH(QByteArray, identifier);
    FakeDisplaySide side;
    side.list = {{"Only", 0}};
    side.present = present;
    TintorraCustomization customization;
    customization.setDisplayControllerProvider(&side);

    const int before = displayLogLines().size();
    customization.refreshDisplayControllers();
    const QStringList logged = displayLogLines().mid(before);
    if (identifier.isEmpty()) {
        QVERIFY(side.live.empty());
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.first().endsWith("Unsupported display device."));
        QVERIFY(!customization.currentDisplayController());
    } else {
        QCOMPARE(side.live.size(), size_t(1));
        QCOMPARE(side.live.front()->identifier, identifier);
        QVERIFY(logged.isEmpty());
    }
}

void tst_Customization::currentDisplayName()
{
    FakeDisplaySide side;
    side.list = {{"Left", 0}, {"Right", 1}};
    TintorraCustomization customization;
    QCOMPARE(customization.currentDisplayName(), QString());
    customization.setDisplayControllerProvider(&side);
    QCOMPARE(customization.currentDisplayName(), QString());
    side.position = 1;
    QCOMPARE(customization.currentDisplayName(), QString("Right"));
    side.position = 2;
    QCOMPARE(customization.currentDisplayName(), QString());

    QList<DisplayEntry> displays;
    QVERIFY(customization.connectedDisplays(displays));
    QCOMPARE(displays.size(), 2);
    side.list.clear();
    QVERIFY(!customization.connectedDisplays(displays));
}

QStringList tst_Customization::displayLogLines() const
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

QTEST_MAIN(tst_Customization)
#include "tst_customization.moc"

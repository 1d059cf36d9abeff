// The spot colour editor: the flower's step search and layout, the model's
// colour from a measured spectrum, and the page turning a measured spot into
// C, M, Y and K through a printer profile and into a flower of variations.
#include "ClientPrinterFixtures.h"
#include "LocalPrinter.h"
#include "ScreenshotSupport.h"
#include "clientprinter/SpotColorEditorMeasurementView.h"
#include "clientprinter/SpotColorEditorModel.h"
#include "clientprinter/SpotColorRing.h"
#include "clientprinter/SpotFlower.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "profilepages/ChromaticityWidget.h"
#include "quarzel/EngineText.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/PatientWait.h"

#include "CorvaneSim.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceController.h"
#include "services/WorkflowSettings.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include <QComboBox>
#include <QGraphicsEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using KcCT::LabColorValue;

namespace {

// A copy of the reference printer profile marked as the product's own, with CxF data, as the
// editor takes only such profiles.
bool writeOwnPrinterProfile(const QString& source, const QString& target)
{
    // The same status is passed to every engine call and read once at the end. Nothing returns
    // early, so the map and the profile, both made with Create calls, are released whatever the
    // status is.
    int status = 0;
    KcEditableICCProfileRef profile = KcEditableICCProfileFromPathCreate(enginetest::Text(source), &status);
    KcNameValueMapRef meta = KcNameValueMapCreate(&status);
    // The value is the short name of the current Customization instance, so the edition must be
    // installed before this runs. initTestCase keeps that order.
    KcNameValueMapAddValue(meta, enginetest::Text("CreatorApp"),
                           enginetest::Text(Customization::instance()->productShortName()), &status);
    KcEditableICCProfileSetMetaDataMap(profile, meta, &status);
    KcEditableICCProfileSetCxfData(profile, enginetest::Text("<cc:CxF/>"), &status);
    KcEditableICCProfileSaveToPath(profile, enginetest::Text(target), &status);
    KcNameValueMapRelease(meta);
    KcEditableICCProfileRelease(profile);
    return status == 0;
}

// Reflectance is a fraction, so 0.5 stands for 50 %. The same value in all 36 bands makes a
// neutral colour, whose L* can be worked out by hand.
KcCT::MeasuredColorValue flatSpectrum(double reflectance)
{
    KcCT::MeasuredColorValue measurement(0, nullptr);
    measurement.addColorValue(new KcCT::SpectralColorValue(QVector<double>(36, reflectance), 0));
    return measurement;
}

// The spot colour is read with the spectrophotometer, which this edition offers.
class SpotEditorEdition : public ClientPrinterEdition
{
public:
    bool supportsOculan() const override { return true; }
};

// Finds the button by its object name without a null check, so the name must exist in the panel.
// It settles the world before returning, so the caller sees the result of the click. A click may
// make the editor replace its panel, so callers fetch editor.panel() again afterwards.
void click(DeviceDisplayMeasurementBase* panel, const char* button)
{
    QTest::mouseClick(panel->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    settleWorld();
}

} // namespace

// Drives the flower search, the swatch ring, the model and the whole page. Qt Test runs the slots
// in the order they are declared, and a slot ending in _data fills the table for the test it is
// named after. Several tests write to the one DisplayProfileOptionsInfo instance, and its values
// carry over from test to test, so each test sets the options it depends on.
class TestSpotEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepSearch_data();
    void stepSearch();
    void flowerLayout();
    void ringPlacesAndReportsSwatches_data();
    void ringPlacesAndReportsSwatches();
    void spotFromSpectrum();
    void whiteAndLuminanceAreTheSharedOptions();
    void measuredSpotBecomesCmyk();
    void captionsFollowWhatTheyAskFor();
    void showRunsNoEventLoopAndStartsTheMeasurementAfter();
    void unsavedWorkIsKnown_data();
    void unsavedWorkIsKnown();
    void embeddedInstrumentMeasuresTheSpot();
    void daylightWhiteIsDrawnAsXy();
    void uploadToPrinter_data();
    void uploadToPrinter();

private:
    // Members are built in this order and destroyed in reverse, so this one exists before the
    // edition and the profile folder and outlives both.
    TemporaryHome home;
    // Customization receives the address of this member, so it must live as long as the tests that
    // use the instance.
    SpotEditorEdition edition;
    // Holds the one profile initTestCase writes and serves as the single hot folder. The page's "1
    // found" and its entry "Press.icc" both depend on nothing else being put here. The folder is
    // deleted with the test object.
    QTemporaryDir profiles;
};

void TestSpotEditor::initTestCase()
{
    // This comes before the profile is written, because writeOwnPrinterProfile marks the profile
    // with the name this edition gives.
    Customization::setInstance(&edition);
    loadProgramStyleForScreenshots();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // A failure here stops the whole run, since Qt Test skips every test when initTestCase fails.
    QVERIFY(writeOwnPrinterProfile(QStringLiteral(TINTORRA_BIN_DIR) + "/Profiles/CMYK-Profile.icc",
                                   profiles.filePath("Press.icc")));
    WorkflowSettings::instance()->setHotFolders({profiles.path()});
}

// The difference is the accumulated a* shift divided by `scale`.
void TestSpotEditor::stepSearch_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("step");
    // Lists the a* shifts in the order the search should try them. An empty list marks the row in
    // which no shift is accepted.
    QTest::addColumn<QList<double>>("shifts");
    // The first shift of 5 gives a difference of 5 / (5 / 3.5) = 3.5, which is accepted at once,
    // so the step is 5.
    QTest::newRow("found in one pass") << 5.0 / 3.5 << 5.0 << QList<double>{5};
    // The differences are 5 / 6 = 0.83, 13 / 6 = 2.17, 26 / 6 = 4.33 and 18 / 6 = 3.0, and the
    // last one ends the search. The expected step of 8 is the size of the last move, from 26 back
    // to 18, and not the total shift.
    QTest::newRow("5, 13, 26 overshoots to 18") << 6.0 << 8.0 << QList<double>{5, 13, 26, 18};
    // The negative scale turns every positive shift into a negative difference, as a failing
    // difference function might return.
    QTest::newRow("failed differences never reach the band") << -1.0 << 0.0 << QList<double>{};
}

void TestSpotEditor::stepSearch()
{
    QFETCH(double, scale);
    QFETCH(double, step);
    QFETCH(QList<double>, shifts);
    const LabColorValue colour(50, 10, -20);
    QList<double> tried;
    const double found = SpotFlower::step(colour, [&](const LabColorValue& a, const LabColorValue& b) {
        tried << b.a() - a.a();
        return (b.a() - a.a()) / scale;
    });
    // Without an acceptable difference the search must still end, and it does so after 100 tries.
    // This row checks the number of tries and leaves the step alone.
    if (shifts.isEmpty()) {
        QCOMPARE(tried.size(), 100);
        return;
    }
    QCOMPARE(found, step);
    QCOMPARE(tried, shifts);
}

void TestSpotEditor::flowerLayout()
{
    // With a step of 2, a* takes the values 5 - 2, 5 and 5 + 2, and b* takes 7 - 2, 7 and 7 + 2.
    const QList<LabColorValue> flower = SpotFlower::variations(LabColorValue(60, 5, 7), 2);
    QCOMPARE(flower.size(), 9);
    // The a* value changes every three entries and b* with each entry, so entry 4 is the colour
    // itself. This is the order in which SpotColorRing numbers its swatches, so a click on swatch
    // i means entry i.
    const double expected[9][2] = {{3, 5}, {3, 7}, {3, 9}, {5, 5}, {5, 7}, {5, 9}, {7, 5}, {7, 7}, {7, 9}};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(flower[i].L(), 60.0);
        QCOMPARE(flower[i].a(), expected[i][0]);
        QCOMPARE(flower[i].b(), expected[i][1]);
    }
    // With the engine's CIEDE2000 the accumulated shift that ends the search lies in the band.
    const LabColorValue colour(50, 20, 10);
    QVERIFY(SpotFlower::step(colour) > 0);
}

// A flat 50 % reflectance is neutral: L* = 116 * 0.5^(1/3) - 16 = 76.07 under any illuminant.
void TestSpotEditor::spotFromSpectrum()
{
    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    // The spy is attached before the first measurement, so it also shows that a refused one sends
    // no update.
    QSignalSpy update(&model, &SpotColorEditorModel::sgUpdateView);
    // A reading that holds Lab but no spectrum is refused, and the view is not told of any change.
    KcCT::MeasuredColorValue labOnly(0, nullptr);
    labOnly.addColorValue(new LabColorValue(50, 0, 0));
    QVERIFY(!model.setSpotMeasurement(labOnly));
    QCOMPARE(update.count(), 0);
    QVERIFY(model.setSpotMeasurement(flatSpectrum(0.5)));
    QCOMPARE(update.count(), 1);
    QVERIFY(qAbs(model.spotLab().L() - 76.07) < 0.05);
    QVERIFY(qAbs(model.spotLab().a()) < 0.2 && qAbs(model.spotLab().b()) < 0.2);
    // Illuminant 1 is D50, the reference white of the Lab values that go through the profiles.
    QCOMPARE(model.spotLab().illuminant(), 1);
    model.setWhiteXy(0.31, 0.33);
    QCOMPARE(model.whitePointSelection(), 1);
    // The list holds a leading 1.0 and then x and y, which is why daylightWhiteIsDrawnAsXy reads
    // entries 1 and 2.
    QCOMPARE(model.whiteXy(), (QList<double>{1.0, 0.31, 0.33}));
}

// The page's white and luminance are the display options' own: what it sets, the display workflows
// find, and a luminance "from measurement" without a measured white keeps the value it had.
void TestSpotEditor::whiteAndLuminanceAreTheSharedOptions()
{
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    SpotColorEditorModel model(options, std::make_unique<DisplayMeasurementInfo>());
    // Choosing a CIE illuminant also switches the kind of white. The selection becomes 3, while
    // the illuminant number 2 is kept apart from it.
    model.setWhitePointCIEIlluminant(2);
    QCOMPARE(model.whitePointSelection(), 3);
    QCOMPARE(model.whitePointCIEIlluminant(), 2);
    QCOMPARE(model.whiteXy(), options->whitePointValues());
    // These values are written to the options and read through the model, which would fail if the
    // model held a copy taken when it was built.
    options->setColorTemperature(6500);
    options->setWhiteUv(0.1978, 0.4683);
    options->setWhiteMeasurementMode(1);
    QCOMPARE(model.colorTemp(), 6500);
    QCOMPARE(model.whiteUv(), (QList<double>{0.1978, 0.4683}));
    QCOMPARE(model.whiteMeasureMode(), 1);

    // The model gives whole candelas and cuts off the fraction, so 120.7 reads as 120 and not 121.
    options->setLuminance(120.7);
    options->setLuminanceLux(-1.0);
    QCOMPARE(model.luminanceCd(), 120);
    // Selection 5 is the luminance "from measurement". The measurement info given to this model is
    // new and holds no white, so 120 cd and -1 lux must both survive.
    model.setLuminanceSelection(5);
    QCOMPARE(model.luminanceSelection(), 5);
    QCOMPARE(model.luminanceCd(), 120);
    QCOMPARE(model.luminanceLux(), -1.0);
    model.setLuminanceSelection(3);
    QCOMPARE(options->luminanceSourceType(), 3);
    model.setLuminanceMeasureMode(2);
    QCOMPARE(options->luminanceMeasurementMode(), 2);
}

void TestSpotEditor::measuredSpotBecomesCmyk()
{
    // Declared before the page, so it is still there to take message boxes while the page is being
    // destroyed.
    os::RecordingMessageBoxAnswerer boxes;
    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    SpotColorEditorMeasurementView page(&model);
    page.show();
    auto* profilesBox = page.findChild<QComboBox*>("cbSourceProfiles");
    // Entry 0 is the request with the number of profiles, so the first real profile is entry 1.
    QCOMPARE(profilesBox->itemText(0), QStringLiteral("Select a Profile (1 found)..."));
    QCOMPARE(profilesBox->itemText(1), QStringLiteral("Press.icc"));
    auto* stack = page.findChild<QStackedWidget*>("deviceStackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("devicePage"));
    // Lets the event loop run, since the page starts its instrument panel only after show has
    // returned.
    QTest::qWait(10);
    // Setting the index from code would not emit activated, which Qt keeps for choices made by the
    // user, so the test emits it itself.
    emit profilesBox->activated(1);
    QCOMPARE(page.sourceProfilePath(), profiles.filePath("Press.icc"));

    KcCT::MeasuredColorValue measured = flatSpectrum(0.3);
    // Hands the reading straight to the page, so the path from spectrum to inks and flower is
    // tested without an instrument.
    page.onSpotMeasurement(measured);
    QCOMPARE(page.measuredState(), 1);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("spotFlowerPage"));
    // The expected inks come from the model's own Lab and the same profile. The test thus checks
    // that the fields carry the result of the conversion, not that the profile's colours are
    // right.
    LabColorValue spot(model.spotLab());
    QVector<double> cmyk;
    QVERIFY(spot.convertToDeviceCoordinates(page.sourceProfilePath(), cmyk));
    // The fields must have exactly two decimals after a point. uploadToPrinter fills the same
    // fields in that form.
    const QRegularExpression twoDecimals(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    const char* fields[] = {"cmykCEdit", "cmykMEdit", "cmykYEdit", "cmykKEdit"};
    for (int i = 0; i < 4; ++i) {
        const QString text = page.findChild<QLineEdit*>(fields[i])->text();
        QVERIFY2(twoDecimals.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(text, QString::number(cmyk[i], 'f', 2));
    }
    QCOMPARE(page.flower().size(), 9);
    QTest::qWait(20);
    keepScreenshot(&page, "client-printer-spot-editor.png");
    // Copied before the click, because the click makes this variation the new spot and a new
    // flower is built around it.
    const LabColorValue corner = page.flower().at(8);
    page.findChild<QPushButton*>("spot8")->click();
    QCOMPARE(model.spotLab().a(), corner.a());
    QCOMPARE(model.spotLab().b(), corner.b());
    // The ring for the old spot must already be gone. Two rings would mean two buttons named
    // "spot4", and findChild could return the wrong one.
    QCOMPARE(page.findChildren<QPushButton*>("spot4").size(), 1);
}

// The request to choose a profile goes once one is chosen and comes back with a new list; the printer
// caption shows only beside its choice.
void TestSpotEditor::captionsFollowWhatTheyAskFor()
{
    os::RecordingMessageBoxAnswerer boxes;
    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    SpotColorEditorMeasurementView page(&model);
    page.show();
    auto* request = page.findChild<QLabel*>("label");
    QVERIFY(request);
    QCOMPARE(request->text(), QStringLiteral("Select profile before measuring spot"));
    // isVisibleTo tells whether the label would show with the page, so the answer does not depend
    // on the state of the window itself.
    QVERIFY(request->isVisibleTo(&page));
    emit page.findChild<QComboBox*>("cbSourceProfiles")->activated(1);
    QVERIFY(!page.sourceProfilePath().isEmpty());
    QVERIFY(!request->isVisibleTo(&page));
    // Showing the page again fills the list anew and drops the choice, so the request has to
    // return.
    page.hide();
    page.show();
    QVERIFY(request->isVisibleTo(&page));
    auto* printers = page.findChild<QComboBox*>("cbPrinter");
    // The two are compared with each other and not with a fixed value, so the check holds whether
    // or not the printer choice is shown.
    QCOMPARE(page.findChild<QLabel*>("lblPrinter")->isVisibleTo(&page), printers->isVisibleTo(&page));
}

// The page's show, which the main window makes while it lays out and styles the page, runs no event
// loop of its own: the instrument panel, whose show paints its pictures at once, is shown once the
// page's show has returned, and a resize runs none either. Shown again, the profile list keeps its
// highlight's shadow.
void TestSpotEditor::showRunsNoEventLoopAndStartsTheMeasurementAfter()
{
    os::RecordingMessageBoxAnswerer boxes;
    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    SpotColorEditorMeasurementView page(&model);
    auto* profilesBox = page.findChild<QComboBox*>("cbSourceProfiles");
    // A QPointer becomes null when its object is deleted. If the page replaced the effect, the
    // comparison below would fail instead of reading a dangling pointer.
    QPointer<QGraphicsEffect> shadow;
    for (int show = 0; show < 3; ++show) {
        // Guarded as well, since the earlier panel may be deleted when the next one takes its
        // place.
        const QPointer<DeviceDisplayMeasurementBase> earlier = page.panel();
        bool loopRan = false;
        // The queued calls belong to this object, which is destroyed before loopRan at the end of
        // each round. A call still pending is dropped with it and cannot write to a variable that
        // is gone.
        QObject probe;
        // A queued call runs only when events are dispatched. If the flag is set as soon as show
        // returns, some code inside show ran an event loop.
        QMetaObject::invokeMethod(
            &probe, [&loopRan] { loopRan = true; }, Qt::QueuedConnection);
        page.show();
        QVERIFY2(!loopRan, qPrintable(QStringLiteral("an event loop ran inside show %1").arg(show)));
        // Directly after show the panel is still the earlier one, null in the first round if none
        // was made yet. The new one arrives through the event loop.
        QCOMPARE(page.panel(), earlier.data());
        QCOMPARE(page.findChild<QStackedWidget*>("deviceStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("devicePage"));
        // The waiting macro runs the event loop. This starts the panel and also delivers the first
        // queued call, so the flag is cleared before the resize is watched.
        QTRY_VERIFY(page.panel() && page.panel() != earlier && page.panel()->isVisible());
        // Nor does a resize of the panel, which a window's paint may deliver.
        loopRan = false;
        QMetaObject::invokeMethod(
            &probe, [&loopRan] { loopRan = true; }, Qt::QueuedConnection);
        // The new size always differs from the present one, because Qt sends no resize event for
        // an unchanged size.
        page.panel()->resize(page.panel()->size() + QSize(40 + 10 * show, 30));
        QVERIFY2(!loopRan, qPrintable(QStringLiteral("an event loop ran inside resize %1").arg(show)));
        QVERIFY(profilesBox->graphicsEffect());
        if (show == 0)
            shadow = profilesBox->graphicsEffect();
        QCOMPARE(profilesBox->graphicsEffect(), shadow.data());
        page.hide();
    }
    // A page hidden before its measurement started starts none.
    page.show();
    page.hide();
    // Read after hide and before any event is handled, so a panel started late by the queued work
    // would differ from it.
    DeviceDisplayMeasurementBase* before = page.panel();
    QCoreApplication::processEvents();
    QCOMPARE(page.panel(), before);
}

// Home asks before a colour or a name that never reached the printer is left behind.
void TestSpotEditor::unsavedWorkIsKnown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("shownAgain");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing done") << "" << false << false << false;
    QTest::newRow("a name typed") << "Brand Red" << false << false << true;
    QTest::newRow("a reading kept") << "" << true << false << true;
    QTest::newRow("name and reading") << "Brand Red" << true << false << true;
    // Hiding and showing the page starts it over, so neither the name nor the reading counts as
    // unsaved any more.
    QTest::newRow("page started over") << "Brand Red" << true << true << false;
}

void TestSpotEditor::unsavedWorkIsKnown()
{
    QFETCH(QString, typed);
    QFETCH(bool, measured);
    QFETCH(bool, shownAgain);
    os::RecordingMessageBoxAnswerer boxes;
    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    SpotColorEditorMeasurementView page(&model);
    page.show();
    // The row "nothing done" passes here too, so choosing a profile alone must not count as
    // unsaved work.
    emit page.findChild<QComboBox*>("cbSourceProfiles")->activated(1);
    // Real key events are sent, so the field also reports the text as edited by the user, which
    // setText would not do. An empty string types nothing.
    QTest::keyClicks(page.findChild<QLineEdit*>("spotColorNameEdit"), typed);
    if (measured) {
        KcCT::MeasuredColorValue reading = flatSpectrum(0.3);
        page.onSpotMeasurement(reading);
    }
    if (shownAgain) {
        page.hide();
        page.show();
    }
    bool unsaved = false;
    // The method is called by name through the meta-object, so it must stay a slot or be invokable
    // and return bool. A renamed method still compiles and fails here at run time. The direct
    // connection fills the result before the call returns.
    QVERIFY(QMetaObject::invokeMethod(&page, "hasUnsavedChanges", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, unsaved)));
    QTEST(unsaved, "unsaved");
}

// The spectrophotometer embedded in the page reads a printed spot; a cancelled panel gives way to a
// fresh one that still answers Cancel, and the luminance choice returns to what it was.
void TestSpotEditor::embeddedInstrumentMeasuresTheSpot()
{
    os::RecordingMessageBoxAnswerer boxes;
    CorvaneSim::World& world = CorvaneSim::World::instance();
    world.setTimeScale(0);
    world.reset(3);
    CorvaneDevice::DeviceCenter::distributedCenter();
    QVERIFY(CorvaneDevice::DeviceController::controllerForName("Oculan"));
    CorvaneSim::PlugOptions calibrated;
    calibrated.calibrated = true;
    // The cast is unchecked and holds because the plugged device is an "Oculan".
    auto* unit = static_cast<CorvaneSim::OculanUnit*>(world.plug(QStringLiteral("Oculan"), calibrated));
    unit->setRevision(QStringLiteral("E"));
    // The instrument must lie on its tile for the calibration below. It is moved to the printed
    // sheet after that and before the measurement.
    unit->placeOnTile(true);
    WorkflowSettings::instance()->setNeedToClearCalibration(false);
    settleWorld();

    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    // Set before the editor exists, because this is the choice a cancelled measurement has to
    // bring back.
    model.setLuminanceSelection(2);
    SpotColorEditorMeasurementView editor(&model);
    editor.show();
    settleWorld();
    emit editor.findChild<QComboBox*>("cbSourceProfiles")->activated(1);
    DeviceDisplayMeasurementBase* panel = editor.panel();
    QVERIFY(panel);
    QVERIFY(panel->isConnected());
    QVERIFY(!panel->findChild<QPushButton*>("saveButton")->isVisibleTo(panel));

    click(panel, "calibrateButton");
    // One page with a single patch, whose 36 bands all reflect 0.3. It is the patch at 0, 0 that
    // the instrument is aimed at below.
    const CorvaneSim::PrintedSheet::Page page{{QVector<double>(36, 0.3)}};
    unit->placeOnSheet(CorvaneSim::PrintedSheet::fromSpectra({page}), 0);
    unit->spot(0, 0);
    click(panel, "measureButton");
    QVERIFY(panel->isMeasurementValid());
    // A valid reading stays in the panel until it is kept. Keeping it passes the spectrum to the
    // page, which then shows the flower.
    click(panel, "keepMeasurementButton");
    QCOMPARE(editor.measuredState(), 1);
    // A flat 30 % reflectance: L* = 116 * 0.3^(1/3) - 16 = 61.65.
    QVERIFY2(qAbs(model.spotLab().L() - 61.65) < 0.3, qPrintable(QString::number(model.spotLab().L())));
    QCOMPARE(editor.findChild<QStackedWidget*>("deviceStackedWidget")->currentWidget()->objectName(),
             QStringLiteral("spotFlowerPage"));
    QVERIFY(!editor.findChild<QLineEdit*>("cmykKEdit")->text().isEmpty());

    editor.findChild<QPushButton*>("btnRemeasureSpot")->click();
    // Fetched again, because the panel used for the first reading need not be the one now shown.
    panel = editor.panel();
    // Changes the choice while the panel is open, so the return to 2 after Cancel can be seen.
    model.setLuminanceSelection(0);
    click(panel, "cancelMeasurementButton");
    QCOMPARE(model.luminanceSelection(), 2);
    DeviceDisplayMeasurementBase* fresh = editor.panel();
    QVERIFY(fresh && fresh != panel && fresh->isConnected());
    // The replacement must answer Cancel like the first panel, so it is cancelled in turn and has
    // to be replaced again.
    click(fresh, "cancelMeasurementButton");
    QVERIFY(editor.panel() != fresh);
    QCOMPARE(editor.measuredState(), 0);

    editor.hide();
    // Hiding the page has to let go of the instrument before it is unplugged.
    QVERIFY(!editor.panel()->isConnected());
    // Leaves the simulated world without this instrument for the tests that follow.
    unit->unplug();
    settleWorld();
}

// The options' daylight white is stored again as x, y, which the diagram marks: CIE daylight at
// 6504 K is x = 0.3127, y = 0.3290.
void TestSpotEditor::daylightWhiteIsDrawnAsXy()
{
    os::RecordingMessageBoxAnswerer boxes;
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    // The white is stored as a colour temperature of type 0 before the page exists. Once the page
    // is shown the selection must be 1, the kind given by x and y.
    options->setWhitePointType(0);
    options->setColorTemperature(6504);
    SpotColorEditorModel model(options, std::make_unique<DisplayMeasurementInfo>());
    SpotColorEditorMeasurementView editor(&model);
    editor.show();
    QCOMPARE(model.whitePointSelection(), 1);
    const QList<double> white = model.whiteXy();
    QCOMPARE(white.size(), 3);
    QVERIFY2(qAbs(white[1] - 0.3127) < 0.0005 && qAbs(white[2] - 0.3290) < 0.0005,
             qPrintable(QString("%1 %2").arg(white[1]).arg(white[2])));
    // The text rounds to three decimals, so x = 0.3127 reads 0.313.
    QVERIFY(editor.findChild<ChromaticityWidget*>("chromaticityWidget")->whitePointText().contains("0.313"));
}

// "Save to Printer": the printer is asked whether the name exists, the user before it is
// overwritten; a name that would change the PostScript the printer runs is never sent.
void TestSpotEditor::uploadToPrinter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("overwrite");
    // Counts what reaches the printer: one job asks whether the name exists, and a second one
    // sends the colour.
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QString>("lastBox");
    QTest::newRow("existing colour overwritten")
        << "Gold 871" << QByteArray("true\n") << int(QMessageBox::Yes) << 2
        << "Successfully uploaded Gold 871!";
    // The refusal comes after the question was sent, so one job is counted and the question itself
    // is the last box.
    QTest::newRow("existing colour kept") << "Gold 871" << QByteArray("true\n") << int(QMessageBox::No) << 1
                                          << "Gold 871 already exists.\nOverwite?";
    // An empty reply means the printer does not answer. The colour is still sent, which gives two
    // jobs, and the missing answer is then reported as a failure.
    QTest::newRow("silent printer") << "Gold 871" << QByteArray() << int(QMessageBox::Yes) << 2
                                    << "Failed to upload Gold 871.";
    // In PostScript a closing parenthesis ends the string, so the rest of this name would run as
    // code. The name is refused before the first job, which leaves the count at 0.
    QTest::newRow("name that breaks out of the string")
        << "Gold) exec (" << QByteArray("true\n") << int(QMessageBox::Yes) << 0
        << "A spot colour name may hold up to 60 letters, digits, blanks and the characters . _ - + ,";
}

void TestSpotEditor::uploadToPrinter()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, reply);
    QFETCH(int, overwrite);
    QFETCH(int, jobs);
    QFETCH(QString, lastBox);
    LocalPrinter printer;
    if (!reply.isEmpty())
        printer.replyPieces = {reply};
    // The silent printer gets a short limit, since its whole wait is spent for nothing. The other
    // rows get the patient one.
    QVERIFY(sendToLocalPrinter(printer.port(), reply.isEmpty() ? 300 : kPatientWaitMs));
    os::PrinterList::injectPrinters({clientPrinterQueue("Hall", "127.0.0.1")});
    os::RecordingMessageBoxAnswerer boxes;
    // The answer has to be planned before the click, as the question appears during the upload.
    boxes.planAnswer(QMessageBox::StandardButton(overwrite));
    SpotColorEditorModel model(DisplayProfileOptionsInfo::getInstance(),
                               std::make_unique<DisplayMeasurementInfo>());
    SpotColorEditorMeasurementView editor(&model);
    editor.findChild<QLineEdit*>("spotColorNameEdit")->setText(name);
    const char* fields[] = {"cmykCEdit", "cmykMEdit", "cmykYEdit", "cmykKEdit"};
    const char* values[] = {"10.00", "45.50", "100.00", "0.00"};
    for (int i = 0; i < 4; ++i)
        editor.findChild<QLineEdit*>(fields[i])->setText(values[i]);
    // The page sends this signal twice for an upload that reaches the printer. Waiting for the
    // second one makes sure the jobs and the last box are complete. A refused name sends no job,
    // so that row does not wait.
    QSignalSpy busy(&editor, &SpotColorEditorMeasurementView::sgMeasurementInProgress);
    editor.findChild<QPushButton*>("btnSetToPrinter")->click();
    if (jobs > 0)
        QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, kPatientWaitMs);
    QCOMPARE(printer.jobs.size(), jobs);
    QVERIFY(!boxes.requests().isEmpty());
    QCOMPARE(boxes.requests().last().text, lastBox);
    // The fields hold per cent and the job holds fractions, so 10.00, 45.50, 100.00 and 0.00
    // become 0.1, 0.455, 1 and 0.
    if (jobs == 2)
        QVERIFY(printer.jobs.at(1).contains("(Gold 871) [0.1 0.455 1 0] /SpotColor"));
}

// Swatch i sits in row i / 3 and column i % 3 and reports i; the middle of the ring is swatch 4.
void TestSpotEditor::ringPlacesAndReportsSwatches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("first") << 0 << 0 << 0;
    QTest::newRow("middle") << 4 << 1 << 1;
    QTest::newRow("end of the middle row") << 5 << 1 << 2;
    QTest::newRow("last") << 8 << 2 << 2;
}

void TestSpotEditor::ringPlacesAndReportsSwatches()
{
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(int, column);
    // The hues lie 40 degrees apart, from 0 to 320 for nine swatches, so a swatch with its
    // neighbour's colour would be noticed.
    QList<QColor> colours;
    for (int i = 0; i < SpotColorRing::kSpots; ++i)
        colours << QColor::fromHsv(i * 40, 200, 200);
    SpotColorRing ring(colours);
    QSignalSpy clicked(&ring, &SpotColorRing::wasClicked);
    auto* swatch = ring.findChild<QPushButton*>(QStringLiteral("spot%1").arg(index));
    QVERIFY(swatch);
    QCOMPARE(swatch->size(), QSize(75, 75));
    QCOMPARE(swatch->palette().color(QPalette::Button), colours.at(index));
    auto* grid = qobject_cast<QGridLayout*>(swatch->parentWidget()->layout());
    int r = -1;
    int c = -1;
    int span = 0;
    // Both spans go to the same variable, as neither is looked at.
    grid->getItemPosition(grid->indexOf(swatch), &r, &c, &span, &span);
    // QPoint takes x first, so the column comes before the row on both sides.
    QCOMPARE(QPoint(c, r), QPoint(column, row));
    swatch->click();
    QCOMPARE(clicked.takeFirst().at(0).toInt(), index);
}

// The macro creates the application before the test object, so widgets can be made in any slot.
QTEST_MAIN(TestSpotEditor)
#include "tst_spot_editor.moc"

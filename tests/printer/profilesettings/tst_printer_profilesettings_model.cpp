// The profile-settings step's model: the drawn black curve, the user's curve
// edits, profile-settings files and the record announcements, on the real
// engine and CxF services.
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "support/EngineBlackCurve.h"
#include "support/TemporaryHome.h"

#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineBlackCurvePresets.h"
#include "engine/QuarzelSDKWrapper.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Takes the curve carried by the newest emission the spy recorded. The spy must already hold one,
// since last() on an empty list is not allowed.
QList<BlackCoordinate> lastCurve(const QSignalSpy& spy)
{
    return spy.last().at(0).value<QList<BlackCoordinate>>();
}

// Each pair is written black first, then tone, in the field order of BlackCoordinate: {30, 50} is
// 30 % black at tone 50.
BlackCoordinates points(std::initializer_list<std::pair<double, double>> kl)
{
    BlackCoordinates out;
    for (const auto& p : kl)
        out.append({p.first, p.second});
    return out;
}

// K at the curve's sample positions, straight from the engine.
std::vector<double> interpolate(const BlackCoordinates& controls)
{
    std::vector<double> positions;
    // j / 2 is an integer division, so the 200 positions are 0, 0, 1, 1 and so on up to 99, 99.
    // The drawn curve is checked against the same positions, which lets both be compared index by
    // index; tone 100 itself is not sampled.
    for (int j = 0; j < 200; ++j)
        positions.push_back(j / 2);
    return engineBlackCurve(controls, positions);
}

} // namespace

// The tests write to the record in two ways. Setters called on m_settings change it behind the
// model's back and need updateCurve() before the curve follows, while setters called on m_model
// also make the model announce what changed. Which one a test uses decides which signals its spies
// see.
class TestPrinterProfileSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Comes before the first model is made, as the tests draw preset curves and ask the engine
        // wrapper for preset points.
        EngineBlackCurvePresets::install();
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    // Runs before every test function and every data row, so edits to the record or the user's
    // curve do not leak from one row to the next. The chart and the brightener record are plain
    // members and keep what an earlier test put in them.
    void init()
    {
        m_settings = std::make_unique<ProfileSettingsInfo>();
        m_settings->setColorSpace(1);
        m_model = std::make_unique<PrinterProfileSettingsModel>(CxfWrapper::instance(), m_settings.get(),
                                                                &m_chart, &m_obc);
    }

    void curveHasTwoHundredPointsOnHalfSteps_data()
    {
        QTest::addColumn<int>("curveType");
        QTest::addColumn<int>("blackStart");
        QTest::addColumn<int>("channel");
        // Covers the user's own curve too: type 8 is the one the custom-curve tests below select.
        for (int preset = 0; preset <= 8; ++preset)
            QTest::addRow("preset %d", preset) << preset << 30 << 0;
        QTest::newRow("black from paper white") << 4 << 0 << 0;
        QTest::newRow("extra ink curve 0") << 4 << 30 << 1;
        QTest::newRow("extra ink curve 3") << 4 << 30 << 2;
    }

    void curveHasTwoHundredPointsOnHalfSteps()
    {
        QFETCH(int, curveType);
        QFETCH(int, blackStart);
        QFETCH(int, channel);
        // Both extra inks get a type in every row, channel 2 type 3 and channel 1 type 0; the
        // row's channel then decides which curve is drawn.
        m_settings->setExtraInkCurveType(2, 3);
        m_settings->setExtraInkCurveType(1, 0);
        m_settings->setBlackStart(blackStart);
        m_settings->setBlackCurveType(curveType);
        // Created after the record is filled in, so the single emission counted is the one from
        // updateCurve().
        QSignalSpy curves(m_model.get(), &PrinterProfileSettingsModel::sgUpdateCurve);
        m_model->updateCurve(channel);
        QCOMPARE(curves.count(), 1);
        const QList<BlackCoordinate> curve = lastCurve(curves);
        QCOMPARE(curve.size(), 200);
        for (int j = 0; j < 200; ++j) {
            QCOMPARE(curve[j].L, double(j / 2));
            // The margin of 1e-9 lets rounding in the interpolation pass while a real overshoot of
            // 0 to 100 % still fails.
            QVERIFY(curve[j].K >= -1e-9 && curve[j].K <= 100.0 + 1e-9);
        }
        // Drawing channel 0 also leaves the black points in the record. Nothing is claimed about
        // them for the extra-ink rows.
        if (channel == 0)
            QVERIFY(!m_settings->getBlackCoordinates().isEmpty());
    }

    void heavierPresetsGiveMoreBlack()
    {
        QSignalSpy curves(m_model.get(), &PrinterProfileSettingsModel::sgUpdateCurve);
        m_model->setBlackCurveType(0);
        const QList<BlackCoordinate> lightest = lastCurve(curves);
        m_model->setBlackCurveType(7);
        const QList<BlackCoordinate> heaviest = lastCurve(curves);
        // Index 120 is tone 60, as two samples share each whole tone, which is well inside the
        // curve and away from its fixed ends.
        QVERIFY(heaviest[120].K > lightest[120].K);
    }

    void blackFromPaperWhiteDrawsWithoutTheFirstPoint()
    {
        seedCustomCurve(points({{0, 0}, {0, 30}, {30, 50}, {60, 70}, {100, 100}}));
        // Written to the record after seeding, because the seed's second point lies at tone 30,
        // and drawn only by the updateCurve() call that follows.
        m_settings->setBlackStart(0);
        QSignalSpy curves(m_model.get(), &PrinterProfileSettingsModel::sgUpdateCurve);
        m_model->updateCurve(0);
        const BlackCoordinates kept = m_settings->getBlackCoordinates();
        QCOMPARE(kept.size(), 5);
        // The record keeps all five points, but the line drawn is the engine's curve through the
        // last four. The expected values come from the points read back after the update, not from
        // the seed, so they match whatever the record holds at that moment.
        const std::vector<double> expected = interpolate(kept.mid(1));
        const QList<BlackCoordinate> curve = lastCurve(curves);
        for (int j = 0; j < 200; ++j)
            QCOMPARE(curve[j].K, expected[size_t(j)]);
    }

    void customCurveStartsFromThePresetAndFollowsStartAndMaximum()
    {
        m_settings->setBlackStart(25);
        // The fraction is dropped, not rounded: 90.7 gives a last point of 90 % black, where
        // rounding would give 91. The preset used for comparison is therefore asked for with 90.
        m_settings->setMaxBlack(90.7);
        m_settings->setBlackCurveType(8);
        m_model->updateCurve(0);
        // With no edits made yet, the user's curve has as many points as preset 1 for the same
        // maximum and start. Only the count is compared with the preset; the second and last
        // points are checked against the start and the maximum directly.
        const BlackCoordinates preset = QuarzelSDKWrapper::instance()->blackCurvePresetPoints(90, 25, 1);
        const BlackCoordinates custom = m_model->customCurvePoints();
        QCOMPARE(custom.size(), preset.size());
        QCOMPARE(custom[1], (BlackCoordinate{0.0, 25.0}));
        QCOMPARE(custom.last(), (BlackCoordinate{90.0, 100.0}));
        QCOMPARE(m_settings->getBlackCoordinates(), custom);
        // Goes through the model this time, so a curve that already exists must have its second
        // point moved from tone 25 to 40 without a call to updateCurve().
        m_model->setBlackStart(40);
        QCOMPARE(m_model->customCurvePoints()[1], (BlackCoordinate{0.0, 40.0}));
    }

    // The meaning of a, b and c depends on the edit. For "add" they are black, tone and unused;
    // for "remove" a is the index; for "set" they are index, black and tone. An expected curve
    // equal to the start means the edit is refused.
    void curveEdits_data()
    {
        QTest::addColumn<BlackCoordinates>("start");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<BlackCoordinates>("expected");
        const BlackCoordinates four = points({{0, 0}, {0, 30}, {60, 70}, {100, 100}});
        const BlackCoordinates five = points({{0, 0}, {0, 30}, {30, 50}, {60, 70}, {100, 100}});
        QTest::newRow("add between") << four << "add" << 30 << 50 << 0
                                     << points({{0, 0}, {0, 30}, {30, 50}, {60, 70}, {100, 100}});
        // Two points may share the same black: 60 % at tone 50 is kept although the point at tone
        // 70 also has 60 %, since the curve only has to avoid falling.
        QTest::newRow("add with a taken K")
            << four << "add" << 60 << 50 << 0 << points({{0, 0}, {0, 30}, {60, 50}, {60, 70}, {100, 100}});
        // The tone is kept and the black is held to the neighbours: 80 % at tone 50 lies above the
        // next point's 60 % and becomes 60.
        QTest::newRow("add above the next point's black")
            << four << "add" << 80 << 50 << 0 << points({{0, 0}, {0, 30}, {60, 50}, {60, 70}, {100, 100}});
        // The same rule from the other side: 10 % at tone 60 lies below the 30 % at tone 50 and is
        // raised to 30.
        QTest::newRow("add below the previous point's black")
            << five << "add" << 10 << 60 << 0
            << points({{0, 0}, {0, 30}, {30, 50}, {30, 60}, {60, 70}, {100, 100}});
        // Tones must stay distinct, unlike black values, so a second point at tone 70 is refused
        // rather than shifted.
        QTest::newRow("add with a taken L") << four << "add" << 20 << 70 << 0 << four;
        // Tone 10 lies between the first two points, at 0 and 30, yet nothing may be added there:
        // the stretch before the black start stays without points.
        QTest::newRow("add before the black start") << four << "add" << 5 << 10 << 0 << four;
        BlackCoordinates twelve = points({{0, 0}, {0, 30}});
        // Builds nine inner points from {10, 35} to {82, 83}, which with the first two and the
        // last make twelve. The point then added, 99 % at tone 97, would fit between {82, 83} and
        // {100, 100}, so the refusal comes from the count alone.
        for (int i = 0; i < 9; ++i)
            twelve.append({double(10 + i * 9), double(35 + i * 6)});
        twelve.append({100, 100});
        QTest::newRow("add to twelve points") << twelve << "add" << 99 << 97 << 0 << twelve;
        // Four points are the fewest a curve may have; index 2 is a valid inner point, so only the
        // count stands in the way.
        QTest::newRow("remove from four") << four << "remove" << 2 << 0 << 0 << four;
        QTest::newRow("remove from five") << five << "remove" << 2 << 0 << 0 << four;
        // Index 5 is one past the end of five points, the nearest invalid index; the out-of-range
        // move below does the same with index 4 of four.
        QTest::newRow("remove out of range") << five << "remove" << 5 << 0 << 0 << five;
        QTest::newRow("move a point")
            << four << "set" << 2 << 55 << 65 << points({{0, 0}, {0, 30}, {55, 65}, {100, 100}});
        QTest::newRow("move out of range") << four << "set" << 4 << 55 << 65 << four;
    }

    void curveEdits()
    {
        QFETCH(BlackCoordinates, start);
        QFETCH(QString, edit);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(BlackCoordinates, expected);
        // Must come before the counter and the spy are attached, because seeding makes its own
        // edits through the model and these would be counted as well.
        seedCustomCurve(start);
        int updates = 0;
        connect(m_model.get(), &PrinterProfileSettingsModel::sgProfileSettingsUpdated, this,
                [&updates] { ++updates; });
        QSignalSpy selections(m_model.get(), &PrinterProfileSettingsModel::sgSelectKLPoint);
        if (edit == "add")
            m_model->addCurvePoint(a, b);
        else if (edit == "remove")
            m_model->removeCurvePoint(a);
        else
            m_model->setCurvePoint(a, b, c);
        QCOMPARE(m_model->customCurvePoints(), expected);
        const bool changed = expected != start;
        // A refused edit stays silent and an accepted one is announced once. Only an accepted
        // "add" also asks for a point to be selected.
        QCOMPARE(updates, changed ? 1 : 0);
        QCOMPARE(selections.count(), changed && edit == "add" ? 1 : 0);
    }

    void settingsFileRoundTrip_data()
    {
        QTest::addColumn<int>("whitePointType");
        QTest::newRow("default paper white") << 0;
        QTest::newRow("custom paper white") << 1;
    }

    void settingsFileRoundTrip()
    {
        QFETCH(int, whitePointType);
        m_settings->setInkLimit(280);
        m_settings->setBlackStart(20);
        m_settings->setMaxBlack(85);
        m_settings->setBlackWidth(40);
        m_settings->setUseMaximumBlack(true);
        m_settings->setSaturation(70);
        m_settings->setContrast(35);
        m_settings->setSmoothness(60);
        m_settings->setNeutralizeGray(25);
        m_settings->setChromaticAdaptation(2);
        m_settings->setAtoBTableSize(2);
        m_settings->setBtoATableSize(0);
        m_settings->setBitDepth(8);
        m_settings->setProfileVersion(2);
        m_settings->setTableType(1);
        m_settings->setPerceptualType(2);
        m_settings->setBlackCurveType(6);
        m_settings->setWhitePointType(whitePointType);
        if (whitePointType > 0)
            m_settings->setWhitePoint(KcCT::LabColorValue(94.5, 1.25, -3.5));
        // Puts the black points of preset 6 into the record before the file is written, as the
        // setters above touch only the single values.
        m_model->updateCurve(0);
        const QString path = m_home.filePath("settings.sxf");
        QVERIFY(m_model->saveProfileSettings(path));

        // A second record with its own model receives the file, so the values compared below do
        // not come from the record that was saved.
        ProfileSettingsInfo read;
        PrinterProfileSettingsModel reader(CxfWrapper::instance(), &read, &m_chart, &m_obc);
        QSignalSpy animate(&reader, &PrinterProfileSettingsModel::sgAnimateUpdate);
        QVERIFY(reader.loadProfileSettings(path, true));
        QCOMPARE(animate.count(), 1);
        QCOMPARE(read.getColorSpace(), 1);
        QCOMPARE(read.getInkLimit(), 280.0);
        QCOMPARE(read.getBlackStart(), 20);
        QCOMPARE(read.getMaxBlack(), 85.0);
        QCOMPARE(read.getBlackWidth(), 40);
        QCOMPARE(read.getUseMaximumBlack(), true);
        QCOMPARE(read.getSaturation(), 70.0);
        QCOMPARE(read.getContrast(), 35.0);
        QCOMPARE(read.getSmoothness(), 60.0);
        QCOMPARE(read.getNeutralizeGray(), 25.0);
        QCOMPARE(read.getChromaticAdaptation(), 2);
        QCOMPARE(read.getAtoBTableSize(), 2);
        QCOMPARE(read.getBtoATableSize(), 0);
        QCOMPARE(read.getBitDepth(), 8);
        QCOMPARE(read.getProfileVersion(), 2);
        QCOMPARE(read.getTableType(), 1);
        QCOMPARE(read.getPerceptualType(), 2);
        QCOMPARE(read.getBlackCurveType(), 6);
        QCOMPARE(read.getWhitePointType(), whitePointType);
        const KcCT::LabColorValue white = read.getWhitePoint();
        if (whitePointType > 0) {
            QCOMPARE(white.L(), 94.5);
            QCOMPARE(white.a(), 1.25);
            QCOMPARE(white.b(), -3.5);
        } else {
            // An L of -999 is what the record reports while no custom paper white has been loaded.
            QCOMPARE(white.L(), -999.0);
        }

        ProfileSettingsInfo withoutWhite;
        PrinterProfileSettingsModel plain(CxfWrapper::instance(), &withoutWhite, &m_chart, &m_obc);
        // The same file read with the flag off. In the custom row the file does hold a paper
        // white, as the first reader has just shown, but it is left out while the other settings,
        // such as the ink limit, still arrive.
        QVERIFY(plain.loadProfileSettings(path, false));
        QCOMPARE(withoutWhite.getWhitePointType(), 0);
        QCOMPARE(withoutWhite.getWhitePoint().L(), -999.0);
        QCOMPARE(withoutWhite.getInkLimit(), 280.0);
    }

    void badFilesAreRefusedAndChangeNothing()
    {
        QVERIFY(!m_model->saveProfileSettings(QString()));
        QVERIFY(!m_model->loadProfileSettings(m_home.filePath("missing.sxf"), true));
        const QString junk = m_home.filePath("junk.sxf");
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<not cxf/>");
        // Closing writes the buffered text out, so the load below reads the finished file.
        file.close();
        // The ink limit and the spy are set just before the junk file is loaded, so the two checks
        // at the end speak for that load.
        m_settings->setInkLimit(250);
        QSignalSpy animate(m_model.get(), &PrinterProfileSettingsModel::sgAnimateUpdate);
        QVERIFY(!m_model->loadProfileSettings(junk, true));
        QCOMPARE(animate.count(), 0);
        QCOMPARE(m_settings->getInkLimit(), 250.0);
    }

    // A display settings file holds display parameters: refused, named for the page, nothing changed.
    void displaySettingsFileRefused()
    {
        int status = 0;
        KcProfileParamsRef display = KcProfileDisplayParamsCreate(&status);
        const QString text = CxfWrapper::instance()->marshalProfileParamsToCxf(display);
        // The marshalled text is a string of its own and stays usable once the parameters are
        // released.
        KcProfileParamsRelease(display);
        const QString path = m_home.filePath("display.sxf");
        QVERIFY(CxfWrapper::writeCxfFile(path, text));
        m_settings->setInkLimit(250);
        QSignalSpy animate(m_model.get(), &PrinterProfileSettingsModel::sgAnimateUpdate);
        QVERIFY(!m_model->loadProfileSettings(path, true));
        QCOMPARE(m_model->loadRefusal(),
                 QStringLiteral("The file holds display profile settings, which cannot be used here."));
        QCOMPARE(animate.count(), 0);
        QCOMPARE(m_settings->getInkLimit(), 250.0);
        // The refusal text belongs to the latest load only. A missing file also fails, but it
        // clears the earlier message and leaves none of its own.
        QVERIFY(!m_model->loadProfileSettings(m_home.filePath("missing.sxf"), true));
        QVERIFY(m_model->loadRefusal().isEmpty());
    }

    void workflowColourSpaceOutsideTheChartsChangesNothing_data()
    {
        // The rows sit on both sides of each limit: 0 and 5 are accepted, -1 and 6 are not. A
        // refused value leaves the record at 1, the space init() gave it, and sends no signal.
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<bool>("taken");
        QTest::newRow("none") << -1 << false;
        QTest::newRow("RGB") << 0 << true;
        QTest::newRow("CMYK+4") << 5 << true;
        QTest::newRow("beyond") << 6 << false;
    }

    void workflowColourSpaceOutsideTheChartsChangesNothing()
    {
        QFETCH(int, colorSpace);
        QFETCH(bool, taken);
        QSignalSpy changed(m_model.get(), &PrinterProfileSettingsModel::sgColorSpaceChanged);
        m_model->setWorkflowColorSpace(eWorkflowType::PrinterProfilePro, colorSpace);
        QCOMPARE(changed.count(), taken ? 1 : 0);
        QCOMPARE(m_settings->getColorSpace(), taken ? colorSpace : 1);
    }

    void chartUpdateAnnouncesInOrder_data()
    {
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<bool>("blackControls");
        QTest::newRow("RGB") << 0 << false;
        // Only RGB hides the black controls here; a record with no colour space yet shows them, as
        // CMYK does.
        QTest::newRow("none") << -1 << true;
        QTest::newRow("CMYK") << 1 << true;
    }

    void chartUpdateAnnouncesInOrder()
    {
        QFETCH(int, colorSpace);
        QFETCH(bool, blackControls);
        m_settings->setColorSpace(colorSpace);
        QStringList order;
        connect(m_model.get(), &PrinterProfileSettingsModel::sgShowBlackgenerationControls, this,
                [&](bool show) { order << QStringLiteral("black %1").arg(show); });
        connect(m_model.get(), &PrinterProfileSettingsModel::sgColorSpaceChanged, this,
                [&] { order << QStringLiteral("space"); });
        connect(m_model.get(), &PrinterProfileSettingsModel::sgProfileSettingsUpdated, this,
                [&](const ProfileSettingsInfo& record) {
                    // Compares addresses: the signal must hand out the model's own record, not a
                    // copy. A failed QCOMPARE returns from the lambda only, so "record" is then
                    // missing from the list and the order check fails too.
                    QCOMPARE(&record, m_settings.get());
                    order << QStringLiteral("record");
                });
        connect(m_model.get(), &PrinterProfileSettingsModel::sgUpdateCurve, this,
                [&] { order << QStringLiteral("curve"); });
        m_model->onTestChartInfoUpdated();
        // The whole list is compared, so a repeated or additional announcement fails just as a
        // wrong order does.
        QCOMPARE(order,
                 (QStringList{QStringLiteral("black %1").arg(blackControls), "space", "record", "curve"}));
    }

    void measurementConditionsOfTheChart_data()
    {
        QTest::addColumn<int>("workflowType");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("profiling") << int(eWorkflowType::PrinterProfilePro) << QList<int>{0, 2};
        // Condition 3 is offered alone in this workflow although the patch below carries
        // measurements for 0 and 2 only, so the answer does not simply repeat what was measured.
        QTest::newRow("brightener correction") << int(eWorkflowType::PrinterProfileOBC) << QList<int>{3};
    }

    void measurementConditionsOfTheChart()
    {
        QFETCH(int, workflowType);
        QFETCH(QList<int>, expected);
        // The workflow type is set through a static call and is not tied to this model, so init()
        // does not reset it; the end of the test sets profiling again.
        WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(1));
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::CmykColorValue(QVector<double>{0, 0, 0, 0}));
        patch.addMeasurement(0, new KcCT::LabColorValue(95, 1, -6));
        patch.addMeasurement(2, new KcCT::LabColorValue(95, 0, -2));
        m_chart.setCorePatches({patch});
        QList<int> conditions;
        m_model->getMeasurementConditions(conditions);
        // Sorted because the test is about which conditions are offered, not their order.
        std::sort(conditions.begin(), conditions.end());
        QCOMPARE(conditions, expected);
        // Without the grey chart of the brighteners there is nothing to correct with.
        KcCT::PatchList_t corrected;
        QVERIFY(!m_model->getOBCCorrectedMeasurements(m_chart.currentPatches(), corrected));
        QVERIFY(corrected.isEmpty());
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    }

    void profileWithoutSettingsLoadsNothing()
    {
        const QString path = KcCT::ReferenceProfiles::srgbProfilePath();
        // Tells a profile that carries no settings apart from a file that is not there, which
        // would make the load fail as well.
        QVERIFY(QFileInfo::exists(path));
        QSignalSpy animate(m_model.get(), &PrinterProfileSettingsModel::sgAnimateUpdate);
        QVERIFY(!m_model->loadProfileSettingsFromProfile(path));
        QCOMPARE(animate.count(), 0);
    }

private:
    // The user's curve made through the edits themselves: four points set,
    // the inner ones of a longer curve added.
    void seedCustomCurve(const BlackCoordinates& curve)
    {
        m_settings->setBlackCurveType(8);
        m_model->updateCurve(0);
        // Works because the model refuses to go below four points but allows every removal above
        // that. Index 2 is the first inner point, so the two at the start and the last one stay.
        while (m_model->customCurvePoints().size() > 4)
            m_model->removeCurvePoint(2);
        QCOMPARE(m_model->customCurvePoints().size(), 4);
        const int n = curve.size();
        // The first two and last two points, so the curve passed in needs at least four. With
        // exactly four the frame is the whole curve and the adding loop below does nothing.
        const BlackCoordinates frame{curve[0], curve[1], curve[n - 2], curve[n - 1]};
        // The frame is set before the inner points are added, since an added point has its black
        // held between its neighbours and would be altered by leftovers of the preset. The values
        // pass through int, so a seed must use whole numbers.
        for (int i = 0; i < 4; ++i)
            m_model->setCurvePoint(i, int(frame[i].K), int(frame[i].L));
        for (int i = 2; i < n - 2; ++i)
            m_model->addCurvePoint(int(curve[i].K), int(curve[i].L));
        // Confirms that no seeding edit was refused or adjusted, for instance a point whose black
        // falls as the tone rises.
        QCOMPARE(m_model->customCurvePoints(), curve);
    }

    TemporaryHome m_home;
    TestChartInfo m_chart;
    OBCInfo m_obc;
    std::unique_ptr<ProfileSettingsInfo> m_settings;
    // Declared after the records it was given pointers to, so at the end it is destroyed before
    // them.
    std::unique_ptr<PrinterProfileSettingsModel> m_model;
};

QTEST_MAIN(TestPrinterProfileSettingsModel)
#include "tst_printer_profilesettings_model.moc"

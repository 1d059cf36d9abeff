// The black-curve editor on the profile-settings page, used with the mouse
// and the keyboard as a user does: points added where pressed, dragged
// where the pointer goes and taken out again, a curve that stays a rising
// function of the tone and is drawn as the engine interpolates it, the
// preset field naming the curve, and a printer profile built from a
// measured chart (FOGRA39, every second patch) after such edits whose
// neutral black follows the curve shown.
#include "support/BlackCurveMouse.h"
#include "support/ColorimetricTables.h"
#include "support/EngineBlackCurve.h"
#include "support/FograPatches.h"
#include "support/KeepStandard.h"
#include "support/PrinterProfileBuilds.h"
#include "support/TemporaryHome.h"

#include "printer/blackcurve/BlackCurvePicker.h"
#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "printer/profilesettings/PrinterProfileSettingsView.h"
#include "ui_ProfileSettingsForm.h"

#include "colour/ViewingIlluminant.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int kM2 = 2;
constexpr int kMedPlus = 4;
constexpr int kCustom = 8;

} // namespace

class TestPrinterProfileSettingsCurve : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        enterPrinterProfileBuilds(&m_keep);
    }

    void init()
    {
        m_settings = std::make_unique<ProfileSettingsInfo>();
        m_settings->setColorSpace(1);
        m_chart = std::make_unique<TestChartInfo>();
        m_chart->setColorSpace(1);
        m_chart->setSelectedMeasurementCondition(kM2);
        m_light = KcCT::ViewingIlluminant(1);
        m_model =
            new PrinterProfileSettingsModel(CxfWrapper::instance(), m_settings.get(), m_chart.get(), &m_obc);
        m_page = std::make_unique<PrinterProfileSettingsView>(m_model);
        m_model->setParent(m_page.get());
        m_mouse = std::make_unique<BlackCurveMouse>(m_page->curvePlot());
        m_page->resize(1000, 640);
        m_page->show();
        m_model->onTestChartInfoUpdated();
        m_page->form()->_curveButton->setChecked(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        m_model->setBlackCurveType(kMedPlus);
        m_page->curvePlot()->replot();
        m_preset = m_settings->getBlackCoordinates();
        QCOMPARE(m_preset.size(), 6);
        QCOMPARE(presetText(), QStringLiteral("med+"));
    }

    void cleanup()
    {
        m_mouse.reset();
        m_page.reset();
        m_chart.reset();
        m_settings.reset();
    }

    // A press away from every point, between its neighbours' black, puts one where the mouse is, on a
    // curve that still rises with the tone and is drawn as the engine interpolates it; the preset
    // field then says "Custom".
    void pressAddsThePointWhereTheMouseIs()
    {
        const QPoint press = m_mouse->canvasPoint(50, 20);
        QTest::mousePress(m_mouse->canvas(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(m_mouse->canvas(), Qt::LeftButton, {}, press);
        const BlackCoordinates after = m_settings->getBlackCoordinates();
        QCOMPARE(after.size(), m_preset.size() + 1);
        const QPoint wanted = m_mouse->plotPoint(press);
        QVERIFY(after.contains(BlackCoordinate{double(wanted.y()), double(wanted.x())}));
        QCOMPARE(m_settings->getBlackCurveType(), kCustom);
        QCOMPARE(presetText(), QStringLiteral("Custom"));
        verifyDrawnCurveRisesAsTheEngineHasIt();
    }

    // A double click away from every point adds one point there and holds it, as a single press does.
    void doubleClickAddsOnePointThere()
    {
        const QPoint at = m_mouse->canvasPoint(55, 25);
        QTest::mouseDClick(m_mouse->canvas(), Qt::LeftButton, {}, at);
        const BlackCoordinates after = m_settings->getBlackCoordinates();
        QCOMPARE(after.size(), m_preset.size() + 1);
        const QPoint wanted = m_mouse->plotPoint(at);
        QCOMPARE(after.indexOf(BlackCoordinate{double(wanted.y()), double(wanted.x())}),
                 m_page->curvePicker()->selectedPoint());
        QVERIFY(m_page->curvePicker()->selectedPoint() >= 0);
    }

    void anAddedPointKeepsToItsNeighbours_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("heldBy");
        QTest::newRow("double click below the curve") << QPointF(72, 5) << true << -1;
        QTest::newRow("single click below the curve") << QPointF(72, 5) << false << -1;
        QTest::newRow("double click above the curve, just after the black start")
            << QPointF(33, 90) << true << 1;
        QTest::newRow("double click below the curve, near the maximum black")
            << QPointF(97, 10) << true << -1;
        QTest::newRow("double click between its neighbours") << QPointF(55, 25) << true << 0;
    }

    // A click away from every point adds one at its tone with its black held between the
    // neighbours' (heldBy: the neighbour whose black it takes, 0 for its own), and every other
    // point stays where it was; only a drag pushes points along.
    void anAddedPointKeepsToItsNeighbours()
    {
        QFETCH(QPointF, press);
        QFETCH(bool, doubleClick);
        QFETCH(int, heldBy);
        const QPoint at = m_mouse->canvasPoint(press.x(), press.y());
        if (doubleClick)
            QTest::mouseDClick(m_mouse->canvas(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(m_mouse->canvas(), Qt::LeftButton, {}, at);
        BlackCoordinates after = m_settings->getBlackCoordinates();
        QCOMPARE(after.size(), m_preset.size() + 1);
        const int index = m_page->curvePicker()->selectedPoint();
        QVERIFY(index >= 2 && index < after.size() - 1);
        const QPoint wanted = m_mouse->plotPoint(at);
        const BlackCoordinate added = after.takeAt(index);
        QCOMPARE(after, m_preset);
        QCOMPARE(added.L, double(wanted.x()));
        QCOMPARE(added.K, heldBy == 0 ? double(wanted.y()) : m_preset[heldBy < 0 ? index - 1 : index].K);
        QVERIFY(heldBy == 0 || added.K != double(wanted.y()));
        verifyDrawnCurveRisesAsTheEngineHasIt();
    }

    void dragsFollowThePointer_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::newRow("up, then down") << QPoint(0, -55) << QPoint(0, 30);
        QTest::newRow("left and down, then right") << QPoint(-12, 20) << QPoint(25, 0);
        QTest::newRow("right and up, then up again") << QPoint(10, -15) << QPoint(0, -40);
    }

    // The added point goes where the pointer goes, drag after drag.
    void dragsFollowThePointer()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QPoint at = m_mouse->canvasPoint(55, 30);
        QTest::mouseClick(m_mouse->canvas(), Qt::LeftButton, {}, at);
        const int index = m_page->curvePicker()->selectedPoint();
        QCOMPARE(index, 3);
        for (const QPoint& step : {first, second}) {
            const BlackCoordinate point = m_settings->getBlackCoordinates().at(index);
            at = m_mouse->canvasPoint(point.L, point.K);
            m_mouse->drag(at, at + step);
            const QPoint wanted = m_mouse->plotPoint(at + step);
            QCOMPARE(m_settings->getBlackCoordinates().at(index),
                     (BlackCoordinate{double(wanted.y()), double(wanted.x())}));
            verifyDrawnCurveRisesAsTheEngineHasIt();
        }
    }

    void eachDragStepUpdatesTheSettingsOnce_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<bool>("pushes");
        QTest::newRow("a new point, a little up") << QPoint(55, 30) << QPoint(0, -10) << false;
        QTest::newRow("a new point, up past its neighbours") << QPoint(55, 30) << QPoint(0, -200) << true;
        QTest::newRow("a new point, down past its neighbours") << QPoint(55, 30) << QPoint(0, 200) << true;
    }

    // A press adds a point, a move drags it: each is one change of the settings, the curve worked
    // out once and the settings announced once, however many points the step pushes along.
    void eachDragStepUpdatesTheSettingsOnce()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, step);
        QFETCH(bool, pushes);
        QSignalSpy updates(m_model, &PrinterProfileSettingsModel::sgProfileSettingsUpdated);
        QSignalSpy curves(m_model, &PrinterProfileSettingsModel::sgUpdateCurve);
        const QPoint at = m_mouse->canvasPoint(press.x(), press.y());
        QTest::mousePress(m_mouse->canvas(), Qt::LeftButton, {}, at);
        QCOMPARE(updates.count(), 1);
        QCOMPARE(curves.count(), 1);
        const BlackCoordinates before = m_settings->getBlackCoordinates();
        const int index = m_page->curvePicker()->selectedPoint();
        m_mouse->moveTo(at + step);
        QCOMPARE(updates.count(), 2);
        QCOMPARE(curves.count(), 2);
        const BlackCoordinates after = m_settings->getBlackCoordinates();
        QCOMPARE(after.size(), before.size());
        int moved = 0;
        for (int i = 0; i < after.size(); ++i)
            moved += !(after[i] == before[i]) && i != index ? 1 : 0;
        QCOMPARE(moved > 0, pushes);
        QTest::mouseRelease(m_mouse->canvas(), Qt::LeftButton, {}, at + step);
        verifyDrawnCurveRisesAsTheEngineHasIt();
    }

    void takingTheAddedPointOutRestoresThePreset_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Delete") << "Delete";
        QTest::newRow("Backspace") << "Backspace";
        QTest::newRow("right click") << "right click";
    }

    void takingTheAddedPointOutRestoresThePreset()
    {
        QFETCH(QString, how);
        const QPoint at = m_mouse->canvasPoint(55, 25);
        QTest::mouseClick(m_mouse->canvas(), Qt::LeftButton, {}, at);
        QCOMPARE(m_settings->getBlackCoordinates().size(), m_preset.size() + 1);
        if (how == "right click")
            QTest::mouseClick(m_mouse->canvas(), Qt::RightButton, {}, at);
        else
            QTest::keyClick(m_mouse->canvas(), how == "Delete" ? Qt::Key_Delete : Qt::Key_Backspace);
        QCOMPARE(m_settings->getBlackCoordinates(), m_preset);
        QCOMPARE(int(m_page->curvePlot()->pointCurve()->dataSize()), m_preset.size());
        verifyDrawnCurveRisesAsTheEngineHasIt();
    }

    // A press where no point is, dragged out of the plot: the new point stays between its
    // neighbours in tone and inside the plot.
    void dragOutOfThePlotStaysOnTheCurve()
    {
        const QPoint press = m_mouse->canvasPoint(70, 50);
        const QPoint outside = press + QPoint(m_mouse->canvas()->width(), m_mouse->canvas()->height());
        m_mouse->drag(press, outside);
        const BlackCoordinates after = m_settings->getBlackCoordinates();
        QCOMPARE(after.size(), m_preset.size() + 1);
        const int index = m_page->curvePicker()->selectedPoint();
        QCOMPARE(index, 4);
        QCOMPARE(after[index].K, 0.0);
        QVERIFY(after[index].L > after[index - 1].L);
        QVERIFY(after[index].L < after[index + 1].L);
        verifyDrawnCurveRisesAsTheEngineHasIt();
    }

    // Choosing a preset after edits shows the preset's curve again.
    void choosingAPresetReplacesTheEditedPoints()
    {
        QTest::mouseClick(m_mouse->canvas(), Qt::LeftButton, {}, m_mouse->canvasPoint(55, 25));
        QCOMPARE(presetText(), QStringLiteral("Custom"));
        auto* down =
            m_page->form()->_separationRangeGss->findChild<QAbstractButton*>(QStringLiteral("btnDown"));
        QVERIFY(down);
        down->click();
        QCOMPARE(m_settings->getBlackCurveType(), 7);
        QCOMPARE(presetText(), QStringLiteral("max"));
        QCOMPARE(m_settings->getBlackCoordinates(),
                 QuarzelSDKWrapper::instance()->blackCurvePresetPoints(100, 30, 7));
        QCOMPARE(int(m_page->curvePlot()->pointCurve()->dataSize()), 6);
        verifyDrawnCurveRisesAsTheEngineHasIt();
    }

    // The user holds black back to tone 63 and brings it in at 45 % by tone 75; the profile built
    // then puts on the neutral greys the black the curve shows at their tones.
    void savedProfileFollowsTheEditedCurve()
    {
        const KcCT::PatchList_t patches = fograPatches();
        QVERIFY2(!patches.isEmpty(), "install icc-profiles-free (tools/deps.sh)");
        m_chart->setCorePatches(patches);
        m_settings->setAtoBTableSize(0);
        m_settings->setBtoATableSize(0);
        const QString unedited = build("unedited.icc");
        QVERIFY(!unedited.isEmpty());
        m_mouse->drag(m_mouse->canvasPoint(m_preset[3].L, m_preset[3].K), m_mouse->canvasPoint(63, 0));
        m_mouse->drag(m_mouse->canvasPoint(m_preset[4].L, m_preset[4].K), m_mouse->canvasPoint(75, 45));
        const QPoint holdBack = m_mouse->plotPoint(m_mouse->canvasPoint(63, 0));
        const QPoint bringIn = m_mouse->plotPoint(m_mouse->canvasPoint(75, 45));
        const BlackCoordinates edited = m_settings->getBlackCoordinates();
        QCOMPARE(edited.size(), 6);
        QCOMPARE(edited[2].K, 0.0);
        QCOMPARE(edited[3], (BlackCoordinate{double(holdBack.y()), double(holdBack.x())}));
        QCOMPARE(edited[4], (BlackCoordinate{double(bringIn.y()), double(bringIn.x())}));
        verifyDrawnCurveRisesAsTheEngineHasIt();

        const QString path = build("edited.icc");
        QVERIFY(!path.isEmpty());
        ColorimetricTables before(unedited);
        ColorimetricTables after(path);
        QVERIFY(before.isValid() && after.isValid());
        // The tone axis ends at full black with the rest of the 300 % limit spread over C, M and Y.
        const double span = 100.0 - after.lab({200.0 / 3.0, 200.0 / 3.0, 200.0 / 3.0, 100.0}).L;
        for (double L : {80.0, 70.0, 60.0, 50.0, 40.0, 30.0, 20.0}) {
            const double tone = std::clamp((100.0 - L) / span * 100.0, 0.0, 100.0);
            const double shown = engineBlackCurve(edited, {tone}).front();
            const double built = after(L, 0, 0)[3];
            qInfo("L* %.0f: K %.2f (unedited %.2f), the curve shows %.2f at tone %.1f", L, built,
                  before(L, 0, 0)[3], shown, tone);
            QVERIFY2(std::abs(built - shown) < 5.0,
                     qPrintable(QStringLiteral("L* %1: K %2, curve %3").arg(L).arg(built).arg(shown)));
        }
        QVERIFY(before(50, 0, 0)[3] - after(50, 0, 0)[3] > 15.0);
    }

private:
    QString presetText() const
    {
        return m_page->form()->_separationRangeGss->findChild<QLineEdit*>()->text();
    }

    // The line drawn never turns back along the tone axis nor falls in black, and it is the
    // engine's curve through the points the record holds.
    void verifyDrawnCurveRisesAsTheEngineHasIt() const
    {
        const QPolygonF drawn = m_mouse->drawnCurve();
        QVERIFY(drawn.size() > 100);
        for (int i = 1; i < drawn.size(); ++i) {
            QVERIFY2(drawn[i].x() >= drawn[i - 1].x() && drawn[i].y() >= drawn[i - 1].y() - 1e-9,
                     qPrintable(QStringLiteral("(%1, %2) after (%3, %4)")
                                    .arg(drawn[i].x())
                                    .arg(drawn[i].y())
                                    .arg(drawn[i - 1].x())
                                    .arg(drawn[i - 1].y())));
        }
        std::vector<double> tones;
        for (const QPointF& point : drawn)
            tones.push_back(point.x());
        const std::vector<double> expected = engineBlackCurve(m_settings->getBlackCoordinates(), tones);
        for (int i = 0; i < drawn.size(); ++i)
            QVERIFY(std::abs(drawn[i].y() - expected[size_t(i)]) < 1e-6);
    }

    QString build(const char* name)
    {
        return buildPrinterProfile(m_chart.get(), m_settings.get(), &m_light,
                                   m_home.filePath(QLatin1String(name)));
    }

    TemporaryHome m_home;
    KeepStandard m_keep;
    std::unique_ptr<ProfileSettingsInfo> m_settings;
    std::unique_ptr<TestChartInfo> m_chart;
    OBCInfo m_obc;
    LightingInfo m_light;
    PrinterProfileSettingsModel* m_model = nullptr;
    std::unique_ptr<PrinterProfileSettingsView> m_page;
    std::unique_ptr<BlackCurveMouse> m_mouse;
    BlackCoordinates m_preset;
};

QTEST_MAIN(TestPrinterProfileSettingsCurve)
#include "tst_printer_profilesettings_curve.moc"

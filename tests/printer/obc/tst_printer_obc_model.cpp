// The optical-brightener step's model on the real engine: the grey chart
// computed on its worker from a chart printed on brightened paper, its state,
// the letter indices, the grey chart's page and files, and the OBC parameters
// file written and loaded back.
#include "BrightenedPrint.h"
#include "KeepStandard.h"
#include "RefusalLog.h"
#include "TemporaryHome.h"

#include "KcColor.h"
#include "KcMaths.h"

#include "colour/MeasuredColorValue.h"
#include "cxf/Cxf3OBCParametersFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/Logger.h"
#include "printer/obc/OBCParametersModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using brightenedprint::kM2;

class TestPrinterObcModel : public QObject
{
    Q_OBJECT

private slots:
    // Chart files read the current workflow.
    void initTestCase()
    {
        CxfWrapper::setCalibrationQuestion(&m_keepStandard);
        WorkFlow::switchTo(eWorkflowType::PrinterProfileOBC);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
    }

    void init()
    {
        m_chart = std::make_unique<TestChartInfo>();
        m_chart->setColorSpace(1);
        m_chart->setTitle(QStringLiteral("Brightened paper"));
        m_chart->setSelectedMeasurementCondition(kM2);
        m_chart->setCorePatches(brightenedprint::gridPatches());
        m_obc = std::make_unique<OBCInfo>();
        m_model = std::make_unique<OBCParametersModel>(CxfWrapper::instance(), &m_wrapper, m_chart.get(),
                                                       m_obc.get());
    }

    void greyChartIsComputedOnTheWorker()
    {
        QCOMPARE(m_model->grayChartState(), -1);
        QVERIFY(m_model->canGenerateGrayChart());
        QSignalSpy finished(m_model.get(), &OBCParametersModel::sgOBCGreyChartThreadFinished);
        QSignalSpy progress(m_model.get(), &OBCParametersModel::sgRunProgressTimer);
        QSignalSpy views(m_model.get(), &OBCParametersModel::sgUpdateView);
        QVERIFY(m_model->generateGrayChart());
        QCOMPARE(m_model->grayChartState(), 0);
        QVERIFY(!m_model->canGenerateGrayChart());
        // A second press while the first computation runs starts nothing.
        QVERIFY(m_model->generateGrayChart());
        QCOMPARE(progress.size(), 1);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(m_model->grayChartState(), 1);
        QCOMPARE(progress.last().at(0).toBool(), false);
        QCOMPARE(views.size(), 2);
        const KcCT::PatchList_t greys = m_model->grayPatches();
        QCOMPARE(greys.size(), 76);
        for (const KcCT::Patch& grey : greys) {
            KcCT::MeasuredColorValue* measured = nullptr;
            KcCT::ColorValue* target = nullptr;
            QVERIFY(grey.measuredColor(KcCT::kIlluminationM0, measured));
            QVERIFY(grey.measuredColor(KcCT::kIlluminationM2, measured));
            QVERIFY(grey.firstTargetColor(target));
            QCOMPARE(target->coordinates().size(), 4);
        }
        QVERIFY(m_model->failureReason().isEmpty());
    }

    // Without a white patch the worker cannot compute, and its reason waits for the GUI thread.
    void aChartWithoutWhiteFailsWithItsReason()
    {
        KcCT::PatchList_t patches = m_chart->currentPatches();
        patches.removeFirst();
        m_chart->setCorePatches(patches);
        QSignalSpy finished(m_model.get(), &OBCParametersModel::sgOBCGreyChartThreadFinished);
        QSignalSpy progress(m_model.get(), &OBCParametersModel::sgRunProgressTimer);
        QSignalSpy views(m_model.get(), &OBCParametersModel::sgUpdateView);
        m_model->generateGrayChart();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(m_model->grayChartState(), -1);
        QVERIFY(!m_model->hasGrayPatches());
        QCOMPARE(progress.last().at(0).toBool(), false);
        QCOMPARE(views.size(), 1); // only the start's
        QCOMPARE(m_model->failureReason(), TestChartWrapper::missingWhitePatchText());
    }

    void aChartWithoutM0CannotStart()
    {
        KcCT::PatchList_t patches = m_chart->currentPatches();
        patches.append(KcCT::Patch());
        m_chart->setCorePatches(patches);
        QVERIFY(!m_model->canGenerateGrayChart());
    }

    void lettersAreStoredOneLower_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("stored");
        QTest::newRow("none") << 0 << -1;
        QTest::newRow("A") << 1 << 0;
        QTest::newRow("S") << 19 << 18;
    }

    void lettersAreStoredOneLower()
    {
        QFETCH(int, combo);
        QFETCH(int, stored);
        m_model->setN8ComboIndex(combo);
        m_model->setN35ComboIndex(combo);
        QCOMPARE(m_obc->n8Index(), stored);
        QCOMPARE(m_obc->n35Index(), stored);
        QCOMPARE(m_model->n8ComboIndex(), combo);
        QCOMPARE(m_model->isN8Selected(), stored >= 0);
    }

    // The Letter page less its margins, fitted into the box. Before any grey chart the wrapper has no
    // chart generator: the page shows the empty chart at that size, and the engine is asked nothing
    // it must refuse.
    void sceneSizeKeepsThePagesShape()
    {
        const RefusalLog refusals;
        const QSize size = m_model->chartSceneSize(400, 400);
        QVERIFY2(refusals.lines().isEmpty(), qPrintable(refusals.lines().join(QLatin1Char('\n'))));
        QCOMPARE(size.height(), 400);
        QVERIFY(size.width() < 400);
        QVERIFY(qAbs(double(size.width()) / size.height() - 205.9 / 269.4) < 0.01);
    }

    // One page of grey chart, printed as TIFF and saved as PDF and EPS.
    void greyChartPageAndFiles()
    {
        computeGreys();
        const QPixmap image = m_model->renderGrayChart(1800, 2400);
        QVERIFY(!image.isNull());
        QCOMPARE(m_obc->title(), QStringLiteral("Brightened paper"));
        QCOMPARE(m_model->chartPageCount(), 1);
        QTemporaryDir folder;
        for (const auto& [format, suffix] : {std::pair{0, "tif"}, {1, "pdf"}, {2, "eps"}}) {
            const QString path = folder.filePath(QStringLiteral("grey.") + QLatin1String(suffix));
            QCOMPARE(m_model->saveChartImages(path, format), 1);
            QVERIFY2(QFileInfo(path).size() > 1000, qPrintable(path));
        }
    }

    // An OBC parameters file saved by the model keeps the chart, the greys, the gloss and the
    // letters, and carries the file's name as the paper's title; the log tells of the writing.
    void parametersFileRoundTrips()
    {
        computeGreys();
        m_model->setGlossLevel(1);
        m_model->setN8ComboIndex(4);
        m_model->setN65ComboIndex(10);
        m_model->setN5ComboIndex(0);
        m_model->setN35ComboIndex(19);
        const QString path = m_home.path() + QStringLiteral("/My paper.oxf");
        QVERIFY(m_model->saveOBCFile(path));
        QCOMPARE(m_obc->title(), QStringLiteral("My paper"));
        const QString log = mainLogTail();
        QVERIFY2(log.contains(QStringLiteral("Start writing the measurement + OBC file to disk: ") + path) &&
                     log.contains(QStringLiteral("Done writing the measurement + OBC file to disk: ") + path),
                 qPrintable(log));

        TestChartInfo chart;
        OBCInfo obc;
        OBCParametersModel back(CxfWrapper::instance(), &m_wrapper, &chart, &obc);
        QSignalSpy steps(&back, &OBCParametersModel::sgAnimateUpdate);
        QSignalSpy finished(&back, &OBCParametersModel::sgOBCGreyChartThreadFinished);
        int version = 0;
        std::unique_ptr<Cxf3OBCParametersFile> reader(openOBCParametersFile(path, version));
        QVERIFY(back.loadMeasurementFileWithOBC(reader.get()));
        QCOMPARE(back.grayChartState(), 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps.last().at(0).value<eWorkflowStep>(), eWorkflowStep::OBC);
        QCOMPARE(chart.currentPatches().size(), 256);
        QVERIFY(chart.hasM0Measurements());
        QCOMPARE(obc.getGrayPatches().size(), 76);
        QCOMPARE(obc.glossLevel(), 1);
        QCOMPARE(obc.title(), QStringLiteral("My paper"));
        QCOMPARE(back.n8ComboIndex(), 4);
        QCOMPARE(back.n65ComboIndex(), 10);
        QCOMPARE(back.n5ComboIndex(), 0);
        QCOMPARE(back.n35ComboIndex(), 19);
    }

    // With the letters of the greys that look neutral, the corrected paper is bluer than
    // measured without UV: the profile sees part of the brightener's glow.
    void neutralLettersMakeThePaperBluer()
    {
        computeGreys();
        const QVector<int> indices{9, 9, 9, 9};
        KcCT::PatchList_t corrected;
        QVERIFY(QuarzelSDKWrapper::instance()->getOBCCorrectedMeasurements(
            m_chart->currentPatches(), m_model->grayPatches(), indices.constData(), indices.size(),
            corrected));
        const double measured = labB(m_chart->currentPatches().first());
        const double compensated = labB(corrected.first());
        QVERIFY2(compensated < measured - 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(compensated).arg(measured)));
    }

    // A save that cannot be made says why in the log, and a file of that name stays as it was.
    void refusedSavesSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no name") << QString() << QStringLiteral("Empty save file name");
        QTest::newRow("a folder of that name")
            << QStringLiteral("Taken.oxf")
            << QStringLiteral("Could not save file, error opening file. filename: ");
    }

    void refusedSavesSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, logged);
        QTemporaryDir folder;
        const QString path = name.isEmpty() ? name : folder.filePath(name);
        if (!path.isEmpty())
            QVERIFY(QDir().mkpath(path));
        QVERIFY(!m_model->saveOBCFile(path));
        QVERIFY2(mainLogTail().contains(logged + path), qPrintable(mainLogTail()));
        QVERIFY(path.isEmpty() || QFileInfo(path).isDir());
    }

    void refusedLoads()
    {
        QVERIFY(!m_model->loadMeasurementFileWithOBC(nullptr));
        QTemporaryDir folder;
        QVERIFY(!m_model->loadFromProfilePath(folder.filePath(QStringLiteral("missing.icc"))));
        QCOMPARE(m_model->grayChartState(), -1);
    }

private:
    // The last lines of the main log.
    static QString mainLogTail()
    {
        QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).right(2000) : QString();
    }

    static double labB(const KcCT::Patch& patch)
    {
        KcCT::MeasuredColorValue* measured = nullptr;
        KcCT::ColorValue* spectrum = nullptr;
        if (!patch.measuredColor(kM2, measured) || !measured->getColorValue(12, spectrum))
            return 1e9;
        int status = 0;
        KcColorRef lab = KcConvertSpectralToLabWithIlluminant(spectrum->coordinates().constData(), "D50", 2,
                                                              380, 730, 10, &status);
        double values[3] = {0.0, 0.0, 1e9};
        KcColorGetCoordinates(lab, values, &status);
        KcColorRelease(lab);
        return values[2];
    }

    void computeGreys()
    {
        QSignalSpy finished(m_model.get(), &OBCParametersModel::sgOBCGreyChartThreadFinished);
        m_model->generateGrayChart();
        QVERIFY(finished.wait(20000));
        QVERIFY(m_model->hasGrayPatches());
    }

    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    TestChartWrapper m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<OBCInfo> m_obc;
    std::unique_ptr<OBCParametersModel> m_model;
};

QTEST_MAIN(TestPrinterObcModel)
#include "tst_printer_obc_model.moc"

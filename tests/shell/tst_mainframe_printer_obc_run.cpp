// The optical-brightener printer road through the main window: the chart generated and laid out for
// the second-generation spectrophotometer, printed on brightened paper and read in dual scans (M0 and
// M2), then the brightener step computes its grey patches on its worker, takes the letters of the
// printed greys that match the grey standards, prints the grey chart's TIFF pages and saves the chart and
// the OBC parameters (read back), the profile built with the compensation has a bluer paper white than a
// plain M2 build of the same measurement, and its colour-target proof marks the reference patches the
// printer cannot reach; Home lets go of the print-sized grey chart page the generator rendered.
#include "CorvaneSim.h"
#include "support/KeepStandard.h"
#include "support/MainWindowTestSetup.h"
#include "support/PrintButtonClick.h"
#include "support/PrintedDialChart.h"
#include "support/PrinterMainWindow.h"
#include "support/PrinterRoadSteps.h"
#include "support/TemporaryHome.h"

#include "KcColor.h"
#include "KcMaths.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "cxf/Cxf3OBCParametersFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/chartpages/TestChartView.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"
#include "printer/obc/OBCPageSet.h"
#include "printer/obc/OBCParametersModel.h"
#include "printer/obc/OBCParametersView.h"
#include "printer/patchsets/page/PatchSetView.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/TestChartPrint.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/RecordHolder.h"
#include "printer/proof/ReferixProofModel.h"
#include "printer/proof/ReferixProofView.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/TintorraCustomization.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <lcms2.h>

#include <algorithm>

#include <memory>
#include <optional>

using CorvaneSim::OculanUnit;
using CorvaneSim::World;

namespace {

constexpr int kOculan2 = 1;
constexpr double kBrightener = 0.08;
constexpr int kPatches = 1450;
constexpr int kNeutralLetter = 10;
const QString kCmykQueue = QStringLiteral("ProofCMYK");

// The product's edition with the spectrophotometer among its instruments.
class WithSpectrophotometer : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

// Answers each file dialog with the next planned file.
class PlannedFiles : public ModalAnswerer
{
public:
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files || planned.isEmpty())
            return QDialog::Rejected;
        files->selectFile(planned.takeFirst());
        return QDialog::Accepted;
    }
    QStringList planned;
};

// The selector's colour space, not the patch-set editor's box of the same name.
QComboBox* selectorColorSpace(QWidget* window)
{
    for (QComboBox* box : window->findChildren<QComboBox*>(QStringLiteral("cbColorSpace"))) {
        QObject* owner = box->parent();
        while (owner && owner->objectName() != QLatin1String("PatchSetEditorView"))
            owner = owner->parent();
        if (!owner)
            return box;
    }
    return nullptr;
}

void settle()
{
    World::instance().settle();
}

// b* under D50 of the unprinted paper in a CMYK profile, absolute; 1e9 when lcms2 refuses the file.
double paperWhiteB(const QString& path)
{
    cmsHPROFILE profile = cmsOpenProfileFromFile(QFile::encodeName(path), "r");
    if (!profile)
        return 1e9;
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0);
    const double paper[4] = {0, 0, 0, 0};
    cmsCIELab white{0.0, 0.0, 1e9};
    if (forward)
        cmsDoTransform(forward, paper, &white, 1);
    cmsDeleteTransform(forward);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    return white.b;
}

// Whether the printer pages' chart generator holds a rendered page, read as the charts derived from it
// read it.
struct RenderedPage : TestChartWrapper
{
    static bool held(const TestChartWrapper& generator)
    {
        return generator.*(&RenderedPage::pageBitmapHandle) != nullptr;
    }
};

} // namespace

class TestMainFramePrinterObcRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void brightenerProfilingThroughTheWindow();
    void homeMidRowFreesTheWindow();

private:
    void next();
    void openTheMeasurementStep(std::optional<CorvaneSim::PrintedSheet>& sheet);
    std::optional<CorvaneSim::PrintedSheet> printOnBrightenedPaper();
    void measureInDualScans(const CorvaneSim::PrintedSheet& sheet);
    void greyChartOnTheWorker(OBCParametersView* page, OBCParametersModel* model);
    void lettersAndFiles(OBCParametersView* page, OBCParametersModel* model);
    void greyChartPrintsAsTiffPages(OBCParametersView* page);
    void compensatedPaperIsBluer();
    double plainM2PaperB();
    void proofOfTheBuiltProfile();
    void homeLetsGoOfWhatTheWorkflowDrew();
    MainFrame* window() const { return m_parts.window.get(); }
    OculanBaseMeasurementView* measuringView() const;

    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    WithSpectrophotometer m_edition;
    PlannedFiles m_files;
    QString m_hotFolder;
    PrinterMainWindow m_parts;
    OculanUnit* m_unit = nullptr;
};

void TestMainFramePrinterObcRun::initTestCase()
{
    QVERIFY(m_home.isValid());
    Customization::setInstance(&m_edition);
    prepareMainWindowTest(&m_keepStandard);
    ModalAnswerer::install(&m_files);
    OBCPageSet::registerModels();
    m_hotFolder = m_home.filePath(QStringLiteral("hot"));
    PrinterRoadSteps::openOnTheSimulatedWorld(m_parts, 8, m_hotFolder, kCmykQueue);
}

void TestMainFramePrinterObcRun::cleanupTestCase()
{
    PrinterRoadSteps::closeOnTheSimulatedWorld(m_parts, m_unit);
    ModalAnswerer::install(nullptr);
}

void TestMainFramePrinterObcRun::next()
{
    PrinterRoadSteps::next(*window());
}

OculanBaseMeasurementView* TestMainFramePrinterObcRun::measuringView() const
{
    return PrinterRoadSteps::measuringView<OculanBaseMeasurementView>(*window());
}

// The chart page lays the chart out for the spectrophotometer and the CMYK queue; its saved pages are
// printed on a paper whose brightener glows under UV.
std::optional<CorvaneSim::PrintedSheet> TestMainFramePrinterObcRun::printOnBrightenedPaper()
{
    CorvaneSim::PrinterModel printer;
    printer.brightener = kBrightener;
    return PrinterRoadSteps::printedChart(*window(), *m_parts.wrapper, kOculan2, kCmykQueue, m_home.path(),
                                          QStringLiteral("obc-chart"), printer);
}

void TestMainFramePrinterObcRun::measureInDualScans(const CorvaneSim::PrintedSheet& sheet)
{
    OculanBaseMeasurementView* view = measuringView();
    QVERIFY(view);
    m_unit = PrinterRoadSteps::plugCalibratedOculan(*view, QStringLiteral("F"));
    QVERIFY(view->form().dualScan->isChecked());
    auto* model = qobject_cast<MeasurementModel*>(m_parts.factory->measurementModel());
    PrinterRoadSteps::scanEveryRow(*m_unit, sheet, view->pageCount(), *model,
                                   {QStringLiteral("forward"), QStringLiteral("backward")});
    QVERIFY(model->hasAllMeasurements());
    QVERIFY(model->isOpticalBrightenerPresent());
}

// The grey patches of the four standards come from the worker: no data, being computed, available.
void TestMainFramePrinterObcRun::greyChartOnTheWorker(OBCParametersView* page, OBCParametersModel* model)
{
    QCOMPARE(model->grayChartState(), -1);
    QSignalSpy finished(model, &OBCParametersModel::sgOBCGreyChartThreadFinished);
    auto* generate = page->findChild<QPushButton*>(QStringLiteral("_generateGreyChartButton"));
    QVERIFY(generate && generate->isEnabled());
    generate->click();
    QCOMPARE(model->grayChartState(), 0);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(model->grayChartState(), 1);
    QCOMPARE(model->grayPatches().size(), 76);
}

// A letter chosen in a standard's list is stored one below the list's index; the grey chart saves as
// PDF and EPS, and the OBC parameters file keeps the greys and letters.
void TestMainFramePrinterObcRun::lettersAndFiles(OBCParametersView* page, OBCParametersModel* model)
{
    auto* n8 = page->findChild<QComboBox*>(QStringLiteral("_N8ComboBox"));
    QVERIFY(n8);
    n8->setCurrentIndex(4);
    emit n8->activated(4);
    QCOMPARE(model->obcInfo()->n8Index(), 3);
    QCOMPARE(model->n8ComboIndex(), 4);
    // The letters of the greys that look neutral under the viewing light, for all four standards.
    for (const char* name : {"_N8ComboBox", "_N65ComboBox", "_N5ComboBox", "_N35ComboBox"}) {
        auto* letters = page->findChild<QComboBox*>(QLatin1String(name));
        QVERIFY(letters);
        letters->setCurrentIndex(kNeutralLetter);
        emit letters->activated(kNeutralLetter);
    }
    QCOMPARE(model->obcInfo()->n35Index(), kNeutralLetter - 1);
    for (const QString& suffix : {QStringLiteral("pdf"), QStringLiteral("eps")}) {
        const QString file = m_home.filePath(QStringLiteral("greys.") + suffix);
        m_files.planned = QStringList{file};
        page->findChild<QPushButton*>(QStringLiteral("_btnSaveAs"))->click();
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    }
    const QString parameters = m_home.filePath(QStringLiteral("paper.oxf"));
    m_files.planned = QStringList{parameters};
    QVERIFY(QMetaObject::invokeMethod(page, "onSaveButtonPressed", Q_ARG(eWorkflowStep, eWorkflowStep::OBC)));
    TestChartInfo chart;
    OBCInfo obc;
    OBCParametersModel back(CxfWrapper::instance(), m_parts.wrapper.get(), &chart, &obc);
    int version = 0;
    std::unique_ptr<Cxf3OBCParametersFile> reader(openOBCParametersFile(parameters, version));
    QVERIFY(reader && back.loadMeasurementFileWithOBC(reader.get()));
    QCOMPARE(obc.getGrayPatches().size(), 76);
    QCOMPARE(chart.currentPatches().size(), m_parts.chart->currentPatches().size());
    QCOMPARE(back.n8ComboIndex(), kNeutralLetter);
    QCOMPARE(obc.glossLevel(), model->obcInfo()->glossLevel());
}

// From the landing page: the brightener road's patch set generated, its chart printed, the measuring
// step shown.
void TestMainFramePrinterObcRun::openTheMeasurementStep(std::optional<CorvaneSim::PrintedSheet>& sheet)
{
    // A CMYK printer chosen in the selector frees the brightener road.
    QComboBox* space = selectorColorSpace(window());
    QVERIFY(space);
    const int cmyk = space->findText(QStringLiteral("CMYK"));
    QVERIFY(cmyk >= 0);
    space->setCurrentIndex(cmyk);
    emit space->activated(cmyk);
    auto* obc = window()->findChild<QPushButton*>(QStringLiteral("btnPrinterOBCProfiling"));
    QVERIFY(obc && obc->isEnabled());
    obc->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::PrinterProfileOBC);
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::PatchSet);
    auto* patchSet = qobject_cast<PatchSetView*>(window()->currentPage());
    QVERIFY(patchSet);
    for (const auto& [name, value] :
         {std::pair{"_inkLimitingGss", 300.0f}, {"_numberPatchesGss", float(kPatches)}}) {
        auto* slider = patchSet->findChild<GlintStyleSliderWidget*>(QLatin1String(name));
        QVERIFY(slider);
        slider->setData(value);
        emit slider->dataChanged(slider->value());
    }
    QVERIFY(m_parts.chart->coreCount() > 0);

    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::TestChart);
    sheet = printOnBrightenedPaper();
    QVERIFY(sheet);

    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::Measurement);
}

void TestMainFramePrinterObcRun::brightenerProfilingThroughTheWindow()
{
    std::optional<CorvaneSim::PrintedSheet> sheet;
    openTheMeasurementStep(sheet);
    if (QTest::currentTestFailed())
        return;
    os::RecordingMessageBoxAnswerer answers;
    measureInDualScans(*sheet);
    if (QTest::currentTestFailed())
        return;

    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::OBC);
    auto* page = qobject_cast<OBCParametersView*>(window()->currentPage());
    QVERIFY(page);
    auto* model =
        qobject_cast<OBCParametersModel*>(window()->wiringObject(QStringLiteral("OBCParametersModel")));
    QVERIFY(model);
    greyChartOnTheWorker(page, model);
    if (QTest::currentTestFailed())
        return;
    lettersAndFiles(page, model);
    if (QTest::currentTestFailed())
        return;
    greyChartPrintsAsTiffPages(page);
    if (QTest::currentTestFailed())
        return;

    for (int step = 0; step < 4 && window()->currentPageStep() != eWorkflowStep::IccProfile; ++step) {
        next();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::IccProfile);
    compensatedPaperIsBluer();
    if (QTest::currentTestFailed())
        return;
    proofOfTheBuiltProfile();
    if (QTest::currentTestFailed())
        return;
    homeLetsGoOfWhatTheWorkflowDrew();
}

// Home taken while the instrument reads a row (the window locked from the row's start) leaves the
// selector usable: the row's reading, which would have unlocked the window, no longer reaches the page.
void TestMainFramePrinterObcRun::homeMidRowFreesTheWindow()
{
    std::optional<CorvaneSim::PrintedSheet> sheet;
    openTheMeasurementStep(sheet);
    if (QTest::currentTestFailed())
        return;
    auto* host = qobject_cast<MeasurementWidgetForm*>(window()->currentPage());
    QVERIFY(host && m_unit && measuringView());
    settle();
    m_unit->placeOnSheet(*sheet, 0);
    bool lockedWhenLeft = false;
    connect(host, &MeasurementWidgetForm::sgMeasurementInProgress, this, [&](bool locked) {
        if (!locked || WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage)
            return;
        lockedWhenLeft = !window()->workflowView()->isEnabled();
        window()->onHomeButtonClicked();
    });
    m_unit->scanRow(0, QStringLiteral("forward"));
    settle();
    QVERIFY(lockedWhenLeft);
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    auto* obc = window()->findChild<QPushButton*>(QStringLiteral("btnPrinterOBCProfiling"));
    QVERIFY(obc && obc->isEnabled());
    QVERIFY(window()->menuBar()->isEnabled());
}

// The grey chart's page, rendered at print size on the brightener step, stays with the chart generator
// the printer pages share until the landing page, where the next workflow begins without it.
void TestMainFramePrinterObcRun::homeLetsGoOfWhatTheWorkflowDrew()
{
    QVERIFY(RenderedPage::held(*m_parts.wrapper));
    const QString drawn = QStringLiteral("drawn for the finished workflow");
    QPixmap picture(16, 16);
    picture.fill(Qt::gray);
    QVERIFY(QPixmapCache::insert(drawn, picture));
    window()->onHomeButtonClicked();
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    QVERIFY(!RenderedPage::held(*m_parts.wrapper));
    // What Qt drew of the finished workflow's icons and buttons leaves its pixmap cache too.
    QTRY_VERIFY_WITH_TIMEOUT(!QPixmapCache::find(drawn, &picture), 10000);
}

// The step bar's proof link, lit once the profile is made, hands the new profile to the colour-target
// proof, which marks the reference patches the printer cannot reach.
void TestMainFramePrinterObcRun::proofOfTheBuiltProfile()
{
    auto* link = window()->findChild<QAbstractButton*>(QStringLiteral("_linkToReferixProofButton"));
    QVERIFY(link);
    QVERIFY(link->isVisible());
    QVERIFY(link->isEnabled());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::ReferixProof);
    auto* proof = qobject_cast<ReferixProofView*>(window()->currentPage());
    QVERIFY(proof);
    auto* model =
        qobject_cast<ReferixProofModel*>(window()->wiringObject(QStringLiteral("ReferixProofModel")));
    QVERIFY(model);
    QCOMPARE(int(model->chartColorSpace()), int(ColorSpaceCMYK));
    QVERIFY(QFileInfo(model->activeProfilePath()).absolutePath() ==
            QFileInfo(m_hotFolder).canonicalFilePath());
    QVERIFY(proof->findChild<QPushButton*>(QStringLiteral("_btnPrint"))->isEnabled());
    const QImage plain = proof->shownPicture().toImage();
    proof->findChild<QCheckBox*>(QStringLiteral("_outOfGamutCkb"))->click();
    QVERIFY(model->outOfGamutCodes().count(0) < model->patchCount());
    QVERIFY(proof->shownPicture().toImage() != plain);
}

// The grey chart goes to the CMYK queue as its TIFF page files, each a page of one PostScript job.
void TestMainFramePrinterObcRun::greyChartPrintsAsTiffPages(OBCParametersView* page)
{
    const QString job = m_home.filePath(QStringLiteral("greys.ps"));
    page->printer()->cmykImage()->setSpoolCopy(job, true);
    auto* print = page->findChild<QPushButton*>(QStringLiteral("_btnPrint"));
    QVERIFY(print && print->isEnabled());
    QCOMPARE(clickAcceptingPrintDialogs(print), 1);
    const QStringList pages = page->printedPageFiles();
    QVERIFY(!pages.isEmpty());
    for (const QString& file : pages) {
        QVERIFY2(file.endsWith(QLatin1String(".tif")), qPrintable(file));
        QVERIFY2(QFileInfo(file).size() > 1000, qPrintable(file));
    }
    QFile spooled(job);
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    const QByteArray text = spooled.readAll();
    QVERIFY(text.startsWith("%!PS-Adobe-3.0"));
    QCOMPARE(text.count("%%Page: "), pages.size());
    QVERIFY(text.trimmed().endsWith("%%EOF"));
}

// The profile built with the brightener compensation sees part of the paper's glow: its paper white is
// bluer than that of a plain build from the M2 readings of the same chart.
void TestMainFramePrinterObcRun::compensatedPaperIsBluer()
{
    auto* page = qobject_cast<PrinterIccProfileView*>(window()->currentPage());
    QVERIFY(page);
    auto* model = qobject_cast<PrinterIccProfileModel*>(
        window()->wiringObject(QStringLiteral("PrinterIccProfileModel")));
    QVERIFY(model);
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    QVERIFY(create && create->isEnabled());
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    create->click();
    QVERIFY(finished.wait(240000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    const QStringList made =
        QDir(m_hotFolder).entryList({QStringLiteral("*.icm"), QStringLiteral("*.icc")}, QDir::Files);
    QCOMPARE(made.size(), 1);
    const double compensated = paperWhiteB(QDir(m_hotFolder).filePath(made.first()));
    const double plain = plainM2PaperB();
    qInfo("Paper b*: %.2f in the compensated profile, %.2f in a plain M2 build", compensated, plain);
    QVERIFY2(plain < 1e8, "the plain M2 build failed");
    QVERIFY2(compensated < plain - 0.25,
             qPrintable(QStringLiteral("compensated %1, plain M2 %2").arg(compensated).arg(plain)));
}

// The paper white of a profile built the ordinary way, with the same settings and light, from the
// chart's M2 readings.
double TestMainFramePrinterObcRun::plainM2PaperB()
{
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    auto* lighting =
        dynamic_cast<RecordHolder<LightingInfo>*>(m_parts.factory->record(ModelFactory::Record::Lighting));
    if (!settings || !lighting)
        return 1e9;
    TestChartInfo plain;
    plain = *m_parts.chart;
    plain.setSelectedMeasurementCondition(KcCT::kIlluminationM2);
    const QString path = m_home.filePath(QStringLiteral("plain-m2.icc"));
    int status = 0;
    if (!QuarzelSDKWrapper::instance()->createPrinterProfile(path, *settings, lighting->record, plain,
                                                             plain.currentPatches(), &status))
        return 1e9;
    return paperWhiteB(path);
}

QTEST_MAIN(TestMainFramePrinterObcRun)
#include "tst_mainframe_printer_obc_run.moc"

/*
 * Stands between the brightener page and the chart and brightener records: it loads and saves
 * them, has the grey chart computed on a worker thread and tells the view through signals.
 * m_grayChartState carries the progress: 0 while the chart is computed, 1 when there is one, -1
 * when there is none or the run failed. A non-null greyChartThread marks a run whose end has not
 * been handled yet. The records and wrappers are used but not deleted here.
 */
#include "printer/obc/OBCParametersModel.h"

#include "cxf/Cxf3OBCParametersFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/obc/CreateOBCGreyChartThread.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

constexpr int kObcWorkflow = 8;
// The page's parameters files are of CxF file version 1.1.
constexpr int kObcFileVersion = 3;
// The grey chart's page, Letter portrait less its 5 mm margins, for the
// preview before the generator holds a grey chart.
constexpr double kLetterPrintableWidthMm = 205.9;
// Letter is 215.9 by 279.4 mm; taking 5 mm off each edge leaves 205.9 by 269.4.
constexpr double kLetterPrintableHeightMm = 269.4;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

OBCParametersModel::OBCParametersModel(CxfWrapper* cxfWrapper, TestChartWrapper* testChartWrapper,
                                       TestChartInfo* testChartInfo, OBCInfo* obcInfo)
    : cxfWrapper(cxfWrapper), testChartWrapper(testChartWrapper), m_testChartInfo(testChartInfo),
      m_obcInfo(obcInfo)
{
}

OBCParametersModel::~OBCParametersModel()
{
    // Destroying a QThread that still runs aborts the program, so the model waits for the
    // calculation to end, however long that takes.
    if (greyChartThread) {
        greyChartThread->wait();
        delete greyChartThread;
    }
}

// The caller keeps ownership of the file. On failure no signal is sent and the grey chart state
// stays as it was.
bool OBCParametersModel::loadMeasurementFileWithOBC(Cxf3OBCParametersFile* file)
{
    if (!file) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("OBCParametersModel::loadMeasurementFileWithOBC(): No CxF."));
        return false;
    }
    if (!file->load(*m_testChartInfo, *m_obcInfo, kObcWorkflow)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("OBCParametersModel::loadMeasurementFileWithOBC(): CxF load failed. File: %1")
                .arg(file->filePath()));
        return false;
    }
    return onOBCDataLoaded();
}

bool OBCParametersModel::loadFromProfile(Cxf3OBCParametersFile* file)
{
    // Returns without a log entry; loadFromProfilePath() logs the failure with the path.
    if (!file)
        return false;
    if (!file->load(*m_testChartInfo, *m_obcInfo, kObcWorkflow)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to deSerialize and update from profile: %1").arg(file->name()));
        return false;
    }
    return onOBCDataLoaded();
}

bool OBCParametersModel::loadFromProfilePath(const QString& profilePath)
{
    // The profile's embedded CxF text is read like a parameters file of its own version.
    int version = 0;
    // Without a CxF wrapper the file stays null, which loadFromProfile() reports as a failed load.
    std::unique_ptr<Cxf3OBCParametersFile> file(
        cxfWrapper ? openOBCParametersFileFromProfile(profilePath, version) : nullptr);
    const bool loaded = loadFromProfile(file.get());
    if (!loaded)
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to deSerialize and update from profile: %1").arg(profilePath));
    return loaded;
}

// Both load paths end here. The finished signal is sent although no thread ran, so listeners treat
// a loaded chart like a computed one; the state is set before it, so that they already find the
// new value.
bool OBCParametersModel::onOBCDataLoaded()
{
    for (eWorkflowStep step :
         {eWorkflowStep::PatchSet, eWorkflowStep::TestChart, eWorkflowStep::Measurement, eWorkflowStep::OBC})
        emit sgAnimateUpdate(step);
    emit sgTestChartInfoUpdated();
    m_grayChartState = 1;
    emit sgOBCGreyChartThreadFinished(true);
    emit sgUpdateView();
    return true;
}

// The title is the file name without its folder and last suffix: "Matte.v2.cxf" gives "Matte.v2".
bool OBCParametersModel::saveOBCFile(const QString& fileName)
{
    const QString name = QDir::toNativeSeparators(fileName);
    // The file's name is what the user called the paper; the record carries it into the file.
    m_obcInfo->setTitle(QFileInfo(name).completeBaseName());
    if (name.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Empty save file name"));
        return false;
    }
    // Serializing comes before write(), so a failure here returns before the write is tried.
    std::unique_ptr<Cxf3OBCParametersFile> file(createOBCParametersFile(name, kObcFileVersion));
    if (!file || !file->saveOBCMeasurements(*m_testChartInfo, *m_obcInfo)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not save file, error serializing to cxf. filename: %1").arg(name));
        return false;
    }
    mainLog()->info(QStringLiteral("Start writing the measurement + OBC file to disk: ") + name);
    // Written whole through the checked writer, or the file on disk stays as it was.
    if (!file->write()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Could not save file, error opening file. filename: %1").arg(name));
        return false;
    }
    mainLog()->info(QStringLiteral("Done writing the measurement + OBC file to disk: ") + name);
    return true;
}

int OBCParametersModel::saveChartImages(const QString& fileName, int imageFormat)
{
    return testChartWrapper->saveBitmapFiles(fileName, imageFormat);
}

bool OBCParametersModel::generateGrayChart()
{
    // A second request during a run starts nothing and still returns true, as the chart is on its
    // way.
    if (greyChartThread)
        return true;
    // Emptied before the worker starts, because from then on the worker uses the same record.
    m_obcInfo->grayPatchList().clear();
    m_failureReason.clear();
    greyChartThread = new CreateOBCGreyChartThread(testChartWrapper, m_testChartInfo, m_obcInfo);
    connect(greyChartThread, &CreateOBCGreyChartThread::sgOBCGreyChartThreadFinished, this,
            &OBCParametersModel::onOBCGreyChartThreadFinished);
    greyChartThread->start();
    // Setting this after start() cannot overwrite the result: the worker's signal is queued to the
    // model's thread, so its slot runs after this method has returned.
    m_grayChartState = 0;
    emit sgRunProgressTimer(true);
    emit sgUpdateView();
    return true;
}

void OBCParametersModel::onOBCGreyChartThreadFinished(bool ok)
{
    if (!greyChartThread)
        return;
    // The worker ends right after its signal; the object goes only after it has.
    greyChartThread->wait();
    // Taken before the thread object, which holds the text, is deleted.
    m_failureReason = greyChartThread->failureReason();
    delete greyChartThread;
    greyChartThread = nullptr;
    // The thread pointer and the state are settled before the signals, so a slot that asks
    // canGenerateGrayChart() or starts a new run meets the finished state.
    m_grayChartState = ok ? 1 : -1;
    if (ok)
        emit sgUpdateView();
    emit sgRunProgressTimer(false);
    emit sgUpdateProgressValue(-1);
    emit sgUpdateMetaInfo(QString());
    emit sgOBCGreyChartThreadFinished(ok);
}

QPixmap OBCParametersModel::renderGrayChart(int width, int height)
{
    // Set at each rendering, so the chart's own title replaces one that saveOBCFile() put into the
    // record.
    m_obcInfo->setTitle(m_testChartInfo->title());
    const QPixmap image = testChartWrapper->generateOBCChartImage(*m_obcInfo, width, height);
    mainLog()->info(QStringLiteral("New OBC gray chart generated. Patch Count: %1")
                        .arg(m_obcInfo->getGrayPatches().size()));
    return image;
}

QSize OBCParametersModel::chartSceneSize(int maximumWidth, int maximumHeight)
{
    double width = kLetterPrintableWidthMm;
    double height = kLetterPrintableHeightMm;
    // Without a grey chart page in the generator the Letter size stays in force; int() below cuts
    // it to 205 by 269.
    if (testChartWrapper->setGrayChartPage(m_obcInfo->grayChartType())) {
        width = testChartWrapper->printablePaperWidth();
        height = testChartWrapper->printablePaperHeight();
    }
    return Utilities::scaleToFit(maximumWidth, maximumHeight, int(width), int(height));
}

int OBCParametersModel::chartPageCount()
{
    return testChartWrapper->numberOfPages();
}

// Derives the state from the record: 1 with grey patches, -1 without. During a run the 0 must
// stay, or canGenerateGrayChart() would allow another request.
void OBCParametersModel::applyStateRule()
{
    if (greyChartThread && greyChartThread->isRunning())
        return;
    m_grayChartState = hasGrayPatches() ? 1 : -1;
}

// The state is renewed first, so that receivers of the signal read the value for the loaded
// workflow.
void OBCParametersModel::updateAfterWorkflowLoad()
{
    applyStateRule();
    emit sgTestChartInfoUpdated();
}

void OBCParametersModel::onTestChartInfoUpdated()
{
    applyStateRule();
    emit sgUpdateView();
}

bool OBCParametersModel::canGenerateGrayChart() const
{
    // Needs M0 measurements in the chart and no calculation under way.
    return m_testChartInfo->hasM0Measurements() && m_grayChartState != 0;
}

bool OBCParametersModel::hasGrayPatches() const
{
    return m_obcInfo->hasGrayPatches();
}

bool OBCParametersModel::isN8Selected() const
{
    return m_obcInfo->n8Index() != -1;
}

KcCT::PatchList_t OBCParametersModel::grayPatches() const
{
    return m_obcInfo->getGrayPatches();
}

int OBCParametersModel::glossLevel() const
{
    return m_obcInfo->glossLevel();
}

void OBCParametersModel::setGlossLevel(int level)
{
    m_obcInfo->setGlossLevel(level);
}

int OBCParametersModel::grayChartType() const
{
    return m_obcInfo->grayChartType();
}

// The record keeps the new type even when the wrapper returns false for the layout.
bool OBCParametersModel::setGrayChartType(int type)
{
    m_obcInfo->setGrayChartType(type);
    return testChartWrapper->setGrayChartLayout(m_obcInfo->grayChartType());
}

QString OBCParametersModel::chartTitle() const
{
    return m_testChartInfo->title();
}

QString OBCParametersModel::printerName() const
{
    return m_testChartInfo->attributes().value(QStringLiteral("PrinterName"));
}

// Both arguments are overwritten in any case: a missing attribute gives an empty string.
void OBCParametersModel::paperAndPrinterNames(QString& paper, QString& printer) const
{
    const QMap<QString, QString> attributes = m_testChartInfo->attributes();
    paper = attributes.value(QStringLiteral("Paper"));
    printer = attributes.value(QStringLiteral("PrinterName"));
}

// The combo box has one entry before the patches, so the stored -1 for no selection shows as entry
// 0 and patch 0 as entry 1. The other three getters shift in the same way.
int OBCParametersModel::n8ComboIndex() const
{
    return m_obcInfo->n8Index() + 1;
}

int OBCParametersModel::n65ComboIndex() const
{
    return m_obcInfo->n65Index() + 1;
}

int OBCParametersModel::n5ComboIndex() const
{
    return m_obcInfo->n5Index() + 1;
}

int OBCParametersModel::n35ComboIndex() const
{
    return m_obcInfo->n35Index() + 1;
}

// Undoes the shift of n8ComboIndex(): entry 0 stores -1, which isN8Selected() reads as no
// selection, and entry 3 stores 2.
void OBCParametersModel::setN8ComboIndex(int index)
{
    m_obcInfo->setN8Index(index - 1);
}

void OBCParametersModel::setN65ComboIndex(int index)
{
    m_obcInfo->setN65Index(index - 1);
}

void OBCParametersModel::setN5ComboIndex(int index)
{
    m_obcInfo->setN5Index(index - 1);
}

void OBCParametersModel::setN35ComboIndex(int index)
{
    m_obcInfo->setN35Index(index - 1);
}

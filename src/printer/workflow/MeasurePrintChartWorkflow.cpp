/*
 * Measures a chart known just by its rows, columns and pages, on a chart object and a measurement
 * model that the workflow owns. enter() builds the model and sets the default counts, and
 * connectPages() then ties model and workflow to the page, so enter() has to run first. The
 * patches come from rebuildPatches(), which the model reaches through a callback, while counts,
 * instrument and mode travel to and from files as named text attributes. Reading a file can
 * disturb the colour space held by the workflow model, so both load paths note it before reading
 * and put it back afterwards.
 */
#include "printer/workflow/MeasurePrintChartWorkflow.h"

#include "base/Exception.h"
#include "colour/PatchVec.h"
#include "colour/RgbColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/Cxf3MeasurementOnlyFile1_1.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/workflow/MeasureReferenceChartWorkflow.h"
#include "records/charts/ChartNameTables.h"
#include "services/Customization.h"
#include "services/WorkflowFactory.h"
#include "widgets/ColorSample.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsScene>
#include <QSet>

#include <memory>

namespace {

// These names are the keys in saved files and serve both writing and reading, so a changed
// spelling makes the value in an older file count as missing.
const QString kRows = QStringLiteral("NumberPatchRows");
const QString kColumns = QStringLiteral("NumberPatchColumns");
const QString kPages = QStringLiteral("NumberPatchPages");
const QString kColorSpace = QStringLiteral("ColorSpace");
const QString kDevice = QStringLiteral("MeasurementDevice");
const QString kSerialNumber = QStringLiteral("MeasurementDeviceSerialNumber");
const QString kMode = QStringLiteral("MeasurementMode");
constexpr int kCell = 10;

// A number outside the enumeration's range gives an empty string and is not cast to the
// enumeration.
QString colorSpaceText(int colorSpace)
{
    if (colorSpace < ColorSpaceNone || colorSpace > ColorSpaceCMYKPlus4)
        return QString();
    return WorkFlow::colorSpaceName(TestChartColorSpace(colorSpace));
}

QString modeText(int mode)
{
    return scanningModeNames().value(mode);
}

// The map is keyed by device number, so the name is found by walking it. The match is exact, case
// included, and a name not offered for MeasureChart gives -1.
int deviceByName(const QString& name)
{
    const MeasurementDeviceMap_t choices = measurementDeviceChoices(eWorkflowType::MeasureChart);
    for (auto it = choices.cbegin(); it != choices.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

} // namespace

// A QPointer turns null by itself when the page is destroyed, so callers of defineChartPage() get
// null instead of a dangling pointer and have to test for it.
QPointer<QObject> MeasurePrintChartWorkflow::s_defineChartPage;

MeasurePrintChartWorkflow::MeasurePrintChartWorkflow(eWorkflowType type) : WorkFlow(type)
{
    // The chart was not printed by this program, so the measuring page asks for no printer and paper.
    setShowPrinterInfo(false);
}

// Defined here, where the model's class is complete, because the header just forward-declares it
// and unique_ptr needs the full type to delete it. The model is declared after the chart and so is
// destroyed before it, while its chart pointer is still valid.
MeasurePrintChartWorkflow::~MeasurePrintChartWorkflow() = default;

MeasurePrintChartWorkflow* MeasurePrintChartWorkflow::current()
{
    return currentAs<MeasurePrintChartWorkflow>();
}

void MeasurePrintChartWorkflow::registerMaker()
{
    WorkflowFactory::registerMaker(WorkflowFactory::WorkflowClass::MeasurePrintChart, [](int type) {
        return new MeasurePrintChartWorkflow(eWorkflowType(type));
    });
    WorkflowFactory::registerMaker(WorkflowFactory::WorkflowClass::MeasureReferenceChart, [](int type) {
        return new MeasureReferenceChartWorkflow(eWorkflowType(type));
    });
}

void MeasurePrintChartWorkflow::setDefineChartPage(QObject* page)
{
    s_defineChartPage = page;
}

QObject* MeasurePrintChartWorkflow::defineChartPage()
{
    return s_defineChartPage.data();
}

// Turns the exception of a failed open into null, which callers must test. The version number is
// required by the call but not used here.
std::unique_ptr<Cxf3MeasurementFile> MeasurePrintChartWorkflow::openCxf(const QString& path)
{
    int version = 0;
    try {
        return std::unique_ptr<Cxf3MeasurementFile>(openMeasurementFile(path, version));
    } catch (const Exception&) {
        return nullptr;
    }
}

void MeasurePrintChartWorkflow::logError(const QString& location, const QString& text)
{
    loggerForFile(Customization::mainLogFileName())->error(location, text);
}

// The model is given the address of m_chart, so a loaded chart has to be assigned into that
// object, as adoptChart() does. Through the callback the model can ask for a fresh grid; a chart
// at another address is refused with false, because rebuildPatches() works on m_chart alone. A
// second call replaces the model, and the former one's connections go with it.
void MeasurePrintChartWorkflow::makeModel(bool reference)
{
    m_model =
        std::make_unique<NoTestChartMeasurementModel>(&m_chart, reference, [this](TestChartInfo& chart) {
            if (&chart != &m_chart)
                return false;
            rebuildPatches();
            return true;
        });
}

void MeasurePrintChartWorkflow::adoptChart(const TestChartInfo& loaded)
{
    m_chart = loaded;
}

void MeasurePrintChartWorkflow::adoptGrid(const TestChartInfo& loaded, TestChartColorSpace own)
{
    // The assignment brings in the file's colour space too, so the workflow's own is put back
    // after it, not before.
    m_chart = loaded;
    keepColorSpace(own);
}

void MeasurePrintChartWorkflow::keepColorSpace(TestChartColorSpace own)
{
    m_chart.setColorSpace(own);
    // The setter takes type and colour space together, so the present type is passed through
    // unchanged.
    WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), own);
}

bool MeasurePrintChartWorkflow::writeCustomAttributes(QMap<QString, QString>& attributes)
{
    return saveCustomAttributes(attributes);
}

bool MeasurePrintChartWorkflow::saveCustomAttributes(QMap<QString, QString>& attributes)
{
    // The base class writes first; if it fails, none of the grid's values are added.
    if (!WorkFlow::saveCustomAttributes(attributes)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("saveCustomAttributes() failed."));
        return false;
    }
    attributes.insert(kRows, QString::number(numberOfRows()));
    attributes.insert(kColumns, QString::number(numberOfColumns()));
    attributes.insert(kPages, QString::number(numberOfPages()));
    attributes.insert(kColorSpace, colorSpaceText(m_chart.colorSpace()));
    attributes.insert(kDevice, m_chart.measurementDeviceName());
    // The serial number of the instrument that measured the chart, so a reloaded file still names it.
    attributes.insert(kSerialNumber, QString::number(m_chart.measurementDeviceSerialNumber()));
    attributes.insert(kMode, modeText(m_chart.scanningMode()));
    return true;
}

bool MeasurePrintChartWorkflow::loadCustomAttributes(QMap<QString, QString>& attributes)
{
    if (!WorkFlow::loadCustomAttributes(attributes)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("loadCustomAttributes() failed."));
        return false;
    }
    // Names still to be found; those read below are struck off. ColorSpace is written by
    // saveCustomAttributes() but not expected here, since loading keeps the workflow's colour
    // space.
    QStringList missing = {kRows, kColumns, kPages, kDevice, kSerialNumber, kMode};
    // QMap iterates in key order, so the device is set first, then its serial number, the mode,
    // the columns, the pages and the rows, however they were inserted.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        const QString& name = it.key();
        const QString& value = it.value();
        if (name == kRows) {
            setNumberOfRows(value.toInt());
        } else if (name == kColumns) {
            setNumberOfColumns(value.toInt());
        } else if (name == kPages) {
            setNumberOfPages(value.toInt());
        } else if (name == kDevice) {
            m_chart.setMeasurementDevice(deviceByName(value));
        } else if (name == kSerialNumber) {
            // toInt() gives 0 for text that is no number; the flag stops that 0 from replacing the
            // serial number. The name still counts as found.
            bool isNumber = false;
            const int serial = value.toInt(&isNumber);
            if (isNumber)
                m_chart.setMeasurementDeviceSerialNumber(serial);
        } else if (name == kMode) {
            m_chart.setScanningMode(
                ChartNameTables::lookUp(ChartNameTables::measurementModeNames(), value, 1));
        } else {
            continue;
        }
        missing.removeAll(name);
    }
    if (missing.isEmpty())
        return true;
    QString names;
    for (const QString& name : missing)
        names += name + QLatin1Char(' ');
    logError(TINTORRA_LOG_LOCATION,
             QStringLiteral("MeasurePrintChartWorkflow: missing attributes { %1 }. Some state will not be "
                            "restored.")
                 .arg(names));
    // False means incomplete, not untouched: the attributes that were found have already been
    // applied. loadWorkflow() and loadChartFromMeasurementFile() ignore the result and go on with
    // what they got.
    return false;
}

bool MeasurePrintChartWorkflow::saveWorkflow(const QString& filePath, QMap<QString, QString>& attributes)
{
    // The extra attributes go into a copy, so the caller's map stays as it was.
    QMap<QString, QString> copy = attributes;
    if (!saveCustomAttributes(copy))
        return false;
    std::unique_ptr<Cxf3MeasurementFile> file(createMeasurementFile(filePath, false, 3));
    // The cast also gives null when no file was created, so the test at the end covers both a
    // failed creation and a file of another class.
    auto* writer = dynamic_cast<Cxf3MeasurementFile1_1*>(file.get());
    // The grid's patches hold the placeholder grey in RGB whatever the workflow's colour space, and a
    // file keeps targets only in its chart's colour space; a grid has no colour of its own, so loading
    // keeps the workflow's colour space.
    TestChartInfo grid(m_chart);
    grid.setColorSpace(ColorSpaceRGB);
    return writer && writer->saveWorkflow(grid, copy);
}

bool MeasurePrintChartWorkflow::loadWorkflow(const QString& filePath, QMap<QString, QString>& attributes)
{
    std::unique_ptr<Cxf3MeasurementOnlyFile1_1> file;
    int version = 0;
    try {
        file.reset(openMeasurementOnlyFile(filePath, version));
    } catch (const Exception&) {
        return false;
    }
    const TestChartColorSpace own = WorkflowModel::colorSpace();
    if (!file || !file->loadWorkflow(*this, attributes)) {
        WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), own);
        return false;
    }
    keepColorSpace(own);
    // Runs after the read has filled the chart, so the named values are applied on top of it.
    loadCustomAttributes(attributes);
    if (m_chart.hasMeasurements())
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    emitDeviceChoices();
    return true;
}

bool MeasurePrintChartWorkflow::loadChartFromMeasurementFile(const QString& filePath)
{
    std::unique_ptr<Cxf3MeasurementFile> opened = openCxf(filePath);
    auto* file = dynamic_cast<Cxf3MeasurementFile1_1*>(opened.get());
    TestChartInfo loaded;
    QMap<QString, QString> attributes;
    const TestChartColorSpace own = WorkflowModel::colorSpace();
    if (file) {
        // Has to be set before loading; the file then delivers the layout without its readings.
        file->setLoadsMeasurements(false);
        if (file->loadWorkflow(loaded, int(currentType()), attributes)) {
            // The whole chart is replaced first and the attributes are applied second; the other
            // way round, their rows, columns and device would be overwritten.
            adoptGrid(loaded, own);
            loadCustomAttributes(attributes);
            if (m_model)
                m_model->updateView(false);
            return true;
        }
    }
    // Reached when the file cannot be opened, is of another class or fails to load. The chart
    // keeps its content in these cases because reading went into a separate object.
    WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), own);
    showCritical(tr("Error loading chart."));
    return false;
}

QObject* MeasurePrintChartWorkflow::measurementModel() const
{
    return m_model.get();
}

void MeasurePrintChartWorkflow::setUseLegacyTestChart(bool legacy)
{
    // Before enter() there is no model, and the choice is then dropped.
    if (m_model && m_model->chart())
        m_model->chart()->setUseLegacyTestChart(legacy);
}

QString MeasurePrintChartWorkflow::defineChartPageName() const
{
    return QStringLiteral("DefineChart");
}

void MeasurePrintChartWorkflow::enter()
{
    makeModel(false);
    m_chart.setColorSpace(WorkflowModel::colorSpace());
    // One grey serves as the target of the whole grid: rebuildPatches() and drawChartLayout() use
    // this template for each place. A failure is logged and entering goes on.
    if (!m_template.addTargetColor(KcCT::RgbColorValue(150, 150, 150)))
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("addTargetColor() failed."));
    // Sets the counts alone, 18 x 28 = 504 places; the patches themselves are made by
    // rebuildPatches().
    setNumberOfRows(18);
    setNumberOfColumns(28);
    if (QObject* page = defineChartPage()) {
        // The reference workflow makes the same page read-only, so the sliders must be switched
        // back on here. The method is looked up by name at run time: renaming it on the page still
        // compiles, but the call then fails.
        QMetaObject::invokeMethod(page, "setLayoutReadOnly", Q_ARG(bool, false));
        QMetaObject::invokeMethod(
            page, "onSetDeviceChoices",
            Q_ARG(MeasurementDeviceMap_t, measurementDeviceChoices(eWorkflowType::MeasureChart)));
    }
}

// The workflow's step marks reach the step bar through the page's own signal, which the main window
// wires once.
void MeasurePrintChartWorkflow::connectPages()
{
    QObject* page = defineChartPage();
    if (!page)
        return;
    // String-based connections are matched at run time, so a signature changed on one side fails
    // without a compile error.
    connect(m_model.get(), SIGNAL(sgTestChartInfoUpdated()), page, SLOT(onTestChartInfoUpdated()));
    connect(this, SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)), page,
            SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)));
    connect(this, SIGNAL(sgSetDeviceChoices(MeasurementDeviceMap_t)), page,
            SLOT(onSetDeviceChoices(MeasurementDeviceMap_t)));
    // Sent after the connections above, or the page would not pass the cleared mark on.
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
    WorkFlow::connectPages();
}

void MeasurePrintChartWorkflow::disconnectPages()
{
    // Undoes connectPages() pair by pair; a connection left behind would make its slot run twice
    // after the next connect.
    QObject* page = defineChartPage();
    if (!page)
        return;
    if (m_model)
        disconnect(m_model.get(), SIGNAL(sgTestChartInfoUpdated()), page, SLOT(onTestChartInfoUpdated()));
    disconnect(this, SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)), page,
               SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)));
    disconnect(this, SIGNAL(sgSetDeviceChoices(MeasurementDeviceMap_t)), page,
               SLOT(onSetDeviceChoices(MeasurementDeviceMap_t)));
    WorkFlow::disconnectPages();
}

void MeasurePrintChartWorkflow::drawChartLayout(QGraphicsScene& scene, QObject* view, QRectF& rect)
{
    const int rows = numberOfRows();
    const int columns = numberOfColumns();
    scene.clear();
    scene.setSceneRect(0, 0, kCell * columns, kCell * rows);
    // One cell of margin is added to each dimension: 18 rows and 28 columns give a scene of 280 x
    // 180 and a rect of 290 x 190.
    rect.setHeight(kCell * rows + kCell);
    rect.setWidth(kCell * columns + kCell);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            auto* sample = new ColorSample(m_template, kCell, view);
            sample->setFlag(QGraphicsItem::ItemIsSelectable, true);
            sample->setFlag(QGraphicsItem::ItemIsMovable, false);
            sample->setPenWidth(0);
            sample->setPenColor(Qt::black);
            // The column gives x and the row gives y, so row 2, column 3 lies at (30, 20).
            sample->setPos(kCell * j, kCell * i);
            scene.addItem(sample);
        }
    }
}

// The list is the same whatever the chart's device; the reference workflow overrides this to
// choose by device.
void MeasurePrintChartWorkflow::emitDeviceChoices()
{
    emit sgSetDeviceChoices(measurementDeviceChoices(eWorkflowType::MeasureChart));
}

void MeasurePrintChartWorkflow::clearChart()
{
    m_chart.clearPatches();
}

void MeasurePrintChartWorkflow::clearMeasurements()
{
    if (m_model)
        KcCT::PatchVec(m_model->patchesInMeasuringOrder()).clearMeasurements();
}

void MeasurePrintChartWorkflow::setNumberOfRows(int rows)
{
    m_chart.setNumberPatchRows(rows);
}

int MeasurePrintChartWorkflow::numberOfRows() const
{
    return m_chart.numberPatchRows();
}

void MeasurePrintChartWorkflow::setNumberOfColumns(int columns)
{
    m_chart.setNumberPatchColumns(columns);
}

int MeasurePrintChartWorkflow::numberOfColumns() const
{
    return m_chart.numberPatchColumns();
}

void MeasurePrintChartWorkflow::setNumberOfPages(int pages)
{
    m_chart.setNumberPatchPages(pages);
}

int MeasurePrintChartWorkflow::numberOfPages()
{
    return m_chart.pageCount();
}

void MeasurePrintChartWorkflow::rebuildPatches()
{
    // The row and column counts are read after this call, so the method relies on clearPatches()
    // leaving them alone.
    m_chart.clearPatches();
    KcCT::PatchList_t patches;
    int index = 0;
    // Rows run fastest, so the index is column x rows + row: with 18 rows, row 3 of column 2 gets
    // 2 x 18 + 3 = 39. A count of zero gives an empty list.
    for (int column = 0; column < numberOfColumns(); ++column) {
        for (int row = 0; row < numberOfRows(); ++row) {
            KcCT::Patch patch(m_template);
            patch.setIndex(index++);
            // Pages count from 1, while rows and columns count from 0.
            patch.location().setPage(1);
            patch.location().setRow(row);
            patch.location().setColumn(column);
            patches.append(patch);
        }
    }
    m_chart.setCorePatches(patches);
}

/*
 * Holds one chart for editing and moves it between files and the editor's flat list. A load picks
 * its reader by suffix and lets it fill a separate chart or list; only on success does that
 * replace the edited data, with the groups folded and the view signalled. The public load and save
 * calls then record the target colours in m_keptState, which hasUnsavedChanges compares with the
 * current list. Edits do not touch that record, so a new way to load or save must renew it too.
 */
#include "printer/patchsets/PatchSetEditorModel.h"

#include "cgats/CGATSVersion.h"
#include "cgats/CGATSWrapper.h"
#include "cgats/TabDelimitedFileDialog.h"
#include "cgats/TabDelimitedInfo.h"
#include "cgats/XMLQuorletFile.h"
#include "colour/PatchVec.h"
#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchSetFiles.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/PlusNColorInfo.h"
#include "services/Utilities.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr eWorkflowStep kEditorStep = eWorkflowStep::PatchSetEditor;
// The suite's own patch-set documents carry every attribute set.
constexpr int kChartAttributeVersion = 6;

} // namespace

PatchSetEditorModel::PatchSetEditorModel(CxfWrapper* cxf, QObject* parent) : QObject(parent), m_cxf(cxf) {}

// The editor shows one list; folding every group into it keeps the other groups' patches from being
// saved a second time beside the edited copy.
void PatchSetEditorModel::flattenGroups()
{
    // The whole list is copied first, because the loop below empties three of the groups it was
    // gathered from.
    const KcCT::PatchList_t all = m_chart.allPatches();
    for (const QString& group : {PatchCollection::Image, PatchCollection::Secondary, PatchCollection::Spot})
        m_chart.setPatches({}, group);
    m_chart.setPatches(all, PatchCollection::Core);
}

void PatchSetEditorModel::setPatches(const KcCT::PatchList_t& patches)
{
    m_chart.setPatches(patches, PatchCollection::Core);
}

void PatchSetEditorModel::takeChart(const TestChartInfo& chart)
{
    // Compared before the assignment, after which the two would always be equal. A directly
    // connected slot therefore still finds the old chart in testChartInfo().
    if (chart.colorSpace() != m_chart.colorSpace())
        emit sgColorSpaceChanged(chart.colorSpace());
    m_chart = chart;
    flattenGroups();
}

bool PatchSetEditorModel::loadPatchSetFile(const QString& path, const QString& selectedFilter)
{
    const bool loaded = readPatchSetFile(path, selectedFilter);
    if (loaded)
        m_keptState = editedState();
    return loaded;
}

QVector<QVector<double>> PatchSetEditorModel::editedState()
{
    // Target colours alone are compared, so a new title or extra ink does not count as an unsaved
    // change.
    return patchTargets(m_chart.currentPatches());
}

bool PatchSetEditorModel::hasUnsavedChanges()
{
    return editedState() != m_keptState;
}

bool PatchSetEditorModel::readPatchSetFile(const QString& path, const QString& selectedFilter)
{
    {
        // Opened just to learn whether the file can be read, so that all formats log this failure
        // alike. The probe closes at the end of the block, before a reader opens the file.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
            patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
            return false;
        }
    }
    emit sgAnimateUpdate(kEditorStep);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return selectedFilter.contains(QLatin1String("(TDT)")) ? loadTabDelimited(path)
                                                               : loadCgats(path, selectedFilter);
    if (suffix == QLatin1String("cxf"))
        return importCxf3Patches(path);
    if (suffix == QLatin1String("xml")) {
        if (!loadQuorletXml(path))
            return false;
        // Runs after the chart is taken, since it reads the colour space and extra inks from
        // m_chart.
        refreshExtraInkPreview();
        emit sgUpdateView();
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    // Without this the stream would decode the text with the system's locale codec.
    stream.setCodec("UTF-8");
    return loadFromCxfText(stream.readAll(), QFileInfo(path).completeBaseName());
}

bool PatchSetEditorModel::loadCgats(const QString& path, const QString& selectedFilter)
{
    // A failed read must leave the edited set as it was, so the reader fills a copy.
    TestChartInfo chart = m_chart;
    const int status = PatchSetFiles::readCgats(path, chart);
    if (status == PatchSetFiles::kCgatsCarriageReturns) {
        // Line endings the reader cannot take are rewritten into a temporary copy, which is loaded
        // by a nested call. The folder is deleted when this block ends, by which time the nested
        // load has returned. Suffix and title are taken from the copy's name.
        QTemporaryDir folder;
        const QString copy = folder.isValid() ? upgradeCgatsLineEndings(path, folder.path()) : QString();
        return !copy.isEmpty() && QFileInfo::exists(copy) && loadPatchSetFile(copy, selectedFilter);
    }
    if (status != PatchSetFiles::kCgatsLoaded)
        return false;
    chart.setTitle(QFileInfo(path).completeBaseName());
    m_chart = chart;
    flattenGroups();
    // Comes after the fold, so that it works on the single list the editor shows.
    KcCT::PatchVec(m_chart.currentPatches()).clearMeasurements();
    emit sgUpdateView();
    return true;
}

bool PatchSetEditorModel::loadTabDelimited(const QString& path)
{
    TestChartInfo chart = m_chart;
    TabDelimitedFileDialog dialog(chart, TabDelimitedInfo(), Utilities::boxParent());
    // This reader answers 0 for success, unlike the bool loaders around it.
    if (dialog.loadFile(path, chart, false) != 0)
        return false;
    // The reader leaves its patches in the chart's flat list only; they are stored as the one group.
    const KcCT::PatchList_t loaded = chart.currentPatches();
    chart.setPatches(loaded, PatchCollection::Core);
    takeChart(chart);
    emit sgUpdateView();
    return true;
}

// A raw CxF3 file brings colours, not a chart: they become the edited patches.
bool PatchSetEditorModel::importCxf3Patches(const QString& path)
{
    KcCT::PatchList_t patches;
    // The editor takes the colours of the set's own colour space, whatever else the file measured.
    if (!m_cxf ||
        !PatchSetFiles::importCxf(
            path, *m_cxf, WorkflowModel::colorSpace(), patches, [this] { emit sgAnimateUpdate(kEditorStep); },
            PatchSetFiles::CxfTypes::ChartColorSpace))
        return false;
    // Empties the image, secondary and spot groups; the next call replaces the core group, so the
    // imported colours are all that remains. The chart object itself is kept, not exchanged for a
    // new one.
    flattenGroups();
    setPatches(patches);
    emit sgUpdateView();
    return true;
}

bool PatchSetEditorModel::loadQuorletXml(const QString& path)
{
    // Starts from an empty chart, so nothing of the edited set is mixed into the file's data.
    XMLQuorletFile reader(TestChartInfo(), patchSetLog());
    if (!reader.load(path)) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading Quorlet XML file"));
        return false;
    }
    takeChart(reader.testChartInfo());
    return true;
}

bool PatchSetEditorModel::loadFromCxfText(const QString& text, const QString& title)
{
    TestChartInfo chart;
    if (!m_cxf || !m_cxf->deSerializeTestChartInfoFromCxf(text, chart, toInt(WorkflowModel::workflowType()),
                                                          kChartAttributeVersion))
        return false;
    takeChart(chart);
    refreshExtraInkPreview();
    // Set after takeChart, which replaces the whole chart and its title with it.
    m_chart.setTitle(title);
    emit sgUpdateView();
    return true;
}

bool PatchSetEditorModel::loadPatchSetFromProfile(const QString& path)
{
    emit sgAnimateUpdate(kEditorStep);
    const QString text = m_cxf ? m_cxf->getCxfDataFromProfile(path) : QString();
    // A profile that yields no chart text counts as a failed load. The title keeps the suffix
    // here, as in "printer.icc", while a patch-set file's title drops it.
    const bool loaded = !text.isEmpty() && loadFromCxfText(text, QFileInfo(path).fileName());
    if (loaded)
        m_keptState = editedState();
    return loaded;
}

bool PatchSetEditorModel::savePatchSetFile(const QString& path, const QString& selectedFilter)
{
    if (path.isEmpty()) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Empty patch set path"));
        return false;
    }
    // Set before writing, so that the writers are handed the chart with its new title.
    m_chart.setTitle(QFileInfo(path).completeBaseName());
    bool saved = false;
    const auto names = [&selectedFilter](const char* text) {
        return selectedFilter.contains(QLatin1String(text), Qt::CaseInsensitive);
    };
    // The filter decides the format, not the path's suffix, and the first match wins: a filter
    // naming both "*.cxf" and CGATS writes CxF. One that matches no branch leaves saved false and
    // ends in the error below.
    if (names("*.pxf") || names("*.cxf")) {
        saved = m_cxf && PatchSetFiles::writeCxf(m_chart, *m_cxf, path);
    } else if (names("CGATS") && names("*.txt")) {
        saved = CGATSWrapper().saveWithFilter(path, m_chart, selectedFilter);
    } else if (names("(TDT)") && names("*.txt")) {
        TabDelimitedInfo options;
        options.inkColorSpace = m_chart.colorSpace();
        saved = TabDelimitedFileDialog(m_chart, options, Utilities::boxParent()).saveFile(path);
    }
    if (!saved) {
        patchSetLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Could not save Patch Set: %1").arg(path));
        return false;
    }
    patchSetLog()->info(QStringLiteral("Saved Patch Set: ") + path);
    // Renewed only after a successful write, so a failed save leaves the edits counted as unsaved.
    m_keptState = editedState();
    return true;
}

PlusNColor PatchSetEditorModel::extraInkColor(int channel) const
{
    return m_chart.extraInkColor(channel);
}

void PatchSetEditorModel::setExtraInkColor(int channel, const PlusNColor& colour)
{
    m_chart.setExtraInkColor(channel, colour);
}

bool PatchSetEditorModel::isStoredExtraInk(int channel) const
{
    PlusNColorInfo* inks = m_chart.extraInkColorInfo();
    // The range and the pointer are tested before the colour is looked up, so channel 0 or 5 gives
    // false.
    return channel >= 1 && channel <= 4 && inks && inks->isStoredColor(channel, inks->color(channel));
}

void PatchSetEditorModel::refreshExtraInkPreview()
{
    QString message;
    // A failure is shown to the user if it has a message and is otherwise passed over. It is not
    // returned, so a load that calls this still succeeds.
    if (!PatchSetFiles::refreshExtraInkDisplay(m_chart, &message) && !message.isEmpty())
        showPatchSetCritical(message);
}

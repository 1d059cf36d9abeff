/*
 * Caches the trend of one chosen display and refreshes it from that display's file through
 * DisplayQATrendingFile. A change of display or a successful removal rereads the file and then
 * emits sgUpdateView; a confirmed reset removes the file and empties the cache. Listeners fetch
 * the data after the signal, so the cache must be updated before it goes out. The display list is
 * fixed at construction, and the slots stop early while m_current lies outside it.
 */
#include "display/qa/trends/DisplayQATrendsModel.h"

#include "display/qa/trends/DisplayQATrendingFile.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

DisplayQATrendsModel::DisplayQATrendsModel(DisplayQAReferenceInfo* record)
    : DisplayQATrendsModel(record, QuarzelSDKWrapper::instance()->getDisplayList())
{
}

DisplayQATrendsModel::DisplayQATrendsModel(DisplayQAReferenceInfo* record, const QList<DisplayInfo>& displays)
    : m_record(record), m_displays(listedByIndex(displays))
{
}

QList<DisplayInfo> DisplayQATrendsModel::listedByIndex(const QList<DisplayInfo>& displays)
{
    QMap<int, DisplayInfo> byIndex;
    for (const DisplayInfo& display : displays) {
        // A negative id has no position in the list, so it is skipped; of two displays with the
        // same id the later one wins.
        if (display.displayId >= 0)
            byIndex.insert(display.displayId, display);
    }
    QList<DisplayInfo> listed;
    const int count = byIndex.isEmpty() ? 0 : byIndex.lastKey() + 1;
    // Ids 0 and 2 give a count of 3, with a default DisplayInfo at position 1, so a list position
    // can serve as the display index.
    for (int i = 0; i < count; ++i)
        listed.append(byIndex.value(i));
    return listed;
}

QStringList DisplayQATrendsModel::displayNames() const
{
    QStringList names;
    for (const DisplayInfo& display : m_displays)
        names.append(display.displayName);
    return names;
}

bool DisplayQATrendsModel::hasCurrentDisplay() const
{
    return m_current >= 0 && m_current < m_displays.size();
}

QString DisplayQATrendsModel::currentKey() const
{
    // Call this only after hasCurrentDisplay() has returned true, since at() requires an index
    // within the list.
    const DisplayInfo& display = m_displays.at(m_current);
    return DisplayQATrendingFile::displayKey(display.hardwareId, display.displayName);
}

// Entries that cannot be plotted are left out and named in the display log.
void DisplayQATrendsModel::readTrend()
{
    m_refused.clear();
    m_trend = DisplayQATrendingFile::readMeasurements(currentKey(), &m_refused);
    for (const QString& entry : m_refused) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("QA trend file %1: %2 - entry left out")
                                               .arg(DisplayQATrendingFile::filePath(currentKey()), entry));
    }
}

void DisplayQATrendsModel::onDisplayIndexChanged(int index)
{
    m_current = index;
    // The index is stored even when it is out of range, such as the -1 of an empty combo box. The
    // cached trend then stays as it was and no signal goes out.
    if (!hasCurrentDisplay())
        return;
    readTrend();
    emit enableResetButton(!m_trend.isEmpty());
    emit sgUpdateView();
}

void DisplayQATrendsModel::onViewShown()
{
    onDisplayIndexChanged(m_record ? m_record->displayIndex : -1);
}

void DisplayQATrendsModel::onRemoveDate(const QString& datePrefix)
{
    if (!hasCurrentDisplay() || !DisplayQATrendingFile::removeDate(currentKey(), datePrefix))
        return;
    readTrend();
    emit sgUpdateView();
}

void DisplayQATrendsModel::resetTrendData(QWidget* parent)
{
    if (!hasCurrentDisplay())
        return;
    // No is the default button, and any answer but Yes leaves file and cache untouched.
    const int answer = NativeMessageBox::showNativeQuestion(
        parent, tr("Delete Trend Data"),
        tr("Do you really want to reset all trend data for display %1?\n\nAll trend points will be deleted. "
           "This operation is not reversible.")
            .arg(m_displays.at(m_current).displayName),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    DisplayQATrendingFile::removeFile(currentKey());
    m_trend.clear();
    m_refused.clear();
    emit sgUpdateView();
}

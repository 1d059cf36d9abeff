/*
 * Reads, writes and imports patch sets for its callers, and renews the screen colours of extra-ink
 * charts; it keeps no chart of its own between calls. Results come back as a bool or a reader
 * status, and the caller decides what the user is told. An import opens the file, reads it, lists
 * its object types, settles on one and then takes the colours, stopping at the first step that
 * fails.
 */
#include "printer/patchsets/PatchSetFiles.h"

#include "cgats/CGATSFile.h"
#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "profiling/creation/CmykPlusNProfile.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

bool writeUtf8(const QString& path, const QString& text)
{
    return os::CheckedFileWriter::writeFile(path, text.toUtf8());
}

// A measured group's targets sit in the device group it belongs to: "<group>" or "<group>_spec" and
// "<group>_Lab"; any other measured group holds its own targets.
QString targetGroupOf(CxfFile& file, const QString& measured)
{
    QStringList devices;
    if (!file.findLabOrSpectralObjectTypes({5, 9, 13, 14, 15, 16}, devices))
        return measured;
    for (const QString& group : devices) {
        // The underscore must follow the whole group name: "Target" claims "Target_Lab" but not
        // "Target2_Lab". The first group that fits wins.
        if (group == measured || measured.startsWith(group + QLatin1Char('_')))
            return group;
    }
    return measured;
}

} // namespace

QString PatchSetFiles::loadFailureReason(const QString& path, const QStringList& suffixes)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // Both texts go into one arg call, so a percent sign and digit in the file name is not taken
    // for a place marker.
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("PatchSetFiles", "%1 cannot be read: %2.")
            .arg(name, file.errorString());
    // The file's suffix is lower-cased, so the list must be in lower case. For pxf and txt the
    // message names "*.pxf, *.txt".
    if (!suffixes.contains(QFileInfo(path).suffix().toLower()))
        return QCoreApplication::translate("PatchSetFiles",
                                           "%1 is not a patch set: a patch set is a file of the kinds %2.")
            .arg(name, QStringLiteral("*.") + suffixes.join(QStringLiteral(", *.")));
    return QCoreApplication::translate("PatchSetFiles", "%1 holds no patches this page can take.").arg(name);
}

bool PatchSetFiles::writeCxf(TestChartInfo& chart, CxfWrapper& cxf, const QString& path)
{
    // These zeros go into the caller's own chart and are not put back afterwards.
    chart.setNumberPatchRows(0);
    chart.setNumberPatchColumns(0);
    const QString text = cxf.serializeTestChartInfoToCxf(chart, 1);
    // Tested before any writing, so a failed serialization does not touch a file already at that
    // path.
    if (text.isEmpty()) {
        patchSetLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not save file, error serializing to cxf. filename: %1").arg(path));
        return false;
    }
    if (!writeUtf8(path, text)) {
        patchSetLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not save file, error opening file. filename: %1").arg(path));
        return false;
    }
    return true;
}

int PatchSetFiles::readCgats(const QString& path, TestChartInfo& chart)
{
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
    if (!reader)
        return kCgatsNoReader;
    CGATSHeaderInfo header;
    WaitCursor wait;
    // The reader fills the caller's chart directly. A caller that must keep its old patches when
    // the read fails passes a copy, as the editor's loadCgats does.
    return reader->load(path, chart, &header);
}

bool PatchSetFiles::importCxf(const QString& path, CxfWrapper& cxf, int chartColorSpace,
                              KcCT::PatchList_t& patches, const std::function<void()>& opened,
                              CxfTypes offered)
{
    patchSetLog()->info(QStringLiteral("CxF3: import patches from file '%1'").arg(path));
    WaitCursor wait;
    CxfFile file;
    if (!file.open(path))
        return false;
    // Runs between opening and reading, so a caller can show activity just for a file that opened.
    // An empty function is skipped.
    if (opened)
        opened();
    if (!file.read())
        return false;
    const int engineSpace = TestChartEnums::toEngineColorSpace(chartColorSpace);
    const bool measured = offered == CxfTypes::Measured;
    QStringList types;
    if (!file.findLabOrSpectralObjectTypes(measured ? QList<int>{1, 12} : QList<int>{engineSpace}, types) ||
        types.isEmpty())
        return false;
    // A file holding several kinds of data imports the one the user picks.
    QString chosen = types.first();
    // A single type is taken without asking. With several, a false answer ends the import.
    if (types.size() > 1 && !cxf.selectMeasurementDataType(types, chosen))
        return false;
    // The list is handed over only here, so the earlier returns leave it as the caller gave it.
    return file.getTargetColors(measured ? targetGroupOf(file, chosen) : chosen, engineSpace, patches);
}

bool PatchSetFiles::refreshExtraInkDisplay(TestChartInfo& chart, QString* message)
{
    const int colorSpace = chart.colorSpace();
    // Colour spaces 2 to 5 have one to four extra inks; the others need no such profile, which
    // counts as success.
    if (colorSpace < 2 || colorSpace > 5)
        return true;
    // Paper white, C, M, Y and K of the standard printer the screen colours of the extra-ink charts are
    // shown through, then the user's inks.
    static const double kPrimaries[][3] = {{95, 0, 0}, {60, -57, -36}, {53, 72, -52}, {94, 4, 79}, {5, 0, 1}};
    KcCT::PatchList_t solids;
    for (const auto& lab : kPrimaries) {
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::LabColorValue(lab[0], lab[1], lab[2], 1, 0));
        solids.append(patch);
    }
    // Colour space 3 gives a list of seven: the five fixed colours, then inks 1 and 2.
    for (int ink = 1; ink <= colorSpace - 1; ++ink) {
        KcCT::Patch patch;
        patch.setTargetColor(chart.extraInkColor(ink).lab());
        solids.append(patch);
    }
    // Returning here leaves the patches' present screen colours untouched.
    if (!CmykPlusNProfile::create(solids, message))
        return false;
    // Cleared before the updates, so that they do not reuse a transform made for the earlier inks.
    // The chart and the engine number colour spaces differently, hence the conversion.
    KcCT::ColorValue::clearDisplayTransforms({TestChartEnums::toEngineColorSpace(colorSpace)});
    // Both lists are renewed, since the editor shows the current one and the printer model hands
    // out the full one.
    KcCT::PatchVec(chart.currentPatches()).updateDisplayRGB();
    KcCT::PatchVec(chart.allPatches()).updateDisplayRGB();
    return true;
}

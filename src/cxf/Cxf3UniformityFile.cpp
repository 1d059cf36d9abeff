/*
 * Saves and loads display uniformity measurements as CxF assets, with one patch per grid cell at
 * each grey level. Saving turns the record's cells into one patch list per level, adds each list
 * to the document under an object type of its own, and then writes the file. Loading reads the
 * lists back, checks their size against the record, works out colour temperatures and fills the
 * cells last. A colour is tied to its cell by position alone, so the order of the cells must be
 * the same on both ways. The base class supplies the steps for a single object type, and the 1.1
 * class repeats them per level.
 */
#include "cxf/Cxf3UniformityFile.h"

#include "cxf/CxfFactory.h"
#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"

#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kEmissive = 5;
constexpr int kXYZ = 0;
// Each number is used both in the object type's name and as the key of a cell's patch. Changing
// one would make loading look for names that existing files do not have.
const int kGreyLevels[] = {0, 1, 2};

// Level 1 gives "UniformityMeasurement_Gray1". Saving and loading both take the name from here, so
// they cannot drift apart.
QString levelObjectType(int level)
{
    return CxfNames::kUniformityGrayPattern.arg(CxfNames::kUniformityMeasurement).arg(level);
}

} // namespace

// Pairs of dots go first, then separators, reserved and control characters, one underscore for
// each: "a/../b" becomes "a___b". Trimming comes last, so a leading space vanishes while a leading
// tab has already become an underscore. An empty tag stays empty.
QString cleanAssetTag(const QString& tag)
{
    QString clean = tag;
    clean.replace(QStringLiteral(".."), QStringLiteral("_"));
    clean.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    return clean.trimmed();
}

Cxf3UniformityFile::Cxf3UniformityFile(LogStream* log) : Cxf3MeasurementFile(log) {}

// Shared by both versions, which differ in the object type they pass. An empty list is refused
// without a log line. The parameters still belong to the caller afterwards, so one set can serve
// several calls.
bool Cxf3UniformityFile::addMeasurementColors(const QString& objectType, KcCT::PatchList_t& patches,
                                              KcProfileParamsRef params)
{
    if (patches.isEmpty()) {
        return false;
    }
    KcUniStringRef message = nullptr;
    try {
        QVector<KcColorRef> handles;
        // The engine call below is given patches.size() as its count, so there must be one handle
        // per patch.
        if (!KcCT::PatchVec(patches).kcMeasurements(kEmissive, kXYZ, handles)) {
            throw Exception(
                QStringLiteral("Cxf3UniformityFile::addMeasuredColors(): kcMeasurements() failed."));
        }
        KcUniStringRef name = CxfText::toEngine(objectType);
        int status = 0;
        // The returned message is declared outside the try block because the error text is built
        // from it first; it is then released after the catch blocks. The success path releases it
        // before returning.
        message = KcCxf3AddColors(document(), name, handles.data(), patches.size(), params, &status);
        KcUniStringRelease(name);
        if (status != 0) {
            throw Exception(QStringLiteral("KcCxf3AddColors() failed: Error %1 = %2")
                                .arg(status)
                                .arg(CxfText::fromEngine(message)));
        }
        KcUniStringRelease(message);
        return true;
    } catch (const Exception& e) {
        logError(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
    } catch (...) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unexpected exception."));
    }
    KcUniStringRelease(message);
    return false;
}

bool Cxf3UniformityFile::addMeasuredColors(KcCT::PatchList_t& patches)
{
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3UniformityFile::addMeasuredColors(): "
                                "KcProfileDisplayParamsCreate() failed. Error code = %1.")
                     .arg(status));
        return false;
    }
    const bool added = addMeasurementColors(CxfNames::kUniformityMeasurement, patches, params);
    KcProfileDisplayParamsRelease(params);
    return added;
}

// The list is cleared only after the colours were fetched, so a failed fetch leaves the caller's
// patches as they were. If adding them fails, the old patches are gone.
bool Cxf3UniformityFile::readEmissive(const QString& objectType, KcCT::PatchList_t& patches)
{
    KcColorRef* colors = nullptr;
    int count = 0;
    if (!getColorObjects(objectType, kXYZ, colors, count)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("getMeasuredColors(): getColorObjects() failed."));
        return false;
    }
    patches.clear();
    const bool added = KcCT::PatchVec(patches).kcAddMeasurements(kEmissive, colors, count);
    // The colour array is released whether or not the patches could be added.
    KcReleaseChart(colors, count);
    return added;
}

bool Cxf3UniformityFile::getMeasuredColors(KcCT::PatchList_t& patches)
{
    return readEmissive(CxfNames::kUniformityMeasurement, patches);
}

bool Cxf3UniformityFile::saveAssetFile(const DisplayUniformityInfo&, const QString&)
{
    return false;
}

// Accepts the file if it holds exactly 9 patches: 8 or 10 give false. The patches are then dropped
// and the record is not touched.
bool Cxf3UniformityFile::loadAssetFile(const QString& path, DisplayUniformityInfo&)
{
    KcCT::PatchList_t patches;
    if (!readFile(path) || !getMeasuredColors(patches)) {
        return false;
    }
    return patches.size() == 9;
}

bool Cxf3UniformityFile::makeAssetFileName(const DisplayUniformityInfo& record, const QString& folder)
{
    // The clock is read once, so date and time belong together even when the save falls on
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    // All parts are filled in by one call, so a "%1" typed in an asset tag stays plain text and is
    // not taken for a place to fill.
    const QString stem = CxfNames::kUniformityFilePattern.arg(
        folder, cleanAssetTag(record.assetTag()), now.toString(QStringLiteral("yyyyMMdd")),
        now.toString(QStringLiteral("hhmmss")), QString());
    // Two saves within a second would otherwise share one name.
    QString name = stem + QStringLiteral(".duxf");
    // The first name has no number; if it exists, "_2" is tried, then "_3", until a name is free.
    // The file is not created here, so the name is free only as of this check.
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = stem + QStringLiteral("_%1.duxf").arg(n);
    }
    assetFileName_ = name;
    return true;
}

Cxf3UniformityFile1_1::Cxf3UniformityFile1_1(LogStream* log) : Cxf3UniformityFile(log) {}

bool Cxf3UniformityFile1_1::addMeasuredColors(int level, KcCT::PatchList_t& patches,
                                              KcProfileParamsRef params)
{
    return addMeasurementColors(levelObjectType(level), patches, params);
}

// Adds its own log line to the one readEmissive() may have written, and loadAssetFile() adds
// another, so the log shows the innermost cause first.
bool Cxf3UniformityFile1_1::getMeasuredColors(int level, KcCT::PatchList_t& patches)
{
    if (!readEmissive(levelObjectType(level), patches)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3UniformityFile1_1::getMeasuredColors(): adding measurements"));
        return false;
    }
    return true;
}

bool Cxf3UniformityFile1_1::saveAssetFile(const DisplayUniformityInfo& record, const QString& folder)
{
    // Must come before write() below, which takes the path from assetFileName().
    makeAssetFileName(record, folder);
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3UniformityFile1_1::saveAssetFile(): "
                                "KcProfileDisplayParamsCreate() failed. Error code = %1.")
                     .arg(status));
        return false;
    }
    bool saved = true;
    // One pass per level, with the patches in cell order, since loading finds a cell by its index.
    // A record without cells fails on the first pass, because an empty list is refused. The loop
    // is left by break so that the parameters are released in one place.
    for (int level : kGreyLevels) {
        KcCT::PatchList_t patches;
        for (const DisplayUniformityInfo::Cell& cell : record.cells()) {
            patches.append(cell.value(level));
        }
        if (!addMeasuredColors(level, patches, params)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Cxf3UniformityFile1_1::saveAssetFile(): addMeasuredColors()"));
            saved = false;
            break;
        }
    }
    KcProfileDisplayParamsRelease(params);
    if (!saved) {
        return false;
    }
    addCurrentVersionInfo();
    // Reached only when all levels were added, so a failed level leaves no file behind.
    if (!write(assetFileName())) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Cxf3UniformityFile1_1::saveAssetFile(): write()"));
        return false;
    }
    return true;
}

bool Cxf3UniformityFile1_1::loadAssetFile(const QString& path, DisplayUniformityInfo& record)
{
    if (!readFile(path)) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Cxf3UniformityFile1_1::loadAssetFile(): readFile(). FilePath: %1").arg(path));
        return false;
    }
    // Collects all levels first; the record is written to only in the last loop.
    QMap<int, KcCT::PatchList_t> levels;
    for (int level : kGreyLevels) {
        KcCT::PatchList_t& patches = levels[level];
        if (!getMeasuredColors(level, patches)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Cxf3UniformityFile1_1::loadAssetFile(): getMeasuredColors()"));
            return false;
        }
        // The record must already have its cells when it comes in, as their number is the measure.
        // With 25 cells, each level needs 25 patches, and 24 on one level refuse the whole file.
        if (patches.size() != record.cells().size()) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Cxf3UniformityFile1_1::loadAssetFile(): Number of patches "
                                    "expected: %1 but read from file: %2")
                         .arg(record.cells().size())
                         .arg(patches.size()));
            return false;
        }
        for (KcCT::Patch& patch : patches) {
            KcCT::MeasuredColorValue* measured = nullptr;
            KcCT::ColorValue* value = nullptr;
            KcCT::XYZColorValue* xyz = nullptr;
            double kelvin = 0.0;
            // Each call fills the pointer that the next one uses, so the order is fixed and the
            // first failure ends the chain. One patch without a colour temperature refuses the
            // file.
            if (!patch.measuredColor(kEmissive, measured) || !measured->getColorValue(kXYZ, value) ||
                !value->asXYZ(xyz) || !xyz->colorTemperature(kelvin)) {
                logError(TINTORRA_LOG_LOCATION,
                         QStringLiteral(
                             "Cxf3UniformityFile1_1::loadAssetFile(): converting patch to colorTemperature"));
                return false;
            }
            measured->setColorTemperature(kelvin);
        }
    }
    QList<DisplayUniformityInfo::Cell>& cells = record.cells();
    // The sizes were checked above, so index i is valid in each list. The map key is the grey
    // level, the same key that saveAssetFile() reads a cell with.
    for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
        for (int i = 0; i < cells.size(); ++i) {
            cells[i][it.key()] = it.value().at(i);
        }
    }
    return true;
}

// The caller owns the object, which has neither a name nor a path yet.
Cxf3UniformityFile* createUniformityFile(int version)
{
    return version == 3 ? new Cxf3UniformityFile1_1(CxfFactory::colorLog()) : nullptr;
}

// Looks at the version only; the measurements are read when the caller runs loadAssetFile(). The
// version is set even when null is returned, so a caller can tell why. The caller owns the object.
Cxf3UniformityFile* openUniformityFile(const QString& path, int& version)
{
    version = CxfVersions::getCxfFileVersion(path);
    if (version != 3) {
        return nullptr;
    }
    auto* file = new Cxf3UniformityFile1_1(CxfFactory::colorLog());
    file->setName(QFileInfo(path).completeBaseName());
    file->setFilePath(path);
    return file;
}

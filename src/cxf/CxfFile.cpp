/*
 * Imports colours from a CxF document held by the engine and turns them into patch lists. Text
 * reaches the engine through open() followed by read(), or through openText() alone, and both ways
 * end in takeDocument(), which parses it and gathers the notes on skipped objects. The lookups
 * then work on the shared handle document_, going from object type to colours, measurement ID,
 * illumination or calibration standard. Engine strings and colour arrays are released in the
 * method that fetched them, except that readColors() hands its array to its caller. The free
 * functions deal with calibration standards and with names for log lines.
 */
#include "cxf/CxfFile.h"

#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfIO.h"
#include "cxf/CxfText.h"
#include "cxf/CxfWrapper.h"

#include "KcColor.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "colour/PatchVec.h"
#include "devices/CalibrationStandardNames.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

// The logger is looked up by file name on each call, so no pointer to it is kept here.
Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

void logError(const QString& location, const QString& text)
{
    mainLog()->error(location, text);
}

// Accepts the codes that colorSpaceLabel() names RGB (5), CMYK (9) and 5 to 8 Color (13 to 16).
// Lab (1) and Spectral (12) are refused, which keeps measurements from being read as device
// targets.
bool isDeviceSpace(int space)
{
    return space == 5 || space == 9 || (space >= 13 && space <= 16);
}

// Engine illumination code to measurement condition: M0, M1, M2.
int conditionOfIllumination(int code)
{
    // Codes 0 to 2 stand for themselves; a code such as 3 gives -1, which conditionOf() later
    // turns into 2.
    return code >= 0 && code <= 2 ? code : -1;
}

} // namespace

CxfFile::~CxfFile()
{
    // During destruction a virtual call reaches this class's own close(), whatever a derived class
    // overrides, so cleanup that belongs to a derived class has to sit in its own destructor.
    close();
}

bool CxfFile::openDocument()
{
    int status = 0;
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CxF3 stream open failed.\nfile: %1\nerror:%2").arg(path_).arg(status));
        return false;
    }
    // The member is set only once the engine has reported status 0, so a failed open leaves
    // document_ as it was.
    document_ = document;
    return true;
}

// Prepares the file and an engine stream but parses nothing; the content is taken in by read().
// The path is stored first because the error lines here and in later calls name it.
bool CxfFile::open(const QString& path)
{
    path_ = path;
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CxF3 file open failed.\nfile: %1").arg(path));
        return false;
    }
    return openDocument();
}

// The file is read whole and closed before parsing, so from then on the import depends only on the
// bytes in memory and on the engine document.
bool CxfFile::read()
{
    if (!isOpen()) {
        return false;
    }
    const QByteArray bytes = file_.readAll();
    file_.close();
    return takeDocument(bytes);
}

// The shared end of read() and openText(); the caller must have made document_ beforehand. A false
// result and a non-zero status each count as failure. No length is passed to the engine, only the
// pointer, so the text relies on the terminating zero that QByteArray keeps behind its data.
bool CxfFile::takeDocument(const QByteArray& utf8)
{
    int status = 0;
    if (!KcCxf3ReadStream(document_, utf8.constData(), &status) || status != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CxF3 parse failed.\nfile: %1\nerror: %2\nreason: %3")
                                            .arg(path_)
                                            .arg(status)
                                            .arg(QString::fromUtf8(KcGetLastErrorText())));
        return false;
    }
    read_ = true;
    // Notes from a previously parsed text are dropped, so skippedObjects() describes the latest
    // successful parse only.
    skipped_.clear();
    int count = 0;
    // The notes are for information: the import counts as successful however many objects are
    // listed. Each one is converted to a QString before the engine's array is released below.
    KcUniStringRef* notes = KcCxf3GetSkippedObjects(document_, &count, &status);
    for (int i = 0; i < count; ++i) {
        skipped_ << CxfText::fromEngine(notes[i]);
        mainLog()->info(QStringLiteral("CxF3 import of %1: %2").arg(path_, skipped_.last()));
    }
    KcReleaseStringArray(notes, count);
    return true;
}

// A document that already exists is used again, and one is made only when there is none, so open()
// is not needed first. path_ is not touched, so log lines name the path of the last open(), or
// nothing when there was none.
bool CxfFile::openText(const QString& text)
{
    if (!document_ && !openDocument()) {
        return false;
    }
    return takeDocument(text.toUtf8());
}

// True means that a document was there and the engine closed it with status 0. A second call in a
// row therefore returns false, as there is nothing left to close. An open file is closed in either
// case.
bool CxfFile::close()
{
    if (file_.isOpen()) {
        file_.close();
    }
    if (!document_) {
        read_ = false;
        return false;
    }
    int status = 0;
    KcCxf3CloseStream(document_, &status);
    // The handle is cleared whatever status the engine gave, so the destructor, which calls
    // close() again, cannot close the same stream twice.
    document_ = nullptr;
    read_ = false;
    return status == 0;
}

// Asking has a side effect: without a document each call writes an error line, so this is a check
// to make before work rather than a quiet probe.
bool CxfFile::isOpen()
{
    if (!document_) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CxF3 file must be opened first.\nfile: %1").arg(path_));
    }
    return document_ != nullptr;
}

// Names are appended to the list and what it already holds stays, so a caller wanting only this
// document's names passes an empty list.
bool CxfFile::getObjectTypes(QStringList& names)
{
    int status = 0;
    if (!CxfHelpers::groupNames(document_, names, status)) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("CxF3 error getting object types.\nfile: %1\nerror: %2").arg(path_).arg(status));
        return false;
    }
    return true;
}

bool CxfFile::findLabOrSpectralObjectTypes(const QList<int>& colorSpaces, QStringList& names)
{
    QStringList groups;
    if (!getObjectTypes(groups)) {
        return false;
    }
    // The list may arrive with entries, so success is judged by growth and not by being non-empty.
    // With 2 names on entry and no match the size is still 2, and the result is false.
    const int before = names.size();
    for (const QString& group : groups) {
        // The order of colorSpaces decides which space is reported: for the list 1, 12 a group
        // holding both is logged as Lab.
        const int space = CxfHelpers::firstColorSpaceOf(document_, group, colorSpaces);
        if (space >= 0) {
            names << group;
            mainLog()->info(QStringLiteral("CxF3: found colorspace '%1' in ObjectType '%2'.")
                                .arg(colorSpaceLabel(space), group));
        }
    }
    if (names.size() == before) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CxF3: No L*a*b* or Spectral colors found.\n"));
        return false;
    }
    return true;
}

// On success the array belongs to the caller, who must give it to KcReleaseChart with the same
// count. Only the first colour is checked against the expected space; the rest of the group is
// taken to match it.
bool CxfFile::readColors(const QString& objectType, int colorSpace, KcColorRef*& colors, int& count)
{
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    colors = KcCxf3GetColors(document_, name, &count, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error reading colors.\nObjectType: %1\nError: %2").arg(objectType).arg(status));
        return false;
    }
    // An empty group has no first colour to ask, so it gets -1. That equals none of the device
    // spaces getTargetColors() lets through, so an empty group ends as an error.
    const int space = count > 0 ? KcColorGetColorSpace(colors[0], &status) : -1;
    if (status != 0 || space != colorSpace) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error getting colorspace '%1'.\nObjectType: %2\nError: %3")
                     .arg(colorSpaceLabel(colorSpace), objectType)
                     .arg(status));
        KcReleaseChart(colors, count);
        // The array has just been released here, so the pointer is cleared to keep the caller from
        // using or releasing it again.
        colors = nullptr;
        return false;
    }
    return true;
}

// The colour space is checked before the engine is asked for anything, so an unsupported one costs
// no array. The caller's list is replaced on success, not appended to.
bool CxfFile::getTargetColors(const QString& objectType, int colorSpace, KcCT::PatchList_t& patches)
{
    if (!isDeviceSpace(colorSpace)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported colorspace '%1'.\nObjectType: %2")
                                            .arg(colorSpaceLabel(colorSpace), objectType));
        return false;
    }
    KcColorRef* colors = nullptr;
    int count = 0;
    if (!readColors(objectType, colorSpace, colors, count)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CxfFile::getTargetColors(): getColorObjects() failed."));
        return false;
    }
    // Built apart and handed over whole, so a failure leaves the list as it was.
    KcCT::PatchList_t read;
    const bool added = KcCT::PatchVec(read).kcAddTargets(colors, count);
    // Released before the result is looked at, so success and failure share this one release.
    KcReleaseChart(colors, count);
    if (!added) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CxfFile::getTargetColors(): kcAddTargets() failed."));
        return false;
    }
    patches = read;
    return true;
}

// Goes from object type to measurement ID and from there to the illumination. A lookup that fails
// leaves -1 in place, so it ends in the same default as an unknown code: illumination 0 gives 0, 1
// gives 1, and 2 or -1 gives 2.
int CxfFile::conditionOf(const QString& objectType)
{
    QString id;
    int illumination = -1;
    int filter = -1;
    if (getMeasurementID(objectType, id)) {
        getDeviceIllumination(id, illumination);
        getDeviceFilterType(id, filter);
    }
    // The illumination decides; a file that names none was measured M2.
    return illumination == 0 || illumination == 1 ? illumination : 2;
}

// Once the colour array has been fetched, problems are recorded in ok instead of returning at
// once, so that each path reaches the single release at the end. A new check belongs in the same
// chain; an early return after the fetch would leak the array.
bool CxfFile::getMeasuredColors(const QString& objectType, KcCT::PatchList_t& patches, int condition)
{
    const int patchCount = patches.size();
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    int count = 0;
    KcColorRef* colors = KcCxf3GetColors(document_, name, &count, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error reading colors from CxF3 file.\nObjectType: %1\nError: %2")
                     .arg(objectType)
                     .arg(status));
        return false;
    }
    // An empty group yields -1 here and is then refused as an unsupported colour space.
    const int space = count > 0 ? KcColorGetColorSpace(colors[0], &status) : -1;
    bool ok = true;
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error getting colorspace '%1'.\nObjectType: %2\nError: %3")
                     .arg(colorSpaceLabel(space), objectType)
                     .arg(status));
        ok = false;
    } else if (space != 1 && space != 12) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported colorspace '%1'.\nObjectType: %2")
                                            .arg(colorSpaceLabel(space), objectType));
        ok = false;
    } else {
        QString id;
        // The measurement ID must be found even when the caller has supplied the condition. When
        // the condition is still open, conditionOf() looks the ID up again for itself.
        if (!getMeasurementID(objectType, id)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("CxfFile::getMeasuredColors(): getMeasurementID failed."));
            ok = false;
        }
    }
    if (ok && condition == -1) {
        condition = conditionOf(objectType);
    }
    // A filled list is matched by count alone: 24 patches against 30 colours is refused. An empty
    // list skips this check because its patches are made from the colours.
    if (ok && patchCount > 0 && count != patchCount) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral(
                     "Cannot import measurements from ObjectType (%1).\nThe number of  measurements (%2) "
                     "does not equal the current number of patches (%3).\n")
                     .arg(objectType)
                     .arg(count)
                     .arg(patchCount));
        ok = false;
    }
    if (ok) {
        // The engine colours go into a copy, which replaces the caller's list only after the call
        // has succeeded, so a failure part way leaves the list unchanged.
        KcCT::PatchList_t result = patches;
        KcCT::PatchVec vec(result);
        // A filled list has measurements set on its existing patches, an empty one has patches
        // added. The count taken on entry picks the branch, so just one of the two calls runs.
        if (patchCount > 0 && !vec.kcSetMeasurements(condition, colors, count)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("CxfFile::getMeasuredColors(): kcSetMeasurements failed."));
            ok = false;
        } else if (patchCount == 0 && !vec.kcAddMeasurements(condition, colors, count)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("CxfFile::getMeasuredColors(): kcAddMeasurements failed."));
            ok = false;
        }
        if (ok) {
            patches = result;
        }
    }
    KcReleaseChart(colors, count);
    return ok;
}

// id is written only on success, so a caller's starting value survives a failure. The engine's
// string is released on both paths.
bool CxfFile::getMeasurementID(const QString& objectType, QString& id)
{
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    KcUniStringRef found = KcCxf3GetMeasurementID(document_, name, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral(
                     "CxfFile::getMeasurementID(): KcCxf3GetMeasurementID() failed. objectType=%1, Error=%2.")
                     .arg(objectType)
                     .arg(status));
        KcUniStringRelease(found);
        return false;
    }
    id = CxfText::fromEngine(found);
    KcUniStringRelease(found);
    return true;
}

// True means that the engine answered, not that the code is known: an illumination outside 0 to 2
// still returns true, with value set to -1. On failure value is left alone.
bool CxfFile::getDeviceIllumination(const QString& id, int& value)
{
    KcUniStringRef name = CxfText::toEngine(id);
    int status = 0;
    int code = -1;
    const bool found = KcCxf3GetMeasurementIllumination(document_, name, &code, &status) && status == 0;
    KcUniStringRelease(name);
    if (!found) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("CxfFile::getDeviceIllumination(): KcCxf3GetMeasurementIllumination() failed. "
                           "ID=%1, Error=%2.")
                .arg(id)
                .arg(status));
        return false;
    }
    value = conditionOfIllumination(code);
    return true;
}

bool CxfFile::getDeviceFilterType(const QString& id, int& value)
{
    // Engine code 0 becomes 1 and 1 becomes 2; another code gives -1 while the method still
    // returns true.
    static const QMap<int, int> filterTypes{{0, 1}, {1, 2}};
    KcUniStringRef name = CxfText::toEngine(id);
    int status = 0;
    int code = -1;
    const bool found = KcCxf3GetMeasurementFilterType(document_, name, &code, &status) && status == 0;
    KcUniStringRelease(name);
    if (!found) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CxfFile::getDeviceFilterType(): KcCxf3GetMeasurementFilterType() failed. "
                                "ID=%1, Error=%2.")
                     .arg(id)
                     .arg(status));
        return false;
    }
    value = filterTypes.value(code, -1);
    return true;
}

// A failed lookup gives an empty text and no log line, since chooseCalibrationStandard() tries the
// object types one after another and may well find the standard in a later one.
QString CxfFile::getCalibrationStandard(const QString& objectType)
{
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    KcUniStringRef standard = KcCxf3GetCalibrationStandard(document_, name, &status);
    const QString text = status == 0 ? CxfText::fromEngine(standard) : QString();
    CxfText::release({standard, name});
    return text;
}

int calibrationStandardFromName(const QString& text)
{
    const CalibrationStandardNames::NameMap* names = CalibrationStandardNames::instance().names(3);
    if (!names) {
        return 0;
    }
    for (auto it = names->cbegin(); it != names->cend(); ++it) {
        // The first match wins, so entry order matters when one name is part of another: with "AB"
        // at code 1 and "ABC" at code 2, the text "abc" gives 1.
        if (text.contains(it.value(), Qt::CaseInsensitive)) {
            return it.key();
        }
    }
    return 0;
}

bool CxfFile::chooseCalibrationStandard(const QString& prompt, int& standard)
{
    QStringList objectTypes;
    // The result is not needed: if the names cannot be read the list stays empty, the loop does
    // nothing and the user is asked.
    getObjectTypes(objectTypes);
    for (const QString& objectType : objectTypes) {
        const int named = calibrationStandardFromName(getCalibrationStandard(objectType));
        if (named != 0) {
            standard = named;
            return true;
        }
    }
    CalibrationQuestionRequest request;
    request.prompt = prompt;
    request.declared = 0;
    request.choices = *CalibrationStandardNames::instance().names(1);
    // Code 0 means "no standard" in this method, so it is not offered as an answer. The removal
    // acts on the request's own copy and leaves the shared name table alone.
    request.choices.remove(0);
    int declared = 0;
    int importAs = -1;
    // standard is written only after the question has been answered, so cancelling leaves the
    // caller's value unchanged.
    if (!CxfWrapper::instance()->askCalibrationQuestion(request, declared, importAs)) {
        return false;
    }
    standard = declared;
    return true;
}

// The order is fixed: the conversion starts from the declared standard, so it is not tried when
// declaring fails. Both steps work directly on the caller's list, without the working copy that
// getMeasuredColors() uses.
bool declareAndConvertCalibration(KcCT::PatchList_t& patches, int declared, int target)
{
    KcCT::PatchVec vec(patches);
    if (!vec.declareSpectralCalibration(declared)) {
        return false;
    }
    return vec.convertCalibration(target);
}

QString colorSpaceLabel(int colorSpace)
{
    static const QMap<int, QString> labels{
        {0, QStringLiteral("XYZ")},      {1, QStringLiteral("Lab")},       {5, QStringLiteral("RGB")},
        {9, QStringLiteral("CMYK")},     {12, QStringLiteral("Spectral")}, {13, QStringLiteral("5 Color")},
        {14, QStringLiteral("6 Color")}, {15, QStringLiteral("7 Color")},  {16, QStringLiteral("8 Color")}};
    // A code without a name is shown as its number, so the -1 of an empty group appears in the log
    // as "-1".
    return labels.value(colorSpace, QString::number(colorSpace));
}

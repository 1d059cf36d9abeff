/*
 * Keeps one engine document from constructor to destructor and moves CxF content in and out of it.
 * Input goes from read() to readFile() or readString() and on through parse(); output is gathered
 * in the same document by the add methods and leaves through writeToString() and write(). A failed
 * open in the constructor shows up later as a null document_, which the read, write and add
 * methods test before they call the engine. The CxfHelpers functions at the end hold no state and
 * also serve CxfFile.
 */
#include "cxf/CxfIO.h"

#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"
#include "os/CheckedFileWriter.h"

#include <QFile>

#include <cstdlib>

// A constructor has no result to return, so a failed open is not reported here: document_ stays
// null and the first method that needs it logs the error.
CxfIO::CxfIO(LogStream* log) : log_(log)
{
    int status = 0;
    KcStreamHandle document = KcCxf3OpenStream(&status);
    if (status == 0) {
        document_ = document;
    } else {
        // Whatever handle came back with the failed open is given back to the engine at once, as
        // it is not stored and the destructor will not see it.
        KcCxf3CloseStream(document, &status);
    }
}

CxfIO::~CxfIO()
{
    if (document_) {
        int status = 0;
        KcCxf3CloseStream(document_, &status);
        document_ = nullptr;
    }
}

void CxfIO::logError(const QString& text) const
{
    // Without a log stream errors are silent, and the false results are the only sign of them. The
    // location is taken in this helper, so the text itself has to say which operation failed.
    if (log_) {
        log_->error(TINTORRA_LOG_LOCATION, text);
    }
}

// The path takes precedence: when one is set and reading it fails, the stored text is not tried as
// a fallback.
bool CxfIO::read()
{
    if (!filePath_.isEmpty()) {
        return readFile(filePath_);
    }
    if (!fileText_.isEmpty()) {
        return readString(fileText_);
    }
    return false;
}

// The document is checked before the disk is touched, as bytes without a document could not be
// parsed. bytes is changed only once the file has been opened. Text mode turns CR LF line ends
// into LF, so the bytes can be fewer than the file's size.
bool CxfIO::readFileBytes(const QString& path, QByteArray& bytes)
{
    if (!document_) {
        logError(QStringLiteral("CxF3 file must be opened first.\nfile: %1").arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logError(QStringLiteral("CxF3 file open failed.\nfile: %1").arg(path));
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Does not test document_ itself; readFile() and readString() make sure of it beforehand. A false
// result and a non-zero status each mean failure, and status is reset first so that an old code
// cannot be taken for a new one.
bool CxfIO::parse(const QByteArray& utf8, int& status)
{
    status = 0;
    return KcCxf3ReadStream(document_, utf8.constData(), &status) && status == 0;
}

bool CxfIO::readFile(const QString& path)
{
    QByteArray bytes;
    if (!readFileBytes(path, bytes)) {
        return false;
    }
    // Stored before parsing, so the text of a file the engine rejects can still be had from
    // fileText(). readString() differs: it stores its text only after a successful parse.
    fileText_ = QString::fromUtf8(bytes);
    int status = 0;
    if (!parse(bytes, status)) {
        logError(QStringLiteral("CxF3 parse failed.\nfile: %1\nerror: %2\nreason: %3")
                     .arg(path)
                     .arg(status)
                     .arg(QString::fromUtf8(KcGetLastErrorText())));
        return false;
    }
    return true;
}

bool CxfIO::readString(const QString& text)
{
    if (!document_) {
        logError(QStringLiteral("CxF3 file must be opened first."));
        return false;
    }
    int status = 0;
    if (!parse(text.toUtf8(), status)) {
        logError(QStringLiteral("CxF3 parse failed. Error: %1\nreason: %2")
                     .arg(status)
                     .arg(QString::fromUtf8(KcGetLastErrorText())));
        return false;
    }
    fileText_ = text;
    return true;
}

QString CxfIO::writeToString()
{
    const char* text = nullptr;
    int length = 0;
    int status = 0;
    // The engine's text has two roles. On success it is the document, taken with its explicit
    // length; on failure it is used as the error message and may be null, hence the check below.
    if (!KcCxf3WriteStream(document_, &text, &length, &status) || status != 0) {
        logError(QStringLiteral("CxF3 write failed. error code: %1\n error message: %2")
                     .arg(status)
                     .arg(QString::fromUtf8(text ? text : "")));
        return {};
    }
    return QString::fromUtf8(text, length);
}

bool CxfIO::write()
{
    return write(filePath_);
}

// Writes to the given path without making it the object's own, so a later write() without a path
// still goes to filePath_.
bool CxfIO::write(const QString& path)
{
    if (!document_) {
        logError(QStringLiteral("CxF3 file must be opened first.\nfile: %1\nerror: %2").arg(path).arg(0));
        return false;
    }
    const QString text = writeToString();
    // Empty text means that the engine refused, and stopping here keeps an existing file at the
    // path from being replaced by an empty one.
    if (text.isEmpty()) {
        logError(QStringLiteral("Could not get cxf stream"));
        return false;
    }
    QString reason;
    if (!os::CheckedFileWriter::writeFile(path, text.toUtf8(), &reason)) {
        logError(QStringLiteral("CxF3 file write failed.\nfile: %1\nerror: %2").arg(path, reason));
        return false;
    }
    return true;
}

// The caller supplies the message, as the add methods word theirs differently, and returns false
// itself when this does.
bool CxfIO::requireDocument(const QString& text) const
{
    if (!document_) {
        logError(text);
    }
    return document_ != nullptr;
}

// Appends to the list; on failure the list is as it was.
bool CxfIO::getObjectTypes(QStringList& objectTypes)
{
    int status = 0;
    if (!CxfHelpers::groupNames(document_, objectTypes, status)) {
        logError(QStringLiteral("CxF3 error getting object types. Error: %1").arg(status));
        return false;
    }
    return true;
}

bool CxfIO::getObjectTypesForColorSpaces(const QList<int>& colorSpaces, QStringList& objectTypes)
{
    QStringList groups;
    if (!getObjectTypes(groups)) {
        return false;
    }
    // Counted beforehand because the caller's list may already hold names; only growth counts as a
    // find.
    const int before = objectTypes.size();
    for (const QString& group : groups) {
        if (CxfHelpers::firstColorSpaceOf(document_, group, colorSpaces) >= 0) {
            objectTypes << group;
        }
    }
    if (objectTypes.size() == before) {
        logError(QStringLiteral("CxF3: No colors found.\n"));
        return false;
    }
    return true;
}

// With optional set, a non-zero status from the fetch counts as an absent group and returns true,
// so true alone does not prove that colours were delivered. The option does not cover a group that
// is there but starts in another colour space; that is still an error.
bool CxfIO::getColorObjects(const QString& objectType, int colorSpace, KcColorRef*& colors, int& count,
                            bool optional)
{
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    colors = KcCxf3GetColors(document_, name, &count, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        if (optional) {
            return true;
        }
        logError(QStringLiteral("Error reading colors.\n    ObjectType: %1\n         Error: %2")
                     .arg(objectType)
                     .arg(status));
        return false;
    }
    // An empty group has no first colour and gets -1, which no real colour space code equals, so
    // it is reported as a mismatch.
    const int space = count > 0 ? KcColorGetColorSpace(colors[0], &status) : -1;
    if (status != 0 || space != colorSpace) {
        logError(QStringLiteral("Error getting color space '%1'.\n    ObjectType: %2\n         Error: %3")
                     .arg(colorSpace)
                     .arg(objectType)
                     .arg(status));
        return false;
    }
    return true;
}

bool CxfIO::getCustomAttributes(KcNameValueMapRef map)
{
    int status = 0;
    KcCxf3GetCustomAttributes(document_, map, &status);
    if (status != 0) {
        logError(QStringLiteral("Error reading parameters.\n    Error: %1").arg(status));
        return false;
    }
    return true;
}

bool CxfIO::getDisplayParameters(KcProfileParamsRef params)
{
    int status = 0;
    KcCxf3GetDisplayProfileParams(document_, params, &status);
    if (status != 0 || !params) {
        logError(QStringLiteral("Error reading parameters.\n    Error: %1").arg(status));
        return false;
    }
    // The attributes travel through a temporary map: the document fills it, the parameters take it
    // over below, and it is released here on the failing path as well as on the normal one.
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    KcCxf3GetCustomAttributes(document_, map, &status);
    if (status != 0) {
        logError(QStringLiteral("Error reading custom attributes.\n    Error: %1").arg(status));
        KcNameValueMapRelease(map);
        return false;
    }
    KcProfileDisplayParamsSetCustomAttributes(params, map, &status);
    KcNameValueMapRelease(map);
    return status == 0;
}

// The engine's status alone decides the result. The message it returns is logged only on failure
// but released in both cases, together with the converted name.
bool CxfIO::addColors(const KcColorRef* colors, int count, const QString& objectType,
                      KcProfileParamsRef params)
{
    if (!requireDocument(QStringLiteral("CxF3 file must be opened first. Error: %1").arg(0))) {
        return false;
    }
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    KcUniStringRef message = KcCxf3AddColors(document_, name, colors, count, params, &status);
    if (status != 0) {
        logError(
            QStringLiteral("CxfIO::addColors: KcCxf3AddColors() failed. Error Code: %1\n    Error Msg: %2")
                .arg(status)
                .arg(CxfText::fromEngine(message)));
    }
    CxfText::release({message, name});
    return status == 0;
}

// params stays with the caller; nothing here releases it.
bool CxfIO::addProfileParams(KcProfileParamsRef params)
{
    if (!requireDocument(QStringLiteral("CxF3 file must be opened first."))) {
        return false;
    }
    int status = 0;
    KcCxf3AddProfileParams(document_, params, &status);
    return status == 0;
}

bool CxfIO::addCustomAttributes(KcNameValueMapRef map)
{
    int status = 0;
    if (!requireDocument(QStringLiteral("CxF3 file must be opened first. Error: %1").arg(status))) {
        return false;
    }
    KcCxf3AddCustomAttributes(document_, map, &status);
    return status == 0;
}

namespace CxfHelpers {

bool containsColorSpace(const int* ids, int count, int id)
{
    // A null array counts as empty whatever count says, so firstColorSpaceOf() can pass the
    // engine's answer on unchecked.
    for (int i = 0; ids && i < count; ++i) {
        if (ids[i] == id) {
            return true;
        }
    }
    return false;
}

int channelCountOfColorSpace(int id)
{
    switch (id) {
    case 5:
        return 3;
    case 9:
        return 4;
    case 13:
    case 14:
    case 15:
    case 16:
        // The codes 13 to 16 run in step with the channel counts: 13 - 8 = 5 and 16 - 8 = 8.
        return id - 8;
    default:
        return -1;
    }
}

// Names are appended only after the engine has reported success, so a failure leaves the list
// untouched. The status is handed back because the callers log it in their own words.
bool groupNames(KcStreamHandle document, QStringList& names, int& status)
{
    int count = 0;
    status = 0;
    KcUniStringRef* groups = KcCxf3GetQuarzelColorGroupNames(document, &count, &status);
    if (status != 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        names << CxfText::fromEngine(groups[i]);
    }
    KcReleaseStringArray(groups, count);
    return true;
}

// The order of wanted decides, not the order in the group: for wanted 1, 12 and a group listing 12
// before 1 the result is 1.
int firstColorSpaceOf(KcStreamHandle document, const QString& group, const QList<int>& wanted)
{
    KcUniStringRef name = CxfText::toEngine(group);
    int count = 0;
    int status = 0;
    int* spaces = KcCxf3GetColorSpacesForGroupID(document, name, &count, &status);
    KcUniStringRelease(name);
    int found = -1;
    for (int space : wanted) {
        if (containsColorSpace(spaces, count, space)) {
            found = space;
            break;
        }
    }
    // This array is released with the C library's free, unlike the string and colour arrays, which
    // have their own engine release calls. Freeing null does nothing, so no check is needed.
    std::free(spaces);
    return found;
}

// A count of zero or less gives an empty list, and values is then not read.
QList<double> toDoubleList(const double* values, int count)
{
    QList<double> list;
    for (int i = 0; i < count; ++i) {
        list << values[i];
    }
    return list;
}

} // namespace CxfHelpers

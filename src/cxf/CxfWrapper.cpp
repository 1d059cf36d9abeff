/*
 * Moves CxF3 content between files, profiles and engine documents, and sets or reads single items
 * through the engine. A document is opened from a file or a text, used through its handle, and
 * closed with closeCxfStream; when parsing fails, the open methods close it themselves and return
 * null. Engine strings created here are released in the same method once the call that needed them
 * has returned. Most failures are logged to the main log and answered with false or null, so
 * callers have to test the result.
 */
#include "cxf/CxfWrapper.h"

#include "cxf/CxfIO.h"
#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "os/NativeMessageBox.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Text mode turns CRLF line ends into LF, so the bytes can differ from those on disk. The output
// is left alone when the file cannot be opened.
bool readWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    bytes = file.readAll();
    return true;
}

} // namespace

CxfWrapper* CxfWrapper::instance()
{
    // Created on first use and never deleted, so the object stays valid while other statics are
    // destroyed at exit.
    static CxfWrapper* wrapper = new CxfWrapper();
    return wrapper;
}

bool CxfWrapper::checkProfileHasCxfData(const QString& profilePath)
{
    // An engine error also yields an empty text, so a profile that could not be read leads to the
    // same warning as one without CxF data.
    if (!getCxfDataFromProfile(profilePath).isEmpty()) {
        return true;
    }
    os::NativeMessageBox::warning(
        nullptr, Customization::instance()->applicationName(),
        tr("This profile lacks CxF data\nand cannot be modified or optimized further."), QMessageBox::Ok);
    return false;
}

QString CxfWrapper::getCxfDataFromProfile(const QString& profilePath)
{
    KcUniStringRef path = CxfText::toEngine(profilePath);
    int status = 0;
    KcUniStringRef buffer = KcProfileGetCxfDataBuffer(path, &status);
    const QString text = status == 0 ? CxfText::fromEngine(buffer) : QString();
    CxfText::release({buffer, path});
    return text;
}

bool CxfWrapper::readCxfFile(const QString& path, QString& text)
{
    QByteArray bytes;
    if (!readWhole(path, bytes)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Unable to load file: %1").arg(path));
        return false;
    }
    text = QString::fromUtf8(bytes);
    mainLog()->info(QStringLiteral("Read in Cxf file: ") + path);
    return true;
}

bool CxfWrapper::writeCxfFile(const QString& path, const QString& text)
{
    return os::CheckedFileWriter::writeFile(path, text.toUtf8());
}

KcStreamHandle CxfWrapper::openCxfStream(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CxF3 file not found: %1").arg(path));
        return nullptr;
    }
    int status = 0;
    KcStreamHandle stream = KcCxf3OpenStream(&status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Cxf3 stream open failed: %1").arg(path));
        return nullptr;
    }
    QByteArray bytes;
    if (!readWhole(path, bytes)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Cxf3 file open failed: %1").arg(path));
        closeCxfStream(stream);
        return nullptr;
    }
    // Decoding and encoding again hands the parser well-formed UTF-8: invalid sequences become
    // replacement characters and a leading byte order mark is dropped.
    const QByteArray utf8 = QString::fromUtf8(bytes).toUtf8();
    if (!KcCxf3ReadStream(stream, utf8.constData(), &status)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         tr("Error %1 while parsing Cxf3 file: %2").arg(status).arg(path) +
                             QStringLiteral(": ") + QString::fromUtf8(KcGetLastErrorText()));
        // Closed after logging, so that the engine's last error text is fetched while it still
        // describes the failed parse.
        closeCxfStream(stream);
        return nullptr;
    }
    return stream;
}

KcStreamHandle CxfWrapper::openCxfStreamFromText(const QString& text)
{
    int status = 0;
    KcStreamHandle stream = KcCxf3OpenStream(&status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Cxf3 stream open failed: %1").arg(status));
        return nullptr;
    }
    const QByteArray utf8 = text.toUtf8();
    if (!KcCxf3ReadStream(stream, utf8.constData(), &status)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, tr("Error %1 while parsing Cxf3 stream").arg(status) +
                                                    QStringLiteral(": ") +
                                                    QString::fromUtf8(KcGetLastErrorText()));
        closeCxfStream(stream);
        return nullptr;
    }
    return stream;
}

// The close status is discarded, so callers do not learn of a failed close.
void CxfWrapper::closeCxfStream(KcStreamHandle stream)
{
    int status = 0;
    KcCxf3CloseStream(stream, &status);
}

bool CxfWrapper::setExtraColorNames(KcProfileParamsRef params, const TestChartInfo& chart)
{
    const int space = chart.colorSpace();
    if (space < 0 || space > 5) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported colorspace: %1").arg(space));
        return false;
    }
    // The number of extra inks is the colour space code less one: 2 gives one ink and 5 gives
    // four. Codes 0 and 1 give -1 and 0, which return true below without touching the parameters.
    const int inks = space - 1;
    if (inks < 1) {
        return true;
    }
    std::vector<KcUniStringRef> names;
    const PlusNColorInfo* record = chart.plusNColorInfo();
    for (int ink = 1; ink <= inks; ++ink) {
        // Inks are numbered from 1 in the record. Without a record, empty names are passed, so the
        // array still has as many entries as the count given to the engine.
        names.push_back(CxfText::toEngine(record ? record->color(ink).name() : QString()));
    }
    int status = 0;
    KcProfilePrinterParamsSetExtraColorNames(params, names.data(), inks, &status);
    for (KcUniStringRef name : names) {
        KcUniStringRelease(name);
    }
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error marshaling patch data to cxf. Error occurred "
                                        "while adding N-Color names. Error code: %1")
                             .arg(status));
        return false;
    }
    return true;
}

bool CxfWrapper::setCalibrationStandard(KcStreamHandle stream, const QString& objectType, int standard)
{
    // The names are the document's own and are never translated.
    static const QMap<int, QString> named = {{2, QStringLiteral("OSDI")},
                                             {3, QStringLiteral("KcDI")},
                                             {4, QStringLiteral("NIST")},
                                             {5, QStringLiteral("Reference")}};
    // Standard 1 has a kind of its own and needs no name; 2 to 5 share kind 2 and are told apart
    // by name; other values become kind 0. So 4 is sent as kind 2 with NIST, and 7 as kind 0 with
    // a null name, without being rejected here.
    const int kind = standard == 1 ? 1 : (named.contains(standard) ? 2 : 0);
    KcUniStringRef group = CxfText::toEngine(objectType);
    KcUniStringRef name = kind == 2 ? CxfText::toEngine(named.value(standard)) : nullptr;
    int status = 0;
    KcCxf3SetCalibrationStandard(stream, group, kind, name, &status);
    CxfText::release({group, name});
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error setting calibration %1. Error: %2").arg(standard).arg(status));
        return false;
    }
    return true;
}

bool CxfWrapper::colorUserMapInt(KcColorRef color, const QString& group, const QString& key, int& value)
{
    // Cleared first, so a caller that ignores the result reads 0 rather than an old value.
    value = 0;
    KcUniStringRef groupName = CxfText::toEngine(group);
    int status = 0;
    KcNameValueMapRef map = KcColorGetUserMap(color, groupName, &status);
    KcUniStringRelease(groupName);
    if (status != 0 || !map) {
        return false;
    }
    KcUniStringRef keyName = CxfText::toEngine(key);
    KcUniStringRef text = KcNameValueMapGetValue(map, keyName, &status);
    const bool found = status == 0 && text;
    if (found) {
        // toInt gives 0 for text that is not a whole decimal number, and the method still answers
        // true, since the result tells only whether the key was found. A stored 12 comes back as
        // 12.
        value = CxfText::fromEngine(text).toInt();
    }
    CxfText::release({text, keyName});
    KcNameValueMapRelease(map);
    return found;
}

bool CxfWrapper::hasColorSpace(const int* ids, int count, int id)
{
    return CxfHelpers::containsColorSpace(ids, count, id);
}

// Handles are appended as the patches are visited and are not taken back on failure. If the second
// of three patches lacks the condition, the list has gained one entry when false is returned, so
// the caller should use it only after true.
bool CxfWrapper::measuredColorHandles(const KcCT::PatchList_t& patches, int condition,
                                      QList<KcColorRef>& handles)
{
    for (const KcCT::Patch& patch : patches) {
        KcCT::MeasuredColorValue* measured = nullptr;
        KcCT::ColorValue* value = nullptr;
        if (!patch.measuredColor(condition, measured) || !measured || !measured->colorValueAt(0, value) ||
            !value) {
            return false;
        }
        handles.append(value->kcUpdate());
    }
    return true;
}

// C entry points of CxF3 documents, CxF data in profiles, and measurement conditions.
#include "KcCxf3Marshal.h"
#include "api/CxfApiSupport.h"
#include "cxf/CxfLayout.h"
#include "cxf/CxfReader.h"
#include "cxf/ProcessFileParams.h"
#include "icc/IccProfile.h"
#include "icc/PrivateTags.h"

#include <cstring>

using quarzel::cxf::FileInformation;
using quarzel::cxf::ProcessFileParams;
namespace layout = quarzel::cxf::layout;

using namespace quarzel::api::cxf;

namespace {

// Copies the caller's string into a QString, so the result does not depend on the handle any more.
// The argument name ends up in the refusal if the handle does not resolve.
QString textOf(KcUniStringRef s, const char* argument)
{
    return resolve<UniString>(s, argument).toQString();
}

// Lets a caller pass null for a string it does not want. Otherwise the output receives a new
// string that the caller has to release.
void setString(KcUniStringRef* out, const QString& text)
{
    if (out) {
        *out = newString(text);
    }
}

// Used before the guarded call starts, so that after a refusal the caller finds null in its output
// and not an old pointer that it might release again.
void clearOutput(KcUniStringRef* out)
{
    if (out) {
        *out = nullptr;
    }
}

// Hands out three separate strings, skipping outputs that are null. It returns true so that a
// guarded lambda can end with it, while failures leave as exceptions.
bool answerFileInformation(const FileInformation& info, KcUniStringRef* creator, KcUniStringRef* application,
                           KcUniStringRef* version)
{
    setString(creator, info.creator);
    setString(application, info.application);
    setString(version, info.applicationVersion);
    return true;
}

// Takes the vector by value because the references move out of it into the caller's array. The
// length is read first, while the vector still holds the colours.
KcColorRef* detachColors(std::vector<Ref<Color>> colors, int* count)
{
    if (count) {
        *count = int(colors.size());
    }
    return detachToArray<KcColorRef>(colors);
}

// Keeps the order of the printer's extra colours, so position i in the result is extra colour i.
std::vector<QString> spotNamesOf(const PrinterParams& printer)
{
    std::vector<QString> names;
    for (const auto& name : printer.extraColorNames) {
        names.push_back(QString::fromStdU16String(name));
    }
    return names;
}

// Illumination and filter codes as the measurement conditions store them.
const std::pair<int, const char*> kIlluminations[] = {
    {0, "M0_Incandescent"}, {1, "M1_Daylight"}, {2, "M2_UVExcluded"}, {3, "M3_Polarized"}};

// A code missing from the table is written as its decimal digits, so that codeOf can read it back:
// 7 becomes "7" and then 7 again.
template <std::size_t N> QString codeName(const std::pair<int, const char*> (&table)[N], int code)
{
    for (const auto& [value, name] : table) {
        if (value == code) {
            return QString::fromLatin1(name);
        }
    }
    return QString::number(code);
}

// The reverse of codeName: a table name is matched exactly, including case, and other text has to
// be a plain number. Empty text is not a number, so a measurement without a recorded code is
// refused with PR_ID_NOT_FOUND.
template <std::size_t N> int codeOf(const std::pair<int, const char*> (&table)[N], const QString& text)
{
    for (const auto& [value, name] : table) {
        if (text == QLatin1String(name)) {
            return value;
        }
    }
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok) {
        fail(PR_ID_NOT_FOUND, "no code recorded for the measurement");
    }
    return code;
}

// Writes the filter's current name, or the digits of a code that the table does not list. Numbers
// outside the table are therefore kept and not refused, and filterCodeOf reads them back.
QString filterNameOf(int code)
{
    for (const layout::FilterName& filter : layout::kFilterNames) {
        if (filter.code == code) {
            return QLatin1String(filter.name);
        }
    }
    return QString::number(code);
}

// Documents of earlier releases hold the filters' earlier names.
int filterCodeOf(const QString& text)
{
    for (const layout::FilterName& filter : layout::kFilterNames) {
        if (text == QLatin1String(filter.name) || text == QLatin1String(filter.earlierName)) {
            return filter.code;
        }
    }
    // Text that matches neither name of a filter may still be the digits filterNameOf wrote for an
    // unlisted code. Anything else, including empty text, is refused.
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok) {
        fail(PR_ID_NOT_FOUND, "no code recorded for the measurement's filter");
    }
    return code;
}

// A new list of new strings for the caller, with its length.
KcUniStringRef* detachTexts(const std::vector<QString>& texts, int* count)
{
    // The strings are held by references while the list grows, so an exception partway releases
    // those already made. Only the last step passes them to the caller.
    std::vector<Ref<UniString>> strings;
    for (const QString& text : texts) {
        strings.push_back(UniString::fromQString(text));
    }
    *count = int(strings.size());
    return detachToArray<KcUniStringRef>(strings);
}

// Other writers name the ISO 13655 conditions in their own words
// ("M1_Part2", "M2_UVCut"); the condition is the name's first two letters.
int illuminationCode(const QString& text)
{
    // Tests the prefixes M0 to M3 without regard to case, so "m2_uvcut" gives 2 and "M1_Daylight"
    // gives 1.
    for (int code = 0; code <= 3; ++code) {
        if (text.startsWith(QStringLiteral("M%1").arg(code), Qt::CaseInsensitive)) {
            return code;
        }
    }
    // The table's own names all begin with M0 to M3 and were answered by the loop above. What gets
    // here is therefore a bare number, such as "2" for code 2, or text that codeOf refuses.
    return codeOf(kIlluminations, text);
}

} // namespace

extern "C" {

// The handle carries the new document's first reference, so each successful open needs a matching
// KcCxf3CloseStream.
KcStreamHandle KcCxf3OpenStream(int* status)
{
    return guardedCall("KcCxf3OpenStream", status, KcStreamHandle(nullptr),
                       [] { return toHandle<KcStreamHandle>(makeRef<CxfDocument>().detach()); });
}

void KcCxf3CloseStream(KcStreamHandle document, int* status)
{
    // Closing nothing counts as success. The status has to be written here because this path
    // returns before the guarded call that would otherwise set it.
    if (!document) {
        writeStatus(status, PR_SUCCESS);
        return;
    }
    guardedCall("KcCxf3CloseStream", status, [&] { documentOf(document).release(); });
}

bool KcCxf3ReadStream(KcStreamHandle document, const char* utf8, int* status)
{
    return guardedCall("KcCxf3ReadStream", status, false, [&] {
        CxfDocument& d = documentOf(document);
        requirePointer(utf8, "text");
        // The text is taken up to its first zero byte, since the caller gives no length. The
        // pointer is checked first because a null one would simply make an empty array.
        d.read(QByteArray(utf8));
        return true;
    });
}

// On failure the text output holds the reason, so that callers can log what went wrong; it stays
// valid until the thread's next failed write.
bool KcCxf3WriteStream(KcStreamHandle document, const char** utf8, int* length, int* status)
{
    // Declared outside the guarded call so that the text of the exception outlives it and can be
    // used in the message below.
    std::string reason;
    const bool written = guardedCall("KcCxf3WriteStream", status, false, [&] {
        try {
            CxfDocument& d = documentOf(document);
            requirePointer(utf8, "text output");
            const QByteArray& text = d.write();
            *utf8 = text.constData();
            if (length) {
                *length = text.size();
            }
            return true;
        } catch (const std::exception& e) {
            // The exception is only noted here and then thrown on, because the guarded call still
            // has to turn it into the status and the false result.
            reason = e.what();
            throw;
        }
    });
    // The text output is filled on failure too, so a non-null text does not mean success; callers
    // must go by the return value or the status. An exception that does not derive from
    // std::exception leaves the reason empty, and the general wording is used.
    if (!written && utf8) {
        // The array outlives the call because it is thread_local; a plain local would leave the
        // caller with a dangling pointer.
        thread_local QByteArray message;
        message =
            QByteArray("KcCxf3WriteStream: ") +
            QByteArray::fromStdString(reason.empty() ? std::string("the document was not written") : reason);
        *utf8 = message.constData();
        if (length) {
            *length = message.size();
        }
    }
    return written;
}

// Reads the file information straight from the text, so no document has to be opened. The three
// outputs are cleared first and are each optional.
bool KcCxf3GetFileVersionOnly(const char* utf8, KcUniStringRef* creator, KcUniStringRef* application,
                              KcUniStringRef* version, int* status)
{
    clearOutput(creator);
    clearOutput(application);
    clearOutput(version);
    return guardedCall("KcCxf3GetFileVersionOnly", status, false, [&] {
        requirePointer(utf8, "text");
        const auto info = quarzel::cxf::readFileInformation(QByteArray(utf8));
        if (!info) {
            fail(PR_CXF_NO_DATA, "the CxF3 text carries no file information");
        }
        return answerFileInformation(*info, creator, application, version);
    });
}

void KcCxf3SetAppVersion(KcStreamHandle document, KcUniStringRef application, KcUniStringRef version,
                         int* status)
{
    guardedCall("KcCxf3SetAppVersion", status, [&] {
        CxfDocument& d = documentOf(document);
        // Both strings are resolved before a field is assigned. A bad version handle therefore
        // leaves the former application name in place, not a new name beside an old version.
        const QString name = textOf(application, "application");
        const QString number = textOf(version, "version");
        d.fileInformation.application = name;
        d.fileInformation.applicationVersion = number;
        d.fileInformation.creator = CxfDocument::kCreator;
        // KcCxf3ProfileGetVersionInfo tests this flag and refuses a document without it, so it has
        // to be set along with the creator.
        d.fileInformation.hasCreator = true;
    });
}

KcUniStringRef* KcCxf3GetQuarzelColorGroupNames(KcStreamHandle document, int* count, int* status)
{
    // Cleared ahead of the guard, so that a refused call leaves a count of 0 beside the null list.
    // A missing count is itself refused, since the caller could not tell the list's length.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcCxf3GetQuarzelColorGroupNames", status, static_cast<KcUniStringRef*>(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        requirePointer(count, "count");
        return detachTexts(d.groupNames(), count);
    });
}

// Works as the group name list does: new strings in a new array, here taken from the document's
// record of skipped objects.
KcUniStringRef* KcCxf3GetSkippedObjects(KcStreamHandle document, int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcCxf3GetSkippedObjects", status, static_cast<KcUniStringRef*>(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        requirePointer(count, "count");
        return detachTexts(d.skippedObjects, count);
    });
}

int* KcCxf3GetColorSpacesForGroupID(KcStreamHandle document, KcUniStringRef group, int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcCxf3GetColorSpacesForGroupID", status, static_cast<int*>(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        const QString name = textOf(group, "group");
        requirePointer(count, "count");
        // An unknown group is an error of its own, so that the caller can tell it from a group
        // that merely has little in it.
        if (!d.hasGroup(name)) {
            fail(PR_COLORGROUP_ID_NOT_FOUND, "no colour group \"" + name.toStdString() + "\"");
        }
        const std::vector<int> spaces = d.colorSpaces(name);
        // Plain C memory, because the array is handed across the C interface; it has to be
        // released with free and not with delete[]. Three spaces take three ints, and count
        // receives 3.
        auto* array = static_cast<int*>(std::malloc(spaces.size() * sizeof(int)));
        if (!array) {
            throw std::bad_alloc();
        }
        std::memcpy(array, spaces.data(), spaces.size() * sizeof(int));
        *count = int(spaces.size());
        return array;
    });
}

// The group is not checked here as in the two neighbouring calls; the answer for an unknown name
// is left to the document's own colour lookup.
KcColorRef* KcCxf3GetColors(KcStreamHandle document, KcUniStringRef group, int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcCxf3GetColors", status, static_cast<KcColorRef*>(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        const QString name = textOf(group, "group");
        requirePointer(count, "count");
        return detachColors(d.colors(name), count);
    });
}

KcColorRef* KcCxf3GetColorsByColorSpace(KcStreamHandle document, KcUniStringRef group, int colorSpace,
                                        int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcCxf3GetColorsByColorSpace", status, static_cast<KcColorRef*>(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        const QString name = textOf(group, "group");
        requirePointer(count, "count");
        if (!d.hasGroup(name)) {
            fail(PR_COLORGROUP_ID_NOT_FOUND, "no colour group \"" + name.toStdString() + "\"");
        }
        std::vector<Ref<Color>> found;
        for (const auto& object : d.objects) {
            // An object belongs to the group whose name equals its object type.
            if (object.objectType != name) {
                continue;
            }
            // Takes at most one colour from an object, the first in the wanted space. Objects
            // holding Lab twice, XYZ alone, and Lab once give two colours for Lab. The result can
            // thus be shorter than the group, and its positions need not match the group's
            // objects.
            for (const auto& color : object.colors) {
                if (color->space() == colorSpace) {
                    // A copy is returned, so releasing the result does not touch the document's
                    // colours.
                    found.push_back(color->copy());
                    break;
                }
            }
        }
        return detachColors(std::move(found), count);
    });
}

KcUniStringRef KcCxf3AddColors(KcStreamHandle document, KcUniStringRef group, const KcColorRef* colors,
                               int count, KcProfileParamsRef params, int* status)
{
    // The returned string depends on the outcome, which must be known even when the caller passes
    // no status. The local variable then stands in for it.
    int local = PR_SUCCESS;
    int* answer = status ? status : &local;
    guardedCall("KcCxf3AddColors", answer, [&] {
        CxfDocument& d = documentOf(document);
        const QString name = textOf(group, "group");
        if (name.isEmpty()) {
            fail(PR_BAD_PARAMETER, "empty colour group name");
        }
        // Colours and parameters are both resolved before the document is changed, so a bad handle
        // in either leaves it as it was.
        const std::vector<Color*> added = colorsOf(colors, count, "colours");
        const PrinterParams* printer =
            params ? resolve<ProfileParams>(params, "profile parameters").asPrinter() : nullptr;
        d.addColors(name, added);
        // Spot names are optional here: null parameters, parameters that are not a printer's, or a
        // printer without extra colours leave the group's stored names alone.
        if (printer && !printer->extraColorNames.empty()) {
            d.spotColorNames[name] = spotNamesOf(*printer);
        }
    });
    // A new string comes back in either case, empty on success and holding the error text on
    // failure, so the caller has a string to release both times. The text is fetched at once,
    // before another failing call can replace it.
    return newString(*answer == PR_SUCCESS ? QString() : QString::fromUtf8(KcGetLastErrorText()));
}

void KcCxf3GetCustomAttributes(KcStreamHandle document, KcNameValueMapRef map, int* status)
{
    guardedCall("KcCxf3GetCustomAttributes", status, [&] {
        const CxfDocument& d = documentOf(document);
        NameValueMap& target = resolve<NameValueMap>(map, "map");
        // A chart text keeps its settings on the printer parameters; a
        // reader of the document's attributes gets them too, the
        // document's own winning on equal keys.
        if (d.printerParams && d.printerParams->params->customAttributes()) {
            target.append(*d.printerParams->params->customAttributes());
        }
        // This append must stay second, as the order alone decides which value wins. If both maps
        // hold the same key, the document's value replaces the printer's.
        if (d.attributes) {
            target.append(*d.attributes);
        }
    });
}

void KcCxf3AddCustomAttributes(KcStreamHandle document, KcNameValueMapRef map, int* status)
{
    guardedCall("KcCxf3AddCustomAttributes", status, [&] {
        CxfDocument& d = documentOf(document);
        d.addAttributes(resolve<NameValueMap>(map, "map"));
    });
}

void KcCxf3AddProfileParams(KcStreamHandle document, KcProfileParamsRef params, int* status)
{
    guardedCall("KcCxf3AddProfileParams", status, [&] {
        CxfDocument& d = documentOf(document);
        storeProfileParams(d, resolve<ProfileParams>(params, "profile parameters"));
    });
}

void KcCxf3GetDisplayProfileParams(KcStreamHandle document, KcProfileParamsRef params, int* status)
{
    guardedCall("KcCxf3GetDisplayProfileParams", status, [&] {
        const CxfDocument& d = documentOf(document);
        ProfileParams& target = resolve<ProfileParams>(params, "profile parameters");
        // The kind of object the caller passes decides which values are read: display parameters
        // are filled from the display values, and otherwise the printer parameters are used. Each
        // kind is refused with PR_CXF_NO_DATA if the document lacks it.
        if (DisplayParams* display = target.asDisplay()) {
            if (!d.displayValues) {
                fail(PR_CXF_NO_DATA, "the document holds no display parameters");
            }
            quarzel::cxf::applyDisplayValues(*d.displayValues, *display);
            return;
        }
        if (!d.printerParams) {
            fail(PR_CXF_NO_DATA, "the document holds no printer parameters");
        }
        target.asPrinter()->assign(*d.printerParamsCopy(nullptr));
    });
}

KcStreamHandle KcCxf3ProfileOpenStream(KcUniStringRef path, int* status)
{
    return guardedCall("KcCxf3ProfileOpenStream", status, KcStreamHandle(nullptr), [&] {
        const QString file = textOf(path, "path");
        // The opened profile is a temporary that lives until the end of this statement, which
        // keeps its handle valid while readCxf uses it. Splitting the line would need a variable
        // to hold the profile.
        const QString text = quarzel::icc::readCxf(quarzel::icc::IccProfile::open(file)->handle());
        auto document = makeRef<CxfDocument>();
        document->read(text.toUtf8());
        // The extracted text is kept beside the parsed content, so KcCxf3ProfileGetCxfData can
        // return it as it was read from the profile instead of writing the document anew.
        document->profileText = text;
        return toHandle<KcStreamHandle>(document.detach());
    });
}

bool KcCxf3ProfileGetVersionInfo(KcStreamHandle document, KcUniStringRef* creator,
                                 KcUniStringRef* application, KcUniStringRef* version, int* status)
{
    clearOutput(creator);
    clearOutput(application);
    clearOutput(version);
    return guardedCall("KcCxf3ProfileGetVersionInfo", status, false, [&] {
        const CxfDocument& d = documentOf(document);
        // Documents without a creator record are refused, so three empty strings are not passed
        // off as an answer.
        if (!d.fileInformation.hasCreator) {
            fail(PR_CXF_NO_DATA, "the CxF data carries no file information");
        }
        return answerFileInformation(d.fileInformation, creator, application, version);
    });
}

bool KcCxf3ProfileGetCxfData(KcStreamHandle document, KcUniStringRef* text, int* status)
{
    clearOutput(text);
    return guardedCall("KcCxf3ProfileGetCxfData", status, false, [&] {
        const CxfDocument& d = documentOf(document);
        requirePointer(text, "text output");
        // The text is present when the document was opened by KcCxf3ProfileOpenStream. One from
        // KcCxf3OpenStream is refused, even after it has read a CxF text.
        if (!d.profileText) {
            fail(PR_CXF_NO_DATA, "the document was not opened on a profile");
        }
        *text = newString(*d.profileText);
        return true;
    });
}

KcCxf3ProcessFileParamsRef KcCxf3ProcessFileParamsCreate(int* status)
{
    return guardedCall("KcCxf3ProcessFileParamsCreate", status, KcCxf3ProcessFileParamsRef(nullptr), [] {
        return toHandle<KcCxf3ProcessFileParamsRef>(makeRef<ProcessFileParams>().detach());
    });
}

// Accepts null as a call with nothing to do. There is no status argument, so the caller is not
// told about a refused handle.
void KcCxf3ProcessFileParamsRelease(KcCxf3ProcessFileParamsRef params)
{
    if (!params) {
        return;
    }
    guardedCall("KcCxf3ProcessFileParamsRelease", nullptr,
                [&] { resolve<ProcessFileParams>(params, "process parameters").release(); });
}

void KcCxf3ProcessFileParamsSetColorGroupNames(KcCxf3ProcessFileParamsRef params, KcNameValueMapRef map,
                                               int* status)
{
    guardedCall("KcCxf3ProcessFileParamsSetColorGroupNames", status, [&] {
        ProcessFileParams& p = resolve<ProcessFileParams>(params, "process parameters");
        p.setColorGroupNames(resolve<NameValueMap>(map, "map"));
    });
}

// Stores the name without checking that such a group exists. A bad string handle is refused before
// the assignment, so the earlier selection then stays.
void KcCxf3ProcessFileParamsSetSelectedColorGroupName(KcCxf3ProcessFileParamsRef params, KcUniStringRef name,
                                                      int* status)
{
    guardedCall("KcCxf3ProcessFileParamsSetSelectedColorGroupName", status, [&] {
        ProcessFileParams& p = resolve<ProcessFileParams>(params, "process parameters");
        p.selectedColorGroupName = textOf(name, "name");
    });
}

void KcCxf3ProcessFileParamsSetSelectedColorSpecName(KcCxf3ProcessFileParamsRef params, KcUniStringRef name,
                                                     int* status)
{
    guardedCall("KcCxf3ProcessFileParamsSetSelectedColorSpecName", status, [&] {
        ProcessFileParams& p = resolve<ProcessFileParams>(params, "process parameters");
        p.selectedColorSpecName = textOf(name, "name");
    });
}

void KcCxf3AddMeasurementCondition(KcStreamHandle document, KcUniStringRef id, int* status)
{
    guardedCall("KcCxf3AddMeasurementCondition", status,
                [&] { documentOf(document).addMeasurementCondition(textOf(id, "measurement id")); });
}

// Unlike the calls around it, this one reports a failure through an error string as well as the
// status. All handles are resolved before the document receives a colour.
bool KcCxf3AddMeasuredColors(KcStreamHandle document, KcUniStringRef group, KcUniStringRef id,
                             const KcColorRef* colors, int count, KcUniStringRef* error, int* status)
{
    return guardedMarshal("KcCxf3AddMeasuredColors", error, status, [&] {
        CxfDocument& d = documentOf(document);
        const QString name = textOf(group, "group");
        const QString measurement = textOf(id, "measurement id");
        d.addMeasuredColors(name, measurement, colorsOf(colors, count, "colours"));
    });
}

void KcCxf3SetMeasurementIllumination(KcStreamHandle document, KcUniStringRef id, int code, int* status)
{
    guardedCall("KcCxf3SetMeasurementIllumination", status, [&] {
        CxfDocument& d = documentOf(document);
        // Tested before the measurement is looked up, so a code such as 4 is refused without
        // touching its specification. Code 1 is stored as "M1_Daylight", which the getter below
        // reads back as 1 from its prefix.
        if (code < 0 || code > 3) {
            fail(PR_OUT_OF_RANGE, "illumination code " + std::to_string(code));
        }
        d.specification(textOf(id, "measurement id")).illumination = codeName(kIlluminations, code);
    });
}

bool KcCxf3GetMeasurementIllumination(KcStreamHandle document, KcUniStringRef id, int* code, int* status)
{
    return guardedCall("KcCxf3GetMeasurementIllumination", status, false, [&] {
        CxfDocument& d = documentOf(document);
        requirePointer(code, "code");
        *code = illuminationCode(d.specification(textOf(id, "measurement id")).illumination);
        return true;
    });
}

void KcCxf3SetMeasurementFilterType(KcStreamHandle document, KcUniStringRef id, int code, int* status)
{
    guardedCall("KcCxf3SetMeasurementFilterType", status, [&] {
        CxfDocument& d = documentOf(document);
        // There is no range test as there is for illumination: a code without a table name is
        // stored as digits.
        d.specification(textOf(id, "measurement id")).filter = filterNameOf(code);
    });
}

bool KcCxf3GetMeasurementFilterType(KcStreamHandle document, KcUniStringRef id, int* code, int* status)
{
    return guardedCall("KcCxf3GetMeasurementFilterType", status, false, [&] {
        CxfDocument& d = documentOf(document);
        requirePointer(code, "code");
        *code = filterCodeOf(d.specification(textOf(id, "measurement id")).filter);
        return true;
    });
}

void KcCxf3SetMeasurementType(KcStreamHandle document, KcUniStringRef id, int one, int type, int* status)
{
    (void)one;
    guardedCall("KcCxf3SetMeasurementType", status, [&] {
        CxfDocument& d = documentOf(document);
        d.specification(textOf(id, "measurement id")).instrumentType = type;
    });
}

KcUniStringRef KcCxf3GetMeasurementID(KcStreamHandle document, KcUniStringRef group, int* status)
{
    return guardedCall("KcCxf3GetMeasurementID", status, KcUniStringRef(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        return newString(d.measurementId(textOf(group, "group")));
    });
}

bool KcCxf3GetColorsByMeasurementID(KcStreamHandle document, KcUniStringRef id, KcColorRef** colors,
                                    int* count, int* status)
{
    // Both outputs are reset before the guard, so after a refusal the caller does not see an old
    // array paired with an old count.
    clearColorOutputs(colors);
    clearCount(count);
    return guardedCall("KcCxf3GetColorsByMeasurementID", status, false, [&] {
        const CxfDocument& d = documentOf(document);
        const QString measurement = textOf(id, "measurement id");
        requirePointer(colors, "colours output");
        requirePointer(count, "count");
        *colors = detachColors(d.colorsOfMeasurement(measurement), count);
        return true;
    });
}

bool KcCxf3GetColorGroupForMeasurement(KcStreamHandle document, KcUniStringRef id, KcUniStringRef* group,
                                       int* status)
{
    clearOutput(group);
    return guardedCall("KcCxf3GetColorGroupForMeasurement", status, false, [&] {
        const CxfDocument& d = documentOf(document);
        const QString measurement = textOf(id, "measurement id");
        requirePointer(group, "group output");
        *group = newString(d.groupOfMeasurement(measurement));
        return true;
    });
}

KcUniStringRef KcCxf3GetCalibrationStandard(KcStreamHandle document, KcUniStringRef group, int* status)
{
    return guardedCall("KcCxf3GetCalibrationStandard", status, KcUniStringRef(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        return newString(d.calibrationStandard(textOf(group, "group")));
    });
}

void KcCxf3SetCalibrationStandard(KcStreamHandle document, KcUniStringRef group, int kind,
                                  KcUniStringRef name, int* status)
{
    guardedCall("KcCxf3SetCalibrationStandard", status, [&] {
        CxfDocument& d = documentOf(document);
        const QString target = textOf(group, "group");
        // Kind 0 passes this string on as it is. The name handle is resolved for kind 2 alone, so
        // callers of kinds 0 and 1 may pass null for it.
        QString standard;
        switch (kind) {
        case 0:
            break;
        case 1:
            standard = QStringLiteral("KcGA");
            break;
        case 2:
            standard = textOf(name, "standard name");
            break;
        // Other kinds are refused here, before setCalibrationStandard is reached, so the group
        // keeps its former standard.
        default:
            fail(PR_BAD_PARAMETER, "calibration standard kind " + std::to_string(kind));
        }
        d.setCalibrationStandard(target, standard);
    });
}

void KcCxf3AddSpotColorNames(KcStreamHandle document, KcUniStringRef group, KcProfileParamsRef params,
                             int* status)
{
    guardedCall("KcCxf3AddSpotColorNames", status, [&] {
        CxfDocument& d = documentOf(document);
        const QString target = textOf(group, "group");
        PrinterParams* printer = printerOrNull(params);
        // Here the printer parameters are the whole point of the call, so their absence is
        // refused, whereas KcCxf3AddColors goes on without them.
        if (!printer) {
            fail(PR_INVALID_HANDLE, "null handle for profile parameters");
        }
        // Replaces the group's list as a whole. A printer without extra colours stores an empty
        // list, where KcCxf3AddColors would keep the earlier one.
        d.spotColorNames[target] = spotNamesOf(*printer);
    });
}

// Serialises colours by way of a temporary CxF document, so the bytes are CxF text that
// KcColorArrayCreateWithData can read again. The caller owns the block and releases it with free.
void* KcColorArrayCopyData(const KcColorRef* colors, int count, int* length, int* status)
{
    if (length) {
        *length = 0;
    }
    return guardedCall("KcColorArrayCopyData", status, static_cast<void*>(nullptr), [&] {
        requirePointer(length, "length");
        auto document = makeRef<CxfDocument>();
        document->addColors(QStringLiteral("Color"), colorsOf(colors, count, "colours"));
        const QByteArray& text = document->write();
        // One byte more than the text, for the terminating zero that QByteArray keeps behind its
        // data. A text of 500 bytes takes a block of 501, while length receives 500. The copy is
        // needed because the document ends with this lambda.
        auto* bytes = static_cast<char*>(std::malloc(std::size_t(text.size()) + 1));
        if (!bytes) {
            throw std::bad_alloc();
        }
        std::memcpy(bytes, text.constData(), std::size_t(text.size()) + 1);
        *length = text.size();
        return static_cast<void*>(bytes);
    });
}

// Parses the bytes into a temporary document and returns copied colours, one for each object and
// whatever its group, so the result does not depend on that document once the call returns.
KcColorRef* KcColorArrayCreateWithData(const void* bytes, int length, int* count, int* status)
{
    clearCount(count);
    return guardedCall("KcColorArrayCreateWithData", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(bytes, "bytes");
        requirePointer(count, "count");
        // QByteArray takes a negative length to mean text that ends at a zero byte, and would read
        // on until it found one. Such a length therefore has to be refused before the array is
        // built.
        if (length < 0) {
            fail(PR_BAD_PARAMETER, "negative length");
        }
        auto document = makeRef<CxfDocument>();
        document->read(QByteArray(static_cast<const char*>(bytes), length));
        std::vector<Ref<Color>> colors;
        for (const auto& object : document->objects) {
            colors.push_back(object.colors.front()->copy());
        }
        return detachColors(std::move(colors), count);
    });
}

} // extern "C"

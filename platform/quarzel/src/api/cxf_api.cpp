// C entry points of CxF3 documents and their marshal pairs.
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"
#include "cxf/CxfDocument.h"
#include "cxf/CxfReader.h"
#include "cxf/ProcessFileParams.h"
#include "icc/IccProfile.h"
#include "icc/PrivateTags.h"
#include "params/PrinterParams.h"

#include <cstdlib>
#include <cstring>

using namespace quarzel::core;
using quarzel::cxf::CxfDocument;
using quarzel::cxf::FileInformation;
using quarzel::cxf::ProcessFileParams;
using quarzel::params::PrinterParams;
using quarzel::params::ProfileParams;

namespace {

CxfDocument& documentOf(KcStreamHandle document)
{
    return resolve<CxfDocument>(document, "document");
}

QString textOf(KcUniStringRef s, const char* argument)
{
    return resolve<UniString>(s, argument).toQString();
}

KcUniStringRef newString(const QString& text)
{
    return toHandle<KcUniStringRef>(UniString::fromQString(text).detach());
}

void setString(KcUniStringRef* out, const QString& text)
{
    if (out) {
        *out = newString(text);
    }
}

void clearOutput(KcUniStringRef* out)
{
    if (out) {
        *out = nullptr;
    }
}

bool answerFileInformation(const FileInformation& info, KcUniStringRef* creator, KcUniStringRef* application,
                           KcUniStringRef* version)
{
    setString(creator, info.creator);
    setString(application, info.application);
    setString(version, info.applicationVersion);
    return true;
}

std::vector<Color*> rawColors(const std::vector<Ref<Color>>& colors)
{
    std::vector<Color*> raw;
    for (const auto& color : colors) {
        raw.push_back(color.get());
    }
    return raw;
}

KcColorRef* detachColors(std::vector<Ref<Color>> colors, int* count)
{
    if (count) {
        *count = int(colors.size());
    }
    return detachToArray<KcColorRef>(colors);
}

// Marshal calls hand their failure text to the caller's error string as
// well as to the thread's last error.
template <class Body> bool guardedMarshal(const char* call, KcUniStringRef* error, int* status, Body&& body)
{
    int answer = PR_SUCCESS;
    guardedCall(call, &answer, body);
    writeStatus(status, answer);
    if (answer != PR_SUCCESS && error) {
        if (tryResolve<UniString>(*error)) {
            KcUniStringRelease(*error);
        }
        *error = newString(QString::fromUtf8(KcGetLastErrorText()));
    }
    return answer == PR_SUCCESS;
}

std::vector<Color*> colorsOf(const KcColorRef* array, int count, const char* argument)
{
    return resolveArray<Color>(array, count, argument);
}

void parseInto(CxfDocument& document, KcUniStringRef text)
{
    document.read(resolve<UniString>(text, "text").toQString().toUtf8());
}

} // namespace

extern "C" {

KcStreamHandle KcCxf3OpenStream(int* status)
{
    return guardedCall("KcCxf3OpenStream", status, KcStreamHandle(nullptr),
                       [] { return toHandle<KcStreamHandle>(makeRef<CxfDocument>().detach()); });
}

void KcCxf3CloseStream(KcStreamHandle document, int* status)
{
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
        d.read(QByteArray(utf8));
        return true;
    });
}

bool KcCxf3WriteStream(KcStreamHandle document, const char** utf8, int* length, int* status)
{
    return guardedCall("KcCxf3WriteStream", status, false, [&] {
        CxfDocument& d = documentOf(document);
        requirePointer(utf8, "text output");
        const QByteArray& text = d.write();
        *utf8 = text.constData();
        if (length) {
            *length = text.size();
        }
        return true;
    });
}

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
        const QString name = textOf(application, "application");
        const QString number = textOf(version, "version");
        d.fileInformation.application = name;
        d.fileInformation.applicationVersion = number;
        d.fileInformation.creator = CxfDocument::kCreator;
        d.fileInformation.hasCreator = true;
    });
}

KcUniStringRef* KcCxf3GetQuarzelColorGroupNames(KcStreamHandle document, int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcCxf3GetQuarzelColorGroupNames", status, static_cast<KcUniStringRef*>(nullptr), [&] {
        const CxfDocument& d = documentOf(document);
        requirePointer(count, "count");
        std::vector<Ref<UniString>> names;
        for (const QString& name : d.groupNames()) {
            names.push_back(UniString::fromQString(name));
        }
        *count = int(names.size());
        return detachToArray<KcUniStringRef>(names);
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
        if (!d.hasGroup(name)) {
            fail(PR_COLORGROUP_ID_NOT_FOUND, "no colour group \"" + name.toStdString() + "\"");
        }
        const std::vector<int> spaces = d.colorSpaces(name);
        auto* array = static_cast<int*>(std::malloc(spaces.size() * sizeof(int)));
        if (!array) {
            throw std::bad_alloc();
        }
        std::memcpy(array, spaces.data(), spaces.size() * sizeof(int));
        *count = int(spaces.size());
        return array;
    });
}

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
            if (object.objectType != name) {
                continue;
            }
            for (const auto& color : object.colors) {
                if (color->space() == colorSpace) {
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
    int local = PR_SUCCESS;
    int* answer = status ? status : &local;
    guardedCall("KcCxf3AddColors", answer, [&] {
        CxfDocument& d = documentOf(document);
        const QString name = textOf(group, "group");
        if (name.isEmpty()) {
            fail(PR_BAD_PARAMETER, "empty colour group name");
        }
        const std::vector<Color*> added = colorsOf(colors, count, "colours");
        if (params) {
            resolve<ProfileParams>(params, "profile parameters");
        }
        d.addColors(name, added);
    });
    return newString(*answer == PR_SUCCESS ? QString() : QString::fromUtf8(KcGetLastErrorText()));
}

void KcCxf3GetCustomAttributes(KcStreamHandle document, KcNameValueMapRef map, int* status)
{
    guardedCall("KcCxf3GetCustomAttributes", status, [&] {
        const CxfDocument& d = documentOf(document);
        NameValueMap& target = resolve<NameValueMap>(map, "map");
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
        PrinterParams* printer = resolve<ProfileParams>(params, "profile parameters").asPrinter();
        if (!printer) {
            fail(PR_NOT_IMPLEMENTED, "display parameters are not stored in CxF3 documents yet");
        }
        d.addPrinterParams(*printer);
    });
}

KcStreamHandle KcCxf3ProfileOpenStream(KcUniStringRef path, int* status)
{
    return guardedCall("KcCxf3ProfileOpenStream", status, KcStreamHandle(nullptr), [&] {
        const QString file = textOf(path, "path");
        const QString text = quarzel::icc::readCxf(quarzel::icc::IccProfile::open(file)->handle());
        auto document = makeRef<CxfDocument>();
        document->read(text.toUtf8());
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

bool KcCxf3AddData(KcStreamHandle document, int count, const KcColorRef* m2, const KcColorRef* targets,
                   KcProfileParamsRef params, KcUniStringRef* error, int* status)
{
    return guardedMarshal("KcCxf3AddData", error, status, [&] {
        CxfDocument& d = documentOf(document);
        const std::vector<Color*> targetColors = colorsOf(targets, count, "targets");
        const std::vector<Color*> measured =
            m2 ? colorsOf(m2, count, "M2 measurements") : std::vector<Color*>{};
        PrinterParams* printer = nullptr;
        if (params) {
            printer = resolve<ProfileParams>(params, "profile parameters").asPrinter();
            if (!printer) {
                fail(PR_INVALID_HANDLE, "display parameters given for printer parameters");
            }
        }
        d.addColors(QStringLiteral("Target"), targetColors);
        if (!measured.empty()) {
            d.addColors(QStringLiteral("Measurement"), measured);
        }
        if (printer) {
            d.addPrinterParams(*printer);
        }
    });
}

void KcDataUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, KcColorRef** m2,
                             KcColorRef** targets, int* count, KcProfileParamsRef* params,
                             KcUniStringRef* error, KcCxf3ProcessFileParamsRef processParams, int* status)
{
    if (m2) {
        *m2 = nullptr;
    }
    if (targets) {
        *targets = nullptr;
    }
    if (count) {
        *count = 0;
    }
    if (params) {
        *params = nullptr;
    }
    guardedMarshal("KcDataUnmarshalFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        const ProcessFileParams* process =
            processParams ? &resolve<ProcessFileParams>(processParams, "process parameters") : nullptr;
        requirePointer(count, "count");
        parseInto(d, text);
        QString measurementGroup = QStringLiteral("Measurement");
        quarzel::cxf::OBCGroups overrides;
        if (process) {
            const QString named = process->groupName("M2MeasurementsObjectType");
            if (!named.isEmpty() && d.hasGroup(named)) {
                measurementGroup = named;
            }
            overrides = process->obcGroups();
        }
        std::vector<Ref<Color>> targetColors = d.hasGroup(QStringLiteral("Target"))
                                                   ? d.colors(QStringLiteral("Target"))
                                                   : std::vector<Ref<Color>>{};
        std::vector<Ref<Color>> measured =
            d.hasGroup(measurementGroup) ? d.colors(measurementGroup) : std::vector<Ref<Color>>{};
        if (!measured.empty() && !targetColors.empty() && measured.size() != targetColors.size()) {
            fail(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH, "targets and measurements differ in count");
        }
        Ref<PrinterParams> printer = d.printerParamsCopy(process ? &overrides : nullptr);
        *count = int(std::max(targetColors.size(), measured.size()));
        if (targets) {
            *targets = detachToArray<KcColorRef>(targetColors);
        }
        if (m2) {
            *m2 = detachToArray<KcColorRef>(measured);
        }
        if (params) {
            *params = toHandle<KcProfileParamsRef>(static_cast<ProfileParams*>(printer.detach()));
        }
    });
}

void KcPatchDataWithCustomAttributesUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text,
                                                      KcColorRef** targets, int* count, void* unused,
                                                      KcNameValueMapRef map, KcUniStringRef* error,
                                                      int* status)
{
    (void)unused;
    if (targets) {
        *targets = nullptr;
    }
    if (count) {
        *count = 0;
    }
    guardedMarshal("KcPatchDataWithCustomAttributesUnmarshalFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        NameValueMap* attributes = map ? &resolve<NameValueMap>(map, "map") : nullptr;
        requirePointer(targets, "targets output");
        requirePointer(count, "count");
        parseInto(d, text);
        std::vector<Ref<Color>> found = d.colors(QStringLiteral("Target"));
        if (attributes) {
            if (d.attributes) {
                attributes->append(*d.attributes);
            }
            if (d.printerParams && d.printerParams->params->customAttributes()) {
                attributes->append(*d.printerParams->params->customAttributes());
            }
        }
        *count = int(found.size());
        *targets = detachToArray<KcColorRef>(found);
    });
}

} // extern "C"

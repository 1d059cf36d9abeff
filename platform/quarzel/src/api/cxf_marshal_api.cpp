// C entry points that marshal workflow data to and from CxF3 text.
#include "KcCxf3Marshal.h"
#include "api/CxfApiSupport.h"
#include "cxf/CxfLayout.h"
#include "cxf/ProcessFileParams.h"

#include <initializer_list>

using quarzel::cxf::ProcessFileParams;

using namespace quarzel::api::cxf;

namespace {

// Parses into the caller's document, which then serves as the source for all group lookups.
// Callers check their handles and required outputs first, so a refused argument ends the call
// before the document is touched.
void parseInto(CxfDocument& document, KcUniStringRef text)
{
    document.read(resolve<UniString>(text, "text").toQString().toUtf8());
}

// One group a marshal call writes: its colours are checked before any group
// is stored, so a refused call leaves the document as it was.
struct GroupIn
{
    // The name is both the key the colours are stored under and the label passed to colorsOf. A
    // null colors pointer means the caller gave no such group; count is then not looked at.
    const char* name;
    const KcColorRef* colors;
    int count;
};

using ResolvedGroups = std::vector<std::pair<QString, std::vector<Color*>>>;

// First half of a store: turns handle arrays into checked colour lists without touching a
// document. The lists hold plain pointers and no references, so they are good only while the
// caller's handles live, which is why they are used up within the same call.
ResolvedGroups resolveGroups(std::initializer_list<GroupIn> groups)
{
    ResolvedGroups resolved;
    for (const GroupIn& group : groups) {
        // A null array drops the group from the result instead of giving an empty entry. With
        // Target holding 24 colours and Measurement null, one entry comes back, and commitGroups
        // leaves any Measurement group already in the document alone.
        if (group.colors) {
            resolved.emplace_back(QString::fromLatin1(group.name),
                                  colorsOf(group.colors, group.count, group.name));
            CxfDocument::checkStorable(resolved.back().second);
        }
    }
    return resolved;
}

// Second half of a store, in list order. Pass it only what resolveGroups returned, because nothing
// is checked here.
void commitGroups(CxfDocument& document, const ResolvedGroups& groups)
{
    for (const auto& [name, colors] : groups) {
        document.replaceGroup(name, colors);
    }
}

// A null result means only that no map was given. A bad handle cannot end up as null, since
// resolve yields a reference and has to report the failure itself.
NameValueMap* mapOrNull(KcNameValueMapRef map)
{
    return map ? &resolve<NameValueMap>(map, "map") : nullptr;
}

// Both handles are resolved before either is stored, so a bad map does not leave printer
// parameters behind. Callers that commit groups first must still check both handles beforehand,
// because a failure here would come after the colours were written.
void storeExtras(CxfDocument& document, KcProfileParamsRef params, KcNameValueMapRef map)
{
    PrinterParams* printer = printerOrNull(params);
    NameValueMap* attributes = mapOrNull(map);
    if (printer) {
        document.addPrinterParams(*printer);
    }
    if (attributes) {
        document.addAttributes(*attributes);
    }
}

// Hands a group to an optional output; the count goes to count when given.
void handGroup(const CxfDocument& document, const char* group, KcColorRef** out, int* count = nullptr)
{
    // A group the text lacks reads as no colours here, which lets optional groups be handed out
    // without a hasGroup test.
    std::vector<Ref<Color>> colors = document.colorsIfAny(QString::fromLatin1(group));
    // The count is read before detachToArray runs, so it does not depend on what that call leaves
    // in the vector.
    if (count) {
        *count = int(colors.size());
    }
    // With a null output the references simply drop at the end of the function, so a caller may
    // ask for the count alone.
    if (out) {
        *out = detachToArray<KcColorRef>(colors);
    }
}

// Measurements handed out beside targets are read by the targets' count, so
// a group of measurements holding another number of colours is refused.
void requireOneEach(const CxfDocument& document, const char* targets,
                    std::initializer_list<const char*> measured)
{
    // With no targets in the text this is 0, so a measurement group that holds colours is then
    // refused as well.
    const std::size_t count = document.colorsIfAny(QString::fromLatin1(targets)).size();
    for (const char* group : measured) {
        const QString name = QString::fromLatin1(group);
        // Only groups that are present are compared. Against 24 targets, a missing Measurement
        // group passes, while one with 23 colours, or one that is present but empty, is refused.
        if (document.hasGroup(name) && document.colorsIfAny(name).size() != count) {
            fail(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH,
                 std::string(group) + " holds another number of colours than " + targets);
        }
    }
}

// Appends to what the caller's map already holds. Nothing happens when no map was given or the
// text carried no attributes.
void fillAttributes(const CxfDocument& document, NameValueMap* map)
{
    if (map && document.attributes) {
        map->append(*document.attributes);
    }
}

} // namespace

extern "C" {

// Adds to a document the caller keeps. The handles are all resolved before the first addColors, so
// a bad colour or parameter handle is refused with the document unchanged. Colours go in through
// addColors here, whereas the entry points built on commitGroups use replaceGroup.
bool KcCxf3AddData(KcStreamHandle document, int count, const KcColorRef* m2, const KcColorRef* targets,
                   KcProfileParamsRef params, KcUniStringRef* error, int* status)
{
    return guardedMarshal("KcCxf3AddData", error, status, [&] {
        CxfDocument& d = documentOf(document);
        const std::vector<Color*> targetColors = colorsOf(targets, count, "targets");
        // Measurements are optional, but when given they are read with the same count as the
        // targets, so the array must be at least that long.
        const std::vector<Color*> measured =
            m2 ? colorsOf(m2, count, "M2 measurements") : std::vector<Color*>{};
        PrinterParams* printer = nullptr;
        if (params) {
            // The handle type covers printer and display parameters alike; asPrinter gives null
            // for the display kind, which cannot be stored through addPrinterParams.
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
    // Outputs are cleared outside the guarded part, so a failure at any later step, even a bad
    // document handle, leaves the caller with null arrays and a zero count instead of stale
    // values.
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
        // Checked before the parse because count is written without a test further down. The other
        // outputs may be null and are tested one by one.
        requirePointer(count, "count");
        parseInto(d, text);
        QString measurementGroup = QStringLiteral("Measurement");
        quarzel::cxf::OBCGroups overrides;
        if (process) {
            // The process parameters may name another group to read measurements from. The name is
            // used only if it is non-empty and the text has such a group; otherwise the reading
            // falls back to Measurement, so a name that does not match is not an error.
            const QString named = process->groupName("M2MeasurementsObjectType");
            if (!named.isEmpty() && d.hasGroup(named)) {
                measurementGroup = named;
            }
            overrides = process->obcGroups();
        }
        // Neither group is required, so each is looked up only after hasGroup confirms it.
        std::vector<Ref<Color>> targetColors = d.hasGroup(QStringLiteral("Target"))
                                                   ? d.colors(QStringLiteral("Target"))
                                                   : std::vector<Ref<Color>>{};
        std::vector<Ref<Color>> measured =
            d.hasGroup(measurementGroup) ? d.colors(measurementGroup) : std::vector<Ref<Color>>{};
        // Sizes have to agree only when both lists hold colours. If one is empty, the other sets
        // the count: no targets and 24 measurements give 24, so a caller must check each array
        // before reading it by count.
        if (!measured.empty() && !targetColors.empty() && measured.size() != targetColors.size()) {
            fail(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH, "targets and measurements differ in count");
        }
        // The copy is made before any output is written, so a failure in it leaves all outputs
        // cleared. The overrides are passed only when process parameters were given; null stands
        // for none.
        Ref<PrinterParams> printer = d.printerParamsCopy(process ? &overrides : nullptr);
        *count = int(std::max(targetColors.size(), measured.size()));
        if (targets) {
            *targets = detachToArray<KcColorRef>(targetColors);
        }
        if (m2) {
            *m2 = detachToArray<KcColorRef>(measured);
        }
        // detach moves the reference from the Ref into the handle, and the caller gives it back
        // with KcProfileParamsRelease. The cast to the base matters because these handles are
        // resolved as ProfileParams.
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
        // Unlike most unmarshal calls here, the target array is a required output, as it is
        // written below without a null test.
        requirePointer(targets, "targets output");
        requirePointer(count, "count");
        parseInto(d, text);
        std::vector<Ref<Color>> found = d.colors(QStringLiteral("Target"));
        // Attributes can sit in two places: on the document itself and inside the stored printer
        // parameters. Both are appended to the caller's map, the document's first.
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

bool KcCxf3AddMeasurementDataWithCustomAttributes(KcStreamHandle document, int count, const KcColorRef* m2,
                                                  const KcColorRef* targets, KcProfileParamsRef params,
                                                  KcNameValueMapRef map, KcUniStringRef* error, int* status)
{
    return guardedMarshal("KcCxf3AddMeasurementDataWithCustomAttributes", error, status, [&] {
        CxfDocument& d = documentOf(document);
        requirePointer(targets, "targets");
        // These two calls are made for their checks alone and their results are dropped.
        // storeExtras resolves the handles again, but only after the groups are stored, which is
        // too late to refuse a bad one cleanly.
        printerOrNull(params);
        mapOrNull(map);
        // Targets are required by the check above, while a null m2 just leaves Measurement out of
        // the list.
        commitGroups(d, resolveGroups({{"Target", targets, count}, {"Measurement", m2, count}}));
        storeExtras(d, params, map);
    });
}

void KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text,
                                                            KcColorRef** m2, KcColorRef** targets, int* count,
                                                            void* unused, KcNameValueMapRef map,
                                                            KcUniStringRef* error, int* status)
{
    (void)unused;
    // As in the other unmarshal calls, this stays outside the guarded part so that every failure
    // returns cleared outputs.
    clearColorOutputs(m2, targets);
    clearCount(count);
    guardedMarshal("KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        NameValueMap* attributes = mapOrNull(map);
        requirePointer(count, "count");
        parseInto(d, text);
        // Runs before the first handGroup, so a mismatch is refused while both arrays are still
        // null.
        requireOneEach(d, "Target", {"Measurement"});
        // The count comes from the targets alone. That suffices because the check above has made
        // sure a present Measurement group has the same size.
        handGroup(d, "Target", targets, count);
        handGroup(d, "Measurement", m2);
        fillAttributes(d, attributes);
    });
}

bool KcCxf3AddUvInclUvExclData(KcStreamHandle document, int count, const KcColorRef* targets,
                               const KcColorRef* m0, const KcColorRef* m2, KcProfileParamsRef params,
                               KcNameValueMapRef map, KcUniStringRef* error, int* status)
{
    return guardedMarshal("KcCxf3AddUvInclUvExclData", error, status, [&] {
        CxfDocument& d = documentOf(document);
        // All three arrays are required: resolveGroups would drop a null one without an error, and
        // the document would then hold an incomplete set.
        requirePointer(targets, "targets");
        requirePointer(m0, "M0 measurements");
        requirePointer(m2, "M2 measurements");
        printerOrNull(params);
        mapOrNull(map);
        // The M0 readings are stored as UVMeasurement and the M2 readings as VISMeasurement.
        // KcOBCDataUnMarshalFromCxf3 reads them back under the same names, so a rename must be
        // made in both places.
        commitGroups(d, resolveGroups({{"Target", targets, count},
                                       {"UVMeasurement", m0, count},
                                       {"VISMeasurement", m2, count}}));
        storeExtras(d, params, map);
    });
}

bool KcCxf3AddOBCData(KcStreamHandle document, int count, const KcColorRef* inks, const KcColorRef* m0,
                      const KcColorRef* m2, int grayCount, const KcColorRef* grayInks,
                      const KcColorRef* grayM0, const KcColorRef* grayM2, KcProfileParamsRef params,
                      KcNameValueMapRef map, KcUniStringRef* error, int* status)
{
    return guardedMarshal("KcCxf3AddOBCData", error, status, [&] {
        CxfDocument& d = documentOf(document);
        // Every one of the six arrays must be given, since resolveGroups skips null ones silently.
        // The common pointer type lets one loop check them all.
        for (const void* array : {static_cast<const void*>(inks), static_cast<const void*>(m0),
                                  static_cast<const void*>(m2), static_cast<const void*>(grayInks),
                                  static_cast<const void*>(grayM0), static_cast<const void*>(grayM2)}) {
            requirePointer(array, "OBC colours");
        }
        printerOrNull(params);
        mapOrNull(map);
        // The two charts have their own sizes: with count 24 and grayCount 5, the first three
        // groups hold 24 colours each and the grey ones 5. Resolving happens before storeExtras,
        // so a bad colour is refused before the parameters are stored; only the commit waits until
        // after them.
        const ResolvedGroups groups = resolveGroups({{"Target", inks, count},
                                                     {"UVMeasurement", m0, count},
                                                     {"VISMeasurement", m2, count},
                                                     {"GrayTarget", grayInks, grayCount},
                                                     {"M0_Gray", grayM0, grayCount},
                                                     {"M2_Gray", grayM2, grayCount}});
        // The grey chart given here wins over one the parameters carry.
        storeExtras(d, params, map);
        commitGroups(d, groups);
    });
}

void KcOBCDataUnMarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, int* count, KcColorRef** inks,
                                KcColorRef** m0, KcColorRef** m2, int* grayCount, KcColorRef** grayInks,
                                KcColorRef** grayM0, KcColorRef** grayM2, KcNameValueMapRef map,
                                KcUniStringRef* error, int* status)
{
    clearColorOutputs(inks, m0, m2, grayInks, grayM0, grayM2);
    clearCount(count);
    clearCount(grayCount);
    guardedMarshal("KcOBCDataUnMarshalFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        NameValueMap* attributes = mapOrNull(map);
        requirePointer(count, "count");
        requirePointer(grayCount, "grey count");
        parseInto(d, text);
        // Only the main chart is mandatory. Text without any grey groups is accepted and gives a
        // grey count of 0.
        if (!d.hasGroup(QStringLiteral("Target"))) {
            fail(PR_COLORGROUP_ID_NOT_FOUND, "the text holds no measured chart");
        }
        // Both charts are checked before anything is handed out, each against its own targets, so
        // a fault in the grey chart also leaves the main chart's outputs null.
        requireOneEach(d, "Target", {"UVMeasurement", "VISMeasurement"});
        requireOneEach(d, "GrayTarget", {"M0_Gray", "M2_Gray"});
        handGroup(d, "Target", inks, count);
        handGroup(d, "UVMeasurement", m0);
        handGroup(d, "VISMeasurement", m2);
        // The grey count is taken from GrayTarget and covers the two grey measurement arrays after
        // it, just as count covers the main ones.
        handGroup(d, "GrayTarget", grayInks, grayCount);
        handGroup(d, "M0_Gray", grayM0);
        handGroup(d, "M2_Gray", grayM2);
        fillAttributes(d, attributes);
    });
}

// Works on a document of its own that lives only for this call, so no document handle is taken and
// the text is the sole result. Only the wedge targets are required; any other null array leaves
// its group out.
KcUniStringRef KcPrinterQAWorkflowMarshalToCxf3(int wedgeCount, const KcColorRef* wedgeTargets,
                                                const KcColorRef* wedgeM2, int referenceCount,
                                                const KcColorRef* referenceTargets,
                                                const KcColorRef* referenceM2, KcNameValueMapRef map,
                                                KcUniStringRef* error, int* status)
{
    KcUniStringRef result = nullptr;
    guardedMarshal("KcPrinterQAWorkflowMarshalToCxf3", error, status, [&] {
        requirePointer(wedgeTargets, "wedge targets");
        NameValueMap* attributes = mapOrNull(map);
        auto document = makeRef<CxfDocument>();
        commitGroups(*document, resolveGroups({{"ControlWedgeTarget", wedgeTargets, wedgeCount},
                                               {"ControlWedgeMeasurement", wedgeM2, wedgeCount},
                                               {"ReferenceTarget", referenceTargets, referenceCount},
                                               {"ReferenceMeasurement", referenceM2, referenceCount}}));
        if (attributes) {
            document->addAttributes(*attributes);
        }
        // Set as the last step, so a failure anywhere before it returns null and the reason is
        // found in error and status.
        result = newString(QString::fromUtf8(document->write()));
    });
    return result;
}

void KcPrinterQAWorkflowUnMarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, int* wedgeCount,
                                          KcColorRef** wedgeTargets, KcColorRef** wedgeM2,
                                          int* referenceCount, KcColorRef** referenceTargets,
                                          KcColorRef** referenceM2, KcNameValueMapRef map,
                                          KcUniStringRef* error, int* status)
{
    clearColorOutputs(wedgeTargets, wedgeM2, referenceTargets, referenceM2);
    clearCount(wedgeCount);
    clearCount(referenceCount);
    guardedMarshal("KcPrinterQAWorkflowUnMarshalFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        NameValueMap* attributes = mapOrNull(map);
        requirePointer(wedgeCount, "wedge count");
        // Wedge targets and wedge count must be asked for. The remaining outputs may be null, and
        // handGroup then passes over them.
        requirePointer(wedgeTargets, "wedge targets");
        parseInto(d, text);
        // Tested explicitly because handGroup would otherwise report a missing wedge as a
        // successful read of zero colours.
        if (!d.hasGroup(QStringLiteral("ControlWedgeTarget"))) {
            fail(PR_COLORGROUP_ID_NOT_FOUND, "the text holds no control wedge");
        }
        requireOneEach(d, "ControlWedgeTarget", {"ControlWedgeMeasurement"});
        // The reference chart is optional: when none of its groups is in the text the check passes
        // and the reference count, if asked for, is 0.
        requireOneEach(d, "ReferenceTarget", {"ReferenceMeasurement"});
        handGroup(d, "ControlWedgeTarget", wedgeTargets, wedgeCount);
        handGroup(d, "ControlWedgeMeasurement", wedgeM2);
        handGroup(d, "ReferenceTarget", referenceTargets, referenceCount);
        handGroup(d, "ReferenceMeasurement", referenceM2);
        fillAttributes(d, attributes);
    });
}

KcUniStringRef KcAmbientDataMarshalToCxf3(int count, const KcColorRef* colors, KcProfileParamsRef params,
                                          KcUniStringRef* error, int* status)
{
    KcUniStringRef result = nullptr;
    guardedMarshal("KcAmbientDataMarshalToCxf3", error, status, [&] {
        requirePointer(colors, "ambient colours");
        // A count of 0 or less is refused before the array is read, so the written text does not
        // carry an empty reading.
        if (count < 1) {
            fail(PR_BAD_PARAMETER, "an ambient reading holds at least one colour");
        }
        ProfileParams* display = params ? &resolve<ProfileParams>(params, "display parameters") : nullptr;
        // The reverse of the check in KcCxf3AddData: here only display parameters fit, and
        // asDisplay gives null for the printer kind.
        if (display && !display->asDisplay()) {
            fail(PR_INVALID_HANDLE, "printer parameters given for display parameters");
        }
        auto document = makeRef<CxfDocument>();
        commitGroups(*document, resolveGroups({{"AmbientMeasurement", colors, count}}));
        if (display) {
            storeProfileParams(*document, *display);
        }
        result = newString(QString::fromUtf8(document->write()));
    });
    return result;
}

void KcAmbientDataUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, KcColorRef** colors,
                                    int* count, KcProfileParamsRef* params, KcUniStringRef* error,
                                    int* status)
{
    clearColorOutputs(colors);
    clearCount(count);
    if (params) {
        *params = nullptr;
    }
    guardedMarshal("KcAmbientDataUnmarshalFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        requirePointer(colors, "colours output");
        requirePointer(count, "count");
        parseInto(d, text);
        if (!d.hasGroup(QStringLiteral("AmbientMeasurement"))) {
            fail(PR_COLORGROUP_ID_NOT_FOUND, "the text holds no ambient reading");
        }
        handGroup(d, "AmbientMeasurement", colors, count);
        // Missing display values are not an error. The call still succeeds with params left null,
        // so the caller must test the handle before using it.
        if (params && d.displayValues) {
            Ref<DisplayParams> display = DisplayParams::create();
            quarzel::cxf::applyDisplayValues(*d.displayValues, *display);
            *params = toHandle<KcProfileParamsRef>(static_cast<ProfileParams*>(display.detach()));
        }
    });
}

// The parameters are not optional here: the handle goes to resolve without a null test. Either
// kind is accepted, because storeProfileParams takes the base type.
KcUniStringRef KcMarshalProfileParamsToCxf3(KcProfileParamsRef params, KcUniStringRef* error, int* status)
{
    KcUniStringRef result = nullptr;
    guardedMarshal("KcMarshalProfileParamsToCxf3", error, status, [&] {
        ProfileParams& source = resolve<ProfileParams>(params, "profile parameters");
        auto document = makeRef<CxfDocument>();
        storeProfileParams(*document, source);
        result = newString(QString::fromUtf8(document->write()));
    });
    return result;
}

KcProfileParamsRef KcUnmarshalProfileParamsFromCxf3(KcStreamHandle document, KcUniStringRef text,
                                                    KcUniStringRef* error, int* status)
{
    KcProfileParamsRef result = nullptr;
    guardedMarshal("KcUnmarshalProfileParamsFromCxf3", error, status, [&] {
        CxfDocument& d = documentOf(document);
        parseInto(d, text);
        // Printer parameters win when the text holds both kinds, and the display values are then
        // ignored. The null argument asks for the copy without group overrides.
        // KcProfileParamsGetKind tells the caller which kind came back.
        if (d.printerParams) {
            result = toHandle<KcProfileParamsRef>(
                static_cast<ProfileParams*>(d.printerParamsCopy(nullptr).detach()));
        } else if (d.displayValues) {
            Ref<DisplayParams> display = DisplayParams::create();
            quarzel::cxf::applyDisplayValues(*d.displayValues, *display);
            result = toHandle<KcProfileParamsRef>(static_cast<ProfileParams*>(display.detach()));
        } else {
            fail(PR_CXF_NO_DATA, "the text holds no profile parameters");
        }
    });
    return result;
}

int KcProfileParamsGetKind(KcProfileParamsRef params, int* status)
{
    // The printer kind is also the fallback value given to guardedCall, so a printer answer proves
    // nothing by itself; the caller has to look at status to tell it from a failed call.
    return guardedCall("KcProfileParamsGetKind", status, KC_PROFILE_PARAMS_PRINTER, [&] {
        return resolve<ProfileParams>(params, "profile parameters").type() == ProfileParams::Type::Display
                   ? KC_PROFILE_PARAMS_DISPLAY
                   : KC_PROFILE_PARAMS_PRINTER;
    });
}

void KcProfileParamsRelease(KcProfileParamsRef params)
{
    // Releasing null does nothing, so a caller can pass an output that an unmarshal call left
    // cleared.
    if (!params) {
        return;
    }
    // Gives up the one reference that detach put into the handle, so each handle handed out needs
    // one release and must not be used by that owner afterwards. There is no status output, so a
    // bad handle is not reported through this call.
    guardedCall("KcProfileParamsRelease", nullptr,
                [&] { resolve<ProfileParams>(params, "profile parameters").release(); });
}

} // extern "C"

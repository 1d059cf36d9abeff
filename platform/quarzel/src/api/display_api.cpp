// C entry points of the display list.
#include "KcDisplay.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "display/DisplayInfo.h"
#include "display/DisplayProfileLookup.h"
#include "display/MatchedDisplays.h"
#include "display/VideoCardTables.h"

using namespace quarzel::core;
using quarzel::display::DisplayInfo;
using quarzel::display::MatchedDisplays;
using quarzel::display::VideoCardTables;

namespace {

// A string the display information owns, lent to the caller.
template <class Getter>
KcUniStringRef lentText(const char* call, KcDisplayInfoRef info, int* status, Getter get)
{
    // The handle points at the string inside the DisplayInfo itself: nothing is copied and no
    // reference is added here. The caller must not release it, nor use it once the display
    // information is gone. The const_cast is there because a handle is made from a non-const
    // pointer; it is no licence to change the text.
    return guardedCall(call, status, KcUniStringRef(nullptr), [&] {
        const UniString& text = get(resolve<DisplayInfo>(info, "display information"));
        return toHandle<KcUniStringRef>(const_cast<UniString*>(&text));
    });
}

// Numeric counterpart of lentText. A failed call yields 0, which is also a proper answer for a
// getter such as KcDisplayInfoGetIsPrimary, so callers have to read the status to tell the two
// apart.
template <class Getter> int displayValue(const char* call, KcDisplayInfoRef info, int* status, Getter get)
{
    return guardedCall(call, status, 0,
                       [&] { return get(resolve<DisplayInfo>(info, "display information")); });
}

} // namespace

extern "C" {

KcDisplayInfoRef* KcGetDisplayList(int* count, int* status, int /*flags*/)
{
    // Cleared before the guarded part, so a failing call leaves a zero count beside the null list.
    // A null count is tolerated here and reported by requirePointer below.
    if (count) {
        *count = 0;
    }
    // Declared outside the lambda because the flag is still needed after the guarded call has
    // returned.
    bool mirrored = false;
    KcDisplayInfoRef* list =
        guardedCall("KcGetDisplayList", status, static_cast<KcDisplayInfoRef*>(nullptr), [&] {
            requirePointer(count, "count");
            auto displays = DisplayInfo::attached(&mirrored);
            // Having no display counts as a failure, not as an empty list, so a list that is
            // returned has at least one entry.
            if (displays.empty()) {
                fail(PR_NO_DISPLAYS_FOUND, "no display is attached");
            }
            // The size is read before detachToArray takes the references out of the vector, and
            // count is set after it, so a failure in between leaves count at 0.
            const int n = int(displays.size());
            KcDisplayInfoRef* array = detachToArray<KcDisplayInfoRef>(displays);
            *count = n;
            return array;
        });
    // Mirrored outputs are worth a warning, yet the list stays valid.
    if (list && mirrored) {
        // Written after the guarded call has finished, so that the warning is what remains in the
        // status. A caller must therefore judge success by the returned pointer: a non-null list
        // with this status is usable and still has to be released.
        writeStatus(status, PR_ERROR_GET_TAG);
    }
    return list;
}

// Undoes KcGetDisplayList: gives back one reference per entry, then the array. The count must be
// the one that call returned, since a smaller one leaves the remaining entries unreleased.
void KcDisplayInfoListRelease(KcDisplayInfoRef* list, int count)
{
    if (!list) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // An entry that does not resolve is skipped, so the ones after it are still released.
        if (DisplayInfo* info = tryResolve<DisplayInfo>(list[i])) {
            info->release();
        }
    }
    std::free(list);
}

KcUniStringRef KcDisplayInfoGetDisplayName(KcDisplayInfoRef info, int* status)
{
    // The explicit reference return type in this lambda and its siblings matters: without it the
    // lambda would return a copy, and lentText would hand out a pointer to a string that dies at
    // the end of the call.
    return lentText("KcDisplayInfoGetDisplayName", info, status,
                    [](const DisplayInfo& d) -> const UniString& { return d.displayName(); });
}

KcUniStringRef KcDisplayInfoGetDeviceName(KcDisplayInfoRef info, int* status)
{
    return lentText("KcDisplayInfoGetDeviceName", info, status,
                    [](const DisplayInfo& d) -> const UniString& { return d.deviceName(); });
}

KcUniStringRef KcDisplayInfoGetDisplayHardwareId(KcDisplayInfoRef info, int* status)
{
    return lentText("KcDisplayInfoGetDisplayHardwareId", info, status,
                    [](const DisplayInfo& d) -> const UniString& { return d.hardwareId(); });
}

KcUniStringRef KcDisplayInfoGetManufacturerId(KcDisplayInfoRef info, int* status)
{
    return lentText("KcDisplayInfoGetManufacturerId", info, status,
                    [](const DisplayInfo& d) -> const UniString& { return d.manufacturerId(); });
}

// Unlike the other text getters, this one builds a new string from the QString and detaches it, so
// the caller owns the result and has to release it.
KcUniStringRef KcDisplayInfoGetSerialNumberCopy(KcDisplayInfoRef info, int* status)
{
    return guardedCall("KcDisplayInfoGetSerialNumberCopy", status, KcUniStringRef(nullptr), [&] {
        const DisplayInfo& d = resolve<DisplayInfo>(info, "display information");
        return toHandle<KcUniStringRef>(UniString::fromQString(d.serialNumber()).detach());
    });
}

int KcDisplayInfoGetDisplayId(KcDisplayInfoRef info, int* status)
{
    return displayValue("KcDisplayInfoGetDisplayId", info, status,
                        [](const DisplayInfo& d) { return d.displayId(); });
}

int KcDisplayInfoGetFrequency(KcDisplayInfoRef info, int* status)
{
    return displayValue("KcDisplayInfoGetFrequency", info, status,
                        [](const DisplayInfo& d) { return d.frequency(); });
}

int KcDisplayInfoGetIsPrimary(KcDisplayInfoRef info, int* status)
{
    return displayValue("KcDisplayInfoGetIsPrimary", info, status,
                        [](const DisplayInfo& d) { return d.isPrimary() ? 1 : 0; });
}

int KcDisplayInfoGetIsAppleDisplay(KcDisplayInfoRef info, int* status)
{
    // The answer is a constant 0, but the handle is still resolved, so a bad handle shows up in
    // the status as it does for the other getters.
    return displayValue("KcDisplayInfoGetIsAppleDisplay", info, status, [](const DisplayInfo&) { return 0; });
}

int KcDisplayInfoGetIsiMac4kOrAbove(KcDisplayInfoRef info, int* status)
{
    return displayValue("KcDisplayInfoGetIsiMac4kOrAbove", info, status,
                        [](const DisplayInfo&) { return 0; });
}

KcDisplayProfileRef KcDisplayProfileMatchDisplaysCreate(KcUniStringRef first, KcUniStringRef* names,
                                                        int count, KcUniStringRef second, int* status)
{
    return guardedCall("KcDisplayProfileMatchDisplaysCreate", status, KcDisplayProfileRef(nullptr), [&] {
        QStringList known;
        // The names are copied into QStrings in array order, so the result keeps no pointer into
        // the caller's array.
        for (UniString* name : resolveArray<UniString>(names, count, "names")) {
            known.append(name->toQString());
        }
        const QString a = resolve<UniString>(first, "first").toQString();
        const QString b = resolve<UniString>(second, "second").toQString();
        // The two single names go in around the list, in the order first, names, second. The
        // detached reference belongs to the caller, who returns it through
        // KcDisplayProfileRelease.
        return toHandle<KcDisplayProfileRef>(makeRef<MatchedDisplays>(a, known, b).detach());
    });
}

void KcDisplayProfileRelease(KcDisplayProfileRef profile)
{
    if (MatchedDisplays* m = tryResolve<MatchedDisplays>(profile)) {
        m->release();
    }
}

void KcSetLinearLUTs(int display, int* status)
{
    guardedCall("KcSetLinearLUTs", status, [&] { VideoCardTables::loadLinear(display); });
}

void KcSetLUTs(int display, const uint16_t* table, int count, int* status)
{
    guardedCall("KcSetLUTs", status, [&] { VideoCardTables::load(display, table, count); });
}

void KcProfileExtractLutData(KcUniStringRef path, uint16_t table[768], int* count, int* status)
{
    guardedCall("KcProfileExtractLutData", status, [&] {
        requirePointer(table, "table");
        requirePointer(count, "count");
        const QVector<quint16> lut =
            VideoCardTables::fromProfile(resolve<UniString>(path, "path").toQString());
        std::copy(lut.begin(), lut.end(), table);
        *count = lut.size();
    });
}

void KcProfileExtractDisplayLutData(KcUniStringRef path, uint16_t* table, int* count, int* status)
{
    // Meant to be called twice. With a null table it just reports the size; with a table, count
    // holds the room on entry and the number of values on return. For 300 values, the first call
    // sets count to 300, and a second call with 300 copies them, while one with 299 fails.
    guardedCall("KcProfileExtractDisplayLutData", status, [&] {
        requirePointer(count, "count");
        const QVector<quint16> lut =
            VideoCardTables::internalFromProfile(resolve<UniString>(path, "path").toQString());
        if (table) {
            // Checked before the copy, so a table that is too small is left untouched and count
            // keeps the caller's value.
            if (*count < lut.size()) {
                fail(PR_BUFFER_TOO_SMALL, "the table has no room for the monitor's table");
            }
            std::copy(lut.begin(), lut.end(), table);
        }
        *count = lut.size();
    });
}

void KcInstallActivateDisplayProfile(KcUniStringRef path, int display, int* status)
{
    guardedCall("KcInstallActivateDisplayProfile", status, [&] {
        quarzel::display::installDisplayProfile(resolve<UniString>(path, "path").toQString(), display);
    });
}

KcUniStringRef KcDisplayProfileGetPathWithMonitorIndex(int monitor, int* status)
{
    // Starts as true, so the sRGB notice below appears just when displayProfilePath clears it.
    bool assigned = true;
    KcUniStringRef path =
        guardedCall("KcDisplayProfileGetPathWithMonitorIndex", status, KcUniStringRef(nullptr), [&] {
            return toHandle<KcUniStringRef>(
                UniString::fromQString(quarzel::display::displayProfilePath(monitor, &assigned)).detach());
        });
    // A display without a profile of its own is shown as sRGB: a success
    // the caller can tell apart.
    if (path && !assigned) {
        // Set after the guarded call so that it is the final status. The path is valid and owned
        // by the caller in this case too; a null path keeps the status of its failure.
        writeStatus(status, PR_NO_COLORGROUP_FOR_COLORSPEC);
    }
    return path;
}

} // extern "C"

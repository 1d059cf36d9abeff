/*
 * Turns a word of error bits into a single status number and into readable log lines. The two
 * status functions test bits in a fixed order and return at the first match, while the line
 * builder walks a name table and reports every named bit. A bit can therefore appear in the log
 * and still leave the status at 1.
 */
#include "display/controller/AdcErrorBits.h"

namespace AdcErrorBits {

namespace {

constexpr unsigned int kNoCapString = 0x0010;
constexpr unsigned int kNoSelectColorPreset = 0x0020;
constexpr unsigned int kSatNoControls = 0x2000;
constexpr unsigned int kFail = 0x8000;

struct BitName
{
    unsigned int bit;
    const char* name;
};

// Kept in increasing bit order, because errorLines writes its lines in table order. 0x4000 has no
// entry, so it yields no line.
constexpr BitName kNames[] = {{0x0001, "MEASUREMENT_DID_NOT_SETTLE"},
                              {0x0002, "MAX_LUMINANCE_TOO_LOW"},
                              {0x0004, "MIN_LUMINANCE_TOO_HIGH"},
                              {0x0008, "DESIRED_LUMINANCE_LIMIT_NOT_REACHED"},
                              {0x0010, "NO_CAP_STRING"},
                              {0x0020, "NO_SELECT_COLOR_PRESET"},
                              {0x0040, "NO_USER_COLOR_PRESET"},
                              {0x0080, "NO_USER1_PRESET"},
                              {0x0100, "NO_RGB_GAINS"},
                              {0x0200, "RGB_CAL_BAD"},
                              {0x0400, "NO_CONTRAST_CONTROL"},
                              {0x0800, "NO_USER_PRESET1"},
                              {0x1000, "RGB_CAL_NOT_ENOUGH_RESOLUTION"},
                              {0x2000, "SAT_NO_CONTROLS"},
                              {0x8000, "FAIL"}};

} // namespace

// The order decides when several bits are set: 0x2030 gives 3, since the capability bit is tested
// before the preset and saturation bits, and adding 0x8000 gives 13.
int ddcStatusFromError(unsigned int bits)
{
    if (bits & kFail) {
        return 13;
    }
    if (bits & kNoCapString) {
        return 3;
    }
    if (bits & kNoSelectColorPreset) {
        return 12;
    }
    return (bits & kSatNoControls) ? 4 : 1;
}

// The capability and preset bits don't count here: 0x0030 gives 1, where ddcStatusFromError gives
// 3.
int eizoStatusFromError(unsigned int bits)
{
    if (bits & kFail) {
        return 13;
    }
    return (bits & kSatNoControls) ? 4 : 1;
}

// Bits 0x8010 with the prefix "DDC_" give "DDC error: DDC_NO_CAP_STRING", then "DDC error:
// DDC_FAIL". Zero gives an empty list.
QStringList errorLines(unsigned int bits, const QString& prefix)
{
    QStringList lines;
    for (const BitName& entry : kNames) {
        if (bits & entry.bit) {
            lines << QStringLiteral("DDC error: ") + prefix + QLatin1String(entry.name);
        }
    }
    return lines;
}

} // namespace AdcErrorBits

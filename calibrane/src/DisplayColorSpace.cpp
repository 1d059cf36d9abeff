/*
 * Holds the target a display is calibrated to, filled by id from a ten-row table and then adjusted
 * through setters. Ids with their own chromaticities copy them from the table; the predefined ones
 * take their luminance from the row and ask the display matching library for their white. The
 * setters store what they get without a range check and keep the mode fields (white point type,
 * native luminance, sRGB gamma) in step with the latest call. A reader should therefore look at
 * the mode before using the number stored beside it.
 */
#include "DisplayColorSpace.h"

#include "Logger.h"

#include "KcColor.h"
#include "KcDisplayMatching.h"

namespace calibrane {

namespace {

// One colour space id. The engine member is the library's RGB space number, or -1 in a row that
// carries its own primaries, white and gamma; the other rows leave those three at zero. Rows 0, 8
// and 9 hold -1, and hasOwnPrimaries() must name the same ids.
struct Row
{
    // Red, green, blue in that order, each as x then y: primaries[1][0] is the green x.
    double primaries[3][2];
    double white[2];
    double gamma;
    double luminance;
    int engine;
};

// Ids 0 to 9; the predefined spaces take their white from the engine.
const Row kRows[10] = {
    {{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}}, {0.313, 0.329}, 2.2, 250.0, -1},
    {{}, {}, 0.0, 250.0, 1},
    {{}, {}, 0.0, 120.0, 0},
    {{}, {}, 0.0, 120.0, 3},
    {{}, {}, 0.0, 120.0, 2},
    {{}, {}, 0.0, 50.0, 5},
    {{}, {}, 0.0, 120.0, 4},
    {{}, {}, 0.0, 300.0, 6},
    {{{0.67, 0.33}, {0.21, 0.71}, {0.14, 0.08}}, {0.31, 0.316}, 2.2, 120.0, -1},
    {{{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}}, {0.313, 0.329}, 2.8, 120.0, -1},
};

// Indexed by id in step with kRows: id 2 is "sRGB" here, and engine 0 with luminance 120 there. A
// new id needs an entry in both tables and wider 0 to 9 checks below.
const char* const kNames[] = {"custom", "Adobe RGB", "sRGB",   "Rec. 601", "Rec. 709",
                              "DCI-P3", "SMPTE-C",   "native", "NTSC",     "PAL/SECAM"};
// The position is the value kept in m_illuminant, so "D65" is 2.
const char* const kIlluminants[] = {"D50", "D55", "D65", "D75"};

Logger* log()
{
    return Logger::instance();
}

QString number(double value)
{
    return QString::number(value, 'g');
}

} // namespace

DisplayColorSpace::DisplayColorSpace(int id) : m_id(id)
{
    // An object with an unknown id still exists: it keeps the id, its luminance stays 0.0 and
    // name() gives "unknown".
    if (id < 0 || id > 9) {
        log()->error(CAL_LOCATION, QString("Unknown display colorspace %1.").arg(id));
        return;
    }
    const Row& row = kRows[id];
    m_luminance = row.luminance;
    if (hasOwnPrimaries(id)) {
        m_red.setValue(row.primaries[0][0], row.primaries[0][1]);
        m_green.setValue(row.primaries[1][0], row.primaries[1][1]);
        m_blue.setValue(row.primaries[2][0], row.primaries[2][1]);
        m_white.setValue(row.white[0], row.white[1]);
        m_gamma = row.gamma;
        return;
    }
    // Primaries and gamma are not filled on this path, so gamma() returns 0.0 until setGamma() is
    // called. When the library fails, the object stays usable but m_white keeps its default value.
    if (!readEngineWhite(row.engine)) {
        log()->error(CAL_LOCATION,
                     QString("Failed to initialize whitepoint for color space %1.").arg(row.engine));
    }
}

bool DisplayColorSpace::readEngineWhite(int engineId)
{
    int status = 0;
    // From here on params belongs to this function, so the later error branches log and fall
    // through to the release at the end instead of returning early.
    KcDisplayMatchingParamsRef params = KcDisplayMatchingParamsCreate(&status);
    if (status != 0 || !params) {
        log()->error(CAL_LOCATION,
                     QString("KcDisplayMatchingParamsCreate() failed; error = %1.").arg(status));
        return false;
    }
    bool read = false;
    KcDisplayMatchingParamsSetRGBColorSpace(params, engineId, &status);
    if (status != 0) {
        log()->error(CAL_LOCATION,
                     QString("KcDisplayMatchingParamsSetRGBColorSpace() failed; error = %1.").arg(status));
    } else {
        KcColorRef white = KcDisplayMatchingParamsGetWhiteChromaticity(params, &status);
        if (status != 0) {
            log()->error(
                CAL_LOCATION,
                QString("KcDisplayMatchingParamsGetWhiteChromaticity() failed; error = %1.").arg(status));
        } else {
            m_white = white;
            read = true;
        }
        // Released after m_white has been assigned from it, and also when a reference came back
        // together with an error status.
        if (white) {
            KcColorRelease(white);
        }
    }
    KcDisplayMatchingParamsRelease(params);
    return read;
}

bool DisplayColorSpace::hasOwnPrimaries(int id)
{
    return id == 0 || id == 8 || id == 9;
}

QString DisplayColorSpace::nameOf(int id)
{
    return id >= 0 && id <= 9 ? kNames[id] : "unknown";
}

int DisplayColorSpace::engineSpace(int id)
{
    // Engine number 0 is valid (id 2 gives 0), so callers must compare with -1 and not test for
    // zero. Ids 0, 8 and 9 give -1.
    return id >= 1 && id <= 7 ? kRows[id].engine : -1;
}

bool DisplayColorSpace::setRedPrimary(const CVAL::xyColorValue& xy)
{
    log()->message(QString("setRedPrimary(%1, %2)").arg(number(xy.x()), number(xy.y())));
    m_red = xy;
    return true;
}

bool DisplayColorSpace::setGreenPrimary(const CVAL::xyColorValue& xy)
{
    log()->message(QString("setGreenPrimary(%1, %2)").arg(number(xy.x()), number(xy.y())));
    m_green = xy;
    return true;
}

bool DisplayColorSpace::setBluePrimary(const CVAL::xyColorValue& xy)
{
    log()->message(QString("setBluePrimary(%1, %2)").arg(number(xy.x()), number(xy.y())));
    m_blue = xy;
    return true;
}

bool DisplayColorSpace::setWhitePoint(const CVAL::xyColorValue& xy)
{
    log()->message(QString("setWhitePoint(%1, %2)").arg(number(xy.x()), number(xy.y())));
    m_white = xy;
    // 0 marks a white given as x and y, 2 a named illuminant and 3 the native white. The
    // constructor sets m_white without a type, which then stays -1.
    m_whitePointType = 0;
    return true;
}

// The index is stored unchecked; whitePointName() refuses one outside 0 to 3. m_white is not
// changed, so whitePoint() still returns the earlier chromaticity.
bool DisplayColorSpace::setWhitePointIlluminant(int illuminant)
{
    m_illuminant = illuminant;
    m_whitePointType = 2;
    return true;
}

// The match is exact and case-sensitive: "D65" selects index 2, while "d65" returns false and
// changes nothing.
bool DisplayColorSpace::setWhitePointIlluminant(const QString& name)
{
    for (int i = 0; i < 4; ++i) {
        if (name == kIlluminants[i]) {
            return setWhitePointIlluminant(i);
        }
    }
    return false;
}

bool DisplayColorSpace::setWhitePointNative()
{
    m_whitePointType = 3;
    return true;
}

bool DisplayColorSpace::whitePointName(QString& name) const
{
    if (m_whitePointType != 2 || m_illuminant < 0 || m_illuminant > 3) {
        return false;
    }
    name = kIlluminants[m_illuminant];
    return true;
}

bool DisplayColorSpace::setNativeLuminance()
{
    log()->message("set native luminance");
    m_nativeLuminance = true;
    // Native luminance goes with full backlight. m_luminance keeps its old number, so check
    // isNativeLuminance() before using it.
    m_brightness = 100.0;
    return true;
}

bool DisplayColorSpace::setLuminance(double luminance)
{
    log()->message(QString("setLuminance(%1)").arg(number(luminance)));
    m_nativeLuminance = false;
    m_luminance = luminance;
    return true;
}

bool DisplayColorSpace::setGamma(double gamma)
{
    log()->message(QString("gamma(%1)").arg(number(gamma)));
    m_gammaSrgb = false;
    m_gamma = gamma;
    return true;
}

bool DisplayColorSpace::setGammaSrgb()
{
    // m_gamma is kept but no longer describes the curve; a later setGamma() clears the flag again.
    m_gammaSrgb = true;
    return true;
}

bool DisplayColorSpace::setBrightness(double brightness)
{
    m_brightness = brightness;
    return true;
}

} // namespace calibrane

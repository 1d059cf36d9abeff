/*
 * Declares the value object for one calibration target, whose setters return bool and whose
 * getters report the stored state. The constructor picks the starting values by id, and later
 * calls override single parts while the id and name stay as they were. Out of the setters here,
 * just the one taking an illuminant name can return false.
 */
#pragma once

#include "Calibrane.h"

namespace calibrane {

// The target of one display calibration: colour space, primaries, white,
// tone curve, luminance and the backlight level the calibration found.
class DisplayColorSpace
{
public:
    explicit DisplayColorSpace(int id);
    virtual ~DisplayColorSpace() = default;

    static bool hasOwnPrimaries(int id);
    static QString nameOf(int id);
    // The engine's RGB colour space of a predefined id, -1 when none.
    static int engineSpace(int id);

    bool setRedPrimary(const CVAL::xyColorValue& xy);
    bool setGreenPrimary(const CVAL::xyColorValue& xy);
    bool setBluePrimary(const CVAL::xyColorValue& xy);
    bool setWhitePoint(const CVAL::xyColorValue& xy);
    bool setWhitePointIlluminant(int illuminant);
    bool setWhitePointIlluminant(const QString& name);
    bool setWhitePointNative();
    // True after setWhitePointNative() until another white point setter changes the type.
    bool isWhitePointNative() const { return m_whitePointType == 3; }
    bool whitePointName(QString& name) const;
    bool setNativeLuminance();
    bool isNativeLuminance() const { return m_nativeLuminance; }
    bool setLuminance(double luminance);
    bool setGamma(double gamma);
    bool setGammaSrgb();
    bool isGammaSrgb() const { return m_gammaSrgb; }
    bool setBrightness(double brightness);

    int id() const { return m_id; }
    // The colour getters copy into the caller's object, so changing the result does not affect the
    // target.
    void redPrimary(CVAL::xyColorValue& xy) const { xy = m_red; }
    void greenPrimary(CVAL::xyColorValue& xy) const { xy = m_green; }
    void bluePrimary(CVAL::xyColorValue& xy) const { xy = m_blue; }
    void whitePoint(CVAL::xyColorValue& xy) const { xy = m_white; }
    int illuminant() const { return m_illuminant; }
    int whitePointType() const { return m_whitePointType; }
    double luminance() const { return m_luminance; }
    double brightness() const { return m_brightness; }
    double gamma() const { return m_gamma; }
    QString name() const { return nameOf(m_id); }

private:
    bool readEngineWhite(int engineId);

    int m_id;
    CVAL::xyColorValue m_red, m_green, m_blue, m_white;
    int m_illuminant = -1;
    // -1 until a setter runs, then 0 for x and y, 2 for an illuminant, 3 for native.
    int m_whitePointType = -1;
    bool m_gammaSrgb = false;
    bool m_nativeLuminance = false;
    double m_luminance = 0.0;
    double m_brightness = 0.0;
    // Stays 0.0 for the predefined ids until setGamma().
    double m_gamma = 0.0;
};

} // namespace calibrane

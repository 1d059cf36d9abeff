#pragma once

#include "KcDisplayMatching.h"
#include "records/display/options/RGBPrimaries.h"

#include <QObject>
#include <QPointF>
#include <QString>

// The target colour space of a display or projector profile (numbers 0-10:
// Adobe RGB, sRGB, Rec. 601, Rec. 709, DCI-P3 emulation, SMPTE-C, native,
// custom xy, custom u'v', NTSC, PAL/SECAM) and the white point and gamma
// that go with it by default.
class DisplayColorSpace : public QObject
{
public:
    ~DisplayColorSpace() override;

    // A new colour space, or null (logged) when the engine refuses it.
    static DisplayColorSpace* factory(int colorSpace);
    // Lower video gamma defaults (Rec. 601 2.0, DCI-P3 2.2); off in this product.
    static void setLowersVideoGammaDefaults(bool lower);

    int type() const { return m_type; }
    bool defaultIlluminant(int& illuminant) const;
    bool defaultWhiteXy(QPointF& xy) const;
    bool defaultGamma(double& gamma) const;
    bool isSrgb() const { return m_type == 1; }
    bool hasCustomPrimaries() const { return m_customPrimaries; }
    bool isNativeWhite() const { return m_nativeWhite; }
    void setNativeWhite(bool native) { m_nativeWhite = native; }
    // The tone curve is the sRGB one rather than a plain gamma; clear in a new colour space.
    bool isSrgbGamma() const { return m_srgbGamma; }
    void setSrgbGamma(bool srgb) { m_srgbGamma = srgb; }
    const RGBPrimaries& primaries() const { return m_primaries; }
    RGBPrimaries& primaries() { return m_primaries; }
    double customGamma() const { return m_customGamma; }

private:
    DisplayColorSpace();
    bool setType(int colorSpace);
    bool hasIlluminantWhite() const;

    int m_type = -1;
    bool m_customPrimaries = false;
    bool m_nativeWhite = false;
    bool m_srgbGamma = false;
    double m_customGamma;
    RGBPrimaries m_primaries;
    KcDisplayMatchingParamsRef m_matching = nullptr;
};

#pragma once

#include "core/Color.h"
#include "core/NameValueMap.h"
#include "core/Ref.h"
#include "params/ProfileParams.h"

#include <array>
#include <string>

namespace quarzel::params {

// The targets of a display or projector profile. Setters check their
// argument and throw core::Error with the status the C interface answers;
// each getter gives back what its setter stored. The measured colours and
// the dictionary are copies; the custom attributes stay shared, as the base
// keeps them.
class DisplayParams : public ProfileParams
{
public:
    enum WhiteType : int
    {
        WhiteCieIlluminant = 0,
        WhiteNative = 1,
        WhiteYxy = 3,
        // The number the suite maps its u', v' white to and reads it back by.
        WhiteYupvp = 4,
        WhiteDaylight = 5,
        WhiteMeasured = 6,
        WhiteYxyFromMeasurementMode = 7
    };
    enum GammaType : int
    {
        GammaValue = 0,
        GammaCustom = 1,
        GammaSrgb = 2,
        GammaNative = 3
    };
    enum ProfileType : int
    {
        TableProfile = 0,
        MatrixProfile = 1
    };
    static constexpr int kMeasuredLuminanceType = 3;
    static constexpr int kDefaultGridPoints = 5;
    static constexpr int kDefaultInitialPatches = 19;

    // ICC parametric curve type 3: Y = (aX + b)^gamma for X >= d, else cX.
    struct CustomGamma
    {
        double gamma = 2.2;
        double a = 1.0;
        double b = 0.0;
        double c = 0.0;
        double d = 0.0;
    };
    // A measurement the targets refer to, by name.
    struct Measured
    {
        std::u16string name;
        core::Ref<core::Color> colour;
        double luminance = 0.0;
    };

    static core::Ref<DisplayParams> create();
    DisplayParams* asDisplay() noexcept override { return this; }
    // Deep, except the custom attributes, which the copy shares.
    core::Ref<DisplayParams> copy() const;

    double contrastRatio() const noexcept { return v_.contrastRatio; }
    void setContrastRatio(double ratio);
    double blackLuminance() const noexcept { return v_.blackLuminance; }
    void setBlackLuminance(double luminance);
    double ambient() const noexcept { return v_.ambient; }
    void setAmbient(double lux);
    double targetLuminosity() const noexcept { return v_.targetLuminosity; }
    void setTargetLuminosity(double luminance);

    int gammaType() const noexcept { return v_.gammaType; }
    double gamma() const noexcept { return v_.gamma; }
    void setGamma(double gamma);
    const CustomGamma& customGamma() const noexcept { return v_.customGamma; }
    void setCustomGamma(const CustomGamma& curve);
    void setSrgbGamma() noexcept { v_.gammaType = GammaSrgb; }
    void setNativeGamma() noexcept { v_.gammaType = GammaNative; }

    // The stored numbers as set; 0 for the two set sizes means the default,
    // which the effective accessors resolve.
    int iterativeGridPoints() const noexcept { return v_.gridPoints; }
    int effectiveGridPoints() const noexcept;
    void setIterativeGridPoints(int points);
    int initialPatchSet() const noexcept { return v_.initialPatches; }
    int effectiveInitialPatchSet() const noexcept;
    void setInitialPatchSet(int patches);

    int profileVersion() const noexcept { return v_.profileVersion; }
    void setProfileVersion(int version);
    int chromaticAdaptation() const noexcept { return v_.chromaticAdaptation; }
    void setChromaticAdaptation(int method);
    int profileType() const noexcept { return v_.profileType; }
    void setProfileType(int type);
    int displayType() const noexcept { return v_.displayType; }
    void setDisplayType(int type);
    int luminanceType() const noexcept { return v_.luminanceType; }
    void setLuminanceType(int type);

    int whitePointType() const noexcept { return v_.whiteType; }
    int daylightKelvin() const noexcept { return v_.daylightKelvin; }
    void setDaylightWhite(int kelvin);
    int cieIlluminant() const noexcept { return v_.cieIlluminant; }
    void setCieIlluminantWhite(int illuminant);
    void setNativeWhite() noexcept { v_.whiteType = WhiteNative; }
    // Y, x, y.
    const std::array<double, 3>& whiteYxy() const noexcept { return v_.whiteYxy; }
    void setWhiteYxy(const std::array<double, 3>& yxy, int whiteType);
    // Y, u', v'.
    const std::array<double, 3>& whiteYupvp() const noexcept { return v_.whiteYupvp; }
    void setWhiteYupvp(const std::array<double, 3>& yupvp);

    // Colours: a spectrum of 31 or 36 values, or Yxy; copied.
    const Measured& measuredLuminance() const noexcept { return v_.measuredLuminance; }
    void setMeasuredLuminance(const std::u16string& name, const core::Color& colour, double luminance);
    const Measured& measuredWhite() const noexcept { return v_.measuredWhite; }
    void setMeasuredWhite(const std::u16string& name, const core::Color& colour);

    bool hitTargetLuminosity() const noexcept { return v_.hitTargetLuminosity; }
    void setHitTargetLuminosity(bool hit) noexcept { v_.hitTargetLuminosity = hit; }
    bool useCiecam02() const noexcept { return v_.useCiecam02; }
    void setUseCiecam02(bool use) noexcept { v_.useCiecam02 = use; }
    bool hasInternalLuts() const noexcept { return v_.hasInternalLuts; }
    void setHasInternalLuts(bool has) noexcept { v_.hasInternalLuts = has; }
    bool applyLinearVideoLuts() const noexcept { return v_.applyLinearVideoLuts; }
    void setApplyLinearVideoLuts(bool apply) noexcept { v_.applyLinearVideoLuts = apply; }

    // The profile's metadata dictionary, or null.
    core::NameValueMap* dictTagMap() const noexcept { return v_.dictTagMap.get(); }
    void setDictTagMap(const core::NameValueMap& map);

private:
    // Plain values, copied as a whole; the colours and the dictionary are
    // deep-copied after.
    struct Values
    {
        double contrastRatio = 0.0;
        double blackLuminance = 0.0;
        double ambient = 0.0;
        double targetLuminosity = 120.0;
        int gammaType = GammaValue;
        double gamma = 2.2;
        CustomGamma customGamma;
        int gridPoints = kDefaultGridPoints;
        int initialPatches = kDefaultInitialPatches;
        int profileVersion = 4;
        int chromaticAdaptation = 2;
        int profileType = MatrixProfile;
        int displayType = 1;
        int luminanceType = 0;
        int whiteType = WhiteDaylight;
        int daylightKelvin = 6504;
        int cieIlluminant = 2;
        std::array<double, 3> whiteYxy{120.0, 0.3127, 0.3290};
        std::array<double, 3> whiteYupvp{120.0, 0.1978, 0.4683};
        Measured measuredLuminance;
        Measured measuredWhite;
        bool hitTargetLuminosity = false;
        bool useCiecam02 = false;
        bool hasInternalLuts = false;
        bool applyLinearVideoLuts = false;
        core::Ref<core::NameValueMap> dictTagMap;
    };

    DisplayParams();
    DisplayParams(const DisplayParams& other);

    Values v_;
};

} // namespace quarzel::params

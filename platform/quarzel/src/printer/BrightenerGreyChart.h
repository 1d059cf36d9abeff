#pragma once

#include "core/Color.h"
#include "core/Ref.h"
#include "maths/Matrix3.h"

#include <vector>

namespace quarzel::printer {

// The grey chart of a brightened paper: for each physical grey standard a
// column of device colours at the standard's lightness whose b* runs in equal
// steps from clearly blue to clearly yellow, so that the user can pick the
// patch that matches the standard under the real viewing light. The chart is
// predicted from a spectral model of the measured chart: per wavelength, a
// regression of the M0 and of the M2 reflectance, Yule-Nielsen corrected, on
// products of the channels' amounts and their squares.
class BrightenerGreyChart
{
public:
    static constexpr int kRows = 19;
    // b* of the first row and the step between rows (D50, 2°, of the mean
    // of the M0 and M2 predictions, which sees part of the UV, relative to
    // the paper seen the same way).
    static constexpr double kFirstB = -9.0;
    static constexpr double kStepB = 1.0;

    struct Grey
    {
        core::Ref<core::Color> target;
        std::vector<double> m0;
        std::vector<double> m2;
    };

    // targets hold RGB (0-255) or CMYK (0-100) device colours, m0 and m2 one
    // spectrum each per target on one wavelength grid. Throws core::Error on
    // bad input or too few patches for the model.
    BrightenerGreyChart(const std::vector<const core::Color*>& targets,
                        const std::vector<const core::Color*>& m0, const std::vector<const core::Color*>& m2);

    // kRows greys per reference spectrum, column after column.
    std::vector<Grey> columns(const std::vector<const core::Color*>& references) const;

private:
    std::vector<double> features(const std::vector<double>& device) const;
    std::vector<double> predict(const std::vector<double>& coefficients, const std::vector<double>& f) const;
    void fitModels(const std::vector<std::vector<double>>& rows, const std::vector<const core::Color*>& m0,
                   const std::vector<const core::Color*>& m2);
    maths::Vec3 viewedLab(const std::vector<double>& device) const;
    std::vector<double> deviceOf(const double free[3], double black) const;
    // The distance (ΔE*ab) left from the aim.
    double solve(const maths::Vec3& aim, double black, double free[3]) const;
    void neutralStart(double lightness, double& black, double free[3]) const;
    Grey greyAt(const double free[3], double black) const;
    double lightnessOf(const core::Color& reference) const;

    int space_ = 0;
    int channels_ = 0;
    double scale_ = 1.0;
    int bands_ = 0;
    double start_ = 0.0;
    double interval_ = 0.0;
    // The Yule-Nielsen factor n: the models fit the reflectance to the power 1/n.
    double yuleNielsen_ = 1.0;
    // Regression coefficients: features × bands, row-major per feature.
    std::vector<double> m0Model_;
    std::vector<double> m2Model_;
    // The viewed paper white (D50 XYZ) the greys' L*a*b* are relative to.
    maths::Vec3 paper_{};
};

} // namespace quarzel::printer

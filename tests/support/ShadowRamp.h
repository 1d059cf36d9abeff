#pragma once

// The shadows of a CMYK printer profile read by lcms2 from the written file:
// the neutral ramp L* 0 to 30 through each inverse table and back through the
// colorimetric table, and the darkest neutral the printer reaches within its
// ink limit.

#include <QString>

#include <lcms2.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace shadowramp {

// The perceptual reference medium's black of version 4 (ICC.1:2010).
constexpr double kMediumBlackL = 3.1373;
// Lightness may fall this much from one ramp step to the next: the 16-bit
// tables' and lcms2's interpolation noise, a tenth of what the fault showed.
constexpr double kOrderTolerance = 0.2;
// Distance in L* from the darkest neutral at which black counts as reached,
// and what counts as neutral there (C*ab).
constexpr double kBlackTolerance = 1.0;
constexpr double kNeutralChroma = 1.0;
// Total ink in percent may pass the limit by this much (16-bit rounding).
constexpr double kInkSlack = 0.05;

struct Intent
{
    const char* name;
    cmsUInt32Number intent;
};
inline const Intent kIntents[] = {{"perceptual", INTENT_PERCEPTUAL},
                                  {"relative colorimetric", INTENT_RELATIVE_COLORIMETRIC},
                                  {"saturation", INTENT_SATURATION},
                                  {"absolute colorimetric", INTENT_ABSOLUTE_COLORIMETRIC}};

// The profile's two directions through lcms2: L*a*b* to ink in an intent,
// and ink back to L*a*b* through the colorimetric table.
class Print
{
public:
    explicit Print(const QString& path)
        : profile_(cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r")),
          lab_(cmsCreateLab4Profile(nullptr))
    {
        if (profile_)
            read_ = cmsCreateTransform(profile_, TYPE_CMYK_DBL, lab_, TYPE_Lab_DBL,
                                       INTENT_RELATIVE_COLORIMETRIC, 0);
    }
    ~Print()
    {
        for (auto& [intent, t] : inverse_)
            cmsDeleteTransform(t);
        if (read_)
            cmsDeleteTransform(read_);
        cmsCloseProfile(lab_);
        if (profile_)
            cmsCloseProfile(profile_);
    }
    Print(const Print&) = delete;
    Print& operator=(const Print&) = delete;

    bool isValid() const { return read_; }

    std::array<double, 4> ink(const cmsCIELab& lab, cmsUInt32Number intent)
    {
        cmsHTRANSFORM& t = inverse_[intent];
        if (!t)
            t = cmsCreateTransform(lab_, TYPE_Lab_DBL, profile_, TYPE_CMYK_DBL, intent, 0);
        std::array<double, 4> cmyk{};
        cmsDoTransform(t, &lab, cmyk.data(), 1);
        return cmyk;
    }

    std::vector<cmsCIELab> printed(const std::vector<std::array<double, 4>>& inks) const
    {
        std::vector<cmsCIELab> labs(inks.size());
        cmsDoTransform(read_, inks.data(), labs.data(), cmsUInt32Number(inks.size()));
        return labs;
    }

    cmsCIELab printed(const std::array<double, 4>& ink) const { return printed(std::vector{ink}).front(); }

    // Ink of a PCS colour through one inverse table as it stands, evaluated
    // by lcms2 (version 4 encoding).
    std::array<double, 4> tableInk(cmsTagSignature tag, const cmsCIELab& lab) const
    {
        const auto* table = static_cast<const cmsPipeline*>(cmsReadTag(profile_, tag));
        std::array<double, 4> cmyk{};
        if (!table)
            return cmyk;
        const float pcs[3] = {float(lab.L / 100.0), float((lab.a + 128.0) / 255.0),
                              float((lab.b + 128.0) / 255.0)};
        float out[4] = {};
        cmsPipelineEvalFloat(pcs, out, table);
        for (std::size_t i = 0; i < 4; ++i)
            cmyk[i] = 100.0 * out[i];
        return cmyk;
    }

    // L* of the darkest neutral (C*ab at most kNeutralChroma) among inks
    // within the limit: a 5 % grid of the whole cube, then 1 % steps
    // around the darkest found.
    double darkestNeutral(double limit) const
    {
        std::array<double, 4> best{0, 0, 0, 0};
        double bestL = printed(best).L;
        const auto search = [&](const std::array<double, 4>& from, const std::array<double, 4>& to,
                                double step) {
            std::vector<std::array<double, 4>> inks;
            for (double c = from[0]; c <= to[0] + 1e-9; c += step)
                for (double m = from[1]; m <= to[1] + 1e-9; m += step)
                    for (double y = from[2]; y <= to[2] + 1e-9; y += step)
                        for (double k = from[3]; k <= to[3] + 1e-9; k += step)
                            if (c + m + y + k <= limit + 1e-9)
                                inks.push_back({c, m, y, k});
            const std::vector<cmsCIELab> labs = printed(inks);
            for (std::size_t i = 0; i < inks.size(); ++i)
                if (std::hypot(labs[i].a, labs[i].b) <= kNeutralChroma && labs[i].L < bestL) {
                    bestL = labs[i].L;
                    best = inks[i];
                }
        };
        search({0, 0, 0, 0}, {100, 100, 100, 100}, 5.0);
        std::array<double, 4> from{}, to{};
        for (std::size_t i = 0; i < 4; ++i) {
            from[i] = std::max(0.0, best[i] - 5.0);
            to[i] = std::min(100.0, best[i] + 5.0);
        }
        search(from, to, 1.0);
        return bestL;
    }

private:
    cmsHPROFILE profile_ = nullptr;
    cmsHPROFILE lab_ = nullptr;
    cmsHTRANSFORM read_ = nullptr;
    std::map<cmsUInt32Number, cmsHTRANSFORM> inverse_;
};

inline QString inks(const std::array<double, 4>& cmyk)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(cmyk[0], 0, 'f', 1)
        .arg(cmyk[1], 0, 'f', 1)
        .arg(cmyk[2], 0, 'f', 1)
        .arg(cmyk[3], 0, 'f', 1);
}

// What is wrong with the neutral ramp L* 0 to 30 (steps of 0.5) through one
// inverse table: a step printing lighter than the next, the limit passed,
// L* 0 away from the darkest neutral; empty when nothing is. trace takes
// the ramp as it printed.
inline QString rampFault(Print& print, const Intent& intent, double limit, double darkest, QString* trace)
{
    std::vector<std::array<double, 4>> ramp;
    for (int step = 0; step <= 60; ++step)
        ramp.push_back(print.ink({step * 0.5, 0.0, 0.0}, intent.intent));
    const std::vector<cmsCIELab> printed = print.printed(ramp);
    QString steps;
    for (int step = 0; step <= 60; step += 4)
        steps += QStringLiteral(" %1 -> %2 (%3)")
                     .arg(step * 0.5)
                     .arg(printed[std::size_t(step)].L, 0, 'f', 2)
                     .arg(inks(ramp[std::size_t(step)]));
    const QString where = QStringLiteral("%1, darkest neutral L* %2:%3")
                              .arg(QLatin1String(intent.name))
                              .arg(darkest, 0, 'f', 2)
                              .arg(steps);
    if (trace)
        *trace = where;
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        const double total = ramp[i][0] + ramp[i][1] + ramp[i][2] + ramp[i][3];
        if (total > limit + kInkSlack)
            return QStringLiteral("L* %1 takes %2 %%: %3").arg(i * 0.5).arg(total).arg(where);
        if (i > 0 && printed[i].L < printed[i - 1].L - kOrderTolerance)
            return QStringLiteral("L* %1 prints at %2 after %3: %4")
                .arg(i * 0.5)
                .arg(printed[i].L)
                .arg(printed[i - 1].L)
                .arg(where);
    }
    if (std::abs(printed.front().L - darkest) > kBlackTolerance)
        return QStringLiteral("L* 0 prints at %1: %2").arg(printed.front().L).arg(where);
    return {};
}

} // namespace shadowramp

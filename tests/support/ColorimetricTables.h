/*
 * Opens a profile once and keeps one transform per direction for repeated lookups. The call
 * operator goes from Lab to CMYK and lab goes back; both use their transform unchecked, so isValid
 * must be true first.
 */
#pragma once

#include <QString>

#include <array>
#include <lcms2.h>

// A printer profile's colorimetric tables through Little CMS (relative
// colorimetric, no optimization): L*a*b* to CMYK and back.
class ColorimetricTables
{
public:
    explicit ColorimetricTables(const QString& path)
        : m_profile(cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r")),
          m_lab(cmsCreateLab4Profile(nullptr))
    {
        // Leaves both transforms null, which isValid then reports.
        if (!m_profile)
            return;
        // Without this flag lcms2 may replace the table lookup with a resampled shortcut, and the
        // results would no longer come straight from the profile's tables.
        m_toCmyk = cmsCreateTransform(m_lab, TYPE_Lab_DBL, m_profile, TYPE_CMYK_DBL,
                                      INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
        m_toLab = cmsCreateTransform(m_profile, TYPE_CMYK_DBL, m_lab, TYPE_Lab_DBL,
                                     INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    }
    ~ColorimetricTables()
    {
        for (cmsHTRANSFORM transform : {m_toCmyk, m_toLab}) {
            if (transform)
                cmsDeleteTransform(transform);
        }
        cmsCloseProfile(m_lab);
        if (m_profile)
            cmsCloseProfile(m_profile);
    }
    // A copy would close the same handles a second time.
    ColorimetricTables(const ColorimetricTables&) = delete;
    ColorimetricTables& operator=(const ColorimetricTables&) = delete;

    bool isValid() const { return m_toCmyk && m_toLab; }
    // The handle stays owned by this object and is null if the file did not open.
    cmsHPROFILE profile() const { return m_profile; }

    // Ink values are percentages from 0 to 100, the lcms2 scale for CMYK doubles.
    std::array<double, 4> operator()(double L, double a, double b) const
    {
        const cmsCIELab lab{L, a, b};
        std::array<double, 4> cmyk{};
        cmsDoTransform(m_toCmyk, &lab, cmyk.data(), 1);
        return cmyk;
    }

    cmsCIELab lab(std::array<double, 4> cmyk) const
    {
        cmsCIELab lab{};
        cmsDoTransform(m_toLab, cmyk.data(), &lab, 1);
        return lab;
    }

private:
    cmsHPROFILE m_profile;
    cmsHPROFILE m_lab;
    cmsHTRANSFORM m_toCmyk = nullptr;
    cmsHTRANSFORM m_toLab = nullptr;
};

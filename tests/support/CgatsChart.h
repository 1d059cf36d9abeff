#pragma once

// A measured characterisation chart read from a CGATS file through lcms2's
// IT8 reader, for tests and benchmarks that feed it to the engine: device
// values (RGB 0-255 or CMYK+N 0-100) and one measurement per patch as
// L*a*b* (D50; XYZ is converted) or as a reflectance spectrum (0-1).
// The reader turns numbers into text and back through the C library, so it
// runs in the C locale: under a German one "90.67" would read as 90.

#include "CNumericLocale.h"

#include <lcms2.h>

#include <cstdio>
#include <string>
#include <vector>

namespace cgats {

struct Chart
{
    int colorSpace = 9; // engine id: 5 RGB, 9 CMYK, 13-16 CMYK+1 to +4
    int channels = 4;
    bool spectral = false;
    double spectralStart = 380.0;
    double spectralInterval = 10.0;
    std::vector<std::vector<double>> device;
    std::vector<std::vector<double>> measurement;
};

inline bool hasField(cmsHANDLE it8, const std::string& name)
{
    return cmsIT8FindDataFormat(it8, name.c_str()) >= 0;
}

inline bool loadInThisLocale(const std::string& path, Chart& chart);

// False when the file holds no device and measurement columns it can use.
inline bool load(const std::string& path, Chart& chart)
{
    const support::CNumericLocale numbers;
    return loadInThisLocale(path, chart);
}

inline bool loadInThisLocale(const std::string& path, Chart& chart)
{
    cmsHANDLE it8 = cmsIT8LoadFromFile(nullptr, path.c_str());
    if (!it8)
        return false;
    std::vector<std::string> deviceFields;
    if (hasField(it8, "RGB_R")) {
        chart.colorSpace = 5;
        deviceFields = {"RGB_R", "RGB_G", "RGB_B"};
    } else if (hasField(it8, "CMYK_C")) {
        deviceFields = {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"};
        for (int k = 5; k <= 8; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "%dCLR_%d", k, k);
            if (!hasField(it8, name))
                break;
            deviceFields.push_back(name);
        }
        chart.colorSpace = deviceFields.size() == 4 ? 9 : 12 + int(deviceFields.size()) - 4;
    } else {
        cmsIT8Free(it8);
        return false;
    }
    chart.channels = int(deviceFields.size());
    std::vector<std::string> spectralFields;
    for (int nm = 340; nm <= 830; nm += 10) {
        const std::string name = "SPECTRAL_NM" + std::to_string(nm);
        const std::string alt = "SPEC_" + std::to_string(nm);
        if (hasField(it8, name) || hasField(it8, alt)) {
            if (spectralFields.empty())
                chart.spectralStart = nm;
            spectralFields.push_back(hasField(it8, name) ? name : alt);
        } else if (!spectralFields.empty()) {
            break;
        }
    }
    const bool lab = hasField(it8, "LAB_L");
    const bool xyz = hasField(it8, "XYZ_X");
    chart.spectral = !lab && !xyz && spectralFields.size() >= 16;
    if (!lab && !xyz && !chart.spectral) {
        cmsIT8Free(it8);
        return false;
    }
    const int sets = int(cmsIT8GetPropertyDbl(it8, "NUMBER_OF_SETS"));
    for (int row = 0; row < sets; ++row) {
        std::vector<double> device;
        for (const auto& f : deviceFields)
            device.push_back(cmsIT8GetDataRowColDbl(it8, row, cmsIT8FindDataFormat(it8, f.c_str())));
        std::vector<double> m;
        if (lab) {
            for (const char* f : {"LAB_L", "LAB_A", "LAB_B"})
                m.push_back(cmsIT8GetDataRowColDbl(it8, row, cmsIT8FindDataFormat(it8, f)));
        } else if (xyz) {
            cmsCIEXYZ v = {cmsIT8GetDataRowColDbl(it8, row, cmsIT8FindDataFormat(it8, "XYZ_X")) / 100.0,
                           cmsIT8GetDataRowColDbl(it8, row, cmsIT8FindDataFormat(it8, "XYZ_Y")) / 100.0,
                           cmsIT8GetDataRowColDbl(it8, row, cmsIT8FindDataFormat(it8, "XYZ_Z")) / 100.0};
            cmsCIELab l;
            cmsXYZ2Lab(cmsD50_XYZ(), &l, &v);
            m = {l.L, l.a, l.b};
        } else {
            for (const auto& f : spectralFields) {
                double v = cmsIT8GetDataRowColDbl(it8, row, cmsIT8FindDataFormat(it8, f.c_str()));
                m.push_back(v > 1.5 ? v / 100.0 : v);
            }
        }
        chart.device.push_back(device);
        chart.measurement.push_back(m);
    }
    cmsIT8Free(it8);
    return !chart.device.empty();
}

} // namespace cgats

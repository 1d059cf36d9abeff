#include "icc/ReferencePrinterProfile.h"

#include "icc/ColorantTable.h"
#include "icc/IccProfile.h"
#include "icc/PerceptualBlack.h"
#include "icc/ReferencePrinter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarzel::icc {

namespace {

constexpr int kProfileVersion = 4;
// ΔE*ab of a separation from its aim beyond which a colour is out of gamut,
// and the span over which the gamut tag rises to fully outside.
constexpr double kGamutTolerance = 1.0;
constexpr double kGamutSpan = 4.0;

using maths::Vec3;

// Absolute D50 L*a*b* and media-relative (the paper mapped to the PCS
// white) into each other.
Vec3 rescaled(const Vec3& lab, const Vec3& from, const Vec3& to)
{
    Vec3 xyz = maths::labToXyz(lab, maths::kIccD50White);
    for (std::size_t i = 0; i < 3; ++i)
        xyz[i] *= to[i] / from[i];
    return maths::xyzToLab(xyz, maths::kIccD50White);
}

struct Printer
{
    const ReferencePrinter& model;
    Vec3 paper;   // absolute D50 XYZ, Y of a perfect diffuser 100
    Vec3 black{}; // media-relative L*a*b* of the darkest neutral

    Vec3 relative(const double* amounts) const
    {
        const auto lab = model.lab(amounts);
        return rescaled({lab[0], lab[1], lab[2]}, paper, maths::kIccD50White);
    }

    std::vector<double> separate(const Vec3& relativeLab, const std::vector<double>& seed) const
    {
        const Vec3 absolute = rescaled(relativeLab, maths::kIccD50White, paper);
        return model.separate({absolute[0], absolute[1], absolute[2]}, seed);
    }
};

struct ForwardCargo
{
    const Printer* printer;
    bool perceptual;
};

int sampleForward(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* c = static_cast<const ForwardCargo*>(cargo);
    double amounts[8] = {};
    for (int i = 0; i < c->printer->model.inkCount(); ++i)
        amounts[i] = in[i] / 65535.0;
    Vec3 lab = c->printer->relative(amounts);
    if (c->perceptual)
        lab = toPerceptual(lab, c->printer->black, kProfileVersion);
    const cmsCIELab pcs = {std::clamp(lab[0], 0.0, 100.0), lab[1], lab[2]};
    cmsFloat2LabEncoded(out, &pcs);
    return TRUE;
}

struct InverseCargo
{
    const Printer* printer;
    bool perceptual;
    std::vector<double> seed;
    // Per node, in lcms2's order: how far the colorimetric separation
    // misses its aim, for the gamut tag.
    std::vector<double>* misses;
    std::size_t next = 0;
};

int sampleInverse(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* c = static_cast<InverseCargo*>(cargo);
    cmsCIELab pcs;
    cmsLabEncoded2Float(&pcs, in);
    Vec3 aim = {pcs.L, pcs.a, pcs.b};
    if (c->perceptual)
        aim = fromPerceptual(aim, c->printer->black, kProfileVersion);
    c->seed = c->printer->separate(aim, c->seed);
    const int inks = c->printer->model.inkCount();
    for (int i = 0; i < inks; ++i)
        out[i] = cmsUInt16Number(std::clamp(c->seed[std::size_t(i)], 0.0, 1.0) * 65535.0 + 0.5);
    if (c->misses) {
        const Vec3 printed = c->printer->relative(c->seed.data());
        c->misses->push_back(std::hypot(printed[0] - aim[0], printed[1] - aim[1], printed[2] - aim[2]));
    }
    return TRUE;
}

int sampleGamut(const cmsUInt16Number[], cmsUInt16Number out[], void* cargo)
{
    auto* c = static_cast<InverseCargo*>(cargo);
    const double miss = (*c->misses)[c->next++];
    out[0] =
        cmsUInt16Number(std::lround(std::clamp((miss - kGamutTolerance) / kGamutSpan, 0.0, 1.0) * 65535.0));
    return TRUE;
}

// Each ink's solid on the paper, media-relative as the colorimetric tables give it.
std::vector<Colorant> colorants(const Printer& printer)
{
    std::vector<Colorant> table;
    for (int c = 0; c < printer.model.inkCount(); ++c) {
        double solid[8] = {};
        solid[c] = 1.0;
        const Vec3 lab = printer.relative(solid);
        table.push_back({inkName(c, {"Orange", "Green", "Violet", "Red"}), {lab[0], lab[1], lab[2]}});
    }
    return table;
}

// Media-relative L*a*b* of the darkest neutral the separation reaches:
// what the perceptual tables put on the perceptual reference medium's black.
Vec3 darkestNeutral(const Printer& printer)
{
    const std::vector<double> inks = printer.separate({0.0, 0.0, 0.0}, {});
    return printer.relative(inks.data());
}

} // namespace

ProfilePtr referencePrinterProfile(const ReferencePrinter& model, int deviceGrid, int labGrid,
                                   const char* description)
{
    const auto paper = model.paperXYZ();
    Printer printer{model, {paper[0] * 100.0, paper[1] * 100.0, paper[2] * 100.0}};
    printer.black = darkestNeutral(printer);
    const cmsCIEXYZ paperXYZ = {paper[0], paper[1], paper[2]};

    ProfilePtr profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile)
        return nullptr;
    cmsHPROFILE h = profile.get();
    const int inks = model.inkCount();
    cmsSetProfileVersion(h, 4.3);
    cmsSetDeviceClass(h, cmsSigOutputClass);
    cmsSetColorSpace(h, inkColorSpace(inks));
    cmsSetPCS(h, cmsSigLabData);
    cmsSetHeaderRenderingIntent(h, INTENT_PERCEPTUAL);

    std::vector<double> misses;
    ForwardCargo colorimetric{&printer, false};
    ForwardCargo perceptual{&printer, true};
    InverseCargo inverseColorimetric{&printer, false, {}, &misses};
    InverseCargo inversePerceptual{&printer, true, {}, nullptr};
    const PipelinePtr a2b1 = tablePipeline(nullptr, inks, 3, deviceGrid, sampleForward, &colorimetric);
    const PipelinePtr a2b0 = tablePipeline(nullptr, inks, 3, deviceGrid, sampleForward, &perceptual);
    const PipelinePtr b2a1 = tablePipeline(nullptr, 3, inks, labGrid, sampleInverse, &inverseColorimetric);
    const PipelinePtr b2a0 = tablePipeline(nullptr, 3, inks, labGrid, sampleInverse, &inversePerceptual);
    const PipelinePtr gamut =
        b2a1 ? tablePipeline(nullptr, 3, 1, labGrid, sampleGamut, &inverseColorimetric) : nullptr;
    if (!a2b0 || !a2b1 || !b2a0 || !b2a1 || !gamut)
        return nullptr;
    const bool written =
        cmsWriteTag(h, cmsSigAToB0Tag, a2b0.get()) && cmsWriteTag(h, cmsSigAToB1Tag, a2b1.get()) &&
        cmsWriteTag(h, cmsSigAToB2Tag, a2b0.get()) && cmsWriteTag(h, cmsSigBToA0Tag, b2a0.get()) &&
        cmsWriteTag(h, cmsSigBToA1Tag, b2a1.get()) && cmsWriteTag(h, cmsSigBToA2Tag, b2a0.get()) &&
        cmsWriteTag(h, cmsSigGamutTag, gamut.get()) && cmsWriteTag(h, cmsSigMediaWhitePointTag, &paperXYZ) &&
        setText(h, cmsSigProfileDescriptionTag, description) &&
        setText(h, cmsSigCopyrightTag, "No copyright, use freely");
    // Version 4 requires the colorant table of an output profile of more than four inks (xCLR).
    const bool named = inks <= 4 || writeColorantTable(h, colorants(printer));
    return written && named ? std::move(profile) : nullptr;
}

} // namespace quarzel::icc

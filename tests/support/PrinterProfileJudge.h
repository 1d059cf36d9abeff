// Judges a CMYK printer profile with lcms2 against the spectral printer model of the printed
// sheets: the largest total ink over the nodes of an inverse table, and the colour errors of the
// forward table on seeded random device values within the ink limit.
#pragma once

#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"
#include "support/ChartSheet.h"

#include <QVector>

#include <lcms2.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace PrinterProfileJudge {

// The printer: the spectral model of the printed sheets.
inline QVector<double> printed(const QVector<double>& cmyk)
{
    return ChartSheet::reflectance(cmyk[0] / 100.0, cmyk[1] / 100.0, cmyk[2] / 100.0, cmyk[3] / 100.0);
}

inline cmsCIELab labOf(const QVector<double>& spectrum)
{
    KcCT::LabColorValue lab;
    KcCT::SpectralColorValue(spectrum, 1).convertTo(lab, 1, 0);
    const QVector<double> v = lab.coordinates();
    return {v[0], v[1], v[2]};
}

// The largest total ink over the nodes of a table's grid: every node's value taken through the
// stages that follow the grid. 0 for a table without a grid.
inline double worstNodeInk(const cmsPipeline* table)
{
    if (!table || cmsPipelineOutputChannels(table) != 4)
        return 0.0;
    cmsPipeline* after = cmsPipelineDup(table);
    cmsStage* grid = nullptr;
    while (!grid && cmsPipelineStageCount(after) > 0) {
        cmsStage* stage = nullptr;
        cmsPipelineUnlinkStage(after, cmsAT_BEGIN, &stage);
        if (cmsStageType(stage) == cmsSigCLutElemType)
            grid = stage;
        else
            cmsStageFree(stage);
    }
    struct Cargo
    {
        cmsPipeline* after;
        double worst;
    } cargo{after, 0.0};
    if (grid)
        cmsStageSampleCLut16bit(
            grid,
            [](const cmsUInt16Number[], cmsUInt16Number out[], void* data) -> int {
                auto* c = static_cast<Cargo*>(data);
                cmsFloat32Number node[4];
                for (int i = 0; i < 4; ++i)
                    node[i] = cmsFloat32Number(out[i] / 65535.0);
                cmsFloat32Number inks[4] = {0, 0, 0, 0};
                cmsPipelineEvalFloat(node, inks, c->after);
                c->worst = std::max(c->worst, 100.0 * double(inks[0] + inks[1] + inks[2] + inks[3]));
                return TRUE;
            },
            &cargo, SAMPLER_INSPECT);
    if (grid)
        cmsStageFree(grid);
    cmsPipelineFree(after);
    return cargo.worst;
}

// The largest total ink over the nodes of all the profile's inverse tables.
inline double worstInverseTableInk(cmsHPROFILE profile)
{
    double worst = 0.0;
    for (cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag}) {
        if (cmsIsTag(profile, tag))
            worst = std::max(worst, worstNodeInk(static_cast<cmsPipeline*>(cmsReadTag(profile, tag))));
    }
    return worst;
}

struct Errors
{
    int count = 0;
    double mean = 0.0;
    double p95 = 0.0;
};

// dE00 of the forward transform (CMYK doubles to L*a*b* doubles) against the printer on `count`
// device values drawn from `seed` within `inkLimit`.
inline Errors errorsAgainstPrinter(cmsHTRANSFORM forward, double inkLimit, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> amount(0.0, 100.0);
    std::vector<double> errors;
    while (int(errors.size()) < count) {
        const QVector<double> cmyk{amount(random), amount(random), amount(random), amount(random)};
        if (std::accumulate(cmyk.begin(), cmyk.end(), 0.0) > inkLimit)
            continue;
        const cmsCIELab truth = labOf(printed(cmyk));
        cmsCIELab modelled;
        cmsDoTransform(forward, cmyk.constData(), &modelled, 1);
        errors.push_back(cmsCIE2000DeltaE(&truth, &modelled, 1, 1, 1));
    }
    std::sort(errors.begin(), errors.end());
    Errors out;
    out.count = count;
    out.mean = std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
    out.p95 = errors[std::size_t(0.95 * double(errors.size()))];
    return out;
}

} // namespace PrinterProfileJudge

#include "icc/ParallelResampling.h"

#include "icc/ParallelRows.h"

#include <lcms2_plugin.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace quarzel::icc {

namespace {

// lcms2's rounding of a sample to 16 bits: half up, then a floor at 1/65536
// resolution through the magic number of 1.5 × 2^36, as its table sampling does.
cmsUInt16Number saturatedWord(double value)
{
    value += 0.5;
    if (value <= 0.0)
        return 0;
    if (value >= 65535.0)
        return 0xffff;
    const double shifted = value - 32767.0 + 68719476736.0 * 1.5;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &shifted, sizeof bits);
    return cmsUInt16Number(int(std::int32_t(std::uint32_t(bits)) >> 16) + 32767);
}

cmsUInt16Number nodeValue(int node, int points)
{
    return saturatedWord(double(node) * 65535.0 / double(points - 1));
}

// The table's side for an 8-bit transform from this many channels, as lcms2
// chooses it without flags that ask for another.
int gridPointsOf(int channels)
{
    return channels == 3 ? 33 : 17;
}

bool allCurves(const cmsPipeline* pipeline)
{
    for (const cmsStage* stage = cmsPipelineGetPtrToFirstStage(pipeline); stage;
         stage = cmsStageNext(stage)) {
        if (cmsStageType(stage) != cmsSigCurveSetElemType)
            return false;
    }
    return true;
}

bool hasNamedColours(const cmsPipeline* pipeline)
{
    for (const cmsStage* stage = cmsPipelineGetPtrToFirstStage(pipeline); stage;
         stage = cmsStageNext(stage)) {
        if (cmsStageType(stage) == cmsSigNamedColorElemType)
            return true;
    }
    return false;
}

// The pipelines lcms2 would resample into one table and nothing else: 8-bit
// input, RGB or CMYK on both sides with CMYK on one (RGB to RGB it linearises
// first), no flag that changes the table.
bool resamplesPlainly(const cmsPipeline* pipeline, cmsUInt32Number input, cmsUInt32Number output,
                      cmsUInt32Number flags)
{
    const auto space = [](cmsUInt32Number format) { return T_COLORSPACE(format); };
    const auto rgbOrCmyk = [](cmsUInt32Number s) { return s == PT_RGB || s == PT_CMYK; };
    constexpr cmsUInt32Number kTableFlags = 0x00FF0000 | cmsFLAGS_HIGHRESPRECALC | cmsFLAGS_LOWRESPRECALC |
                                            cmsFLAGS_CLUT_PRE_LINEARIZATION |
                                            cmsFLAGS_CLUT_POST_LINEARIZATION | cmsFLAGS_FORCE_CLUT;
    return T_BYTES(input) == 1 && !T_FLOAT(input) && !T_FLOAT(output) && rgbOrCmyk(space(input)) &&
           rgbOrCmyk(space(output)) && (space(input) == PT_CMYK || space(output) == PT_CMYK) &&
           (flags & kTableFlags) == 0 && !hasNamedColours(pipeline) && !allCurves(pipeline);
}

// A pipeline's leading set of curves, evaluated once for each node value of
// each input, and the rest of the pipeline after it: a curve takes one input
// alone, so the table's nodes need its value at `points` places per input,
// not at every node. Evaluating the two in turn is what lcms2's float
// evaluation does stage by stage, the same values.
class LeadingCurves
{
public:
    LeadingCurves(const cmsPipeline* pipeline, int points)
    {
        const cmsStage* first = cmsPipelineGetPtrToFirstStage(pipeline);
        if (!first || cmsStageType(first) != cmsSigCurveSetElemType)
            return;
        cmsContext context = cmsGetPipelineContextID(pipeline);
        const int inputs = int(cmsPipelineInputChannels(pipeline));
        PipelinePtr curves(cmsPipelineAlloc(context, cmsUInt32Number(inputs), cmsUInt32Number(inputs)));
        PipelinePtr rest(cmsPipelineDup(pipeline));
        cmsStage* copy = curves ? cmsStageDup(const_cast<cmsStage*>(first)) : nullptr;
        if (!rest || !copy || !cmsPipelineInsertStage(curves.get(), cmsAT_BEGIN, copy)) {
            if (copy && curves)
                cmsStageFree(copy);
            return;
        }
        cmsStage* unlinked = nullptr;
        cmsPipelineUnlinkStage(rest.get(), cmsAT_BEGIN, &unlinked);
        cmsStageFree(unlinked);
        m_values.resize(std::size_t(points) * std::size_t(inputs));
        std::array<cmsFloat32Number, cmsMAXCHANNELS> in{};
        std::array<cmsFloat32Number, cmsMAXCHANNELS> out{};
        for (int node = 0; node < points; ++node) {
            in.fill(cmsFloat32Number(nodeValue(node, points) / 65535.0));
            cmsPipelineEvalFloat(in.data(), out.data(), curves.get());
            for (int channel = 0; channel < inputs; ++channel)
                m_values[std::size_t(node * inputs + channel)] = out[std::size_t(channel)];
        }
        m_rest = std::move(rest);
        m_inputs = inputs;
    }

    // The pipeline to evaluate at the nodes, and each node's input to it.
    const cmsPipeline* pipeline(const cmsPipeline* whole) const { return m_rest ? m_rest.get() : whole; }
    cmsFloat32Number input(int channel, int node, int points) const
    {
        return m_rest ? m_values[std::size_t(node * m_inputs + channel)]
                      : cmsFloat32Number(nodeValue(node, points) / 65535.0);
    }

private:
    PipelinePtr m_rest;
    std::vector<cmsFloat32Number> m_values;
    int m_inputs = 0;
};

// The table of `points` a side through the pipeline, each node evaluated in
// floating point as lcms2's sampler does, the last channel running fastest.
std::vector<cmsUInt16Number> sampleTable(const cmsPipeline* pipeline, int points, const ParallelRows& workers)
{
    const int inputs = int(cmsPipelineInputChannels(pipeline));
    const int outputs = int(cmsPipelineOutputChannels(pipeline));
    int lines = 1;
    for (int i = 1; i < inputs; ++i)
        lines *= points;
    const LeadingCurves leading(pipeline, points);
    const cmsPipeline* evaluated = leading.pipeline(pipeline);
    std::vector<cmsUInt16Number> table(std::size_t(lines) * std::size_t(points) * std::size_t(outputs));
    workers.run(lines, [&](int first, int count) {
        std::array<cmsFloat32Number, cmsMAXCHANNELS> in{};
        std::array<cmsFloat32Number, cmsMAXCHANNELS> out{};
        for (int node = first * points; node < (first + count) * points; ++node) {
            int rest = node;
            for (int channel = inputs - 1; channel >= 0; --channel) {
                in[std::size_t(channel)] = leading.input(channel, rest % points, points);
                rest /= points;
            }
            cmsPipelineEvalFloat(in.data(), out.data(), evaluated);
            cmsUInt16Number* cell = table.data() + std::size_t(node) * std::size_t(outputs);
            for (int channel = 0; channel < outputs; ++channel)
                cell[channel] = saturatedWord(double(out[std::size_t(channel)]) * 65535.0);
        }
    });
    return table;
}

std::vector<cmsUInt16Number> whiteOf(cmsUInt32Number space)
{
    return space == PT_RGB ? std::vector<cmsUInt16Number>(3, 0xffff) : std::vector<cmsUInt16Number>(4, 0);
}

bool whitesAgree(const std::vector<cmsUInt16Number>& wanted, const cmsUInt16Number* obtained)
{
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const int difference = std::abs(int(wanted[i]) - int(obtained[i]));
        if (difference > 0xf000)
            return true; // So far apart that the table means it.
        if (difference != 0)
            return false;
    }
    return true;
}

// A table that does not give exact white for white gets it at the white node,
// so that paper stays free of ink (lcms2's own fix-up, for tables without
// curves around them).
void keepWhiteWhite(cmsPipeline* pipeline, _cmsStageCLutData* table, cmsUInt32Number inputSpace,
                    cmsUInt32Number outputSpace)
{
    const std::vector<cmsUInt16Number> whiteIn = whiteOf(inputSpace);
    const std::vector<cmsUInt16Number> whiteOut = whiteOf(outputSpace);
    std::array<cmsUInt16Number, cmsMAXCHANNELS> obtained{};
    cmsPipelineEval16(whiteIn.data(), obtained.data(), pipeline);
    if (whitesAgree(whiteOut, obtained.data()))
        return;
    const cmsInterpParams* params = table->Params;
    std::size_t index = 0;
    for (std::size_t channel = 0; channel < whiteIn.size(); ++channel) {
        const std::size_t node = whiteIn[channel] == 0 ? 0 : params->Domain[channel];
        index += params->opta[whiteIn.size() - 1 - channel] * node;
    }
    for (std::size_t i = 0; i < whiteOut.size(); ++i)
        table->Tab.T[index + i] = whiteOut[i];
}

void interpolate(const cmsUInt16Number in[], cmsUInt16Number out[], const void* data)
{
    const auto* params = static_cast<const cmsInterpParams*>(data);
    params->Interpolation.Lerp16(in, out, params);
}

cmsBool resampleOnEveryCore(cmsPipeline** pipeline, cmsUInt32Number intent, cmsUInt32Number* input,
                            cmsUInt32Number* output, cmsUInt32Number* flags)
{
    cmsPipeline* source = *pipeline;
    if (!resamplesPlainly(source, *input, *output, *flags))
        return FALSE;
    cmsContext context = cmsGetPipelineContextID(source);
    auto* job = static_cast<ResamplingJob*>(cmsGetContextUserData(context));
    const int inputs = int(cmsPipelineInputChannels(source));
    const int outputs = int(cmsPipelineOutputChannels(source));
    const int points = gridPointsOf(inputs);
    const std::vector<cmsUInt16Number> table = sampleTable(source, points, *job->workers);
    PipelinePtr resampled(cmsPipelineAlloc(context, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    cmsStage* stage = resampled
                          ? cmsStageAllocCLut16bit(context, cmsUInt32Number(points), cmsUInt32Number(inputs),
                                                   cmsUInt32Number(outputs), table.data())
                          : nullptr;
    if (!stage)
        return FALSE;
    if (!cmsPipelineInsertStage(resampled.get(), cmsAT_END, stage)) {
        cmsStageFree(stage);
        return FALSE;
    }
    auto* data = static_cast<_cmsStageCLutData*>(cmsStageData(stage));
    _cmsPipelineSetOptimizationParameters(resampled.get(), interpolate, data->Params, nullptr, nullptr);
    if (intent == INTENT_ABSOLUTE_COLORIMETRIC)
        *flags |= cmsFLAGS_NOWHITEONWHITEFIXUP;
    if (!(*flags & cmsFLAGS_NOWHITEONWHITEFIXUP))
        keepWhiteWhite(resampled.get(), data, T_COLORSPACE(*input), T_COLORSPACE(*output));
    const cmsUInt16Number* nodes = data->Tab.T;
    job->table = std::make_unique<ByteTable>(inputs, outputs, points,
                                             std::vector<cmsUInt16Number>(nodes, nodes + data->nEntries));
    cmsPipelineFree(source);
    *pipeline = resampled.release();
    return TRUE;
}

cmsPluginOptimization resampling = {{cmsPluginMagicNumber, 2080, cmsPluginOptimizationSig, nullptr},
                                    resampleOnEveryCore};

} // namespace

ContextPtr parallelResamplingContext(ResamplingJob* job)
{
    return ContextPtr(cmsCreateContext(&resampling, job));
}

} // namespace quarzel::icc

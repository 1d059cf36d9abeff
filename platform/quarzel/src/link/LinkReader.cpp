/*
 * Samples a device link's A2B0 pipeline as two parts that are applied in turn: the leading curve
 * set, if there is one, and the stages after it, rendered on a regular grid. Opening checks the
 * profile class and finds the pipeline; the sampling waits for the first request. Each result is
 * then kept in the reader, and later calls return the same vector.
 */
#include "link/LinkReader.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/LcmsHandles.h"

#include <algorithm>

namespace quarzel::link {

namespace {

// An empty pipeline has no first stage, so null counts as no curve set.
bool isCurveSet(const cmsStage* stage)
{
    return stage && cmsStageType(stage) == cmsSigCurveSetElemType;
}

// A pipeline of copies of the stages from `first` on; lcms2 frees the pipeline and its stages.
icc::PipelinePtr pipelineFrom(cmsContext context, cmsStage* first, int inputs, int outputs)
{
    icc::PipelinePtr pipeline(cmsPipelineAlloc(context, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    if (!pipeline)
        core::fail(PR_MEM_ALLOC_ERROR, "no pipeline for the link table");
    // The originals belong to the profile's pipeline, so duplicates are inserted; freeing this
    // pipeline then leaves the profile's table intact.
    for (cmsStage* stage = first; stage; stage = cmsStageNext(stage)) {
        cmsStage* copy = cmsStageDup(stage);
        if (!copy || !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, copy))
            core::fail(PR_MEM_ALLOC_ERROR, "the link table could not be copied");
    }
    return pipeline;
}

// Float evaluation can overshoot the device range; 1.02 is stored as 1.0.
double clamped(float value)
{
    return std::clamp(double(value), 0.0, 1.0);
}

} // namespace

// The table is borrowed from the profile, which owns what cmsReadTag returns. Holding the profile
// reference keeps the pointer valid, and the reader must not free it.
LinkReader::LinkReader(core::Ref<icc::IccProfile> profile, cmsPipeline* table)
    : Object(kKind), m_profile(std::move(profile)), m_table(table)
{
}

LinkReader::~LinkReader() = default;

core::Ref<LinkReader> LinkReader::open(const QString& path)
{
    core::Ref<icc::IccProfile> profile = icc::IccProfile::open(path);
    if (cmsGetDeviceClass(profile->handle()) != cmsSigLinkClass)
        core::fail(PR_NOT_LINK_PROFILE, "not a device-link profile: " + path.toStdString());
    auto* table = static_cast<cmsPipeline*>(cmsReadTag(profile->handle(), cmsSigAToB0Tag));
    if (!table)
        core::fail(PR_ICC_MISS_TAG, "the device link has no A2B0 table: " + path.toStdString());
    return core::Ref<LinkReader>::adopt(new LinkReader(std::move(profile), table));
}

int LinkReader::inputColorSpace() const
{
    return icc::colorSpaceOf(icc::colorSpaceSignatureOf(m_profile->handle()));
}

// A link's header keeps its output space where other profiles keep the connection space.
int LinkReader::outputColorSpace() const
{
    return icc::colorSpaceOf(cmsUInt32Number(cmsGetPCS(m_profile->handle())));
}

int LinkReader::inputChannels() const
{
    return int(cmsPipelineInputChannels(m_table));
}

int LinkReader::outputChannels() const
{
    return int(cmsPipelineOutputChannels(m_table));
}

const std::vector<double>& LinkReader::inputCurve()
{
    // An empty vector means not sampled yet. The failures below come before the resize, so a
    // failed call leaves it empty and the next one starts afresh.
    if (!m_curve.empty())
        return m_curve;
    const int inputs = inputChannels();
    cmsStage* first = cmsPipelineGetPtrToFirstStage(m_table);
    icc::PipelinePtr curves;
    // Without a leading curve set no pipeline is made, and the loop stores a straight ramp for
    // each channel.
    if (isCurveSet(first)) {
        curves.reset(
            cmsPipelineAlloc(m_profile->context(), cmsUInt32Number(inputs), cmsUInt32Number(inputs)));
        cmsStage* copy = curves ? cmsStageDup(first) : nullptr;
        if (!copy || !cmsPipelineInsertStage(curves.get(), cmsAT_END, copy))
            core::fail(PR_MEM_ALLOC_ERROR, "the link's input curves could not be copied");
    }
    m_curve.resize(size_t(kCurveSamples) * size_t(inputs));
    std::vector<float> in(static_cast<size_t>(inputs)), out(static_cast<size_t>(inputs));
    for (int i = 0; i < kCurveSamples; ++i) {
        // Each curve depends on its own channel alone, so one sweep with equal values in all
        // channels samples them together.
        std::fill(in.begin(), in.end(), float(i) / float(kCurveSamples - 1));
        if (curves)
            cmsPipelineEvalFloat(in.data(), out.data(), curves.get());
        else
            out = in;
        for (int c = 0; c < inputs; ++c)
            m_curve[size_t(i) * size_t(inputs) + size_t(c)] = clamped(out[size_t(c)]);
    }
    return m_curve;
}

// The grid shrinks as inputs are added: 33 points on three give 35,937 nodes, 17 on four give
// 83,521.
int LinkReader::gridPointsFor(int inputs)
{
    return inputs == 3 ? 33 : inputs == 4 ? 17 : 0;
}

const std::vector<double>& LinkReader::renderedTable()
{
    if (!m_rendered.empty())
        return m_rendered;
    const int inputs = inputChannels();
    const int outputs = outputChannels();
    const int grid = gridPointsFor(inputs);
    // The check on the outputs also guards the four-element buffer that the evaluation writes to
    // below.
    if (grid == 0 || outputs != 4)
        core::fail(PR_COLORSPACE_NOTSUPPORTED,
                   "only links of three or four inputs to four outputs are rendered");
    cmsStage* first = cmsPipelineGetPtrToFirstStage(m_table);
    // The leading curve set is left out because inputCurve already delivers it; kept here, it
    // would be applied twice.
    icc::PipelinePtr rest =
        pipelineFrom(m_profile->context(), isCurveSet(first) ? cmsStageNext(first) : first, inputs, outputs);
    size_t nodes = 1;
    for (int i = 0; i < inputs; ++i)
        nodes *= size_t(grid);
    m_rendered.resize(nodes * 4);
    std::vector<float> in(static_cast<size_t>(inputs));
    float out[4];
    for (size_t node = 0; node < nodes; ++node) {
        size_t remaining = node;
        // The node number is read as digits in base grid, the last channel varying fastest. With
        // four inputs and 17 points, node 18 gives 1/16 in the last two channels and 0 in the
        // first two.
        for (int c = inputs - 1; c >= 0; --c) {
            in[size_t(c)] = float(remaining % size_t(grid)) / float(grid - 1);
            remaining /= size_t(grid);
        }
        cmsPipelineEvalFloat(in.data(), out, rest.get());
        for (int o = 0; o < 4; ++o)
            m_rendered[node * 4 + size_t(o)] = clamped(out[o]);
    }
    return m_rendered;
}

} // namespace quarzel::link

#include "icc/ClutTable.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/TagBytes.h"

namespace quarzel::icc {

namespace {

// Values of a table of `points` nodes along each of `inputs` inputs.
std::size_t tableEntries(int points, int inputs, int outputs)
{
    std::size_t entries = std::size_t(outputs);
    for (int i = 0; i < inputs; ++i)
        entries *= std::size_t(points);
    return entries;
}

constexpr std::uint32_t kOne = 0x10000; // 1.0 as s15Fixed16Number

std::size_t paddedToFour(std::size_t size)
{
    return (size + 3) / 4 * 4;
}

// lut16Type: identity matrix, curves of two entries, table, curves.
std::vector<std::uint8_t> lut16Tag(int points, int inputs, int outputs,
                                   const std::vector<cmsUInt16Number>& values)
{
    // Type and reserved bytes, the three counts and a pad, the matrix and
    // the curves' two entry counts.
    constexpr std::size_t kHeader = 8 + 4 + 9 * 4 + 2 * 2;
    TagBytes tag;
    tag.reserve(kHeader + 4 * std::size_t(inputs) + 2 * values.size() + 4 * std::size_t(outputs));
    tag.signature("mft2");
    tag.zeros(4);
    tag.u8(std::uint8_t(inputs));
    tag.u8(std::uint8_t(outputs));
    tag.u8(std::uint8_t(points));
    tag.zeros(1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            tag.u32(row == column ? kOne : 0);
    tag.u16(2);
    tag.u16(2);
    for (int c = 0; c < inputs; ++c) {
        tag.u16(0);
        tag.u16(0xffff);
    }
    tag.values(values);
    for (int c = 0; c < outputs; ++c) {
        tag.u16(0);
        tag.u16(0xffff);
    }
    return tag.take();
}

// lutAtoBType: A curves, table and B curves, each curve a parametric gamma of 1.
std::vector<std::uint8_t> lutAtoBTag(int points, int inputs, int outputs,
                                     const std::vector<cmsUInt16Number>& values)
{
    constexpr std::size_t kHeader = 32;
    constexpr std::size_t kCurve = 16;
    constexpr std::size_t kTableHeader = 20;
    const std::size_t table = kHeader + kCurve * std::size_t(inputs);
    const std::size_t curvesB = paddedToFour(table + kTableHeader + 2 * values.size());
    TagBytes tag;
    tag.reserve(curvesB + kCurve * std::size_t(outputs));
    tag.signature("mAB ");
    tag.zeros(4);
    tag.u8(std::uint8_t(inputs));
    tag.u8(std::uint8_t(outputs));
    tag.zeros(2);
    tag.u32(std::uint32_t(curvesB));
    tag.u32(0);
    tag.u32(0);
    tag.u32(std::uint32_t(table));
    tag.u32(std::uint32_t(kHeader));
    const auto curve = [&tag] {
        tag.signature("para");
        tag.zeros(8);
        tag.u32(kOne);
    };
    for (int c = 0; c < inputs; ++c)
        curve();
    for (int c = 0; c < inputs; ++c)
        tag.u8(std::uint8_t(points));
    tag.zeros(16 - std::size_t(inputs));
    tag.u8(2);
    tag.zeros(3);
    tag.values(values);
    tag.zeros(curvesB - tag.size());
    for (int c = 0; c < outputs; ++c)
        curve();
    return tag.take();
}

} // namespace

cmsStage* clutStage(cmsContext ctx, int points, int inputs, int outputs,
                    const std::vector<cmsUInt16Number>& values)
{
    // lcms2 copies the values in their order straight into its table: no
    // visit of every node through a callback.
    const std::size_t entries = tableEntries(points, inputs, outputs);
    cmsStage* clut = values.size() == entries
                         ? cmsStageAllocCLut16bit(ctx, cmsUInt32Number(points), cmsUInt32Number(inputs),
                                                  cmsUInt32Number(outputs), values.data())
                         : nullptr;
    if (!clut)
        core::fail(PR_ICC_ERROR, "lcms2 refused a colour table");
    return clut;
}

std::vector<std::uint8_t> curvesTableTag(bool version4, int points, int inputs, int outputs,
                                         const std::vector<cmsUInt16Number>& values)
{
    const std::size_t entries = tableEntries(points, inputs, outputs);
    if (values.size() != entries || inputs < 1 || inputs > 15 || outputs < 1 || outputs > 15 || points < 2 ||
        points > 255)
        core::fail(PR_ICC_ERROR, "a colour table of the wrong size");
    return version4 ? lutAtoBTag(points, inputs, outputs, values) : lut16Tag(points, inputs, outputs, values);
}

} // namespace quarzel::icc

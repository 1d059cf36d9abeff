#pragma once

#include <lcms2.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarzel::icc {

// The one colour table that an 8-bit transform between RGB and CMYK comes
// down to once it is resampled (ParallelResampling.h), evaluated pixel by
// pixel with lcms2's own integer arithmetic: each byte widened to 16 bits,
// located in the table, interpolated in the tetrahedron around it (for four
// inputs, two such and a step between them along the first), and narrowed
// back to a byte. Each pixel thus comes out as lcms2's transform gives it,
// without its per-pixel calls through the unpacking, evaluation and packing
// functions, whose cost the pixels' own arithmetic does not come near.
class ByteTable
{
public:
    // nodes: points per side, the last input running fastest, `outputs`
    // values each: three inputs to four outputs, or four inputs to three or
    // four (lcms2 resamples no RGB to RGB transform into one table).
    ByteTable(int inputs, int outputs, int points, std::vector<cmsUInt16Number> nodes);

    // The code that evaluates the pixels: the portable one, or one that
    // takes eight pixels at a time in the processor's 256-bit integer
    // vectors (AVX2), where it has them. Both give the same bytes.
    enum class Kernel
    {
        Portable,
        Wide
    };
    // The fastest this processor runs.
    static Kernel fastest();

    int inputs() const { return m_inputs; }
    int outputs() const { return m_outputs; }
    // Contiguous pixels of inputs() bytes in, outputs() bytes out. A kernel
    // the processor does not run falls back to the portable one.
    void apply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels,
               Kernel kernel = fastest()) const;

private:
    // Where each byte value of one input falls: the offset of the node
    // below it, the offset to the next node along the input (none at the
    // top), and the remainder in 1/65536 of a cell.
    struct Axis
    {
        std::array<std::uint32_t, 256> low;
        std::array<std::uint32_t, 256> step;
        std::array<std::int32_t, 256> rest;
    };

    void apply3(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const;
    void apply3Wide(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const;
    // Four inputs to four outputs.
    void apply4Wide(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const;
    template <int Outputs> void apply4(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const;

    int m_inputs;
    int m_outputs;
    int m_points;
    std::vector<cmsUInt16Number> m_nodes;
    std::array<Axis, 4> m_axes{};
};

} // namespace quarzel::icc

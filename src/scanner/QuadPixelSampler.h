#pragma once

#include <array>
#include <vector>

// Averages the colour of one patch: lists every image pixel that its sampling
// quadrilateral touches, takes samples (RGB 0 to 1) for them and answers their
// mean in a companded domain (each channel to the power 1 / 1.6), optionally
// leaving out the sixteenth of the samples farthest from the mean.
class QuadPixelSampler
{
public:
    struct Point
    {
        double x;
        double y;
    };
    using Quad = std::array<Point, 4>; // top-left, top-right, bottom-left, bottom-right
    using Rgb = std::array<double, 3>;

    QuadPixelSampler(const Quad& targetQuad, const Quad& imageQuad);

    int pixelCount() const { return int(m_pixels.size()); }
    // The pixel's coordinates cut to 16 bits; false beyond the list.
    bool pixelAt(unsigned index, int& x, int& y) const;
    void setOutlierRejection(bool on) { m_outlierRejection = on; }
    bool addSample(const Rgb& rgb);
    // False when no sample was added.
    bool GetPatchRGB(Rgb& out);
    const Quad& imageQuad() const { return m_imageQuad; }

private:
    struct Pixel
    {
        int x;
        int y;
    };
    void listPixels();
    void crossLine(double y, double& lo, double& hi) const;

    Quad m_targetQuad;
    Quad m_imageQuad;
    int m_minX = 0;
    int m_minY = 0;
    int m_maxX = 0;
    int m_maxY = 0;
    std::vector<Pixel> m_pixels;
    Rgb m_sums{0.0, 0.0, 0.0};
    std::vector<Rgb> m_samples;
    bool m_outlierRejection = false;
    double m_gamma = 1.6;
};

#pragma once

#include <QColor>
#include <QList>
#include <QVector3D>
#include <QVector>

#include <functional>

// The maths of the 3-D uniformity view, apart from its drawing: the values of each result type on
// the grid, their heights against the centre cell, the bicubic surface between the cells, the
// colour of a height against the tolerance, and the colour bar's ticks. Result types are those of
// the results page: 0 luminance, 1 colour temperature, 4 u'v' distance to the centre.
class UniformitySurface
{
public:
    using Matrix = QVector<QVector<double>>;
    // Reads one cell's value (cell index = column + row x N); false ends the filling of that grid.
    using Reader = std::function<bool(int resultType, int cell, double& out)>;

    static constexpr int kSubdivisions = 40;
    static constexpr double kWidth = 256.0;
    static constexpr double kHeight = 100.0;

    UniformitySurface();

    void setGridDimension(int n);
    int gridDimension() const { return m_n; }
    // Side of the resampled surface: (N - 1) x S + N.
    int samples() const { return (m_n - 1) * kSubdivisions + m_n; }
    void recompute(const Reader& read);

    const Matrix& values(int resultType) const { return m_values[slot(resultType)]; }
    const Matrix& heights(int resultType) const { return m_heights[slot(resultType)]; }
    const Matrix& surface(int resultType) const { return m_surfaces[slot(resultType)]; }
    double centre(int resultType) const { return m_centres[slot(resultType)]; }
    double spread(int resultType) const { return m_spreads[slot(resultType)]; }

    // The tolerance as a height; a flat grid has everything within its tolerance.
    double toleranceHeight(int resultType, double tolerance) const;
    QColor colour(int resultType, double height, double toleranceHeight) const;
    // The value each of the five ticks from -H/2 to +H/2 stands for.
    QList<double> tickValues(int resultType) const;

    // Where the six side names stand in the scene, pushed out from the square's edges as the
    // view turns about its vertical axis so that the turned text stays clear of the square.
    struct AxisLabel
    {
        const char* text;
        QVector3D at;
    };
    static QVector<AxisLabel> axisLabels(double yRotationDegrees);

    static const QList<QColor>& palette(int resultType);
    static QColor paletteColour(const QList<QColor>& palette, double height, double toleranceHeight);
    static Matrix bicubic(const Matrix& grid, int subdivisions);

private:
    static int slot(int resultType);
    void fill(int kind, int resultType, const Reader& read);

    int m_n = 3;
    Matrix m_values[3];
    Matrix m_heights[3];
    Matrix m_surfaces[3];
    double m_centres[3] = {0.0, 0.0, 0.0};
    double m_spreads[3];
};

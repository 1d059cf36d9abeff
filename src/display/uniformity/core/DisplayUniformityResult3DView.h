#pragma once

#include "display/uniformity/core/UniformitySurface.h"
#include "profilepages/GamutWindow.h"

class DisplayUniformityResultsModel;
class QMatrix4x4;

// One uniformity result of the measured grid as a coloured surface over the screen's square, its
// height the deviation from the centre cell and its colour whether that lies within the results
// page's tolerance, with a colour bar of values and the two tolerance marks.
class DisplayUniformityResult3DView : public GamutWindow
{
    Q_OBJECT

public:
    explicit DisplayUniformityResult3DView(QWidget* parent = nullptr);

    void setResultsModel(DisplayUniformityResultsModel* model) { m_model = model; }
    // The page's own values, read at every painting.
    void setTolerances(const double* luminance, const double* whitePoint, const double* uv);
    void setGridDimension(int n) { m_surface.setGridDimension(n); }
    void recompute();
    void setResultType(int type) { m_resultType = type; }
    int resultType() const { return m_resultType; }
    void setGreyLevel(int level) { m_greyLevel = level; }
    int greyLevel() const { return m_greyLevel; }
    const UniformitySurface& surface() const { return m_surface; }

protected:
    void paintGL() override;

private:
    double tolerance() const;
    void drawSurface(double toleranceHeight);
    void drawAxes();
    // The side names at the screen points of their scene anchors under the frame's matrices.
    void drawAxisLabels(const QMatrix4x4& modelView, const QMatrix4x4& projection, const QRect& viewport);
    void drawColourBar(double toleranceHeight);

    DisplayUniformityResultsModel* m_model = nullptr;
    const double* m_luminanceTolerance = nullptr;
    const double* m_whitePointTolerance = nullptr;
    const double* m_uvTolerance = nullptr;
    UniformitySurface m_surface;
    int m_resultType = 0;
    int m_greyLevel = 0;
};

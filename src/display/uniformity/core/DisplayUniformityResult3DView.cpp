/*
 * Paints the chosen uniformity result as an OpenGL surface and then lays labels and a colour bar
 * over it with QPainter. recompute() pulls luminance, colour temperature and u'v' distance from
 * the results model into the surface object; painting only reads what is stored there. The result
 * type selects the surface, the tolerance and the ticks: 0 is luminance, 1 colour temperature, and
 * other values u'v' distance. A new grey level therefore shows only after recompute(), whereas a
 * new result type or tolerance needs just a repaint.
 */
#include "display/uniformity/core/DisplayUniformityResult3DView.h"

#include "display/uniformity/core/DisplayUniformityResultsModel.h"

#include <QCoreApplication>
#include <QMatrix4x4>
#include <QPainter>
#include <QPolygonF>

#include <GL/gl.h>

#include <algorithm>

namespace {

// The bar's left and right edges and its distance from the top and bottom, in the painter's
// logical pixels.
constexpr int kBarLeft = 20;
constexpr int kBarRight = 35;
constexpr int kBarMargin = 20;

// Sets the current GL colour, which applies to the vertices that follow. Alpha is dropped.
void vertexColour(const QColor& colour)
{
    glColor3ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()));
}

} // namespace

DisplayUniformityResult3DView::DisplayUniformityResult3DView(QWidget* parent) : GamutWindow(parent)
{
    SetAxisColor(QColor(254, 230, 206, 255));
}

// Only the pointers are kept, so the values must outlive the view or be replaced by another call.
// A null pointer counts as a tolerance of 0.
void DisplayUniformityResult3DView::setTolerances(const double* luminance, const double* whitePoint,
                                                  const double* uv)
{
    m_luminanceTolerance = luminance;
    m_whitePointTolerance = whitePoint;
    m_uvTolerance = uv;
}

// Without a model the surface keeps its former content. No repaint is requested here.
void DisplayUniformityResult3DView::recompute()
{
    if (!m_model)
        return;
    m_surface.recompute([this](int type, int cell, double& out) {
        if (type == 0)
            return m_model->luminance(cell, m_greyLevel, out);
        if (type == 1)
            return m_model->colorTemperature(cell, m_greyLevel, out);
        return m_model->uvDistanceToReference(cell, m_greyLevel, out);
    });
}

double DisplayUniformityResult3DView::tolerance() const
{
    const double* value = m_resultType == 0   ? m_luminanceTolerance
                          : m_resultType == 1 ? m_whitePointTolerance
                                              : m_uvTolerance;
    return value ? *value : 0.0;
}

void DisplayUniformityResult3DView::paintGL()
{
    const double f = m_surface.toleranceHeight(m_resultType, tolerance());
    glPushMatrix();
    setupViewport(width(), height());
    const QColor background = GetBackgroundColor();
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // GL applies the last transformation to the vertices first: the turn by -90 degrees stands the
    // surface's height axis upright, then come rotation about the vertical, tilt and finally the
    // pan.
    glTranslated(panX(), panY(), 0.0);
    glRotated(tilt(), 1.0, 0.0, 0.0);
    glRotated(rotation(), 0.0, 1.0, 0.0);
    glRotated(-90.0, 1.0, 0.0, 0.0);
    drawSurface(f);
    drawAxes();
    // The matrices must be read before glPopMatrix, while they are still those the axes were drawn
    // with; otherwise the labels would miss their anchors.
    GLfloat modelView[16];
    GLfloat projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    // OpenGL keeps its matrices by columns, QMatrix4x4 reads them by rows.
    drawAxisLabels(QMatrix4x4(modelView).transposed(), QMatrix4x4(projection).transposed(),
                   QRect(viewport[0], viewport[1], viewport[2], viewport[3]));
    drawColourBar(f);
}

void DisplayUniformityResult3DView::drawSurface(double toleranceHeight)
{
    const UniformitySurface::Matrix& surface = m_surface.surface(m_resultType);
    const int m = surface.size();
    // One point spans no area, and the spacing below divides by m - 1.
    if (m < 2)
        return;
    const double w = UniformitySurface::kWidth;
    // Spreads the grid over the square centred on the origin. With w = 200 and m = 5, columns 0, 1
    // and 4 lie at x = -100, -50 and 100, while row 0 lies at y = 100, the far side from the last
    // row.
    auto x = [&](int j) { return int(-w / 2 + j * w / (m - 1)); };
    auto y = [&](int i) { return int(w / 2 - i * w / (m - 1)); };
    // The patches are drawn in grid order, not from back to front, so the depth test decides which
    // are hidden. Lighting is off because it would override the vertex colours.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    for (int i = 0; i + 1 < m; ++i) {
        for (int j = 0; j + 1 < m; ++j) {
            glBegin(GL_POLYGON);
            // The corners run round the edge of the patch; another order would make the polygon
            // cross itself.
            for (const auto& corner : {std::make_pair(i, j), std::make_pair(i + 1, j),
                                       std::make_pair(i + 1, j + 1), std::make_pair(i, j + 1)}) {
                const double h = surface[corner.first][corner.second];
                vertexColour(m_surface.colour(m_resultType, h, toleranceHeight));
                glVertex3d(x(corner.second), y(corner.first), h);
            }
            glEnd();
        }
    }
}

// Outlines the square at height 0, the level of no deviation, and draws a vertical line through
// its centre over the full height range.
void DisplayUniformityResult3DView::drawAxes()
{
    const double w = UniformitySurface::kWidth / 2;
    const double h = UniformitySurface::kHeight / 2;
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glLineWidth(2);
    vertexColour(QColor(254, 230, 206));
    glBegin(GL_LINE_LOOP);
    glVertex3d(-w, -w, 0);
    glVertex3d(w, -w, 0);
    glVertex3d(w, w, 0);
    glVertex3d(-w, w, 0);
    glEnd();
    glBegin(GL_LINES);
    glVertex3d(0, 0, -h);
    glVertex3d(0, 0, h);
    glEnd();
}

void DisplayUniformityResult3DView::drawAxisLabels(const QMatrix4x4& modelView, const QMatrix4x4& projection,
                                                   const QRect& viewport)
{
    const double ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setPen(QColor(254, 230, 206));
    for (const UniformitySurface::AxisLabel& label : UniformitySurface::axisLabels(rotation())) {
        const QVector3D window = label.at.project(modelView, projection, viewport);
        // GL counts device pixels from the bottom, QPainter logical pixels from the top. With a
        // viewport height of 800 and a ratio of 2, window y = 200 becomes (800 - 200) / 2 = 300.
        const QPointF at(window.x() / ratio, (viewport.height() - window.y()) / ratio);
        painter.drawText(at, QCoreApplication::translate("GamutWindow", label.text));
    }
}

void DisplayUniformityResult3DView::drawColourBar(double toleranceHeight)
{
    const double H = UniformitySurface::kHeight;
    const int bar = height() - 2 * kBarMargin;
    QPainter painter(this);
    // Draws 100 strips from bottom to top. The limit is slightly above 1 so that rounding in the
    // repeated additions cannot drop the last strip.
    for (double s = 0.0; s + 0.01 <= 1.0001; s += 0.01) {
        const QColor colour = m_surface.colour(m_resultType, -H / 2 + s * H, toleranceHeight);
        const int top = int(bar + kBarMargin - (s + 0.01) * bar);
        const int bottom = int(bar + kBarMargin - s * bar);
        painter.fillRect(QRect(QPoint(kBarLeft, top), QPoint(kBarRight, bottom)), colour);
    }
    painter.setPen(Qt::black);
    const QList<double> ticks = m_surface.tickValues(m_resultType);
    for (int step = 0; step < ticks.size(); ++step) {
        // Ticks sit a quarter of the height apart, so five values fill the bar from the lowest up.
        // In a widget 240 pixels high, steps 0, 2 and 4 fall at y = 220, 120 and 20.
        const double h = -H / 2 + step * H / 4;
        const int y = int(kBarMargin + bar / 2.0 - (bar / 2.0) * h / (H / 2));
        painter.drawLine(kBarLeft, y, kBarRight, y);
        painter.drawText(kBarRight + 5, y + 4, QString::number(ticks.at(step), 'g', 6));
    }
    painter.setBrush(Qt::black);
    for (double mark : {toleranceHeight, -toleranceHeight}) {
        double y = kBarMargin + bar / 2.0 - (bar / 2.0) * mark / (H / 2);
        // A tolerance beyond the plotted range keeps its mark at the end of the bar instead of
        // leaving it.
        y = std::clamp(y, kBarMargin - 0.0001, height() - kBarMargin + 0.0001);
        painter.drawPolygon(QPolygonF({QPointF(10, y - 3), QPointF(10, y + 3), QPointF(19, y)}));
    }
}

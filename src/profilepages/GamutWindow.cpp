/*
 * Draws gamuts in a 3-D L*a*b* scene with fixed-function OpenGL, and lets the mouse tilt, rotate,
 * pan and zoom it. The setters and mouse handlers only change members; paintGL rebuilds projection
 * and view from them on each frame, draws the axes, sorts the gamuts, draws each visible one by
 * its draw mode and lays the a*b* disc in last. L* runs along z with L* 50 at the origin.
 * onUpdateGamutGraph builds a new gamut from a profile or from patches and swaps it into the
 * caller's pointer.
 */
#include "profilepages/GamutWindow.h"

#include "profilepages/GamutDescription.h"
#include "profilepages/GamutMeshSource.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

// The most gamuts one frame takes; paintGL ignores the rest of the list. Hidden gamuts use up
// places too.
constexpr int kDrawTableSize = 20;
// The fourth component 0 makes this a direction rather than a place, so the light falls on all
// faces at the same angle whatever their distance.
constexpr float kLightPosition[4] = {0.2f, -0.2f, -0.5f, 0.0f};

QSurfaceFormat multisampled()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(4);
    format.setDepthBufferSize(24);
    return format;
}

// The a*b* plane at L* 50 as a disc texture, drawn by the viewer itself.
QImage abDiscImage()
{
    // This pixel format matches the GL_RGBA and GL_UNSIGNED_BYTE upload in initializeGL, so the
    // bits can be passed on unconverted.
    QImage image(256, 256, QImage::Format_RGBA8888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // One pixel is one unit: pixel (128, 128) is the neutral point, pixel (0, 0) has a*
            // -128 and b* 128.
            const float a = float(x) - 128.0f;
            const float b = 128.0f - float(y);
            image.setPixelColor(x, y, GamutWindow::labToScreenRgb(50.0f, a, b));
        }
    }
    return image;
}

// Takes the opacity as its own argument and ignores the alpha within the QColor.
void colour(const QColor& c, int alpha)
{
    glColor4ub(GLubyte(c.red()), GLubyte(c.green()), GLubyte(c.blue()), GLubyte(alpha));
}

} // namespace

GamutWindow::GamutWindow(QWidget* parent) : QOpenGLWidget(parent)
{
    // The format must be set before the widget creates its context; later it would have no effect.
    setFormat(multisampled());
    setAutoFillBackground(false);
    GamutDescription::fillColorTables();
}

GamutWindow::~GamutWindow()
{
    // The texture belongs to the widget's context, which must be current to delete it. A viewer
    // that was never shown has neither.
    if (m_textureId != 0 && context()) {
        makeCurrent();
        glDeleteTextures(1, &m_textureId);
        doneCurrent();
    }
}

// A viewer laid into a page of a shown window would set up OpenGL at once, hidden as the page is; it
// waits for its show. Once set up, it follows a new window as QOpenGLWidget does.
bool GamutWindow::event(QEvent* event)
{
    // Calling QWidget directly passes over QOpenGLWidget's own handling of the window change,
    // which would start the OpenGL set-up.
    if (event->type() == QEvent::WindowChangeInternal && !context() && !isVisible())
        return QWidget::event(event);
    return QOpenGLWidget::event(event);
}

// A hidden viewer is still sent its pending size whenever its window renders a widget effect (the
// glowing Next button does). Taken then, it would set up an OpenGL context and multisampled frame
// buffers for a page the user may never open, and have the whole window composed through OpenGL; it
// is taken when the viewer is first shown instead.
void GamutWindow::resizeEvent(QResizeEvent* event)
{
    if (!isVisible()) {
        m_resizePending = true;
        return;
    }
    QOpenGLWidget::resizeEvent(event);
}

void GamutWindow::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    if (!m_resizePending)
        return;
    m_resizePending = false;
    // Replays the postponed resize with the present size, since sizes received while hidden were
    // not kept.
    QResizeEvent resize(size(), size());
    QOpenGLWidget::resizeEvent(&resize);
}

void GamutWindow::setGamutSorting(bool gamutSortingON)
{
    m_sortGamuts = gamutSortingON;
    update();
}

void GamutWindow::setGamutDepthTesting(bool depthTestingForGamutObjectsON)
{
    m_depthTesting = depthTestingForGamutObjectsON;
    update();
}

// Wraps the angle into 0 to 359, so -10 becomes 350 and 370 becomes 10; this holds for angles from
// -360 up. It asks for no repaint, so the caller has to.
void GamutWindow::setTilt(int angle)
{
    m_tilt = (angle + 360) % 360;
}

void GamutWindow::setRotation(int angle)
{
    m_rotation = (angle + 360) % 360;
}

void GamutWindow::setZAxisValue(int zValue)
{
    // Offset 0 is L* 50 in the scene, so the limits keep the disc between L* 0 and 100.
    m_discOffset = std::clamp(zValue, -50, 50);
    update();
}

void GamutWindow::SetBackgroundColor(QColor color)
{
    m_backgroundColor = color;
    update();
}

void GamutWindow::SetAxisColor(QColor color)
{
    m_axisColor = color;
    update();
}

void GamutWindow::EnableImprovedShadingMode(bool enable)
{
    m_improvedShading = enable;
    update();
}

void GamutWindow::mousePressEvent(QMouseEvent* event)
{
    m_lastMousePos = event->pos();
}

void GamutWindow::mouseMoveEvent(QMouseEvent* event)
{
    const int dx = event->pos().x() - m_lastMousePos.x();
    const int dy = event->pos().y() - m_lastMousePos.y();
    if (event->buttons() & Qt::LeftButton) {
        // Half a degree per pixel: a drag of 10 pixels downwards adds 5 degrees of tilt.
        setTilt(int(dy * 0.5 + m_tilt));
        setRotation(int(dx * 0.5 + m_rotation));
    } else if (event->buttons() & Qt::RightButton) {
        m_panX += dx * 0.1;
        // Widget y grows downwards and scene y upwards, hence the sign change.
        m_panY += -dy * 0.1;
    }
    m_lastMousePos = event->pos();
    update();
}

// A positive delta enlarges the visible scene; the scene never shrinks to
// the minimum size or below.
void GamutWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // A usual wheel step of 120 changes the visible height by 4.8 units. A step that would pass
    // the minimum is dropped as a whole, not shortened.
    const float candidate = m_zoom + float(event->angleDelta().y()) * 0.04f;
    if (candidate + m_viewSize > m_minViewSize) {
        m_zoom = candidate;
    }
    update();
}

// Sets an orthographic projection and leaves an identity modelview matrix, on which paintGL
// builds. The visible height is the view size plus the zoom, and the width follows the aspect: 800
// by 400 pixels at size 200 show x from -200 to 200 and y from -100 to 100.
void GamutWindow::setupViewport(int width, int height)
{
    makeCurrent();
    const int ratio = int(devicePixelRatio());
    width *= ratio;
    height *= ratio;
    glViewport(0, 0, width, height);
    // A height of 0 is replaced by 1 to avoid dividing by zero.
    const float aspect = float(width) / float(std::max(height, 1));
    const double size = m_viewSize + m_zoom > m_minViewSize ? m_viewSize + m_zoom : m_minViewSize;
    const double half = size / 2.0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-aspect * half, aspect * half, -half, half, -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GamutWindow::initializeGL()
{
    m_discImage = abDiscImage();
    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    glShadeModel(GL_FLAT);
    glEnable(GL_DEPTH_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_textureId);
    glBindTexture(GL_TEXTURE_2D, m_textureId);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, m_discImage.width(), m_discImage.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_discImage.constBits());
    // No mipmaps are uploaded, and OpenGL's default minifying filter needs them; without this line
    // the texture would be incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    setupLighting();
}

void GamutWindow::resizeGL(int width, int height)
{
    setupViewport(width, height);
}

// Gives -1 when a is drawn first. Opaque gamuts come before translucent ones, so that these blend
// over finished colours; two opaque ones go farthest first, two translucent ones compare equal.
// Opaque depths -20 and -60 with one translucent gamut give the order -60, -20, translucent.
int GamutWindow::compareGamutEntries(const DrawEntry& a, const DrawEntry& b)
{
    const auto translucent = [](const DrawEntry& e) {
        const int mode = e.gamut->drawMode();
        return (mode & GamutDescription::Solid) && (mode & GamutDescription::Translucent);
    };
    const bool ta = translucent(a);
    const bool tb = translucent(b);
    if (ta || tb) {
        return ta == tb ? 0 : (tb ? -1 : 1);
    }
    return b.depth > a.depth ? -1 : (a.depth > b.depth ? 1 : 0);
}

void GamutWindow::paintGL()
{
    glPushMatrix();
    // Repeated for each frame because the wheel changes the zoom without a resize.
    setupViewport(width(), height());
    glClearColor(m_backgroundColor.redF(), m_backgroundColor.greenF(), m_backgroundColor.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // OpenGL applies the last transformation to the vertices first: upright turn, spin, rotation,
    // tilt, then the shift. Panning thus moves along the screen whatever the rotation.
    glTranslated(m_centre[0] + m_panX, m_centre[1] + m_panY, m_centre[2]);
    glRotated(m_tilt, 1.0, 0.0, 0.0);
    glRotated(m_rotation, 0.0, 1.0, 0.0);
    glRotated(m_spin, 0.0, 0.0, 1.0);
    // Turns the z axis, which carries L*, upwards on the screen; +b* then points away from the
    // viewer at zero angles.
    glRotated(-90.0, 1.0, 0.0, 0.0);
    drawAxes();
    glPushMatrix();
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    m_drawTable.clear();
    for (GamutDescription* gamut : qAsConst(m_gamuts)) {
        if (m_drawTable.size() == kDrawTableSize) {
            break;
        }
        // Sorting also sets maxDepth, which the table entry takes as its sort key, so it has to
        // come first.
        gamut->sortFacesByDepth(modelview);
        m_drawTable.append({gamut, gamut->maxDepth(), gamut->title()});
    }
    if (m_sortGamuts) {
        std::sort(m_drawTable.begin(), m_drawTable.end(),
                  [](const DrawEntry& a, const DrawEntry& b) { return compareGamutEntries(a, b) < 0; });
    }
    for (const DrawEntry& entry : qAsConst(m_drawTable)) {
        if (!entry.gamut->isVisible()) {
            continue;
        }
        const int mode = entry.gamut->drawMode();
        // The bits are tested one by one because a gamut may combine them; the fill comes first so
        // that its edges are drawn after it.
        if (mode & GamutDescription::Solid) {
            drawSolid(entry.gamut);
        }
        if (mode & GamutDescription::Wire) {
            drawWire(entry.gamut);
        }
        if (mode & GamutDescription::Points) {
            drawPoints(entry.gamut);
        }
    }
    glPopMatrix();
    // Drawn after the gamuts, since it is blended with what the frame already holds.
    if (m_showDisc) {
        drawDisc(m_discOffset);
    }
    glPopMatrix();
}

// Draws a cross of the a* and b* axes at the bottom, the L* axis and, if m_upperCross is set, a
// second cross at the top. Green and red mark negative and positive a*, blue and yellow negative
// and positive b*.
void GamutWindow::drawAxes()
{
    const double a = m_lRange / 2.0;
    const double b = m_abRange / 2.0;
    glPushMatrix();
    glLineWidth(2.0f);
    // Light and blending would alter the axis colours. setupLighting and beginMeshPass turn them
    // on again for the meshes.
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    colour(m_axisColor, 255);
    const auto crossAt = [b](double z) {
        glBegin(GL_LINES);
        glColor3ub(0, 255, 0);
        glVertex3d(-b, 0, z);
        glVertex3d(0, 0, z);
        glColor3ub(255, 0, 0);
        glVertex3d(0, 0, z);
        glVertex3d(b, 0, z);
        glColor3ub(0, 0, 255);
        glVertex3d(0, -b, z);
        glVertex3d(0, 0, z);
        glColor3ub(255, 255, 0);
        glVertex3d(0, 0, z);
        glVertex3d(0, b, z);
        glEnd();
    };
    crossAt(-a);
    glBegin(GL_LINES);
    glColor3ub(255, 255, 255);
    // Without the upper cross the L* axis runs 5 units past the top.
    glVertex3d(0, 0, m_upperCross ? a : a + 5.0);
    glVertex3d(0, 0, -a);
    glEnd();
    if (m_upperCross) {
        crossAt(a);
    }
    colour(m_axisColor, 255);
    glPopMatrix();
}

// The light is fixed to the viewer, so it is placed with an identity
// modelview matrix.
void GamutWindow::setupLighting()
{
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    // Clockwise faces are the front, which matches the winding orientFaces(true) gives the
    // records. With culling on, a mesh wound the other way would show its inside.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    const float ambient[4] = {m_ambient, m_ambient, m_ambient, 1.0f};
    const float diffuse[4] = {m_diffuse, m_diffuse, m_diffuse, 1.0f};
    const float specular[4] = {m_specular, m_specular, m_specular, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
    glEnable(GL_LIGHT0);
    // Makes the current colour set ambient and diffuse material, so that colour() still works on
    // lit faces. The specular part is not tracked and gets its own white below.
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 80.0f);
    glPopMatrix();
}

// What the solid and the wire pass share: the light, smooth blended edges,
// the mesh's client arrays and the shift of L* 50 to the scene origin, all
// inside a pushed matrix that the pass pops.
void GamutWindow::beginMeshPass(const GamutDescription* gamut)
{
    glPushMatrix();
    // Needed for each pass, because drawAxes and drawDisc switch the lighting off.
    setupLighting();
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
    glEnable(GL_POLYGON_SMOOTH);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // OpenGL keeps only the addresses, so the gamut's arrays must stay in place until the draw
    // call of the pass.
    glVertexPointer(3, GL_FLOAT, 0, gamut->vertices());
    glNormalPointer(GL_FLOAT, 0, gamut->normals());
    glFrontFace(GL_CW);
    glTranslatef(0.0f, 0.0f, -50.0f);
}

void GamutWindow::drawSolid(GamutDescription* gamut)
{
    beginMeshPass(gamut);
    glPolygonMode(GL_FRONT, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    // Sorts again because beginMeshPass has shifted the matrix since paintGL sorted; the record
    // order decides how translucent faces blend.
    gamut->sortFacesByDepth(modelview);
    const bool translucent = gamut->drawMode() & GamutDescription::Translucent;
    // Only the low byte of alpha is used; the default of 100 gives about 39 percent opacity.
    // Without the Translucent bit the gamut is opaque whatever its alpha.
    const int alpha = translucent ? (gamut->alpha() & 0xff) : 255;
    // With the test off, a nearer translucent gamut does not hide one drawn after it, and draw
    // order alone decides the blending.
    if (!m_depthTesting && translucent) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
    colour(gamut->fillColor(), alpha);
    if (m_improvedShading) {
        drawShadedFaces(gamut);
    } else {
        drawFaceRecords(gamut);
    }
    glPopMatrix();
}

void GamutWindow::drawWire(GamutDescription* gamut)
{
    beginMeshPass(gamut);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    glPolygonMode(GL_FRONT, GL_LINE);
    // Over a solid gamut the edge colour sets the lines off from the fill; a gamut drawn as wire
    // alone uses its fill colour.
    colour((gamut->drawMode() & GamutDescription::Solid) ? gamut->edgeColor() : gamut->fillColor(), 255);
    drawFaceRecords(gamut);
    // Polygon mode and client arrays are context-wide state, so they are put back for whatever is
    // drawn next.
    glPolygonMode(GL_FRONT, GL_FILL);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glPopMatrix();
}

// The faces in the order of their records, in one draw call: the GL draws
// the triangles of a call in order, so the depth order holds as with one
// call per face, at a fraction of the cost in a software rasteriser.
void GamutWindow::drawFaceRecords(const GamutDescription* gamut)
{
    const GamutDescription::FaceRecord* records = gamut->faceRecords();
    // The member buffer is reused from frame to frame, which spares an allocation per pass.
    m_indices.resize(std::size_t(std::max(gamut->faceCount(), 0)) * 3);
    for (int i = 0; i < gamut->faceCount(); ++i) {
        std::copy(records[i].vertex, records[i].vertex + 3, m_indices.begin() + 3 * i);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(m_indices.size()), GL_UNSIGNED_INT, m_indices.data());
}

// Each corner's normal leans towards the face normal as far as it strays
// from it, which keeps sharp gamut edges from looking rounded. Faces
// without a normal are left out.
void GamutWindow::drawShadedFaces(const GamutDescription* gamut)
{
    // Maps three times the distance between corner and face normal to a blend weight. A distance
    // of 0.1 gives 0.3 and weight 0, so the corner normal stays; 0.15 gives 0.45 and weight 0.75;
    // from 0.5 upwards the face normal replaces it. The entry at 1000 keeps larger distances on
    // the flat end.
    static const float xs[] = {0.0f, 0.3f, 0.4f, 0.5f, 1000.0f};
    static const float ys[] = {0.0f, 0.0f, 0.5f, 1.0f, 1.0f};
    const float* v = gamut->vertices();
    m_cornerPositions.clear();
    m_cornerNormals.clear();
    for (int record = 0; record < gamut->faceCount(); ++record) {
        const std::int32_t* ids = gamut->faceRecords()[record].vertex;
        float n[3];
        if (!GamutDescription::triangleNormal(v + 3 * ids[0], v + 3 * ids[1], v + 3 * ids[2], n)) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const float* vn = gamut->normals() + 3 * ids[k];
            const float d = std::sqrt((vn[0] - n[0]) * (vn[0] - n[0]) + (vn[1] - n[1]) * (vn[1] - n[1]) +
                                      (vn[2] - n[2]) * (vn[2] - n[2]));
            const float t = interpolatePiecewise(xs, ys, 5, 3.0f * d);
            for (int c = 0; c < 3; ++c) {
                // A vertex needs a different normal in each face, so the corners are written out
                // singly instead of being shared by index.
                m_cornerNormals.push_back((1 - t) * vn[c] + t * n[c]);
                m_cornerPositions.push_back(v[3 * ids[k] + c]);
            }
        }
    }
    glVertexPointer(3, GL_FLOAT, 0, m_cornerPositions.data());
    glNormalPointer(GL_FLOAT, 0, m_cornerNormals.data());
    // The count comes from the buffer, not from the face count, because skipped faces added no
    // corners.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_cornerPositions.size() / 3));
    // Points OpenGL back at the gamut's arrays, as the corner buffers are refilled for the next
    // gamut.
    glVertexPointer(3, GL_FLOAT, 0, v);
    glNormalPointer(GL_FLOAT, 0, gamut->normals());
}

void GamutWindow::drawPoints(const GamutDescription* gamut)
{
    glFrontFace(GL_CW);
    glPolygonMode(GL_FRONT, GL_FILL);
    const float h = m_markerSize / 2.0f;
    const float* v = gamut->vertices();
    for (int i = 0; i < gamut->vertexCount(); ++i) {
        const float a = v[3 * i];
        const float b = v[3 * i + 1];
        const float L = v[3 * i + 2];
        colour(labToScreenRgb(L, a, b), 255);
        // Applies the shift of L* 50 to the origin by hand, since this pass does not go through
        // beginMeshPass.
        drawPointMarker(h, a, b, L - 50.0f);
    }
}

// Draws a small tetrahedron around the point: three base corners at z - h and a tip at z + h. The
// seven strip vertices form five triangles, the base, the three sides and the base once more.
void GamutWindow::drawPointMarker(float h, float x, float y, float z)
{
    glBegin(GL_TRIANGLE_STRIP);
    glVertex3f(x - h, y - h, z - h);
    glVertex3f(x + h, y - h, z - h);
    glVertex3f(x, y + h, z - h);
    glVertex3f(x, y, z + h);
    glVertex3f(x - h, y - h, z - h);
    glVertex3f(x + h, y - h, z - h);
    glVertex3f(x, y + h, z - h);
    glEnd();
}

void GamutWindow::drawDisc(double offset)
{
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 1.0f, 1.0f, 0.8f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_SRC_ALPHA_SATURATE);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT, GL_FILL);
    // The disc is a single flat sheet, and culling would make it vanish from one side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    // The texture is stored without alpha, so decal mode takes its colour unchanged and keeps the
    // 0.8 opacity of the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glBindTexture(GL_TEXTURE_2D, m_textureId);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricDrawStyle(quadric, GLU_FILL);
    gluQuadricTexture(quadric, GL_TRUE);
    glTranslated(0.0, 0.0, offset);
    gluDisk(quadric, 0.0, m_abRange / 2.0, 50, 10);
    gluDeleteQuadric(quadric);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// Linear interpolation in a table of ascending x with at least two points. Values outside the
// table extend the first or last segment rather than being clamped; a segment of zero width gives
// 0.
float GamutWindow::interpolatePiecewise(const float* x, const float* y, int count, float at)
{
    const auto segment = [x, y](int i, float t) {
        const float width = x[i + 1] - x[i];
        return width == 0.0f ? 0.0f : y[i] + (y[i + 1] - y[i]) * (t - x[i]) / width;
    };
    if (at < x[0]) {
        return segment(0, at);
    }
    if (at > x[count - 1]) {
        return segment(count - 2, at);
    }
    int low = 0;
    int high = count - 1;
    // Halves the range until low and high are neighbours. In the table of drawShadedFaces, 0.45
    // moves low to 2 and high to 3, giving 0.5 + 0.5 * 0.05 / 0.1 = 0.75.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (at < x[mid] ? high : low) = mid;
    }
    return segment(low, at);
}

// Goes from L*a*b* over XYZ with the D65 white to linear RGB and then to sRGB. Neutral L* 50 gives
// Y of about 0.184, an encoded value of about 0.466 and the colour (118, 118, 118).
QColor GamutWindow::labToScreenRgb(float L, float a, float b)
{
    const float fy = (L + 16.0f) / 116.0f;
    const float fx = fy + a / 500.0f;
    const float fz = fy - b / 200.0f;
    const auto inverse = [](float f) {
        const float cube = f * f * f;
        return cube > 0.008856f ? cube : (f - 16.0f / 116.0f) / 7.787f;
    };
    const float X = 0.95047f * inverse(fx);
    const float Y = 1.0f * inverse(fy);
    const float Z = 1.08883f * inverse(fz);
    const float linear[3] = {3.2406f * X - 1.5372f * Y - 0.4986f * Z,
                             -0.9689f * X + 1.8758f * Y + 0.0415f * Z,
                             0.0557f * X - 0.2040f * Y + 1.0570f * Z};
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        // Colours the screen cannot show are cut off per channel, which also keeps pow away from
        // negative numbers.
        const float c = std::clamp(linear[k], 0.0f, 1.0f);
        const float encoded = c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
        rgb[k] = int(encoded * 255.0f);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void GamutWindow::buildProfileBoundary(float*& vertices, std::int32_t*& faces, int& vertexCount,
                                       int& faceCount, const KcCT::PatchList_t& patches, bool hasMeasurements,
                                       const QString& profilePath)
{
    vertices = nullptr;
    faces = nullptr;
    vertexCount = faceCount = -1;
    // The mesh comes from the profile alone, yet it is built only when there are measured patches;
    // otherwise the outputs stay null and -1.
    if (patches.isEmpty() || profilePath.isEmpty() || !hasMeasurements) {
        return;
    }
    QString error;
    // The reason in error is not passed on; callers recognise failure by the null arrays.
    GamutMeshSource::profileBoundary(profilePath, vertices, faces, vertexCount, faceCount, error);
}

void GamutWindow::buildPatchPoints(float*& vertices, int& vertexCount, const KcCT::PatchList_t& patches,
                                   bool hasMeasurements)
{
    vertices = nullptr;
    vertexCount = -1;
    if (hasMeasurements) {
        GamutMeshSource::patchPoints(patches, vertices, vertexCount);
    }
}

// An empty profile name means the measured patches are shown as points, any other name means that
// profile's boundary as a mesh. The new gamut replaces the source or the destination through the
// caller's pointer; the viewer itself keeps only a list of both.
void GamutWindow::onUpdateGamutGraph(QString profileName, KcCT::PatchList_t patches, bool hasMeasurements,
                                     bool updateSource, GamutDescription** sourceGamut,
                                     GamutDescription** destinationGamut, bool showSource,
                                     bool showDestination)
{
    m_profileName = profileName;
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = -1;
    // Stays 0 for points, which the constructor takes as a mesh without faces.
    int faceCount = 0;
    int mode = GamutDescription::Points;
    if (profileName.isEmpty()) {
        buildPatchPoints(vertices, vertexCount, patches, hasMeasurements);
    } else {
        buildProfileBoundary(vertices, faces, vertexCount, faceCount, patches, hasMeasurements, profileName);
        mode = GamutDescription::Solid | GamutDescription::Translucent | GamutDescription::Wire;
    }
    // On failure the partial arrays are freed and the previous gamuts stay on show. Faces are
    // required only for a profile, as points have none.
    if (!vertices || vertexCount < 1 || (!profileName.isEmpty() && (!faces || faceCount < 1))) {
        delete[] vertices;
        delete[] faces;
        return;
    }
    auto* gamut = new GamutDescription(vertices, vertexCount, faces, std::max(faceCount, 0));
    // The constructor merely borrows the arrays; without this call they would never be released.
    gamut->adoptMesh();
    gamut->setDrawMode(mode);
    gamut->setPath(profileName);
    const int slot = updateSource ? 0 : 1;
    const QString caption = updateSource ? tr("Source:  ") : tr("Destination:  ");
    // The same pairs as entries 0 and 1 of the shared colour tables.
    gamut->setFillColor(slot == 0 ? QColor(49, 130, 189) : QColor(244, 109, 67));
    gamut->setEdgeColor(slot == 0 ? QColor(8, 81, 156) : QColor(215, 48, 39));
    gamut->setTitle(caption + QFileInfo(profileName).fileName());
    GamutDescription** target = updateSource ? sourceGamut : destinationGamut;
    delete *target;
    *target = gamut;
    // The list may still hold the gamut just deleted, so it is rebuilt before the next paint can
    // use it. The source is listed first, and a null pointer is left out.
    m_gamuts.clear();
    if (*sourceGamut) {
        (*sourceGamut)->setVisible(showSource);
        m_gamuts.append(*sourceGamut);
    }
    if (*destinationGamut) {
        (*destinationGamut)->setVisible(showDestination);
        m_gamuts.append(*destinationGamut);
    }
    // Lets the translucent source and destination show through each other, see drawSolid.
    m_depthTesting = false;
    update();
}

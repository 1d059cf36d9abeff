#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QOpenGLWidget>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class GamutDescription;

// Shows gamuts in CIELAB space with the fixed-function OpenGL pipeline: each
// gamut as an opaque or translucent solid with optional wire edges, or as
// small markers coloured by their own L*a*b*, above an a*/b* axis cross and
// the L* axis. The left button turns the scene, the right one moves it, the
// wheel zooms. Scene x, y, z are a*, b*, L*; gamuts are drawn shifted by −50
// in L* so that L* 50 sits at the origin. The viewer never owns its gamuts.
class GamutWindow : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit GamutWindow(QWidget* parent = nullptr);
    ~GamutWindow() override;

    QSize sizeHint() const override { return QSize(1000, 300); }

    void setGamuts(const QList<GamutDescription*>& gamuts) { m_gamuts = gamuts; }
    void clearGamuts() { m_gamuts.clear(); }
    const QList<GamutDescription*>& gamuts() const { return m_gamuts; }
    void setMarkerSize(float size) { m_markerSize = size; }
    void setLegendShown(bool shown) { m_legendShown = shown; }
    bool isLegendShown() const { return m_legendShown; }

    double tilt() const { return m_tilt; }
    double rotation() const { return m_rotation; }
    double panX() const { return m_panX; }
    double panY() const { return m_panY; }
    float zoom() const { return m_zoom; }
    double discOffset() const { return m_discOffset; }
    bool isDepthTesting() const { return m_depthTesting; }

    // The profile's boundary for a GamutDescription; nothing (null, −1)
    // unless patches are given, the path is set and measurements exist.
    static void buildProfileBoundary(float*& vertices, std::int32_t*& faces, int& vertexCount, int& faceCount,
                                     const KcCT::PatchList_t& patches, bool hasMeasurements,
                                     const QString& profilePath);
    static void buildPatchPoints(float*& vertices, int& vertexCount, const KcCT::PatchList_t& patches,
                                 bool hasMeasurements);

    // The 0–255 sRGB colour of an L*a*b* value (D65 white) for point markers.
    static QColor labToScreenRgb(float L, float a, float b);
    // Piecewise-linear through (x[i], y[i]), extended linearly beyond the ends.
    static float interpolatePiecewise(const float* x, const float* y, int count, float at);

public slots:
    void setGamutSorting(bool gamutSortingON);
    void setGamutDepthTesting(bool depthTestingForGamutObjectsON);
    void setTilt(int angle);
    void setRotation(int angle);
    void setZAxisValue(int zValue);
    void SetBackgroundColor(QColor color);
    QColor GetBackgroundColor() { return m_backgroundColor; }
    void SetAxisColor(QColor color);
    void EnableImprovedShadingMode(bool enable);
    void onUpdateGamutGraph(QString profileName, KcCT::PatchList_t patches, bool hasMeasurements,
                            bool updateSource, GamutDescription** sourceGamut,
                            GamutDescription** destinationGamut, bool showSource, bool showDestination);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

    void setupViewport(int width, int height);

    // The camera and the scene, read by views that draw other content.
    double m_tilt = 40.0;
    double m_rotation = 20.0;
    double m_spin = 0.0;
    double m_panX = 0.0;
    double m_panY = 0.0;
    double m_centre[3] = {0.0, -10.0, 0.0};
    double m_viewSize = 320.0;
    double m_minViewSize = 10.0;
    float m_zoom = 0.0f;
    double m_abRange = 256.0;
    double m_lRange = 100.0;
    QColor m_backgroundColor{100, 100, 100};
    QColor m_axisColor{255, 255, 255};

private slots:
    void animate() { update(); }

private:
    struct DrawEntry
    {
        GamutDescription* gamut = nullptr;
        float depth = 0.0f;
        QString title;
    };

    void setupLighting();
    void drawAxes();
    void beginMeshPass(const GamutDescription* gamut);
    void drawSolid(GamutDescription* gamut);
    void drawWire(GamutDescription* gamut);
    void drawFaceRecords(const GamutDescription* gamut);
    void drawShadedFaces(const GamutDescription* gamut);
    void drawPoints(const GamutDescription* gamut);
    void drawPointMarker(float h, float x, float y, float z);
    void drawDisc(double offset);
    static int compareGamutEntries(const DrawEntry& a, const DrawEntry& b);

    bool m_legendShown = false;
    // A size came while the viewer was hidden; OpenGL takes it when the viewer is shown.
    bool m_resizePending = false;
    QString m_profileName;
    QPoint m_lastMousePos;
    float m_markerSize = 1.0f;
    double m_discOffset = -50.0;
    bool m_showDisc = false;
    bool m_improvedShading = true;
    QImage m_discImage;
    float m_ambient = 0.14f;
    float m_specular = 0.13f;
    float m_diffuse = 0.5f;
    bool m_sortGamuts = true;
    bool m_depthTesting = true;
    QList<GamutDescription*> m_gamuts;
    unsigned m_textureId = 0;
    QList<DrawEntry> m_drawTable;
    bool m_upperCross = false;
    // Scratch arrays of one frame's draw calls.
    std::vector<std::uint32_t> m_indices;
    std::vector<float> m_cornerPositions;
    std::vector<float> m_cornerNormals;
};

#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>

// One gamut as a triangle mesh in CIELAB with what the 3-D gamut viewer
// needs to draw it: per-vertex normals, face records in depth order, a title,
// two colours, a visibility flag and a draw mode. Vertices are (a*, b*, L*)
// float triples, faces triples of vertex indices.
class GamutDescription
{
public:
    // Draw mode bits.
    enum DrawMode
    {
        Solid = 1,
        Translucent = 2,
        Wire = 4,
        Points = 8
    };

    struct FaceRecord
    {
        std::int32_t vertex[3];
        float depth;
        float centroid[3];
    };

    static constexpr int kVertexCapacity = 20000;
    static constexpr int kFaceCapacity = 30000;

    GamutDescription();
    // Borrows the caller's arrays (they must outlive the description) unless
    // adoptMesh is called; a face count of 0 makes a point set.
    GamutDescription(float* vertices, int vertexCount, std::int32_t* faces, int faceCount);
    virtual ~GamutDescription();

    GamutDescription(const GamutDescription&) = delete;
    GamutDescription& operator=(const GamutDescription&) = delete;

    // Arrays made with new[] that the description is to release.
    void adoptMesh() { m_ownsMesh = true; }

    bool readFromFile(const QString& path);
    void rebuildDerivedData();
    void setTitleAndColors(int index, const QString& title, const QString& path);
    void sortFacesByDepth(const float modelview[16]);
    void clear();

    // The unit normal of (p1 − p0) × (p2 − p1); false for a degenerate triangle.
    static bool triangleNormal(const float* p0, const float* p1, const float* p2, float* n);

    // The process-wide fill and edge colours of gamuts 0 to 3, empty until
    // the first gamut viewer fills them.
    static QList<QColor>& fillColors();
    static QList<QColor>& edgeColors();
    static void fillColorTables();

    const float* vertices() const { return m_vertices; }
    int vertexCount() const { return m_vertexCount; }
    const std::int32_t* faces() const { return m_faces; }
    int faceCount() const { return m_faceCount; }
    const float* normals() const { return m_normals; }
    const FaceRecord* faceRecords() const { return m_faceRecords; }

    const QString& title() const { return m_title; }
    const QString& path() const { return m_path; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& c) { m_fillColor = c; }
    QColor edgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor& c) { m_edgeColor = c; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int drawMode() const { return m_drawMode; }
    void setDrawMode(int mode) { m_drawMode = mode; }
    int alpha() const { return m_alpha; }
    void setAlpha(int alpha) { m_alpha = alpha; }
    float minDepth() const { return m_minDepth; }
    float maxDepth() const { return m_maxDepth; }
    void setTitle(const QString& title) { m_title = title; }
    void setPath(const QString& path) { m_path = path; }

private:
    void computeVertexNormals();
    void buildFaceRecords();
    void orientFaces(bool clockwise);
    bool readLines(class QTextStream& in);

    float* m_vertices = nullptr;
    int m_vertexCount = 0;
    std::int32_t* m_faces = nullptr;
    int m_faceCount = 0;
    float* m_normals = nullptr;
    FaceRecord* m_faceRecords = nullptr;
    QString m_title;
    QString m_path;
    QColor m_fillColor{0, 255, 0};
    QColor m_edgeColor{255, 255, 255};
    bool m_visible = true;
    int m_drawMode = Solid;
    int m_alpha = 100;
    float m_minDepth = 0.0f;
    float m_maxDepth = 0.0f;
    bool m_ownsMesh = true;
    bool m_ownsNormals = true;
};

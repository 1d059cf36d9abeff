/*
 * Holds one gamut mesh, reads it from a text file or takes it from a caller's arrays, and derives
 * what drawing needs. rebuildDerivedData copies the faces into records with centroids, turns the
 * records to clockwise winding and averages the face normals at each vertex. It must run after
 * readFromFile, which fills only the vertex and face arrays; the constructor with arrays runs it
 * itself. sortFacesByDepth then reorders the records for each view, while m_faces keeps the source
 * order and winding. Mesh and normals have separate ownership flags, which clear obeys.
 */
#include "profilepages/GamutDescription.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

void subtract(const float* a, const float* b, float* out)
{
    for (int k = 0; k < 3; ++k) {
        out[k] = a[k] - b[k];
    }
}

// A field as a number; false when it holds none.
bool toInt(const QString& field, int& value)
{
    bool ok = false;
    value = field.toInt(&ok);
    return ok;
}

bool toFloat(const QString& field, float& value)
{
    bool ok = false;
    value = field.toFloat(&ok);
    return ok;
}

// A zero vector stays as it is instead of being divided by zero, so a dot product with it gives 0.
void normalise(float* v)
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length > 0.0f) {
        for (int k = 0; k < 3; ++k) {
            v[k] /= length;
        }
    }
}

} // namespace

GamutDescription::GamutDescription() = default;

// Only the mesh is borrowed; the normals and face records built here belong to the description and
// are released by clear.
GamutDescription::GamutDescription(float* vertices, int vertexCount, std::int32_t* faces, int faceCount)
    : m_vertices(vertices), m_vertexCount(vertexCount), m_faces(faces), m_faceCount(faceCount),
      m_ownsMesh(false)
{
    computeVertexNormals();
    rebuildDerivedData();
}

GamutDescription::~GamutDescription()
{
    clear();
}

QList<QColor>& GamutDescription::fillColors()
{
    static QList<QColor> colors;
    return colors;
}

QList<QColor>& GamutDescription::edgeColors()
{
    static QList<QColor> colors;
    return colors;
}

void GamutDescription::fillColorTables()
{
    // Filled once per process; a later viewer leaves the tables as they are. Both lists use the
    // same index, so entry 0 pairs the blue fill with the dark blue edge.
    if (!fillColors().isEmpty()) {
        return;
    }
    fillColors() = {QColor(49, 130, 189), QColor(244, 109, 67), QColor(35, 139, 69), QColor(106, 81, 163)};
    edgeColors() = {QColor(8, 81, 156), QColor(215, 48, 39), QColor(0, 88, 36), QColor(74, 20, 134)};
}

// For (0,0,0), (1,0,0), (0,1,0) the edges are (1,0,0) and (-1,1,0) and the normal is (0,0,1), so
// it points at a viewer who sees the corners run counter-clockwise. When the cross product is
// shorter than 1e-6, n is left untouched, and callers must preset it or skip the face.
bool GamutDescription::triangleNormal(const float* p0, const float* p1, const float* p2, float* n)
{
    float u[3];
    float v[3];
    subtract(p1, p0, u);
    subtract(p2, p1, v);
    const float c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const float length = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (std::fabs(length) < 1e-6f) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        n[k] = c[k] / length;
    }
    return true;
}

// Averages the unit normals of the faces that meet at each vertex. The mean is not brought back to
// unit length: normals (1,0,0) and (0,1,0) give (0.5,0.5,0). A vertex on no usable face keeps a
// zero normal.
void GamutDescription::computeVertexNormals()
{
    if (m_ownsNormals) {
        delete[] m_normals;
    }
    // The trailing parentheses zero the array, which the summing below relies on.
    m_normals = new float[std::size_t(std::max(m_vertexCount, 0)) * 3]();
    m_ownsNormals = true;
    std::vector<int> counts(std::size_t(std::max(m_vertexCount, 0)), 0);
    for (int f = 0; f < m_faceCount; ++f) {
        const std::int32_t* face = m_faces + 3 * f;
        float n[3];
        if (!triangleNormal(m_vertices + 3 * face[0], m_vertices + 3 * face[1], m_vertices + 3 * face[2],
                            n)) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            float* sum = m_normals + 3 * face[k];
            sum[0] += n[0];
            sum[1] += n[1];
            sum[2] += n[2];
            ++counts[std::size_t(face[k])];
        }
    }
    for (int v = 0; v < m_vertexCount; ++v) {
        if (counts[std::size_t(v)] > 0) {
            for (int k = 0; k < 3; ++k) {
                m_normals[3 * v + k] /= float(counts[std::size_t(v)]);
            }
        }
    }
}

void GamutDescription::buildFaceRecords()
{
    // Existing records are reused. A mesh without faces still gets an array, so sortFacesByDepth
    // can read record 0 of a point set.
    if (!m_faceRecords) {
        m_faceRecords = new FaceRecord[std::size_t(m_faceCount > 0 ? m_faceCount : kFaceCapacity)]();
    }
    // Starting again from m_faces undoes any earlier depth sort and corner swap, so record f is
    // face f again and has the source winding, as orientFaces requires.
    for (int f = 0; f < m_faceCount; ++f) {
        FaceRecord& record = m_faceRecords[f];
        std::copy(m_faces + 3 * f, m_faces + 3 * f + 3, record.vertex);
        record.depth = 0.0f;
        for (int k = 0; k < 3; ++k) {
            record.centroid[k] =
                (m_vertices[3 * record.vertex[0] + k] + m_vertices[3 * record.vertex[1] + k] +
                 m_vertices[3 * record.vertex[2] + k]) /
                3.0f;
        }
    }
}

// The face of largest a* lies on the outside towards +a*; its normal tells
// whether the source winds its faces clockwise or counter-clockwise seen
// from outside, and the records are turned to the winding the viewer draws.
void GamutDescription::orientFaces(bool clockwise)
{
    if (m_faceCount <= 0) {
        return;
    }
    int smallest = 0;
    int largest = 0;
    for (int f = 0; f < m_faceCount; ++f) {
        const float x = m_faceRecords[f].centroid[0];
        if (x < m_faceRecords[smallest].centroid[0]) {
            smallest = f;
        } else if (x > m_faceRecords[largest].centroid[0]) {
            largest = f;
        }
    }
    // Half the way from the face of smallest a* to that of largest a*: with centroids at -60 and
    // 80 the middle is 10 and the a* part of outward is 70.
    float outward[3];
    for (int k = 0; k < 3; ++k) {
        const float mid = (m_faceRecords[largest].centroid[k] + m_faceRecords[smallest].centroid[k]) / 2.0f;
        outward[k] = m_faceRecords[largest].centroid[k] - mid;
    }
    // Stays zero if the chosen face is degenerate; d is then 0 and no record is turned.
    float n[3] = {0.0f, 0.0f, 0.0f};
    // Index largest comes from the records but is used on m_faces, which holds only while the
    // records are unsorted.
    const std::int32_t* face = m_faces + 3 * largest;
    triangleNormal(m_vertices + 3 * face[0], m_vertices + 3 * face[1], m_vertices + 3 * face[2], n);
    normalise(outward);
    normalise(n);
    const float d = outward[0] * n[0] + outward[1] * n[1] + outward[2] * n[2];
    // A positive d means the normal points outwards, so the source is counter-clockwise from
    // outside. Swapping the first and last corner reverses that, for example 5, 8, 9 to 9, 8, 5.
    if ((d > 0.0f && clockwise) || (d < 0.0f && !clockwise)) {
        for (int f = 0; f < m_faceCount; ++f) {
            std::swap(m_faceRecords[f].vertex[0], m_faceRecords[f].vertex[2]);
        }
    }
}

void GamutDescription::rebuildDerivedData()
{
    buildFaceRecords();
    orientFaces(true);
    computeVertexNormals();
}

void GamutDescription::setTitleAndColors(int index, const QString& title, const QString& path)
{
    m_title = title;
    m_path = path;
    // An index outside the tables, or tables not yet filled, leaves colours and draw mode alone;
    // title and path are set regardless.
    if (index >= 0 && index < fillColors().size() && index < edgeColors().size()) {
        m_fillColor = fillColors().at(index);
        m_edgeColor = edgeColors().at(index);
        m_drawMode = Solid | Translucent | Wire;
    }
}

// Sorts the records by eye-space z of their centroids, farthest first, because the viewer looks
// along negative z. The matrix is column-major as OpenGL returns it, so elements 2, 6, 10 and 14
// form the z row.
void GamutDescription::sortFacesByDepth(const float m[16])
{
    if (!m_faceRecords) {
        return;
    }
    const auto depthOf = [m](const float* c) {
        const float z = m[2] * c[0] + m[6] * c[1] + m[10] * c[2] + m[14];
        const float w = m[3] * c[0] + m[7] * c[1] + m[11] * c[2] + m[15];
        return w != 1.0f ? z / w : z;
    };
    // Seeds the range from record 0. For a point set that record is all zero, so both limits
    // become the depth of the origin.
    m_minDepth = m_maxDepth = depthOf(m_faceRecords[0].centroid);
    for (int f = 0; f < m_faceCount; ++f) {
        FaceRecord& record = m_faceRecords[f];
        record.depth = depthOf(record.centroid);
        m_minDepth = std::min(m_minDepth, record.depth);
        m_maxDepth = std::max(m_maxDepth, record.depth);
    }
    std::sort(m_faceRecords, m_faceRecords + std::max(m_faceCount, 0),
              [](const FaceRecord& a, const FaceRecord& b) { return a.depth < b.depth; });
}

// Frees only what the flags mark as owned, then nulls the pointers so that a second call does
// nothing. Title, colours and flags stay.
void GamutDescription::clear()
{
    if (m_ownsMesh) {
        delete[] m_vertices;
        delete[] m_faces;
    }
    m_vertices = nullptr;
    m_faces = nullptr;
    if (m_ownsNormals) {
        delete[] m_normals;
    }
    m_normals = nullptr;
    delete[] m_faceRecords;
    m_faceRecords = nullptr;
    m_vertexCount = 0;
    m_faceCount = 0;
}

bool GamutDescription::readFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    // The old data goes only once the file is open, so a missing file keeps the previous gamut.
    // clear must come before the flags are set, or it would delete borrowed arrays.
    clear();
    m_ownsMesh = true;
    m_ownsNormals = true;
    m_vertices = new float[std::size_t(kVertexCapacity) * 3]();
    m_faces = new std::int32_t[std::size_t(kFaceCapacity) * 3]();
    m_normals = new float[std::size_t(kVertexCapacity) * 3]();
    m_faceRecords = new FaceRecord[std::size_t(kFaceCapacity)]();
    QTextStream in(&file);
    return readLines(in);
}

// Vertex lines are "n, _, L*, a*, b*" and face lines "n, _, _, v0, v1, v2",
// numbered from 0 without gaps; the edge section between them is skipped.
bool GamutDescription::readLines(QTextStream& in)
{
    enum Section
    {
        Vertices,
        Edges,
        Faces
    } section = Vertices;
    while (!in.atEnd()) {
        // Keeping empty parts preserves the column positions and guarantees at least one field, so
        // first() is valid even for an empty line.
        const QStringList fields = in.readLine().split(QLatin1Char(','), Qt::KeepEmptyParts);
        const QString& first = fields.first();
        if (section == Vertices && first == QLatin1String("Vertices")) {
            continue;
        }
        if (section == Vertices && first == QLatin1String("Edges")) {
            section = Edges;
            continue;
        }
        if (section == Edges) {
            section = first == QLatin1String("Faces") ? Faces : Edges;
            continue;
        }
        int number = -1;
        if (section == Vertices) {
            float L = 0.0f, a = 0.0f, b = 0.0f;
            // The leading number must equal the count so far, which enforces numbering without
            // gaps. The line "0,0,50,10,-20" is stored as (10, -20, 50).
            if (fields.size() < 5 || !toInt(first, number) || number != m_vertexCount ||
                m_vertexCount >= kVertexCapacity || !toFloat(fields[2], L) || !toFloat(fields[3], a) ||
                !toFloat(fields[4], b)) {
                return false;
            }
            float* v = m_vertices + 3 * m_vertexCount++;
            v[0] = a;
            v[1] = b;
            v[2] = L;
            continue;
        }
        int ids[3] = {0, 0, 0};
        if (fields.size() < 6 || !toInt(first, number) || number != m_faceCount ||
            m_faceCount >= kFaceCapacity) {
            return false;
        }
        // All vertices are known by now, so indices can be checked here; the normal and centroid
        // code uses them unchecked.
        for (int k = 0; k < 3; ++k) {
            if (!toInt(fields[3 + k], ids[k]) || ids[k] < 0 || ids[k] >= m_vertexCount) {
                return false;
            }
        }
        std::copy(ids, ids + 3, m_faces + 3 * m_faceCount++);
    }
    return true;
}

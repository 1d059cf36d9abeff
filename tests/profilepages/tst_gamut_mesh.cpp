// The gamut mesh's own maths (normals, winding, depth order, the text file)
// and the viewer's camera, colour and interpolation rules, without drawing.
#include "profilepages/GamutDescription.h"
#include "profilepages/GamutWindow.h"

#include "KcColor.h"
#include "KcGamut.h"
#include "KcUniString.h"
#include "engine/EngineText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <vector>

namespace {

// A tetrahedron around (0, 0, 50) in (a*, b*, L*): faces wound
// counter-clockwise seen from outside, as the engine hands them over.
const float kTetraVertices[] = {0, 0, 80, 30, 0, 40, -15, 26, 40, -15, -26, 40};
// Three indices a face. Face 0, 1, 2 has the edges (30, 0, -40) and (-15, 26, -40), whose cross
// product (1040, 1800, 780) points away from the centre, so the right-hand normal is outward.
const std::int32_t kOutwardCcw[] = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
// The same four faces in the same order with the last two indices of each exchanged, which
// reverses the winding and leaves the solid as it was.
const std::int32_t kOutwardCw[] = {0, 2, 1, 0, 3, 2, 0, 1, 3, 1, 2, 3};

float dot(const float* a, const float* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

// QtTest runs the private slots in the order of declaration, and a slot ending in _data supplies
// the rows of its namesake. colorsBeforeAnyViewer() has to stay ahead of slotColors(), angles()
// and mouseTurnsAndZooms(), which build a GamutWindow.
class TestGamutMesh : public QObject
{
    Q_OBJECT

private slots:
    void colorsBeforeAnyViewer();
    void triangleNormal_data();
    void triangleNormal();
    void vertexNormals();
    void orientation_data();
    void orientation();
    void depthOrder();
    void pointSet();
    void reader_data();
    void reader();
    void engineFileReadsBack();
    void slotColors();
    void labToScreenRgb_data();
    void labToScreenRgb();
    void interpolatePiecewise_data();
    void interpolatePiecewise();
    void angles_data();
    void angles();
    void mouseTurnsAndZooms();

private:
    // Shared by reader() and engineFileReadsBack(), which use different file names in it. The
    // folder goes when the test object is destroyed.
    QTemporaryDir dir;
};

void TestGamutMesh::colorsBeforeAnyViewer()
{
    GamutDescription gamut;
    gamut.setTitleAndColors(0, QStringLiteral("t"), QStringLiteral("/p.icc"));
    QCOMPARE(gamut.title(), QStringLiteral("t"));
    QCOMPARE(gamut.fillColor(), QColor(0, 255, 0));
    QCOMPARE(gamut.drawMode(), int(GamutDescription::Solid));
}

// The corners are three points of x, y, z in a row. Exchanging the last two turns the normal
// round, from (0, 0, 1) to (0, 0, -1).
void TestGamutMesh::triangleNormal_data()
{
    QTest::addColumn<QVector<float>>("corners");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QVector<float>>("normal");
    QTest::newRow("xy plane, counter-clockwise")
        << QVector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0} << true << QVector<float>{0, 0, 1};
    QTest::newRow("xy plane, clockwise")
        << QVector<float>{0, 0, 0, 1, 1, 0, 1, 0, 0} << true << QVector<float>{0, 0, -1};
    QTest::newRow("collinear") << QVector<float>{0, 0, 0, 1, 1, 1, 2, 2, 2} << false
                               << QVector<float>{9, 9, 9};
    // The edges (1e-4, 0, 0) and (2e-4, 1e-4, 0) have a cross product of length 1e-8. That is not
    // zero, yet the face must count as having no normal, so a comparison with exact zero would not
    // pass this row.
    QTest::newRow("nearly collinear")
        << QVector<float>{0, 0, 0, 1e-4f, 0, 0, 2e-4f, 1e-4f, 0} << false << QVector<float>{9, 9, 9};
}

void TestGamutMesh::triangleNormal()
{
    QFETCH(QVector<float>, corners);
    QFETCH(bool, exists);
    QFETCH(QVector<float>, normal);
    // 9 cannot be a component of a unit normal. The rows without a normal expect it back, which
    // shows that a refused triangle leaves the output untouched.
    float n[3] = {9, 9, 9};
    QCOMPARE(GamutDescription::triangleNormal(corners.data(), corners.data() + 3, corners.data() + 6, n),
             exists);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(n[k], normal[k]);
    }
}

void TestGamutMesh::vertexNormals()
{
    // Two triangles sharing the edge 0–1, one in z = 0 and one in x = 0,
    // and a collinear face on vertex 4 that contributes nothing.
    float vertices[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 5, 5, 5, 6, 6, 6, 7, 7, 7};
    // With the right-hand rule face 0, 2, 1 gives (1, 0, 0) x (0, 1, 0) = (0, 0, 1), and face 0,
    // 1, 3 gives (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    std::int32_t faces[] = {0, 2, 1, 0, 1, 3, 4, 5, 6};
    // The arrays are declared before the gamut and so outlive it, whether it keeps the pointers or
    // not. The normals can be read straight after construction.
    GamutDescription gamut(vertices, 7, faces, 3);
    // Three floats a vertex, so vertex v starts at 3 * v: offset 6 is vertex 2 and offset 12 is
    // vertex 4.
    const float* n = gamut.normals();
    // Vertex 0: mean of (0, 0, 1) and (1, 0, 0), not normalised again.
    QCOMPARE(n[0], 0.5f);
    QCOMPARE(n[1], 0.0f);
    QCOMPARE(n[2], 0.5f);
    // Vertex 2 lies only on the first face; vertex 4 only on the collinear one.
    QCOMPARE(n[6 + 2], 1.0f);
    QCOMPARE(n[12] + n[13] + n[14], 0.0f);
}

void TestGamutMesh::orientation_data()
{
    QTest::addColumn<bool>("counterClockwise");
    QTest::newRow("engine winding is turned") << true;
    QTest::newRow("clockwise winding is kept") << false;
}

// The viewer draws clockwise front faces: whichever winding the source used,
// every face record ends clockwise seen from outside.
void TestGamutMesh::orientation()
{
    QFETCH(bool, counterClockwise);
    std::vector<float> vertices(std::begin(kTetraVertices), std::end(kTetraVertices));
    const std::int32_t* source = counterClockwise ? kOutwardCcw : kOutwardCw;
    std::vector<std::int32_t> faces(source, source + 12);
    GamutDescription gamut(vertices.data(), 4, faces.data(), 4);
    // The mean of the four vertices, as (80 + 40 + 40 + 40) / 4 = 50 on the L* axis. It lies
    // inside the solid, so a vector from it to a face's centroid points outward.
    const float centre[3] = {0, 0, 50};
    for (int f = 0; f < 4; ++f) {
        // Until the first sort, record f still belongs to source face f, which is what lets the
        // two be compared by index.
        const auto& r = gamut.faceRecords()[f];
        // Turning a face exchanges its first and last index and leaves the middle one: 0, 1, 2
        // becomes 2, 1, 0. The first index therefore equals the source's just when the face was
        // clockwise already.
        QCOMPARE(r.vertex[1], faces[std::size_t(3 * f + 1)]);
        QCOMPARE(r.vertex[0] == faces[std::size_t(3 * f)], !counterClockwise);
        float n[3];
        QVERIFY(GamutDescription::triangleNormal(&vertices[std::size_t(3 * r.vertex[0])],
                                                 &vertices[std::size_t(3 * r.vertex[1])],
                                                 &vertices[std::size_t(3 * r.vertex[2])], n));
        const float out[3] = {r.centroid[0] - centre[0], r.centroid[1] - centre[1],
                              r.centroid[2] - centre[2]};
        // The right-hand normal of a face that is clockwise seen from outside points inward,
        // against the outward vector, so the product is negative for both source windings.
        QVERIFY(dot(n, out) < 0.0f);
    }
}

void TestGamutMesh::depthOrder()
{
    std::vector<float> vertices(std::begin(kTetraVertices), std::end(kTetraVertices));
    std::vector<std::int32_t> faces(std::begin(kOutwardCcw), std::end(kOutwardCcw));
    GamutDescription gamut(vertices.data(), 4, faces.data(), 4);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Under the identity the eye depth of a face is the L* of its centroid: (80 + 40 + 40) / 3 =
    // 53.33 for the three faces that meet at vertex 0, and 40 for the base.
    gamut.sortFacesByDepth(identity);
    for (int f = 1; f < 4; ++f) {
        // Ascending depth puts the farthest face first, as the eye looks along -z. The three side
        // faces tie, so equal neighbours have to be allowed.
        QVERIFY(gamut.faceRecords()[f - 1].centroid[2] <= gamut.faceRecords()[f].centroid[2]);
    }
    QCOMPARE(gamut.minDepth(), 40.0f);
    QCOMPARE(gamut.maxDepth(), gamut.faceRecords()[3].centroid[2]);

    // Column-major: eye z = −a* + 7, so the face farthest along +a* comes first.
    const float turned[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 7, 1};
    // The same gamut is sorted again from the order the first call left. The centroids have a* of
    // 5, -10, 5 and 0, hence depths of 2, 17, 2 and 7, which must come out as 2, 2, 7, 17.
    gamut.sortFacesByDepth(turned);
    for (int f = 1; f < 4; ++f) {
        QVERIFY(gamut.faceRecords()[f - 1].centroid[0] >= gamut.faceRecords()[f].centroid[0]);
        // The depth kept in a record comes from the latest matrix, so sorting has to recompute it
        // and not just reorder the records.
        QCOMPARE(gamut.faceRecords()[f].depth, 7.0f - gamut.faceRecords()[f].centroid[0]);
    }
}

void TestGamutMesh::pointSet()
{
    float points[] = {10, 20, 50, -5, 3, 70};
    // A null face array with a count of 0 describes bare points, such as measured patches. The
    // accessors must still return usable pointers.
    GamutDescription gamut(points, 2, nullptr, 0);
    QCOMPARE(gamut.faceCount(), 0);
    QVERIFY(gamut.faceRecords());
    const float shifted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -3, 1};
    gamut.sortFacesByDepth(shifted);
    // Without faces both limits are the eye depth of the origin, here the matrix's z shift of -3.
    // The points themselves would lie at 50 - 3 = 47 and 70 - 3 = 67.
    QCOMPARE(gamut.minDepth(), -3.0f);
    QCOMPARE(gamut.maxDepth(), -3.0f);
    QCOMPARE(gamut.normals()[3], 0.0f);
}

// The two counts are those left after reading, also when it fails: what was read before the bad
// line stays in the description. A vertex line holds its number, one more field, then L*, a*, b*;
// a face line holds six fields, the last three being vertex numbers.
void TestGamutMesh::reader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("faces");
    const QString tetra =
        QStringLiteral("Vertices\n0,v,80,0,0\n1,v,40,30,0\n2,v,40,-15,26\n3,v,40,-15,-26\n"
                       "Edges\n0,0,1\nFaces\n0,f,x,0,1,2\n1,f,x,0,2,3\n2,f,x,0,3,1\n3,f,x,1,3,2\n");
    QTest::newRow("one vertex") << QStringLiteral("Vertices\n0,0,50,10,20\nEdges\nFaces\n") << true << 1 << 0;
    // Vertices are numbered from 0 in file order, so a first line numbered 1 is refused before a
    // vertex is stored.
    QTest::newRow("vertex numbered 1")
        << QStringLiteral("Vertices\n1,0,50,10,20\nEdges\nFaces\n") << false << 0 << 0;
    // The end of the file may come straight after the vertices; the edge and face headings are not
    // required.
    QTest::newRow("no edge section") << QStringLiteral("Vertices\n0,0,50,10,20\n1,0,60,1,2\n") << true << 2
                                     << 0;
    QTest::newRow("tetrahedron") << tetra << true << 4 << 4;
    QTest::newRow("face of five fields")
        << QString(tetra).replace(QLatin1String("3,f,x,1,3,2"), QLatin1String("3,f,1,3,2")) << false << 4
        << 3;
    // Four vertices have the numbers 0 to 3, so 4 is one too many. The three faces before it are
    // kept.
    QTest::newRow("face beyond the vertices")
        << QString(tetra).replace(QLatin1String("3,f,x,1,3,2"), QLatin1String("3,f,x,1,3,4")) << false << 4
        << 3;
    QTest::newRow("empty line") << QStringLiteral("Vertices\n0,0,50,10,20\n\n1,0,60,1,2\n") << false << 1
                                << 0;
}

void TestGamutMesh::reader()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, vertices);
    QFETCH(int, faces);
    const QString path = dir.filePath(QStringLiteral("gamut.csv"));
    QFile file(path);
    // Each row writes the same file name, so the previous row's text has to be cut off first.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    // Closing flushes the buffered text to disk; readFromFile() opens the path for itself and
    // might otherwise find less of it.
    file.close();
    GamutDescription gamut;
    QCOMPARE(gamut.readFromFile(path), ok);
    QCOMPARE(gamut.vertexCount(), vertices);
    QCOMPARE(gamut.faceCount(), faces);
    if (vertices > 0) {
        // (a*, b*, L*) from the file's L*, a*, b*
        QCOMPARE(gamut.vertices()[2], text.contains(QLatin1String("0,v,80")) ? 80.0f : 50.0f);
    }
    QVERIFY(!gamut.readFromFile(dir.filePath(QStringLiteral("missing.csv"))));
}

// The engine's mesh file of a printer's boundary reads back vertex for vertex
// and face for face.
void TestGamutMesh::engineFileReadsBack()
{
    KcUniStringRef profile = toEngineString(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
    // Starts at a value other than 0, so the comparison below shows that the engine really
    // reported success.
    int status = -1;
    KcGamutBoundary3D boundary = KcExtractGamutBoundary3DFromProfile(profile, 3, 1, &status);
    // Released before the comparison because a failing QCOMPARE returns from the function at once.
    // The other engine strings and the vertex colour are handled the same way.
    KcUniStringRelease(profile);
    QCOMPARE(status, 0);
    const QString path = dir.filePath(QStringLiteral("cmyk-gamut.csv"));
    KcUniStringRef file = toEngineString(path);
    KcWriteGamutBoundaryFile(boundary, file, &status);
    KcUniStringRelease(file);
    QCOMPARE(status, 0);
    GamutDescription gamut;
    QVERIFY(gamut.readFromFile(path));
    QCOMPARE(gamut.vertexCount(), KcGetNumberOfGamutBoundaryVertices(boundary));
    QCOMPARE(gamut.faceCount(), KcGetNumberOfGamutBoundaryFaces(boundary));
    KcColorRef vertex = nullptr;
    QVERIFY(KcGetGamutBoundaryVertex(boundary, 1, &vertex));
    double lab[3] = {0, 0, 0};
    KcColorGetCoordinates(vertex, lab, &status);
    KcColorRelease(vertex);
    // The engine gives L*, a*, b* while the mesh stores a*, b*, L*, so lab[0] is compared with
    // offset 2 and lab[1] with offset 0. Vertex 1 starts at offset 3.
    QCOMPARE(gamut.vertices()[3 + 2], float(lab[0]));
    QCOMPARE(gamut.vertices()[3 + 0], float(lab[1]));
    int ids[3] = {0, 0, 0};
    const int last = gamut.faceCount() - 1;
    QVERIFY(KcGetGamutBoundaryFaceIDs(boundary, last, ids));
    // The third index of the last face is the final number in the file, so a match shows that the
    // face list was read to its end with the numbering unchanged.
    QCOMPARE(gamut.faces()[3 * last + 2], ids[2]);
    gamut.rebuildDerivedData();
    QVERIFY(gamut.normals());

    // The parent folders do not exist, so the file cannot be created, and the writer has to say so
    // through status. The boundary is needed for this call too and is released after it.
    KcUniStringRef nowhere = toEngineString(dir.filePath(QStringLiteral("missing/folder/gamut.csv")));
    KcWriteGamutBoundaryFile(boundary, nowhere, &status);
    KcUniStringRelease(nowhere);
    QCOMPARE(status, 39);
    KcGamutBoundary3DRelease(boundary);
}

void TestGamutMesh::slotColors()
{
    // Not used by name below: it is here so that a GamutWindow exists before the colours are asked
    // for, the opposite of colorsBeforeAnyViewer().
    GamutWindow viewer;
    GamutDescription gamut;
    gamut.setTitleAndColors(2, QStringLiteral("Third"), QStringLiteral("/c.icc"));
    QCOMPARE(gamut.fillColor(), QColor(35, 139, 69));
    QCOMPARE(gamut.edgeColor(), QColor(0, 88, 36));
    QCOMPARE(gamut.drawMode(), 7);
    GamutDescription beyond;
    // Slots count from 0, so 4 is the fifth. It has no colour pair of its own and gets the plain
    // green that slot 0 gets before any viewer exists.
    beyond.setTitleAndColors(4, QStringLiteral("Fifth"), QStringLiteral("/e.icc"));
    QCOMPARE(beyond.fillColor(), QColor(0, 255, 0));
    QCOMPARE(beyond.drawMode(), 1);
}

// Published sRGB primaries and white in CIELAB under D65 (IEC 61966-2-1
// colorimetry); each channel is truncated, so 255 may read 254.
void TestGamutMesh::labToScreenRgb_data()
{
    QTest::addColumn<QVector<float>>("lab");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("black") << QVector<float>{0, 0, 0} << QColor(0, 0, 0);
    QTest::newRow("white") << QVector<float>{100, 0, 0} << QColor(255, 255, 255);
    QTest::newRow("red") << QVector<float>{53.2408f, 80.0925f, 67.2032f} << QColor(255, 0, 0);
    QTest::newRow("green") << QVector<float>{87.7347f, -86.1827f, 83.1793f} << QColor(0, 255, 0);
    QTest::newRow("blue") << QVector<float>{32.2970f, 79.1875f, -107.8602f} << QColor(0, 0, 255);
    // L* 50 is a luminance of (66 / 116)^3 = 0.184, which the sRGB curve takes to 0.466, or 118.9
    // of 255. Truncation gives 118, within the allowed difference of 1.
    QTest::newRow("mid grey 119") << QVector<float>{50.0f, 0, 0} << QColor(119, 119, 119);
}

void TestGamutMesh::labToScreenRgb()
{
    QFETCH(QVector<float>, lab);
    QFETCH(QColor, rgb);
    const QColor c = GamutWindow::labToScreenRgb(lab[0], lab[1], lab[2]);
    QVERIFY2(qAbs(c.red() - rgb.red()) <= 1 && qAbs(c.green() - rgb.green()) <= 1 &&
                 qAbs(c.blue() - rgb.blue()) <= 1,
             qPrintable(c.name()));
}

// Outside the points the nearest segment is extended, not held flat. The first has slope 2, so x =
// -1 gives -2; the last falls from 2 to 1 between 3 and 4, so x = 5 gives 0.
void TestGamutMesh::interpolatePiecewise_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::newRow("below the first point") << -1.0f << -2.0f;
    QTest::newRow("first segment") << 0.5f << 1.0f;
    QTest::newRow("on a point") << 1.0f << 2.0f;
    QTest::newRow("flat segment") << 2.5f << 2.0f;
    QTest::newRow("beyond the last point") << 5.0f << 0.0f;
}

void TestGamutMesh::interpolatePiecewise()
{
    QFETCH(float, x);
    QFETCH(float, y);
    const float xs[] = {0, 1, 3, 4};
    const float ys[] = {0, 2, 2, 1};
    QCOMPARE(GamutWindow::interpolatePiecewise(xs, ys, 4, x), y);
}

// The stored values agree with (angle + 360) % 360: -30 gives 330 and 400 gives 40. A single turn
// is added, and the C++ remainder keeps the sign, so -400 stays at -40.
void TestGamutMesh::angles_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("stored");
    QTest::newRow("-30") << -30 << 330.0;
    QTest::newRow("400") << 400 << 40.0;
    QTest::newRow("-400 keeps the sign") << -400 << -40.0;
}

void TestGamutMesh::angles()
{
    QFETCH(int, angle);
    QFETCH(double, stored);
    GamutWindow viewer;
    viewer.setTilt(angle);
    viewer.setRotation(angle);
    QCOMPARE(viewer.tilt(), stored);
    QCOMPARE(viewer.rotation(), stored);
    // The offset is limited to the range -50 to 50; a value beyond it is moved to the nearer end
    // and not refused.
    viewer.setZAxisValue(80);
    QCOMPARE(viewer.discOffset(), 50.0);
    viewer.setZAxisValue(-80);
    QCOMPARE(viewer.discOffset(), -50.0);
}

void TestGamutMesh::mouseTurnsAndZooms()
{
    GamutWindow viewer;
    // sendEvent() delivers before it returns, so the viewer's state can be read on the next line,
    // and the viewer need not be shown.
    const auto send = [&viewer](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, at, button, type == QEvent::MouseMove ? Qt::MouseButtons(button) : button,
                          Qt::NoModifier);
        QApplication::sendEvent(&viewer, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(50, 51), Qt::LeftButton); // trunc(40.5) = 40
    QCOMPARE(viewer.tilt(), 40.0);
    // Each move counts from the previous position, at half a degree a pixel, and the truncated
    // tilt is what is stored. Going back to the starting pixel therefore ends at 39 and not at 40.
    send(QEvent::MouseMove, QPoint(50, 50), Qt::LeftButton); // trunc(39.5) = 39
    QCOMPARE(viewer.tilt(), 39.0);
    send(QEvent::MouseMove, QPoint(70, 50), Qt::LeftButton);
    QCOMPARE(viewer.rotation(), 30.0);
    send(QEvent::MouseButtonPress, QPoint(70, 50), Qt::RightButton);
    // Ten pixels right and ten up make one unit each way. Widget y grows downwards, so the pan has
    // to reverse it for an upward drag to be positive.
    send(QEvent::MouseMove, QPoint(80, 40), Qt::RightButton);
    QCOMPARE(viewer.panX(), 1.0);
    QCOMPARE(viewer.panY(), 1.0);

    // Zooming in stops before the visible scene would reach 10 units.
    for (int notch = 0; notch < 100; ++notch) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewer, &wheel);
    }
    QVERIFY(viewer.zoom() + 320.0 > 10.0);
    // A notch that would reach the limit is dropped, not shortened, so the scene stops up to one
    // step of 4.8 above 10. The 1e-3 allows for rounding over the repeated steps.
    QVERIFY(viewer.zoom() + 320.0 <= 10.0 + 4.8 + 1e-3);
}

// The viewer is a widget and needs the QApplication that this macro creates. The class is declared
// in a source file, so its meta-object code has to be included after it.
QTEST_MAIN(TestGamutMesh)
#include "tst_gamut_mesh.moc"

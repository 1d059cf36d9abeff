// Gamut boundaries of profiles written here: the sRGB primaries and the
// reference printer's solids lie inside their own gamuts, saturated colours
// beyond any print or sRGB gamut lie outside.
#include "KcColor.h"
#include "KcGamut.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "quarzel/EngineText.h"
#include "quarzel/ProfileFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace {

using enginetest::text;

bool inGamut(KcGamutBoundary3D boundary, double L, double a, double b)
{
    // The engine only sees the colour for this one query, so it is created and released here. The
    // boundary stays the caller's and can be queried again, which lets the table rows share one
    // extraction.
    const double lab[3] = {L, a, b};
    int status = 0;
    KcColorRef colour = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status);
    const bool inside = KcColorInGamut(boundary, colour);
    KcColorRelease(colour);
    return inside;
}

// L*a*b* (D50, relative colorimetric) of an sRGB colour as lcms2 computes it.
cmsCIELab srgbToLab(double r, double g, double b)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    // lcms2's floating-point RGB runs from 0 to 1, not 0 to 255. Relative colorimetric intent puts
    // the profile's white at L* 100, so (1, 1, 1) comes out near (100, 0, 0).
    const double rgb[3] = {r, g, b};
    cmsCIELab result{};
    cmsDoTransform(t, rgb, &result, 1);
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return result;
}

// A five-ink printer: the four process inks of a simple subtractive model
// and an orange ink, as an output profile whose A2B0 lcms2 samples itself.
int fiveInkSampler(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    // The sampler gets grid positions as 16-bit numbers; dividing by 65535 turns them into ink
    // amounts from 0 (none) to 1 (solid).
    const double c = in[0] / 65535.0, m = in[1] / 65535.0, y = in[2] / 65535.0, k = in[3] / 65535.0,
                 o = in[4] / 65535.0;
    // Each factor is the share of light one ink lets through. Solid cyan alone leaves r = 0, g =
    // 0.8 and b = 0.9; no ink leaves 1, 1, 1; solid black makes all three 0 whatever the other
    // inks do.
    const double r = (1 - c) * (1 - 0.1 * m) * (1 - 0.6 * o) * (1 - k);
    const double g = (1 - 0.2 * c) * (1 - m) * (1 - 0.1 * y) * (1 - 0.4 * o) * (1 - k);
    const double b = (1 - 0.1 * c) * (1 - 0.3 * m) * (1 - y) * (1 - 0.9 * o) * (1 - k);
    // Linear RGB to XYZ with coefficients relative to D50: the rows sum to 0.9643, 1.0000 and
    // 0.8251, so bare paper lands on the D50 white that cmsXYZ2Lab divides by, and reads about L*
    // 100, a* 0, b* 0.
    const cmsCIEXYZ xyz{0.4361 * r + 0.3851 * g + 0.1431 * b, 0.2225 * r + 0.7169 * g + 0.0606 * b,
                        0.0139 * r + 0.0971 * g + 0.7141 * b};
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
    cmsFloat2LabEncoded(out, &lab);
    // A zero here would make cmsStageSampleCLut16bit stop and leave the rest of the table
    // unfilled.
    return 1;
}

// mAB tags take a 16-bit table between curves on either side.
bool writeFiveInkProfile(const QString& path)
{
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSig5colorData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline* a2b = cmsPipelineAlloc(nullptr, 5, 3);
    // Five grid points for each of five inks and three outputs: 5^5 = 3125 nodes, 9375 values.
    // With no initial table given, the sampler on the next line supplies the contents.
    cmsStage* clut = cmsStageAllocCLut16bit(nullptr, 5, 5, 3, nullptr);
    cmsStageSampleCLut16bit(clut, fiveInkSampler, nullptr, 0);
    // A null curve list makes lcms2 build identity curves, so these stages satisfy the tag's
    // layout without changing any value.
    cmsPipelineInsertStage(a2b, cmsAT_END, cmsStageAllocToneCurves(nullptr, 5, nullptr));
    cmsPipelineInsertStage(a2b, cmsAT_END, clut);
    cmsPipelineInsertStage(a2b, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsWriteTag(profile, cmsSigAToB0Tag, a2b);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    // The pipeline owns the stages inserted into it, the table included, so this one call frees
    // them all. The profile keeps its own copy of the pipeline from cmsWriteTag.
    cmsPipelineFree(a2b);
    return enginetest::save(profile, path);
}

// A triangle mesh copied out of a boundary. Each face holds three indices into vertices, and their
// order gives the side the face looks to, which both checks below depend on.
struct Mesh
{
    std::vector<std::array<double, 3>> vertices; // L*, a*, b*
    std::vector<std::array<int, 3>> faces;
};

// Copies everything, so the result outlives the boundary. If any vertex or face cannot be read the
// whole mesh comes back empty, which mesh() catches by asking for at least one face.
Mesh meshOf(KcGamutBoundary3D boundary)
{
    Mesh mesh;
    const int n = KcGetNumberOfGamutBoundaryVertices(boundary);
    for (int i = 0; i < n; ++i) {
        KcColorRef colour = nullptr;
        if (!KcGetGamutBoundaryVertex(boundary, i, &colour)) {
            return {};
        }
        int status = 0;
        std::array<double, 3> lab{};
        KcColorGetCoordinates(colour, lab.data(), &status);
        // A vertex in another colour space is marked with an impossible lightness instead of
        // ending the copy; the L* range check in mesh() then fails on it.
        if (KcColorGetColorSpace(colour, &status) != kKcColorSpaceLab) {
            lab[0] = -1000.0;
        }
        KcColorRelease(colour);
        mesh.vertices.push_back(lab);
    }
    const int m = KcGetNumberOfGamutBoundaryFaces(boundary);
    for (int j = 0; j < m; ++j) {
        std::array<int, 3> ids{};
        if (!KcGetGamutBoundaryFaceIDs(boundary, j, ids.data())) {
            return {};
        }
        mesh.faces.push_back(ids);
    }
    return mesh;
}

// Closed and consistently oriented: every directed edge occurs once and its
// reverse once, so each edge joins two faces that agree on their turn.
bool isClosedAndConsistent(const Mesh& mesh)
{
    // Counts directed edges. Face (0, 1, 2) adds 0→1, 1→2 and 2→0, so the neighbour across the
    // first edge has to add 1→0.
    std::map<std::pair<int, int>, int> edges;
    for (const auto& f : mesh.faces) {
        for (int k = 0; k < 3; ++k) {
            ++edges[{f[std::size_t(k)], f[std::size_t((k + 1) % 3)]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        // A count of two means two faces run along the edge in the same direction, so one is
        // flipped or a surplus face hangs there. A missing reverse means a hole in the surface.
        if (count != 1 || reverse == edges.end() || reverse->second != 1) {
            return false;
        }
    }
    // Without this an empty mesh would pass, since the loop above finds nothing to object to.
    return !edges.empty();
}

// The volume enclosed, by the divergence theorem over the faces in
// (a*, b*, L*) order, a right-handed frame: positive exactly when the faces
// turn counter-clockwise seen from outside.
double signedVolume(const Mesh& mesh)
{
    double volume = 0.0;
    for (const auto& f : mesh.faces) {
        const auto& p = mesh.vertices[std::size_t(f[0])];
        const auto& q = mesh.vertices[std::size_t(f[1])];
        const auto& r = mesh.vertices[std::size_t(f[2])];
        // (a, b, L) of each corner
        const double p0 = p[1], p1 = p[2], p2 = p[0];
        const double q0 = q[1], q1 = q[2], q2 = q[0];
        const double r0 = r[1], r1 = r[2], r2 = r[0];
        // Adds p · (q × r), six times the signed volume of the tetrahedron from the origin to the
        // face. For p = (1, 0, 0), q = (0, 1, 0), r = (0, 0, 1) it adds 1, and the division at the
        // end gives 1/6. Parts outside the solid cancel only on a closed mesh, so check that
        // first.
        volume += p0 * (q1 * r2 - q2 * r1) - p1 * (q0 * r2 - q2 * r0) + p2 * (q0 * r1 - q1 * r0);
    }
    return volume / 6.0;
}

} // namespace

// Qt Test calls initTestCase first, each _data slot before the test of the same name, and
// cleanupTestCase last. The two boundaries are extracted once and then only read by the tests
// between.
class TestQuarzelGamut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void srgbGamut_data();
    void srgbGamut();
    void printerGamut_data();
    void printerGamut();
    void refusals();
    void mesh_data();
    void mesh();
    void meshRefusals();

private:
    // The reference profiles the build writes beside the programs.
    static QString profilePath(const char* name)
    {
        return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
    }

    // The caller owns the boundary returned and must release it. The path string is needed only
    // during the extraction.
    KcGamutBoundary3D boundaryOf(const QString& path, int* status)
    {
        KcUniStringRef p = text(path);
        KcGamutBoundary3D b = KcExtractGamutBoundary3DFromProfile(p, 3, 0, status);
        KcUniStringRelease(p);
        return b;
    }

    QTemporaryDir dir;
    KcGamutBoundary3D srgb = nullptr;
    KcGamutBoundary3D cmyk = nullptr;
};

void TestQuarzelGamut::initTestCase()
{
    QVERIFY(dir.isValid());
    // Starting at -1 means a 0 below can only have been written by the call. A failed check in
    // initTestCase makes Qt Test skip the test functions, so they can rely on both boundaries.
    int status = -1;
    srgb = boundaryOf(profilePath("sRGB-Profile.icc"), &status);
    QCOMPARE(status, 0);
    cmyk = boundaryOf(profilePath("CMYK-Profile.icc"), &status);
    QCOMPARE(status, 0);
}

void TestQuarzelGamut::cleanupTestCase()
{
    KcGamutBoundary3DRelease(srgb);
    KcGamutBoundary3DRelease(cmyk);
}

void TestQuarzelGamut::srgbGamut_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("inside");
    const double primaries[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    const char* names[] = {"red", "green", "blue", "cyan", "magenta", "yellow"};
    // The corners of the RGB cube are the extreme points of the gamut, so these rows fail if the
    // boundary is drawn even slightly too tight there. lcms2 computes the coordinates,
    // independently of the engine.
    for (int i = 0; i < 6; ++i) {
        const cmsCIELab lab = srgbToLab(primaries[i][0], primaries[i][1], primaries[i][2]);
        QTest::newRow(names[i]) << lab.L << lab.a << lab.b << true;
    }
    const cmsCIELab grey = srgbToLab(0.5, 0.5, 0.5);
    QTest::newRow("mid grey") << grey.L << grey.a << grey.b << true;
    QTest::newRow("saturated red") << 50.0 << 120.0 << 0.0 << false;
    QTest::newRow("saturated cyan-green") << 60.0 << -110.0 << 0.0 << false;
    // Neutral and only one unit above white: this row fails if the boundary ignores lightness and
    // looks at a* and b* alone.
    QTest::newRow("above white") << 101.0 << 0.0 << 0.0 << false;
}

void TestQuarzelGamut::srgbGamut()
{
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, inside);
    QCOMPARE(inGamut(srgb, L, a, b), inside);
}

void TestQuarzelGamut::printerGamut_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("inside");
    QTest::newRow("neutral mid grey") << 50.0 << 0.0 << 0.0 << true;
    QTest::newRow("beyond the reds") << 50.0 << 120.0 << 0.0 << false;
    QTest::newRow("beyond the blues") << 30.0 << 40.0 << -110.0 << false;
}

void TestQuarzelGamut::printerGamut()
{
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, inside);
    QCOMPARE(inGamut(cmyk, L, a, b), inside);
}

void TestQuarzelGamut::refusals()
{
    int status = -1;
    // The two refusals expect different codes, so the second comparison cannot pass on a status
    // left over from the first.
    QVERIFY(!boundaryOf(dir.filePath(QStringLiteral("none.icc")), &status));
    QCOMPARE(status, int(PR_FILE_OPEN_ERROR));
    QVERIFY(!boundaryOf(profilePath("Lab-Profile.icm"), &status));
    QCOMPARE(status, int(PR_COLORSPACE_NOTSUPPORTED));

    // Only L*a*b* colours are tested; an XYZ colour is no answer.
    const double xyz[3] = {20.0, 20.0, 20.0};
    KcColorRef colour = KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &status);
    QVERIFY(!KcColorInGamut(srgb, colour));
    QVERIFY(!KcColorInGamut(nullptr, colour));
    KcColorRelease(colour);
}

void TestQuarzelGamut::mesh_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("minimumVolume");
    QTest::addColumn<double>("maximumVolume");
    const QString fiveInk = dir.filePath(QStringLiteral("five-ink.icc"));
    // The rows carry only paths, so both files must be on disk before mesh() runs. They sit in the
    // temporary directory and go with it.
    QVERIFY(writeFiveInkProfile(fiveInk));
    const QString display = dir.filePath(QStringLiteral("display.icc"));
    QVERIFY(enginetest::save(enginetest::displayProfile(), display));
    // sRGB holds about 8e5 cubic ΔE*ab units in D50 L*a*b*; a print gamut
    // is roughly half of that.
    QTest::newRow("sRGB") << profilePath("sRGB-Profile.icc") << 6e5 << 1.1e6;
    QTest::newRow("display") << display << 6e5 << 1.1e6;
    QTest::newRow("CMYK") << profilePath("CMYK-Profile.icc") << 1e5 << 8e5;
    QTest::newRow("CMYK+1") << fiveInk << 1e5 << 1e6;
}

void TestQuarzelGamut::mesh()
{
    QFETCH(QString, path);
    QFETCH(double, minimumVolume);
    QFETCH(double, maximumVolume);
    // Both purposes have to give a closed mesh within the same volume limits.
    for (int purpose : {0, 1}) {
        KcUniStringRef p = text(path);
        int status = -1;
        KcGamutBoundary3D boundary = KcExtractGamutBoundary3DFromProfile(p, 3, purpose, &status);
        KcUniStringRelease(p);
        QCOMPARE(status, 0);
        const Mesh mesh = meshOf(boundary);
        // Released before the first check on the mesh, because a failing QVERIFY returns from the
        // function at once and would skip a release placed further down.
        KcGamutBoundary3DRelease(boundary);
        QVERIFY(!mesh.faces.empty());
        for (const auto& v : mesh.vertices) {
            QVERIFY(v[0] >= -0.5 && v[0] <= 100.5);
        }
        QVERIFY(isClosedAndConsistent(mesh));
        const double volume = signedVolume(mesh);
        // The lower limits are positive, so a mesh whose faces all turn inward, and whose volume
        // is therefore negative, fails here although it passed the closedness check.
        QVERIFY2(volume > minimumVolume && volume < maximumVolume, qPrintable(QString::number(volume)));
    }
}

void TestQuarzelGamut::meshRefusals()
{
    // A non-null value that is never followed: it shows that the refused call sets the output to
    // null and does not merely leave it alone. The index used is the vertex count itself, the
    // first one past the end.
    KcColorRef colour = reinterpret_cast<KcColorRef>(this);
    QVERIFY(!KcGetGamutBoundaryVertex(srgb, KcGetNumberOfGamutBoundaryVertices(srgb), &colour));
    QVERIFY(!colour);
    QVERIFY(!KcGetGamutBoundaryVertex(srgb, 0, nullptr));
    int ids[3] = {7, 7, 7};
    QVERIFY(!KcGetGamutBoundaryFaceIDs(srgb, -1, ids));
    // Unlike the vertex query, a refused face query leaves its output as it was.
    QCOMPARE(ids[0], 7);
    QCOMPARE(KcGetNumberOfGamutBoundaryVertices(nullptr), -1);
    QCOMPARE(KcGetNumberOfGamutBoundaryFaces(nullptr), -1);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestQuarzelGamut)
#include "tst_quarzel_gamut.moc"

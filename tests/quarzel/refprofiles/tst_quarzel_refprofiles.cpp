// The shipped reference printer profiles against the printer model they describe: their table
// sizes, their colorimetric tables' colours, and the colorant table of the profiles of more than
// four inks, each read from the written file's bytes as the ICC format lays them out.
#include "icc/LcmsHandles.h"
#include "icc/ReferencePrinter.h"
#include "icc/ReferenceProfiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <lcms2.h>

#include <cmath>
#include <random>

using quarzel::icc::ProfilePtr;
using quarzel::icc::ReferencePrinter;
using quarzel::icc::TransformPtr;

namespace {

using Lab = std::array<double, 3>;

double deltaE76(const Lab& a, const Lab& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The model's absolute L*a*b* with the paper mapped to the D50 white, as the colorimetric
// intent's tables give it.
Lab mediaRelative(const ReferencePrinter& printer, const double* amounts)
{
    const Lab absolute = printer.lab(amounts);
    const cmsCIELab lab = {absolute[0], absolute[1], absolute[2]};
    cmsCIEXYZ xyz;
    cmsLab2XYZ(cmsD50_XYZ(), &xyz, &lab);
    const auto paper = printer.paperXYZ();
    xyz.X *= cmsD50_XYZ()->X / paper[0];
    xyz.Y *= cmsD50_XYZ()->Y / paper[1];
    xyz.Z *= cmsD50_XYZ()->Z / paper[2];
    cmsCIELab relative;
    cmsXYZ2Lab(cmsD50_XYZ(), &relative, &xyz);
    return {relative.L, relative.a, relative.b};
}

quint32 be32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 be16(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

QByteArray rawTag(cmsHPROFILE profile, cmsTagSignature signature)
{
    const cmsUInt32Number size = cmsReadRawTag(profile, signature, nullptr, 0);
    QByteArray bytes(int(size), '\0');
    if (size > 0)
        cmsReadRawTag(profile, signature, bytes.data(), size);
    return bytes;
}

// The grid points per input of a lutAtoBType or lutBtoAType tag: the CLUT's offset is the
// fourth of the five offsets after the channel counts, its first 16 bytes the points per input.
QVector<int> clutGridPoints(const QByteArray& tag)
{
    if (tag.size() < 32 || (!tag.startsWith("mAB ") && !tag.startsWith("mBA ")))
        return {};
    const int inputs = quint8(tag[8]);
    const int clut = int(be32(tag, 24));
    QVector<int> points;
    for (int i = 0; i < inputs && clut + i < tag.size(); ++i)
        points << quint8(tag[clut + i]);
    return points;
}

} // namespace

class TestQuarzelRefProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableGridSizes_data() { printerProfiles(); }
    void tableGridSizes();
    void colorimetricTablesFollowTheModel_data() { printerProfiles(); }
    void colorimetricTablesFollowTheModel();
    void inverseAndPerceptualTables_data() { printerProfiles(); }
    void inverseAndPerceptualTables();
    void colorantTableOfExtraInks_data() { printerProfiles(); }
    void colorantTableOfExtraInks();

private:
    static void printerProfiles();
    ProfilePtr open(const QString& name) const;

    QTemporaryDir m_dir;
};

void TestQuarzelRefProfiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(quarzel::icc::writeReferenceProfiles(m_dir.path(), &error), qPrintable(error));
}

ProfilePtr TestQuarzelRefProfiles::open(const QString& name) const
{
    return ProfilePtr(cmsOpenProfileFromFile(QFile::encodeName(m_dir.filePath(name)).constData(), "r"));
}

void TestQuarzelRefProfiles::printerProfiles()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("inks");
    QTest::addColumn<int>("gridPoints");
    QTest::addColumn<double>("tolerance");
    // Points per device axis keep the eight-ink table small; between the nodes the tables stay
    // within a ΔE*ab the grid allows.
    QTest::newRow("CMYK") << "CMYK-Profile.icc" << 4 << 17 << 1.5;
    QTest::newRow("CMYK + 1") << "CMYK_1-Profile.icc" << 5 << 9 << 2.5;
    QTest::newRow("CMYK + 2") << "CMYK_2-Profile.icc" << 6 << 7 << 3.5;
    QTest::newRow("CMYK + 3") << "CMYK_3-Profile.icc" << 7 << 6 << 3.5;
    QTest::newRow("CMYK + 4") << "CMYK_4-Profile.icc" << 8 << 5 << 5.0;
}

void TestQuarzelRefProfiles::tableGridSizes()
{
    QFETCH(QString, name);
    QFETCH(int, inks);
    QFETCH(int, gridPoints);
    const ProfilePtr profile = open(name);
    QVERIFY(profile);
    QCOMPARE(cmsGetEncodedICCversion(profile.get()), 0x04300000u);
    QCOMPARE(cmsGetDeviceClass(profile.get()), cmsSigOutputClass);
    QCOMPARE(int(cmsChannelsOf(cmsGetColorSpace(profile.get()))), inks);
    QCOMPARE(cmsGetPCS(profile.get()), cmsSigLabData);
    for (cmsTagSignature forward : {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag})
        QCOMPARE(clutGridPoints(rawTag(profile.get(), forward)), QVector<int>(inks, gridPoints));
    for (cmsTagSignature inverse : {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag, cmsSigGamutTag})
        QCOMPARE(clutGridPoints(rawTag(profile.get(), inverse)), (QVector<int>{33, 33, 33}));
}

void TestQuarzelRefProfiles::colorimetricTablesFollowTheModel()
{
    QFETCH(QString, name);
    QFETCH(int, inks);
    QFETCH(int, gridPoints);
    QFETCH(double, tolerance);
    const ProfilePtr profile = open(name);
    const ProfilePtr lab(cmsCreateLab4Profile(nullptr));
    const cmsUInt32Number space = inks == 4 ? PT_CMYK : PT_MCH1 + inks - 1;
    const cmsUInt32Number format = COLORSPACE_SH(space) | CHANNELS_SH(inks) | BYTES_SH(2);
    const TransformPtr toLab(cmsCreateTransform(profile.get(), format, lab.get(), TYPE_Lab_DBL,
                                                INTENT_RELATIVE_COLORIMETRIC,
                                                cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE));
    QVERIFY(toLab);
    const ReferencePrinter printer(inks);
    auto tableLab = [&](const double* amounts) {
        cmsUInt16Number device[8];
        for (int i = 0; i < inks; ++i)
            device[i] = cmsUInt16Number(std::lround(amounts[i] * 65535.0));
        cmsCIELab out;
        cmsDoTransform(toLab.get(), device, &out, 1);
        return Lab{out.L, out.a, out.b};
    };
    // On the nodes the table holds the model's colours themselves.
    // The same samples on every platform: the generator's sequence is fixed, unlike the
    // standard distributions'.
    std::mt19937 random(7);
    auto node = [&random, gridPoints] { return int(random() % std::uint32_t(gridPoints)); };
    auto anywhere = [&random] { return random() / double(std::mt19937::max()); };
    for (int sample = 0; sample < 40; ++sample) {
        double amounts[8] = {};
        for (int i = 0; i < inks; ++i)
            amounts[i] = node() / double(gridPoints - 1);
        const double error = deltaE76(tableLab(amounts), mediaRelative(printer, amounts));
        QVERIFY2(error < 0.1, qPrintable(QStringLiteral("node ΔE*ab %1").arg(error)));
    }
    // Between them the interpolation stays close to the model.
    double worst = 0.0;
    for (int sample = 0; sample < 400; ++sample) {
        double amounts[8] = {};
        for (int i = 0; i < inks; ++i)
            amounts[i] = anywhere();
        worst = std::max(worst, deltaE76(tableLab(amounts), mediaRelative(printer, amounts)));
    }
    QVERIFY2(worst < tolerance, qPrintable(QStringLiteral("largest ΔE*ab %1").arg(worst)));
}

void TestQuarzelRefProfiles::inverseAndPerceptualTables()
{
    QFETCH(QString, name);
    QFETCH(int, inks);
    const ProfilePtr profile = open(name);
    const ReferencePrinter printer(inks);
    auto table = [&profile](cmsTagSignature tag) {
        return static_cast<cmsPipeline*>(cmsReadTag(profile.get(), tag));
    };
    cmsPipeline* a2b0 = table(cmsSigAToB0Tag);
    cmsPipeline* a2b1 = table(cmsSigAToB1Tag);
    cmsPipeline* a2b2 = table(cmsSigAToB2Tag);
    cmsPipeline* b2a1 = table(cmsSigBToA1Tag);
    cmsPipeline* gamut = table(cmsSigGamutTag);
    QVERIFY(a2b0 && a2b1 && a2b2 && b2a1 && gamut);
    auto fromLab = [](cmsPipeline* pipeline, const Lab& lab, cmsUInt16Number* out) {
        const cmsCIELab pcs = {lab[0], lab[1], lab[2]};
        cmsUInt16Number in[3];
        cmsFloat2LabEncoded(in, &pcs);
        cmsPipelineEval16(in, out, pipeline);
    };
    auto toLab = [](cmsPipeline* pipeline, const cmsUInt16Number* device) {
        cmsUInt16Number out[3];
        cmsPipelineEval16(device, out, pipeline);
        cmsCIELab lab;
        cmsLabEncoded2Float(&lab, out);
        return Lab{lab.L, lab.a, lab.b};
    };
    // Colours the process inks print separate back to themselves, inside the gamut tag.
    std::mt19937 random(11);
    auto between = [&random](double low, double high) {
        return low + (high - low) * (random() / double(std::mt19937::max()));
    };
    double worst = 0.0;
    cmsUInt16Number mostOutside = 0;
    for (int sample = 0; sample < 100; ++sample) {
        double amounts[8] = {between(0.05, 0.7), between(0.05, 0.7), between(0.05, 0.7), between(0.0, 0.4)};
        const Lab aim = mediaRelative(printer, amounts);
        cmsUInt16Number device[8] = {};
        fromLab(b2a1, aim, device);
        double separated[8] = {};
        for (int i = 0; i < inks; ++i)
            separated[i] = device[i] / 65535.0;
        worst = std::max(worst, deltaE76(mediaRelative(printer, separated), aim));
        cmsUInt16Number outside = 0;
        fromLab(gamut, aim, &outside);
        mostOutside = std::max(mostOutside, outside);
    }
    QVERIFY2(worst < 1.0, qPrintable(QStringLiteral("largest ΔE*ab of a separation %1").arg(worst)));
    QVERIFY2(mostOutside < 6554,
             qPrintable(QStringLiteral("gamut tag %1 inside the gamut").arg(mostOutside)));
    cmsUInt16Number saturated = 0;
    fromLab(gamut, {50.0, 0.0, -120.0}, &saturated);
    QVERIFY2(saturated > 32768, qPrintable(QStringLiteral("gamut tag %1 far outside").arg(saturated)));
    // The perceptual and saturation tables put the printer's darkest neutral on the perceptual
    // reference medium's black (L* 3.14); the colorimetric one keeps it as printed, near L* 0.
    cmsUInt16Number black[8] = {};
    fromLab(b2a1, {0.0, 0.0, 0.0}, black);
    const Lab perceptual = toLab(a2b0, black);
    QVERIFY2(toLab(a2b1, black)[0] < 1.0,
             qPrintable(QStringLiteral("printed black L* %1").arg(toLab(a2b1, black)[0])));
    QVERIFY2(qAbs(perceptual[0] - 3.14) < 1.0,
             qPrintable(QStringLiteral("perceptual black L* %1").arg(perceptual[0])));
    QVERIFY(deltaE76(toLab(a2b2, black), perceptual) < 1e-9);
}

void TestQuarzelRefProfiles::colorantTableOfExtraInks()
{
    QFETCH(QString, name);
    QFETCH(int, inks);
    const ProfilePtr profile = open(name);
    if (inks == 4) {
        // Only an output profile of more than four inks must name them.
        QVERIFY(!cmsIsTag(profile.get(), cmsSigColorantTableTag));
        return;
    }
    // colorantTableType: the signature, 4 reserved bytes, the count, then per colorant a 32-byte
    // name ending in a zero and its three 16-bit PCS values.
    const QByteArray tag = rawTag(profile.get(), cmsSigColorantTableTag);
    QCOMPARE(tag.size(), 12 + 38 * inks);
    QVERIFY(tag.startsWith("clrt"));
    QCOMPARE(be32(tag, 4), 0u);
    QCOMPARE(int(be32(tag, 8)), inks);
    const QList<QByteArray> names = {"Cyan",   "Magenta", "Yellow", "Black",
                                     "Orange", "Green",   "Violet", "Red"};
    const ReferencePrinter printer(inks);
    for (int c = 0; c < inks; ++c) {
        const int at = 12 + 38 * c;
        QCOMPARE(QByteArray(tag.constData() + at), names[c]);
        QCOMPARE(tag[at + 31], '\0');
        // Version 4 L*a*b* encoding: L* 0..100 over 0..FFFF, a* and b* -128..127 over 0..FFFF.
        const Lab pcs = {be16(tag, at + 32) * 100.0 / 65535.0, be16(tag, at + 34) * 255.0 / 65535.0 - 128.0,
                         be16(tag, at + 36) * 255.0 / 65535.0 - 128.0};
        double solid[8] = {};
        solid[c] = 1.0;
        const double error = deltaE76(pcs, mediaRelative(printer, solid));
        QVERIFY2(error < 0.01,
                 qPrintable(QStringLiteral("%1: ΔE*ab %2").arg(QString::fromLatin1(names[c])).arg(error)));
    }
}

QTEST_GUILESS_MAIN(TestQuarzelRefProfiles)
#include "tst_quarzel_refprofiles.moc"

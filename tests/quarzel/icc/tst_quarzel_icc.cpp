// Profile facts, the suite's attributes, embedded CxF data and editable
// profiles, each checked on profiles written here through lcms2 and read back
// through lcms2 as well as through the engine.
#include "KcColor.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcTransform.h"
#include "KcUniString.h"
#include "core/Error.h"
#include "icc/ClutTable.h"
#include "icc/ProfileFile.h"
#include "quarzel/EngineText.h"
#include "quarzel/PerceptualChecks.h"
#include "quarzel/ProfileFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

using enginetest::displayProfile;
using enginetest::save;
using enginetest::text;
using enginetest::textOf;

// ICC tag signatures are four ASCII characters packed with the first in the highest byte: 0x77
// 0x74 0x70 0x74 spells "wtpt".
constexpr uint32_t kWtpt = 0x77747074;
constexpr uint32_t kLumi = 0x6c756d69;
constexpr uint32_t kChad = 0x63686164;

// Opens a profile through the engine and releases it at the end of the scope, also when a failing
// QCOMPARE or QVERIFY returns from the test early. The status of the opening is kept for tests
// that check it.
class ScopedProfile
{
public:
    explicit ScopedProfile(const QString& path)
    {
        KcUniStringRef p = text(path);
        profile = KcProfileFromPathCreate(p, &status);
        KcUniStringRelease(p);
    }
    ~ScopedProfile() { KcProfileRelease(profile); }
    KcProfileRef profile = nullptr;
    int status = -1;
};

} // namespace

// Qt Test runs the slots in the order declared here, and some depend on it:
// attributesAndCxfRoundTrip writes attributes.icc, which the next two tests copy, and
// writtenProfilesReadCleanly reads that file and the white.icc of the white point test. Move or
// run them singly only with those files in mind.
class TestQuarzelIcc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tagsOfProfiles_data();
    void tagsOfProfiles();
    void displayTags();
    void headerFacts();
    void contrastRatio();
    void attributesAndCxfRoundTrip();
    void attributesSurviveWithoutMeta();
    void whitePointRoundTripKeepsPrivateTags();
    void refusals_data();
    void refusals();
    void damagedProfilesAreRefused_data();
    void damagedProfilesAreRefused();
    void transformAgreesWithLcms_data();
    void transformAgreesWithLcms();
    void deviceValuesStayInTheirRange_data();
    void deviceValuesStayInTheirRange();
    void writtenProfilesReadCleanly_data();
    void writtenProfilesReadCleanly();
    void referencePrintersCarryEveryIntent_data();
    void referencePrintersCarryEveryIntent();
    void referencePrintersDarkestStaysAboveZero_data();
    void referencePrintersDarkestStaysAboveZero();
    void boundedSaveWritesTheWholeProfile_data();
    void boundedSaveWritesTheWholeProfile();
    void curvesTableTagIsLcmsEncoding_data();
    void curvesTableTagIsLcmsEncoding();
    void curvesTableTagRefusesAWrongSize();

private:
    // Gives only a name inside the temporary directory; the file need not exist yet.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

void TestQuarzelIcc::initTestCase()
{
    QVERIFY(dir.isValid());
    // The sources the other tests start from. Tests that change a profile work on a copy, so
    // srgb.icc stays without CxF data, as refusals() expects. No file called none.icc is ever
    // written; that name stands for a missing file.
    QVERIFY(save(cmsCreate_sRGBProfile(), path("srgb.icc")));
    QVERIFY(save(cmsCreateLab4Profile(nullptr), path("lab.icc")));
    QVERIFY(save(displayProfile(), path("display.icc")));
    QFile junk(path("junk.icc"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // Longer than the 128-byte ICC header, so the file has to be refused for what it contains and
    // not merely for being short.
    junk.write(QByteArray(200, 'x'));
}

void TestQuarzelIcc::tagsOfProfiles_data()
{
    QTest::addColumn<QString>("file");
    // The type streamed into a row must be the column's type, hence the uint() casts in the rows.
    QTest::addColumn<uint>("signature");
    QTest::addColumn<bool>("present");
    QTest::newRow("sRGB has wtpt") << "srgb.icc" << uint(kWtpt) << true;
    QTest::newRow("sRGB has no lumi") << "srgb.icc" << uint(kLumi) << false;
    QTest::newRow("display has lumi") << "display.icc" << uint(kLumi) << true;
    QTest::newRow("display has chad") << "display.icc" << uint(kChad) << true;
    // A file that cannot be read as a profile simply has no tags: this query answers false and has
    // no status to report.
    QTest::newRow("not a profile") << "junk.icc" << uint(kWtpt) << false;
    QTest::newRow("missing file") << "none.icc" << uint(kWtpt) << false;
}

void TestQuarzelIcc::tagsOfProfiles()
{
    QFETCH(QString, file);
    QFETCH(uint, signature);
    QFETCH(bool, present);
    KcUniStringRef p = text(dir.filePath(file));
    QCOMPARE(KcIsTagInProfile(p, signature) != 0, present);
    KcUniStringRelease(p);
}

void TestQuarzelIcc::displayTags()
{
    KcUniStringRef p = text(path("display.icc"));
    int status = -1;
    // This reads the luminance tag, not the media white: srgb.icc below has a wtpt tag, as
    // tagsOfProfiles shows, and is still answered with a missing tag.
    const KcXYZ lumi = KcProfileGetWhiteXYZ(p, &status);
    QCOMPARE(status, 0);
    // Tags hold s15Fixed16 numbers: 1/65536 apart.
    QVERIFY(qAbs(lumi.Y - 160.0) < 1e-4 && qAbs(lumi.X - 152.1) < 1e-4);
    KcUniStringRelease(p);

    // The Bradford matrix from D65 to D50 as ICC.1:2010 Annex E prints it.
    const double bradford[9] = {1.0479, 0.0229, -0.0502, 0.0296, 0.9904, -0.0171, -0.0092, 0.0151, 0.7519};
    ScopedProfile display(path("display.icc"));
    double matrix[9] = {};
    KcProfileGetChromaticAdaptation(display.profile, matrix, &status);
    QCOMPARE(status, 0);
    for (int i = 0; i < 9; ++i) {
        // The matrix above is printed to four decimals, so an exact match cannot be asked for;
        // 0.0005 allows for that rounding and for the rounding of the stored numbers.
        QVERIFY2(qAbs(matrix[i] - bradford[i]) < 0.0005, qPrintable(QString::number(i)));
    }

    ScopedProfile srgb(path("srgb.icc"));
    KcUniStringRef s = text(path("srgb.icc"));
    KcProfileGetWhiteXYZ(s, &status);
    QCOMPARE(status, int(PR_ICC_MISS_TAG));
    KcUniStringRelease(s);
}

void TestQuarzelIcc::headerFacts()
{
    ScopedProfile srgb(path("srgb.icc"));
    int status = -1;
    // The major version sits in the top byte of the header field: 0x04400000 shifted right by 24
    // gives 4.
    QCOMPARE(KcProfileGetVersion(srgb.profile, &status) >> 24, 4u);
    QCOMPARE(textOf(KcProfileGetDescription(srgb.profile, &status)), QStringLiteral("sRGB built-in"));
    QCOMPARE(status, 0);

    KcUniStringRef p = text(path("srgb.icc"));
    const KcDateTime when = KcProfileGetCreationTime(p, &status);
    KcUniStringRelease(p);
    QCOMPARE(status, 0);
    // ICC header times are in UTC, so both sides of the comparison are too; local time would be
    // off by the zone's hours.
    const QDateTime written(QDate(when.year, when.month, when.day),
                            QTime(when.hour, when.minute, when.second), Qt::UTC);
    // initTestCase wrote the profile earlier in this same run, so its creation time has to lie
    // within two minutes of now.
    QVERIFY(qAbs(written.secsTo(QDateTime::currentDateTimeUtc())) < 120);
}

void TestQuarzelIcc::contrastRatio()
{
    KcUniStringRef p = text(path("display.icc"));
    double ratio = 0.0;
    int status = -1;
    QVERIFY(KcProfileGetContrastRatio(p, &ratio, &status));
    // The curve's offsets are stored as s15Fixed16: a black of 66/65536 under
    // a white of exactly 1.
    QVERIFY2(qAbs(ratio - 65536.0 / 66.0) < 0.05, qPrintable(QString::number(ratio)));
    KcUniStringRelease(p);

    // The built-in sRGB black has no luminance: no ratio, the output untouched.
    KcUniStringRef s = text(path("srgb.icc"));
    // No real contrast ratio is negative, so finding -5 afterwards shows that the refused call did
    // not write its output.
    ratio = -5.0;
    QVERIFY(!KcProfileGetContrastRatio(s, &ratio, &status));
    QVERIFY(status != 0);
    QCOMPARE(ratio, -5.0);
    KcUniStringRelease(s);
}

void TestQuarzelIcc::attributesAndCxfRoundTrip()
{
    const QString target = path("attributes.icc");
    // QFile::copy fails if the target already exists, so this also shows that the test starts from
    // a fresh file.
    QVERIFY(QFile::copy(path("srgb.icc"), target));
    // The ü has to survive the way into the private tag and back, so a mix-up of encodings shows
    // in the comparison further down.
    const QString cxf =
        QStringLiteral("<?xml version=\"1.0\"?><cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
                       "<cc:Resources>Grün</cc:Resources></cc:CxF>");
    int status = -1;
    KcUniStringRef p = text(target);
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(p, &status);
    QVERIFY(editable);
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    // The last value holds an umlaut and an equals sign, which would break storage that splits at
    // "=" or assumes ASCII. CreatorApp comes first because the check through lcms2 looks at the
    // first dictionary entry.
    const QList<QPair<QString, QString>> pairs = {{"CreatorApp", "Tintorra"},
                                                  {"CreatorType", "OBCPrinter"},
                                                  {"IsBWProfile", "True"},
                                                  {"DeviceLinkSourceProfileName", "Papier ä=1"}};
    for (const auto& pair : pairs) {
        KcUniStringRef k = text(pair.first);
        KcUniStringRef v = text(pair.second);
        KcNameValueMapAddValue(map, k, v, &status);
        KcUniStringRelease(k);
        KcUniStringRelease(v);
    }
    KcEditableICCProfileSetMetaDataMap(editable, map, &status);
    QCOMPARE(status, 0);
    KcUniStringRef c = text(cxf);
    KcEditableICCProfileSetCxfData(editable, c, &status);
    QCOMPARE(status, 0);
    // Saves over the file the profile was opened from. The map and the CxF text are released only
    // after this, so the test does not depend on whether the setters copy them.
    KcEditableICCProfileSaveToPath(editable, p, &status);
    QCOMPARE(status, 0);
    KcEditableICCProfileRelease(editable);
    KcNameValueMapRelease(map);
    KcUniStringRelease(c);

    {
        // Opened again from disk, so the values compared come from the saved file and not from the
        // editable profile's memory.
        ScopedProfile saved(target);
        KcNameValueMapRef read = KcProfileGetMetaDataMap(saved.profile, &status);
        QCOMPARE(status, 0);
        for (const auto& pair : pairs) {
            KcUniStringRef k = text(pair.first);
            KcUniStringRef v = KcNameValueMapGetValue(read, k, &status);
            QCOMPARE(textOf(v), pair.second);
            KcUniStringRelease(v);
            KcUniStringRelease(k);
        }
    }
    KcUniStringRef buffer = KcProfileGetCxfDataBuffer(p, &status);
    QCOMPARE(status, 0);
    QCOMPARE(textOf(buffer), cxf);
    KcUniStringRelease(buffer);
    KcUniStringRelease(p);

    // lcms2 itself finds the attributes in 'meta' and still evaluates the profile.
    cmsHPROFILE lcms = cmsOpenProfileFromFile(target.toLocal8Bit().constData(), "r");
    QVERIFY(lcms);
    // The dictionary belongs to the profile: it is not freed here and must not be used after
    // cmsCloseProfile.
    auto* dict = static_cast<cmsHANDLE>(cmsReadTag(lcms, cmsSigMetaTag));
    QVERIFY(dict);
    // Compares the head of the list only, so this also fixes the order in which the attributes are
    // written.
    QCOMPARE(QString::fromWCharArray(cmsDictGetEntryList(dict)->Name), QStringLiteral("CreatorApp"));
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab =
        cmsCreateTransform(lcms, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    QVERIFY(toLab);
    const double white[3] = {1.0, 1.0, 1.0};
    cmsCIELab L{};
    cmsDoTransform(toLab, white, &L, 1);
    // Device white must still come out at L* 100 under relative colorimetric intent, which shows
    // that adding tags left the matrix and the curves usable.
    QVERIFY(qAbs(L.L - 100.0) < 0.01);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(lcms);
}

// The attributes are kept in 'meta' and in a private tag as well. This test removes the first and
// expects the engine to answer from the second.
void TestQuarzelIcc::attributesSurviveWithoutMeta()
{
    const QString target = path("private-only.icc");
    QVERIFY(QFile::copy(path("attributes.icc"), target));
    cmsHPROFILE lcms = cmsOpenProfileFromFile(target.toLocal8Bit().constData(), "r");
    QVERIFY(lcms);
    // Writing a null pointer is how lcms2 deletes a tag.
    cmsWriteTag(lcms, cmsSigMetaTag, nullptr);
    // lcms2 still reads untouched tags from the opened source while it saves, so the result goes
    // to a different file.
    QVERIFY(save(lcms, path("private-only2.icc")));

    ScopedProfile stripped(path("private-only2.icc"));
    int status = -1;
    KcNameValueMapRef read = KcProfileGetMetaDataMap(stripped.profile, &status);
    KcUniStringRef k = text(QStringLiteral("IsBWProfile"));
    KcUniStringRef v = KcNameValueMapGetValue(read, k, &status);
    QCOMPARE(status, 0);
    QCOMPARE(textOf(v), QStringLiteral("True"));
    KcUniStringRelease(v);
    KcUniStringRelease(k);
}

void TestQuarzelIcc::whitePointRoundTripKeepsPrivateTags()
{
    const QString target = path("white.icc");
    QVERIFY(QFile::copy(path("attributes.icc"), target));
    KcUniStringRef p = text(target);
    int status = -1;
    // Fetched before the edit, so the comparison at the end sets the CxF text from before the
    // rewrite against the text from after it.
    KcUniStringRef before = KcProfileGetCxfDataBuffer(p, &status);

    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(p, &status);
    int count = 0;
    // Returns an array of colours together with its length; KcReleaseChart needs that same count
    // to release the array.
    KcColorRef* white = KcEditableICCProfileGetXYZTagValues(editable, kWtpt, &count, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 1);
    double xyz[3] = {};
    KcColorGetCoordinates(white[0], xyz, &status);
    // A version 4 profile's media white is the PCS illuminant D50 of ICC.1.
    QVERIFY(qAbs(xyz[0] - 96.42) < 0.01 && qAbs(xyz[1] - 100.0) < 0.01 && qAbs(xyz[2] - 82.49) < 0.01);
    KcReleaseChart(white, count);

    // The engine's XYZ values run to 100 where the profile's run to 1: 96.5 set here is read back
    // through lcms2 as 0.965. The 1e-4 tolerance there is wider than the tag's step of 1/65536.
    const double paper[3] = {93.0, 96.5, 78.25};
    KcColorRef colour = KcColorCreate(paper, 3, kKcColorSpaceXYZ, nullptr, &status);
    KcEditableICCProfileSetXYZTagValues(editable, kWtpt, &colour, 1, &status);
    QCOMPARE(status, 0);
    KcEditableICCProfileSaveToPath(editable, p, &status);
    QCOMPARE(status, 0);
    KcEditableICCProfileRelease(editable);
    KcColorRelease(colour);

    cmsHPROFILE lcms = cmsOpenProfileFromFile(target.toLocal8Bit().constData(), "r");
    QVERIFY(lcms);
    const auto* wtpt = static_cast<const cmsCIEXYZ*>(cmsReadTag(lcms, cmsSigMediaWhitePointTag));
    QVERIFY(wtpt);
    QVERIFY(qAbs(wtpt->X - 0.93) < 1e-4 && qAbs(wtpt->Y - 0.965) < 1e-4 && qAbs(wtpt->Z - 0.7825) < 1e-4);
    cmsCloseProfile(lcms);

    KcUniStringRef after = KcProfileGetCxfDataBuffer(p, &status);
    QCOMPARE(status, 0);
    QCOMPARE(textOf(after), textOf(before));
    KcUniStringRelease(before);
    KcUniStringRelease(after);
    KcUniStringRelease(p);
    // The pattern would also match names such as white.icc with a suffix, so a single hit shows
    // that saving left no temporary or backup file beside the profile.
    QCOMPARE(QDir(dir.path()).entryList({"white.icc*"}, QDir::Files).size(), 1);
}

void TestQuarzelIcc::refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("editableStatus");
    QTest::addColumn<int>("cxfStatus");
    QTest::newRow("missing") << "none.icc" << int(PR_FILE_OPEN_ERROR) << int(PR_FILE_OPEN_ERROR);
    QTest::newRow("not a profile") << "junk.icc" << int(PR_NOT_VALID_ICC) << int(PR_NOT_VALID_ICC);
    // A valid profile opens for editing with status 0, yet asking it for CxF data is still
    // answered with a status of its own.
    QTest::newRow("no CxF data") << "srgb.icc" << 0 << int(PR_CXF_NO_DATA);
}

void TestQuarzelIcc::refusals()
{
    QFETCH(QString, file);
    QFETCH(int, editableStatus);
    QFETCH(int, cxfStatus);
    KcUniStringRef p = text(dir.filePath(file));
    int status = -1;
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(p, &status);
    QCOMPARE(status, editableStatus);
    // A null result and a non-zero status must go together, so a caller may test either. On the
    // refused rows the release below is called with null.
    QCOMPARE(editable != nullptr, editableStatus == 0);
    KcEditableICCProfileRelease(editable);
    QVERIFY(!KcProfileGetCxfDataBuffer(p, &status));
    QCOMPARE(status, cxfStatus);
    KcUniStringRelease(p);
}

// Hand-built profiles whose damage once reached past a buffer or into
// undefined behaviour (see tests/fuzz/make_inputs.py): each query answers
// with a status and the rest of the profile still reads.
void TestQuarzelIcc::damagedProfilesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("cxfStatus");
    QTest::addColumn<int>("colourSpace");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<int>("contrastStatus");
    // Whatever the damage, each row expects 0 attributes. The contrast status is the same for all
    // but the unknown colour space, where the query has to give up for a different reason.
    QTest::newRow("CxF length 2 GiB")
        << "cxf_length_2gib.icc" << int(PR_CXF_EXCEPTION) << 5 << 0 << int(PR_MATH_ERROR);
    QTest::newRow("CxF length near 2 GiB")
        << "cxf_length_near_2gib.icc" << int(PR_CXF_EXCEPTION) << 5 << 0 << int(PR_MATH_ERROR);
    QTest::newRow("CxF stream longer than declared")
        << "cxf_stream_runs_on.icc" << int(PR_CXF_EXCEPTION) << 5 << 0 << int(PR_MATH_ERROR);
    QTest::newRow("unknown colour space")
        << "colour_space_unknown.icc" << int(PR_CXF_NO_DATA) << 29 << 0 << int(PR_COLORSPACE_NOTSUPPORTED);
    QTest::newRow("meta value outside its tag")
        << "meta_value_outside.icc" << int(PR_CXF_NO_DATA) << 5 << 0 << int(PR_MATH_ERROR);
}

void TestQuarzelIcc::damagedProfilesAreRefused()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(TINTORRA_FUZZ_INPUTS "/regressions/fuzz_icc_profile/") + file;
    KcUniStringRef p = text(path);
    int status = -1;
    QVERIFY(!KcProfileGetCxfDataBuffer(p, &status));
    // QTEST compares with the named column of the current row. The status is checked right after
    // each call, since the next one overwrites it.
    QTEST(status, "cxfStatus");
    double ratio = 0.0;
    KcProfileGetContrastRatio(p, &ratio, &status);
    QTEST(status, "contrastStatus");
    KcUniStringRelease(p);

    ScopedProfile opened(path);
    // The profile must open in spite of its damage: a bad tag spoils the query that needs it, not
    // the whole file.
    QCOMPARE(opened.status, 0);
    QTEST(KcProfileGetColorSpace(opened.profile, &status), "colourSpace");
    KcNameValueMapRef map = KcProfileGetMetaDataMap(opened.profile, &status);
    QCOMPARE(status, 0);
    int count = -1;
    KcReleaseStringArray(KcNameValueMapGetNames(map, &count, &status), count);
    QTEST(count, "attributes");
}

void TestQuarzelIcc::transformAgreesWithLcms_data()
{
    // The number is the ICC rendering intent, passed unchanged to the engine and to lcms2: 0
    // perceptual, 1 relative colorimetric, 3 absolute colorimetric.
    QTest::addColumn<int>("intent");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::newRow("absolute, orange") << 3 << 255.0 << 128.0 << 0.0;
    QTest::newRow("absolute, dark blue") << 3 << 20.0 << 30.0 << 120.0;
    QTest::newRow("relative, grey") << 1 << 128.0 << 128.0 << 128.0;
    QTest::newRow("perceptual, white") << 0 << 255.0 << 255.0 << 255.0;
}

// The engine's transform from an sRGB profile to the reference CMYK printer
// gives what lcms2 gives for the same pair and intent.
void TestQuarzelIcc::transformAgreesWithLcms()
{
    QFETCH(int, intent);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    const QString cmykPath = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc");
    ScopedProfile srgb(path("srgb.icc"));
    ScopedProfile cmyk(cmykPath);
    QVERIFY(srgb.profile && cmyk.profile);
    int status = -1;
    KcTransformRef transform = KcTransformCreate(srgb.profile, cmyk.profile, 2, intent, &status);
    QCOMPARE(status, 0);
    // The engine takes RGB from 0 to 255 while lcms2's doubles run from 0 to 1, so 128 here
    // becomes about 0.502 in the direct transform.
    const double rgb[3] = {r, g, b};
    KcColorRef in = KcColorCreate(rgb, 3, kKcColorSpaceRGB, nullptr, &status);
    KcColorRef out = KcTransformDoTransform(transform, in, &status);
    QCOMPARE(status, 0);
    double ink[4] = {};
    KcColorGetCoordinates(out, ink, &status);

    cmsHPROFILE s = cmsOpenProfileFromFile(path("srgb.icc").toLocal8Bit().constData(), "r");
    cmsHPROFILE d = cmsOpenProfileFromFile(cmykPath.toLocal8Bit().constData(), "r");
    cmsHTRANSFORM direct =
        cmsCreateTransform(s, TYPE_RGB_DBL, d, TYPE_CMYK_DBL, cmsUInt32Number(intent), cmsFLAGS_NOCACHE);
    QVERIFY(direct);
    const double unit[3] = {r / 255.0, g / 255.0, b / 255.0};
    double expected[4] = {};
    cmsDoTransform(direct, unit, expected, 1);
    for (int i = 0; i < 4; ++i) {
        // Both sides give ink in per cent, 0 to 100, so no scaling is needed before the
        // comparison.
        QVERIFY2(qAbs(ink[i] - expected[i]) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(ink[i]).arg(expected[i])));
    }
    cmsDeleteTransform(direct);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    KcColorRelease(in);
    KcColorRelease(out);
    KcTransformRelease(transform);
}

void TestQuarzelIcc::deviceValuesStayInTheirRange_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // States the row's premise, which the test confirms against lcms2, so a colour filed on the
    // wrong side of the gamut fails instead of quietly testing nothing.
    QTest::addColumn<bool>("inGamut");
    QTest::newRow("saturated cyan, outside sRGB") << 60.0 << -80.0 << -60.0 << false;
    QTest::newRow("deep violet, outside sRGB") << 20.0 << 60.0 << -110.0 << false;
    QTest::newRow("mid grey, inside") << 50.0 << 0.0 << 0.0 << true;
}

// A colour outside a matrix display's gamut comes out at the edge of the device's range, not as RGB
// -130 or 260; one inside is what lcms2 gives.
void TestQuarzelIcc::deviceValuesStayInTheirRange()
{
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, inGamut);
    ScopedProfile lab(path("lab.icc"));
    ScopedProfile srgb(path("srgb.icc"));
    QVERIFY(lab.profile && srgb.profile);
    int status = -1;
    KcTransformRef transform = KcTransformCreate(lab.profile, srgb.profile, 2, 1, &status);
    QCOMPARE(status, 0);
    const double in[3] = {L, a, b};
    KcColorRef colour = KcColorCreate(in, 3, kKcColorSpaceLab, nullptr, &status);
    KcColorRef out = KcTransformDoTransform(transform, colour, &status);
    QCOMPARE(status, 0);
    double rgb[3] = {};
    KcColorGetCoordinates(out, rgb, &status);

    cmsHPROFILE s = cmsOpenProfileFromFile(path("lab.icc").toLocal8Bit().constData(), "r");
    cmsHPROFILE d = cmsOpenProfileFromFile(path("srgb.icc").toLocal8Bit().constData(), "r");
    cmsHTRANSFORM direct =
        cmsCreateTransform(s, TYPE_Lab_DBL, d, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    QVERIFY(direct);
    const cmsCIELab source{L, a, b};
    // In floating point lcms2 lets a matrix profile's output run past 0 and 1. The clamped
    // comparison and the gamut check both need these raw values.
    double unclipped[3] = {};
    cmsDoTransform(direct, &source, unclipped, 1);
    bool outside = false;
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(rgb[i] >= 0.0 && rgb[i] <= 255.0, qPrintable(QString::number(rgb[i])));
        // The expected value is lcms2's, scaled and then clamped: 1.02 becomes 260.1 and then 255,
        // -0.5 becomes -127.5 and then 0. A value inside the range passes through, so there the
        // engine has to match lcms2 itself.
        QVERIFY(qAbs(rgb[i] - qBound(0.0, unclipped[i] * 255.0, 255.0)) < 1e-6);
        outside = outside || unclipped[i] < 0.0 || unclipped[i] > 1.0;
    }
    QCOMPARE(outside, !inGamut);
    cmsDeleteTransform(direct);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    KcColorRelease(colour);
    KcColorRelease(out);
    KcTransformRelease(transform);
}

void TestQuarzelIcc::writtenProfilesReadCleanly_data()
{
    QTest::addColumn<QString>("file");
    // Both files come from earlier tests, so this one has nothing to read when it is run alone.
    QTest::newRow("attributes and CxF") << "attributes.icc";
    QTest::newRow("rewritten media white") << "white.icc";
}

// lcms2 reads every tag of the profiles the engine wrote and converts through
// them without a single complaint.
void TestQuarzelIcc::writtenProfilesReadCleanly()
{
    QFETCH(QString, file);
    QStringList complaints;
    // A context of its own keeps the error handler away from the other tests. The list is handed
    // over as user data, because lcms2 takes a plain function pointer and the lambda therefore
    // cannot capture anything.
    cmsContext context = cmsCreateContext(nullptr, &complaints);
    cmsSetLogErrorHandlerTHR(context, [](cmsContext c, cmsUInt32Number, const char* text) {
        static_cast<QStringList*>(cmsGetContextUserData(c))->append(QString::fromUtf8(text));
    });
    cmsHPROFILE profile =
        cmsOpenProfileFromFileTHR(context, dir.filePath(file).toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // Registered tags are read as their types; the private ones, which no
    // reader knows how to interpret, are read raw as any ICC tool reads them.
    for (cmsInt32Number i = 0; i < cmsGetTagCount(profile); ++i) {
        const cmsTagSignature signature = cmsGetTagSignature(profile, cmsUInt32Number(i));
        const bool isPrivate = (quint32(signature) >> 16) == 0x546e; // 'Tn..'
        // With a null buffer cmsReadRawTag only returns the tag's size, which is enough to show
        // that a private tag is there and not empty.
        QVERIFY(isPrivate ? cmsReadRawTag(profile, signature, nullptr, 0) > 12
                          : cmsReadTag(profile, signature) != nullptr);
    }
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(context, nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransformTHR(context, profile, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
    QVERIFY(t);
    const double grey[3] = {0.5, 0.5, 0.5};
    cmsCIELab result{};
    cmsDoTransform(t, grey, &result, 1);
    // The sRGB curve puts a device value of 0.5 near L* 53, so the range leaves room for the
    // intent but not for a broken curve.
    QVERIFY(result.L > 40.0 && result.L < 60.0);
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    cmsDeleteContext(context);
    // Checked after everything is closed, so that a complaint made while closing counts too.
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

void TestQuarzelIcc::referencePrintersCarryEveryIntent_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : {"CMYK-Profile.icc", "CMYK_1-Profile.icc", "CMYK_2-Profile.icc",
                             "CMYK_3-Profile.icc", "CMYK_4-Profile.icc", "cmykPreview.icc"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The reference printers are output profiles as other colour management
// expects them: tables for every intent both ways, a gamut tag that passes
// the paper and flags a colour no ink mix reaches, and perceptual tables
// that put solid black, paper and greys where they mean them.
void TestQuarzelIcc::referencePrintersDarkestStaysAboveZero_data()
{
    // Both printer tests run over the same list of profiles, and both fetch the column called
    // "file".
    referencePrintersCarryEveryIntent_data();
}

// Colour management scales a version 4 perceptual table's black (the perceptual reference medium's,
// L* 3.1373 by ICC.1:2010) onto the destination's: every ink at its full amount reads no darker
// than that black, so it arrives at L* 0 or above.
void TestQuarzelIcc::referencePrintersDarkestStaysAboveZero()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + file;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // The encoded version has the major number in its top byte, so this asks for version 4 or
    // later, the versions the perceptual reference black applies to.
    QVERIFY(cmsGetEncodedICCversion(profile) >= 0x4000000);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    const cmsUInt32Number inks = cmsChannelsOf(cmsGetColorSpace(profile));
    for (cmsUInt32Number intent : {INTENT_PERCEPTUAL, INTENT_SATURATION}) {
        // Zero bytes with the floating-point flag set means double in lcms2's formatter, with as
        // many channels as the profile has inks. One call thus serves printers with any number of
        // inks.
        cmsHTRANSFORM transform = cmsCreateTransform(
            profile, cmsFormatterForColorspaceOfProfile(profile, 0, TRUE), lab, TYPE_Lab_DBL, intent, 0);
        QVERIFY(transform);
        // lcms2 takes ink amounts in floating point as per cent, so full ink is 100 and not 1.
        const std::vector<double> full(inks, 100.0);
        cmsCIELab out{};
        cmsDoTransform(transform, full.data(), &out, 1);
        cmsDeleteTransform(transform);
        // With doubles on both sides the result is not squeezed into an unsigned encoding, so a
        // black mapped too low can show as a negative L*.
        QVERIFY2(out.L >= 0.0,
                 qPrintable(QStringLiteral("intent %1: L* %2").arg(intent).arg(out.L, 0, 'f', 4)));
    }
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
}

void TestQuarzelIcc::referencePrintersCarryEveryIntent()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + file;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // As input the profile needs tables from ink to L*a*b*, as output tables the other way.
    // Absolute colorimetric, 3, has no table of its own in ICC profiles and rests on the relative
    // one.
    for (cmsUInt32Number intent = 0; intent <= 3; ++intent) {
        QVERIFY2(cmsIsIntentSupported(profile, intent, LCMS_USED_AS_INPUT),
                 qPrintable(QString::number(intent)));
        QVERIFY2(cmsIsIntentSupported(profile, intent, LCMS_USED_AS_OUTPUT),
                 qPrintable(QString::number(intent)));
    }
    // The pipeline belongs to the profile, so every use of the lambda below has to come before
    // cmsCloseProfile.
    auto* gamut = static_cast<cmsPipeline*>(cmsReadTag(profile, cmsSigGamutTag));
    QVERIFY(gamut);
    // The tag's input is the encoded PCS L*a*b*, 0..1.
    const auto outside = [gamut](double L, double a, double b) {
        // L* is divided by 100, while a* and b* are shifted by 128 and divided by 255. The colour
        // (90, 0, -100) is looked up at about (0.9, 0.502, 0.110).
        const cmsFloat32Number in[3] = {cmsFloat32Number(L / 100.0), cmsFloat32Number((a + 128.0) / 255.0),
                                        cmsFloat32Number((b + 128.0) / 255.0)};
        cmsFloat32Number out[1] = {};
        cmsPipelineEvalFloat(in, out, gamut);
        return out[0];
    };
    // In a gamut tag 0 means printable and anything else means out of reach. Values between grid
    // points are interpolated, so the limits are 0.25 and 0.5 and not exactly 0 and 1.
    QVERIFY2(outside(100.0, 0.0, 0.0) < 0.25f, qPrintable(QString::number(outside(100.0, 0.0, 0.0))));
    QVERIFY2(outside(50.0, 0.0, 0.0) < 0.25f, qPrintable(QString::number(outside(50.0, 0.0, 0.0))));
    QVERIFY2(outside(90.0, 0.0, -100.0) > 0.5f, qPrintable(QString::number(outside(90.0, 0.0, -100.0))));
    // Has to be read while the profile is open. The perceptual check further down applies to
    // four-ink printers only and works from the path.
    const bool fourInks = cmsGetColorSpace(profile) == cmsSigCmykData;
    cmsCloseProfile(profile);
    if (fourInks) {
        for (cmsUInt32Number intent : {INTENT_PERCEPTUAL, INTENT_SATURATION}) {
            const auto miss = enginetest::perceptualMiss(path, intent);
            QVERIFY2(miss.deltaE < 1.0, qPrintable(miss.where));
        }
    }
}

void TestQuarzelIcc::boundedSaveWritesTheWholeProfile_data()
{
    // Values from 0 up are bytes added to the true size; -1 and -2 are codes for no bound and for
    // half the size.
    QTest::addColumn<int>("extra");
    QTest::newRow("no bound") << -1;
    QTest::newRow("exact bound") << 0;
    QTest::newRow("generous bound") << 65536;
    // Too small: lcms2 clips its writes at the buffer's end, yet the profile
    // must still be written whole.
    QTest::newRow("bound too small") << -2;
}

// Whatever size bound a caller passes, the file holds exactly the bytes
// lcms2 encodes for the profile.
void TestQuarzelIcc::boundedSaveWritesTheWholeProfile()
{
    QFETCH(int, extra);
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    QVERIFY(profile);
    // The first call has no buffer and only measures; the second fills a buffer of exactly that
    // size.
    cmsUInt32Number size = 0;
    QVERIFY(cmsSaveProfileToMem(profile, nullptr, &size));
    QByteArray expected(int(size), '\0');
    QVERIFY(cmsSaveProfileToMem(profile, expected.data(), &size));
    // For a profile of 3000 bytes the rows pass 0, 3000, 68536 and 1500. A bound of 0 stands for
    // none given.
    const cmsUInt32Number bound = extra == -1 ? 0 : extra == -2 ? size / 2 : size + cmsUInt32Number(extra);
    const QString file = path("bounded.icc");
    // The expected bytes and the file are encoded from one open profile, so the creation time in
    // the header is the same in both and a byte comparison is fair. Later rows write over the file
    // of the row before.
    const quarzel::icc::SaveResult result = quarzel::icc::saveProfile(profile, file, nullptr, bound);
    cmsCloseProfile(profile);
    QCOMPARE(int(result), int(quarzel::icc::SaveResult::Saved));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
}

void TestQuarzelIcc::curvesTableTagIsLcmsEncoding_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::newRow("v4 CMYK to CMYK, 17 points") << 4.3 << 17 << 4 << 4;
    QTest::newRow("v2 CMYK to CMYK, 17 points") << 2.4 << 17 << 4 << 4;
    // An odd count of values: the table ends off the four-byte grid.
    QTest::newRow("v4 CMYK to RGB, 9 points") << 4.3 << 9 << 4 << 3;
    QTest::newRow("v2 CMYK to RGB, 9 points") << 2.4 << 9 << 4 << 3;
    QTest::newRow("v4 RGB to CMYK, 33 points") << 4.3 << 33 << 3 << 4;
    QTest::newRow("v2 RGB to RGB, 2 points") << 2.4 << 2 << 3 << 3;
}

// The link's table tag holds the bytes lcms2 writes for identity curves,
// the table and identity curves: read back from a profile lcms2 encoded
// with that pipeline, the tag is the same byte for byte.
void TestQuarzelIcc::curvesTableTagIsLcmsEncoding()
{
    QFETCH(double, version);
    QFETCH(int, points);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    // The table has points^inputs nodes with one value per output: 17 points from CMYK to CMYK
    // make 17^4 * 4 = 334084 values, and 9 points from CMYK to RGB 9^4 * 3 = 19683, an odd number.
    std::size_t entries = std::size_t(outputs);
    for (int i = 0; i < inputs; ++i)
        entries *= std::size_t(points);
    std::vector<cmsUInt16Number> values(entries);
    // A scattered but repeatable pattern: 17, then 40520, and so on. The odd multiplier goes
    // through all 65536 values before one repeats, so swapped bytes, channels or grid axes show up
    // as a difference.
    for (std::size_t k = 0; k < entries; ++k)
        values[k] = cmsUInt16Number((k * 40503u + 17u) & 0xffffu);

    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    QVERIFY(profile);
    // The version decides the tag's layout: lcms2 writes a version 4 table as mAB and an earlier
    // one as a 16-bit lut, so the rows cover both encodings.
    cmsSetProfileVersion(profile, version);
    cmsSetDeviceClass(profile, cmsSigLinkClass);
    // Only 4 is told apart, anything else counts as RGB, so a new row may use 3 or 4 channels and
    // nothing else.
    cmsSetColorSpace(profile, inputs == 4 ? cmsSigCmykData : cmsSigRgbData);
    cmsSetPCS(profile, outputs == 4 ? cmsSigCmykData : cmsSigRgbData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, cmsUInt32Number(inputs), cmsUInt32Number(outputs));
    QVERIFY(pipeline);
    QVERIFY(cmsPipelineInsertStage(pipeline, cmsAT_END,
                                   cmsStageAllocToneCurves(nullptr, cmsUInt32Number(inputs), nullptr)));
    QVERIFY(cmsPipelineInsertStage(pipeline, cmsAT_END,
                                   cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(points),
                                                          cmsUInt32Number(inputs), cmsUInt32Number(outputs),
                                                          values.data())));
    QVERIFY(cmsPipelineInsertStage(pipeline, cmsAT_END,
                                   cmsStageAllocToneCurves(nullptr, cmsUInt32Number(outputs), nullptr)));
    QVERIFY(cmsWriteTag(profile, cmsSigAToB0Tag, pipeline));
    cmsPipelineFree(pipeline);
    cmsUInt32Number size = 0;
    QVERIFY(cmsSaveProfileToMem(profile, nullptr, &size));
    QByteArray encoded(int(size), '\0');
    QVERIFY(cmsSaveProfileToMem(profile, encoded.data(), &size));
    cmsCloseProfile(profile);

    cmsHPROFILE reread = cmsOpenProfileFromMem(encoded.constData(), size);
    QVERIFY(reread);
    // The first read asks for the size only, and the second must return that same size, so the
    // expected bytes are complete.
    const cmsUInt32Number tagSize = cmsReadRawTag(reread, cmsSigAToB0Tag, nullptr, 0);
    std::vector<std::uint8_t> expected(tagSize);
    QCOMPARE(cmsReadRawTag(reread, cmsSigAToB0Tag, expected.data(), tagSize), tagSize);
    cmsCloseProfile(reread);
    // Two bytes for each table value plus some header. For the two-point RGB row that is 2^3 * 3 =
    // 24 values, so more than 48 bytes; a tag stored in 8 bits would not get there and would make
    // the comparison pointless.
    QVERIFY(tagSize > 2 * entries);

    const std::vector<std::uint8_t> ours =
        quarzel::icc::curvesTableTag(version >= 4.0, points, inputs, outputs, values);
    // Compared before the contents, so a difference in length is reported with both numbers and
    // not just as unequal bytes.
    QCOMPARE(ours.size(), expected.size());
    QVERIFY(ours == expected);
}

void TestQuarzelIcc::curvesTableTagRefusesAWrongSize()
{
    // Nine points, three inputs and four outputs need 9^3 * 4 = 2916 values, and this has 2915.
    // One short must be refused with an exception, because encoding it would mean reading past the
    // end of the vector.
    const std::vector<cmsUInt16Number> values(9 * 9 * 9 * 4 - 1, 0);
    QVERIFY_EXCEPTION_THROWN(quarzel::icc::curvesTableTag(true, 9, 3, 4, values), quarzel::core::Error);
}

QTEST_GUILESS_MAIN(TestQuarzelIcc)
#include "tst_quarzel_icc.moc"

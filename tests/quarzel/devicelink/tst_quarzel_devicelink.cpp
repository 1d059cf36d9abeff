/*
 * Builds device-link profiles through the engine's C interface and checks the files with lcms2,
 * and with ArgyllCMS's iccdump when it is installed. A LinkRequest goes into buildLink, which
 * turns two profiles into samples, sets the parameters and writes the link, answering a status.
 * The tests then open the file on disk, so they judge what was saved and not the engine's objects.
 * Optional hooks let a test stop the build or replace settings just before it starts. The output
 * files share one temporary directory, and one test reuses a link across its rows.
 */
#include "../EngineText.h"
#include "../ForwardSamples.h"
#include "KcColor.h"
#include "KcLinkBuild.h"
#include "KcPrinterBuild.h"
#include "KcProfile.h"
#include "KcProgress.h"
#include "KcStatus.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <array>
#include <functional>

using enginetest::ForwardSamples;
using enginetest::Text;

namespace {

// An absolute path passes through unchanged, which lets deviceProfile's file in the temporary
// directory stand beside bare names such as "CMYK-Profile.icc", looked up in the Profiles folder
// of the build.
QString profilePath(const QString& name)
{
    return QFileInfo(name).isAbsolute() ? name : QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + name;
}

// The tests fill this with positional brace lists such as {source, target, 9, 9, 17, 2, {3}}, so
// the order of the fields is part of its use: swapping two int fields would still compile and
// silently change the tests.
struct LinkRequest
{
    QString source;
    QString target;
    // Colour spaces are the engine's codes: in the rows below 9 goes with CMYK and 5 with RGB.
    int sourceCs = 9;
    int targetCs = 9;
    // Nodes along each input channel, so the table grows by a power: 17 with four inks gives 17^4
    // = 83521 nodes.
    int grid = 17;
    // The tests build links with 0, 1 and 2; 3 is refused.
    int mapping = 2;
    // Indices of source inks to keep, counted from 0: 3 is K, and 4 lies past the last CMYK ink.
    std::vector<int> preserved;
};

using Configure = std::function<void(KcLinkProfileParamsRef)>;

// Builds a link; configure sets what the request does not hold. Answers the
// engine status of the build.
int buildLink(const LinkRequest& request, const QString& output, KcProgressControlRef progress = nullptr,
              const Configure& configure = {})
{
    // Both sample sets live until the function returns, so the arrays handed to the setters are
    // still there while the link is built. The -1 for samples that did not load is this helper's
    // own answer, given before the engine is called.
    const ForwardSamples source(profilePath(request.source));
    const ForwardSamples target(profilePath(request.target));
    if (!source.ok() || !target.ok())
        return -1;
    int status = -1;
    KcLinkProfileParamsRef params = KcLinkProfileParamsCreate(request.sourceCs, request.targetCs, &status);
    KcLinkProfileParamsSetGamutMapping(params, request.mapping, &status);
    for (int primary : request.preserved)
        KcLinkProfileParamsSetPreserveColor(params, primary, &status);
    KcLinkProfileParamsSetTableDimensions(params, request.grid, &status);
    KcLinkProfileParamsSetSourceData(params, source.targets, source.measured, source.n, &status);
    KcLinkProfileParamsSetTargetData(params, target.targets, target.measured, target.n, &status);
    // Runs after the request's own settings so that a callback can override them, as
    // sideWithoutPaperAnswersItsStatus does with one side's samples. It returns nothing, so a
    // callback that cares about its own calls checks them itself.
    if (status == PR_SUCCESS && configure)
        configure(params);
    if (status != PR_SUCCESS) {
        KcLinkProfileParamsRelease(params);
        return status;
    }
    // The profile object is dropped at once because the tests read the file at output; the status
    // alone tells them how the build went.
    KcProfileRef link = KcLinkProfileCreate(params, Text(output), progress, &status);
    KcProfileRelease(link);
    KcLinkProfileParamsRelease(params);
    return status;
}

// lcms2 calls this once for each node of the table, with cargo pointing at the caller's counter.
// Answering TRUE keeps the walk going; FALSE would end it early and make the sampling call fail.
int countNode(const cmsUInt16Number[], cmsUInt16Number[], void* cargo)
{
    ++*static_cast<int*>(cargo);
    return TRUE;
}

// Nodes of the colour table in the link's A2B0.
int tableNodes(cmsHPROFILE link)
{
    // The pipeline belongs to the open profile and must not be freed here. A link without the tag
    // gives null, the loop does not run and the answer is 0.
    auto* pipeline = static_cast<cmsPipeline*>(cmsReadTag(link, cmsSigAToB0Tag));
    for (cmsStage* stage = pipeline ? cmsPipelineGetPtrToFirstStage(pipeline) : nullptr; stage;
         stage = cmsStageNext(stage)) {
        int nodes = 0;
        // The type is tested first because the sampler may only be given a colour-table stage;
        // curves and matrices in the same pipeline are passed over. SAMPLER_INSPECT reads the
        // nodes without writing any back, which is why countNode can ignore its output array.
        if (cmsStageType(stage) == cmsSigCLutElemType &&
            cmsStageSampleCLut16bit(stage, countNode, &nodes, SAMPLER_INSPECT))
            return nodes;
    }
    return 0;
}

// The link evaluated by lcms2 for one device colour, 16-bit in and out.
std::array<cmsUInt16Number, 4> evaluate(cmsHPROFILE link, const std::array<cmsUInt16Number, 4>& in,
                                        bool rgbIn, bool rgbOut)
{
    // A device link already holds both ends, so no output profile is given. cmsFLAGS_NOOPTIMIZE
    // keeps lcms2 from replacing the pipeline with a resampled one, so the values come from the
    // link's own table.
    cmsHTRANSFORM transform = cmsCreateTransform(link, rgbIn ? TYPE_RGB_16 : TYPE_CMYK_16, nullptr,
                                                 rgbOut ? TYPE_RGB_16 : TYPE_CMYK_16,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    // With RGB output lcms2 writes three values and the fourth stays 0; with RGB input it likewise
    // reads only the first three of in.
    std::array<cmsUInt16Number, 4> out{};
    if (transform) {
        cmsDoTransform(transform, in.data(), out.data(), 1);
        cmsDeleteTransform(transform);
    }
    return out;
}

// The ASCII text of a profile-sequence text, "" when it has none.
QString asciiOf(const cmsMLU* mlu)
{
    // The buffer starts empty, so a null text comes back as an empty string. Text beyond 255
    // characters would be cut.
    char text[256] = "";
    if (mlu)
        cmsMLUgetASCII(mlu, "en", "US", text, sizeof text);
    return QString::fromLatin1(text);
}

// A copy of a reference printer profile whose header and tags name its
// device, as a vendor's profile does.
QString deviceProfile(const QString& folder)
{
    const QString path = folder + QStringLiteral("/named-device.icc");
    // Opened for reading: the changes below are made in memory and reach only the copy saved at
    // path, so the reference profile stays as it is for the other tests.
    cmsHPROFILE profile =
        cmsOpenProfileFromFile(profilePath("CMYK-Profile.icc").toLocal8Bit().constData(), "r");
    if (!profile)
        return {};
    cmsSetHeaderManufacturer(profile, 0x544e5452); // 'TNTR'
    cmsSetHeaderModel(profile, 0x50524553);        // 'PRES'
    cmsSetHeaderAttributes(profile, cmsTransparency | cmsMatte);
    const cmsTechnologySignature technology = cmsSigOffsetLithography;
    cmsMLU* maker = cmsMLUalloc(nullptr, 1);
    cmsMLU* model = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(maker, "en", "US", "Press Works");
    cmsMLUsetASCII(model, "en", "US", "Sheetfed 4");
    // The chain ends at the first failure, and the caller then gets an empty path to test for.
    // lcms2 duplicates what cmsWriteTag is given, so the two texts are still this function's to
    // free.
    const bool ok = cmsWriteTag(profile, cmsSigTechnologyTag, &technology) &&
                    cmsWriteTag(profile, cmsSigDeviceMfgDescTag, maker) &&
                    cmsWriteTag(profile, cmsSigDeviceModelDescTag, model) &&
                    cmsSaveProfileToFile(profile, path.toLocal8Bit().constData());
    cmsMLUfree(maker);
    cmsMLUfree(model);
    cmsCloseProfile(profile);
    return ok ? path : QString();
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name. One object serves the
// whole run, so dir_ and the files in it carry over from row to row.
class TestQuarzelDeviceLink : public QObject
{
    Q_OBJECT

private slots:
    void linkOpensInLcms2_data();
    void linkOpensInLcms2();
    void preservedBlackStaysPureBlack_data();
    void preservedBlackStaysPureBlack();
    void linkRecordsItsProfileSequence_data();
    void linkRecordsItsProfileSequence();
    void stoppedBuildWritesNoFile();
    void sideWithoutPaperAnswersItsStatus_data();
    void sideWithoutPaperAnswersItsStatus();
    void refusesBadParameters_data();
    void refusesBadParameters();

private:
    // A failed check in here returns only from this helper, although Qt Test records the failure;
    // the caller therefore calls it as its last step.
    static void checkedByIccdump(const QString& path, const QString& model);
    QTemporaryDir dir_;
};

// The rows cover three of the four CMYK and RGB pairings and all of the mappings 0 to 2. Three
// input channels allow a finer grid, but the CMYK to RGB row with 33 is the largest table: 33^4 =
// 1185921 nodes.
void TestQuarzelDeviceLink::linkOpensInLcms2_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("sourceCs");
    QTest::addColumn<int>("targetCs");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("mapping");
    QTest::newRow("CMYK to CMYK, black point compensation") << "CMYK-Profile.icc"
                                                            << "cmykPreview.icc" << 9 << 9 << 17 << 2;
    QTest::newRow("CMYK to CMYK, paper colour") << "cmykPreview.icc"
                                                << "CMYK-Profile.icc" << 9 << 9 << 17 << 0;
    QTest::newRow("RGB to CMYK") << "sRGB-Profile.icc"
                                 << "CMYK-Profile.icc" << 5 << 9 << 17 << 1;
    QTest::newRow("CMYK to RGB") << "CMYK-Profile.icc"
                                 << "sRGB-Profile.icc" << 9 << 5 << 33 << 2;
}

void TestQuarzelDeviceLink::linkOpensInLcms2()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, sourceCs);
    QFETCH(int, targetCs);
    QFETCH(int, grid);
    QFETCH(int, mapping);
    // The row's name goes into the file name, so no row can open a link left by another.
    const QString output = dir_.filePath(QStringLiteral("link-%1.icc").arg(QTest::currentDataTag()));
    QCOMPARE(buildLink({source, target, sourceCs, targetCs, grid, mapping, {}}, output), PR_SUCCESS);

    cmsHPROFILE link = cmsOpenProfileFromFile(output.toLocal8Bit().constData(), "r");
    QVERIFY(link);
    QCOMPARE(cmsGetDeviceClass(link), cmsSigLinkClass);
    const bool rgbIn = sourceCs == 5;
    const bool rgbOut = targetCs == 5;
    // In a device link the header's colour space field names the input side, and the connection
    // space field names the output device's space instead of Lab or XYZ.
    QCOMPARE(cmsGetColorSpace(link), rgbIn ? cmsSigRgbData : cmsSigCmykData);
    QCOMPARE(cmsGetPCS(link), rgbOut ? cmsSigRgbData : cmsSigCmykData);
    // One factor of grid per input channel: 17 * 17 * 17 = 4913 for RGB in, 83521 for CMYK in.
    int nodes = 1;
    for (int i = 0; i < (rgbIn ? 3 : 4); ++i)
        nodes *= grid;
    QCOMPARE(tableNodes(link), nodes);

    // Paper maps to paper: no ink (RGB white) in, no ink (RGB white) out.
    const cmsUInt16Number white = rgbIn ? 0xFFFF : 0;
    // The fourth value is K for CMYK input and goes unread for RGB. Each output channel may miss
    // paper by less than 0x0A00, that is 2560 of 65535 or about 3.9 %.
    const std::array<cmsUInt16Number, 4> paper = evaluate(link, {white, white, white, 0}, rgbIn, rgbOut);
    for (int c = 0; c < (rgbOut ? 3 : 4); ++c)
        QVERIFY2(std::abs(int(paper[std::size_t(c)]) - (rgbOut ? 0xFFFF : 0)) < 0x0A00,
                 qPrintable(QString::number(c)));
    cmsCloseProfile(link);
}

// Values are node numbers on the 17-node grid, which has 16 steps: node 4 is 4/16 = 25 %. Testing
// on nodes checks what the table stores, without interpolation between neighbours blurring it.
void TestQuarzelDeviceLink::preservedBlackStaysPureBlack_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("cyanNode");
    QTest::newRow("25 % K") << 4 << 0;
    QTest::newRow("50 % K") << 8 << 0;
    QTest::newRow("100 % K") << 16 << 0;
    QTest::newRow("50 % K under 50 % C") << 8 << 8;
}

void TestQuarzelDeviceLink::preservedBlackStaysPureBlack()
{
    QFETCH(int, node);
    QFETCH(int, cyanNode);
    const QString output = dir_.filePath(QStringLiteral("preserve-k.icc"));
    // The first row builds the link and the later ones read the same file, since the request is
    // the same for all of them.
    if (!QFileInfo::exists(output))
        QCOMPARE(buildLink({"CMYK-Profile.icc", "cmykPreview.icc", 9, 9, 17, 2, {3}}, output), PR_SUCCESS);
    cmsHPROFILE link = cmsOpenProfileFromFile(output.toLocal8Bit().constData(), "r");
    QVERIFY(link);
    // Node 8 gives 8 * 65535 / 16 = 32767.5, rounded to 32768.
    const cmsUInt16Number k = cmsUInt16Number(std::lround(node * 65535.0 / 16));
    const cmsUInt16Number cyan = cmsUInt16Number(std::lround(cyanNode * 65535.0 / 16));
    const std::array<cmsUInt16Number, 4> out = evaluate(link, {cyan, 0, 0, k}, false, false);
    cmsCloseProfile(link);
    if (cyanNode > 0) {
        // A mixed colour keeps the source black; the other inks carry the rest.
        QCOMPARE(out[3], k);
        QVERIFY(out[0] > 0);
        return;
    }
    // The three chromatic inks must be exactly 0, with no tolerance. K only has to be present, so
    // its amount may differ from the input's.
    QCOMPARE(out[0], cmsUInt16Number(0));
    QCOMPARE(out[1], cmsUInt16Number(0));
    QCOMPARE(out[2], cmsUInt16Number(0));
    QVERIFY(out[3] > 0);
}

void TestQuarzelDeviceLink::linkRecordsItsProfileSequence_data()
{
    QTest::addColumn<bool>("withProfiles");
    QTest::addColumn<int>("version");
    QTest::newRow("profiles given") << true << 4;
    QTest::newRow("names only") << false << 4;
    QTest::newRow("version 2, profiles given") << true << 2;
    QTest::newRow("version 2, names only") << false << 2;
}

// The device-link class requires the sequence of the profiles it joins;
// lcms2 reads it back with one entry per profile.
void TestQuarzelDeviceLink::linkRecordsItsProfileSequence()
{
    QFETCH(bool, withProfiles);
    QFETCH(int, version);
    // Each row writes the named profile again at the same path; the links made from it get names
    // of their own, such as sequence-1-v4.icc.
    const QString source = deviceProfile(dir_.path());
    QVERIFY(!source.isEmpty());
    const QString target = QStringLiteral("cmykPreview.icc");
    const QString output =
        dir_.filePath(QStringLiteral("sequence-%1-v%2.icc").arg(withProfiles).arg(version));
    // Capturing by reference holds because buildLink calls this before it returns. The checks
    // inside expand to a bare return on failure, so the lambda has to return void.
    const Configure configure = [&](KcLinkProfileParamsRef params) {
        int status = -1;
        KcLinkProfileParamsSetProfileNames(params, Text("press"), Text("preview"), &status);
        QCOMPARE(status, PR_SUCCESS);
        KcLinkProfileParamsSetProfileVersion(params, version, &status);
        QCOMPARE(status, PR_SUCCESS);
        // The names are set in every row. The descriptions expected below show that a given
        // profile's own description takes precedence over them.
        if (!withProfiles)
            return;
        KcProfileRef from = KcProfileFromPathCreate(Text(source), &status);
        KcProfileRef to = KcProfileFromPathCreate(Text(profilePath(target)), &status);
        KcLinkProfileParamsSetSequenceProfiles(params, from, to, &status);
        // Both profiles are released before the build starts, so the parameters have to keep
        // whatever the sequence needs from them. The status is compared afterwards, which lets the
        // releases run on a failure too.
        KcProfileRelease(from);
        KcProfileRelease(to);
        QCOMPARE(status, PR_SUCCESS);
    };
    // A grid of 9 keeps the table at 6561 nodes; this test looks at the tags and not at colours.
    QCOMPARE(buildLink({source, target, 9, 9, 9, 2, {}}, output, nullptr, configure), PR_SUCCESS);

    cmsHPROFILE link = cmsOpenProfileFromFile(output.toLocal8Bit().constData(), "r");
    QVERIFY(link);
    const auto* sequence = static_cast<const cmsSEQ*>(cmsReadTag(link, cmsSigProfileSequenceDescTag));
    QVERIFY(sequence);
    QCOMPARE(sequence->n, 2u);
    const cmsPSEQDESC& press = sequence->seq[0];
    // Without profiles the engine knows only two names, so the device fields are expected as zeros
    // and empty texts.
    QCOMPARE(press.deviceMfg, withProfiles ? 0x544e5452u : 0u);
    QCOMPARE(press.deviceModel, withProfiles ? 0x50524553u : 0u);
    QCOMPARE(press.attributes, withProfiles ? cmsUInt64Number(cmsTransparency | cmsMatte) : 0u);
    QCOMPARE(press.technology, withProfiles ? cmsSigOffsetLithography : cmsTechnologySignature(0));
    QCOMPARE(asciiOf(press.Manufacturer), withProfiles ? QStringLiteral("Press Works") : QString());
    QCOMPARE(asciiOf(press.Model), withProfiles ? QStringLiteral("Sheetfed 4") : QString());
    // The second entry is empty in every row: even when given, the preview profile contributes no
    // maker or model.
    QCOMPARE(sequence->seq[1].deviceMfg, 0u);
    QCOMPARE(asciiOf(sequence->seq[1].Manufacturer), QString());
    QCOMPARE(asciiOf(sequence->seq[1].Model), QString());
    // The sequence identifier tag belongs to version 4 profiles, so version 2 links must not carry
    // it. Its descriptions show which text the engine chose for each side.
    const auto* ids = static_cast<const cmsSEQ*>(cmsReadTag(link, cmsSigProfileSequenceIdTag));
    if (version == 4) {
        QVERIFY(ids);
        QCOMPARE(ids->n, 2u);
        QCOMPARE(asciiOf(ids->seq[0].Description),
                 withProfiles ? QStringLiteral("Tintorra reference CMYK printer") : QStringLiteral("press"));
        QCOMPARE(asciiOf(ids->seq[1].Description),
                 withProfiles ? QStringLiteral("Tintorra CMYK preview printer") : QStringLiteral("preview"));
        cmsCloseProfile(link);
        return;
    }
    QVERIFY(!ids);
    cmsCloseProfile(link);
    checkedByIccdump(output, withProfiles ? QStringLiteral("Sheetfed 4") : QString());
}

// ArgyllCMS's dump (which reads version 2 only) reads the sequence's records without a complaint
// and finds the model text where one was given.
void TestQuarzelDeviceLink::checkedByIccdump(const QString& path, const QString& model)
{
    // Without the tool the row is reported as skipped, after its lcms2 checks have already passed.
    const QString iccdump = QStandardPaths::findExecutable(QStringLiteral("iccdump"));
    if (iccdump.isEmpty())
        QSKIP("ArgyllCMS's iccdump is not installed");
    QProcess dump;
    dump.start(iccdump, {QStringLiteral("-v3"), QStringLiteral("-t"), QStringLiteral("pseq"), path});
    // Answers false when the program cannot start or runs longer than 60 seconds.
    QVERIFY(dump.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(dump.readAllStandardOutput() + dump.readAllStandardError());
    QVERIFY2(dump.exitCode() == 0, qPrintable(out));
    // "rror" matches both "Error" and "error". The two output streams were joined above, so a
    // complaint is found in either.
    QVERIFY2(!out.contains(QStringLiteral("rror")) && !out.contains(QStringLiteral("Wrong")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("No. elements = 2")), qPrintable(out));
    // Each record of the sequence holds two texts, maker and model, so two records make four,
    // empty ones included.
    QCOMPARE(out.count(QStringLiteral("TextDescription:")), 4);
    if (!model.isEmpty())
        QVERIFY2(out.contains(model), qPrintable(out));
}

void TestQuarzelDeviceLink::stoppedBuildWritesNoFile()
{
    const QString output = dir_.filePath(QStringLiteral("stopped.icc"));
    int status = -1;
    // The control is stopped before the build begins, so the build meets the stop however fast it
    // runs. PR_NOT_TIFF_FILE is the status the engine gives for a stopped build, whatever its name
    // suggests.
    KcProgressControlRef progress = KcProgressControlObjectCreate(100, &status);
    KcProgressControlStopProcess(progress, &status);
    QCOMPARE(buildLink({"CMYK-Profile.icc", "cmykPreview.icc", 9, 9, 17, 2, {3}}, output, progress),
             PR_NOT_TIFF_FILE);
    KcProgressControlObjectRelease(progress);
    QVERIFY(!QFileInfo::exists(output));
}

void TestQuarzelDeviceLink::sideWithoutPaperAnswersItsStatus_data()
{
    QTest::addColumn<bool>("source");
    QTest::newRow("source") << true;
    QTest::newRow("target") << false;
}

// The two sides' models are fitted side by side: a refusal met in either
// fit reaches the caller as the build's status, and no file is written.
void TestQuarzelDeviceLink::sideWithoutPaperAnswersItsStatus()
{
    QFETCH(bool, source);
    const ForwardSamples samples(profilePath(QStringLiteral("CMYK-Profile.icc")));
    QVERIFY(samples.ok());
    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    for (int i = 0; i < samples.n; ++i) {
        double v[4] = {};
        int status = -1;
        KcColorGetCoordinates(samples.targets[i], v, &status);
        // Only patches with some ink are kept, which drops the bare paper. The vectors hold the
        // same references as samples, so nothing is released here and samples has to outlive the
        // build.
        if (v[0] + v[1] + v[2] + v[3] > 0.0) {
            targets.push_back(samples.targets[i]);
            measured.push_back(samples.measured[i]);
        }
    }
    // Proves that a paper patch was there to remove; otherwise the build below would be an
    // ordinary one.
    QVERIFY(int(targets.size()) < samples.n);
    const QString output = dir_.filePath(QStringLiteral("no-paper.icc"));
    const int status =
        buildLink({"CMYK-Profile.icc", "cmykPreview.icc", 9, 9, 17, 1, {}}, output, nullptr,
                  [&](KcLinkProfileParamsRef params) {
                      int set = -1;
                      (source ? KcLinkProfileParamsSetSourceData : KcLinkProfileParamsSetTargetData)(
                          params, targets.data(), measured.data(), int(targets.size()), &set);
                  });
    QCOMPARE(status, int(KC_BUILD_NO_WHITE_PATCH));
    QVERIFY(!QFileInfo::exists(output));
}

// Each row spoils one value and keeps the other three acceptable, so a refusal can only come from
// that one. Grid 34 is one above the 33 that linkOpensInLcms2 builds.
void TestQuarzelDeviceLink::refusesBadParameters_data()
{
    QTest::addColumn<int>("sourceCs");
    QTest::addColumn<int>("mapping");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("grid");
    QTest::newRow("Lab source") << 1 << 1 << 3 << 17;
    QTest::newRow("mapping 3") << 9 << 3 << 3 << 17;
    QTest::newRow("primary 4") << 9 << 1 << 4 << 17;
    QTest::newRow("grid 34") << 9 << 1 << 3 << 34;
}

void TestQuarzelDeviceLink::refusesBadParameters()
{
    QFETCH(int, sourceCs);
    QFETCH(int, mapping);
    QFETCH(int, primary);
    QFETCH(int, grid);
    int status = -1;
    KcLinkProfileParamsRef params = KcLinkProfileParamsCreate(sourceCs, 9, &status);
    // Each call writes status anew, so a later success could hide an earlier refusal. Keeping the
    // largest value preserves it: in the "mapping 3" row the refusal comes from the second of four
    // calls.
    int worst = status;
    KcLinkProfileParamsSetGamutMapping(params, mapping, &status);
    worst = std::max(worst, status);
    KcLinkProfileParamsSetPreserveColor(params, primary, &status);
    worst = std::max(worst, status);
    KcLinkProfileParamsSetTableDimensions(params, grid, &status);
    worst = std::max(worst, status);
    KcLinkProfileParamsRelease(params);
    QCOMPARE(worst, int(PR_BAD_PARAMETER));
}

QTEST_APPLESS_MAIN(TestQuarzelDeviceLink)
#include "tst_quarzel_devicelink.moc"

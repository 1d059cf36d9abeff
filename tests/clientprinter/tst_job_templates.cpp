// The printer's job texts: every compiled-in template as the printer must
// receive it, the custom-colour and removal jobs with their name check, the
// calibration download made from measured patches, and the colour-correction
// downloads made from device links that lcms2 wrote.
#include "ClientPrinterFixtures.h"
#include "clientprinter/LinkProfileReader.h"
#include "clientprinter/VCDUtil.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "quarzel/LinkFixtures.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lines shared by both colour-correction templates; "%1" is the input space line, "%2" the encode
// line and "%3" the grid line.
QString vcdTemplate(const QString& space, const QString& encode, const QString& grid)
{
    // The result is compared character by character, so trailing spaces, tabs and the missing line
    // end after the last line all count. The names between asterisks stay as they are, because
    // this is the text before anything is filled in. The pieces are joined with + and not with
    // arg(), which keeps the many PostScript percent signs out of any substitution.
    return QStringLiteral("%!\n"
                          "% This procedure will write a subsection of this file onto the printer file\n"
                          "% system.  It is important to only have one space between the exec the\n"
                          "% begining of subfile contents.  The subfile ends at the comment: %---EOF---\n"
                          "  {\n"
                          "  (init/late/**FILENAME**.ps) (w+) file\n"
                          "  currentfile 1 (%---EOF---) /SubFileDecode filter\n"
                          "    {\n"
                          "    dup 32768 string readstring \n"
                          "      { 2 index exch writestring }\n"
                          "      { 2 index exch writestring exit } ifelse\n"
                          "    } loop\n"
                          "  pop closefile\n"
                          "  } exec %!\n"
                          "\n"
                          "\n"
                          "(**FILENAME**)\n"
                          "  <<\n"
                          "  /Version    ()\n") +
           QStringLiteral("  /TransformInputSpace  ") + space + QStringLiteral("   \n") +
           QStringLiteral("  /TransformOutputSpace /dccCMYK\n"
                          "  /Encode\n"
                          "    [\n") +
           encode + QStringLiteral("\n    ]\n  /RenderTable\n    [\n") + grid +
           QStringLiteral("\n"
                          "    < **RENDERTABLE **\n"
                          "    >\n"
                          "    ]\n"
                          "  >> /Transform\n"
                          "  % actually defines the color table\n"
                          "  /Vantrel /ProcSet findresource /VNdefineresource get exec pop\n"
                          "\n"
                          "% defines all supporting resources\n"
                          "<< /name (**FILENAME**) /verbose true /order 1 >>\n"
                          "  /AddColorMode /StraleMatch findresource exec\n"
                          "\n"
                          "\n"
                          "%---EOF---\n"
                          "\n"
                          "% Execute the file we just wrote.\n"
                          "true  0 startjob pop true  setglobal\n"
                          "  (init/late/**FILENAME**.ps) run\n"
                          "false 0 startjob pop false setglobal");
}

} // namespace

// QTest keeps data columns as QVariant values, and this lets a whole patch list be one of them.
Q_DECLARE_METATYPE(KcCT::PatchList_t)

class TestJobTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void templates_data();
    void templates();
    void customColourAndRemovalJobs();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void calibrationDownload_data();
    void calibrationDownload();
    void tables_data();
    void tables();
    void downloadsFromLinks_data();
    void downloadsFromLinks();
    void readerChecksTheLink();

private:
    // Holds the links written once in initTestCase(); the later tests only read them.
    QTemporaryDir dir;
};

void TestJobTemplates::initTestCase()
{
    // Points the standard paths at test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    // The brackets are there on purpose: they can't stand in a job name, and the download is
    // expected to drop them.
    QVERIFY(enginetest::writePassThroughLink(dir.filePath(QStringLiteral("Office Link (B).icc")), 4, 17, 1.0,
                                             1.0));
    QVERIFY(
        enginetest::writePassThroughLink(dir.filePath(QStringLiteral("Screen Link.icc")), 3, 33, 1.0, 1.0));
    // With 70 characters before the extension, the name is longer than the 60 a job name may have.
    QVERIFY(enginetest::writePassThroughLink(dir.filePath(QString(70, QLatin1Char('n')) + ".icm"), 4, 17, 1.0,
                                             1.0));
}

// Every text is the template as loaded, with bare line feeds and unfilled placeholders. The two
// corrections differ in the input space, in the number of grid entries (four or three) and in the
// white space before the encode table.
void TestJobTemplates::templates_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("text");
    QTest::newRow("four-channel correction")
        << ":/text/Profile2VCD.ps"
        << vcdTemplate("/dccCMYK", "    \t**ENCODETABLE**",
                       "    [ **NUMGRIDPOINTS** **NUMGRIDPOINTS** **NUMGRIDPOINTS** **NUMGRIDPOINTS** ]");
    QTest::newRow("three-channel correction")
        << ":/text/Profile2RGBVCD.ps"
        << vcdTemplate("/dccCMY", "\t**ENCODETABLE**",
                       "    [ **NUMGRIDPOINTS** **NUMGRIDPOINTS** **NUMGRIDPOINTS** ]");
    QTest::newRow("reference page") << ":/text/PrintRefPage.ps"
                                    << "%!PS\n(embeddedPages/colorReference.ps) run";
    QTest::newRow("spot colour query")
        << ":/text/GetCustomColor.ps"
        << "%!\nmark {\n(**COLORNAME**) /SpotColor /ProcSet findresource /findspotcolor get exec ==\n"
           "} stopped cleartomark";
    QTest::newRow("spot colour definition")
        << ":/text/SetCustomColor.ps"
        << "%! \nmark {\n(**COLORNAME**) [**C** **M** **Y** **K**] /SpotColor /ProcSet findresource "
           "/addspotcolor get exec ==\n} stopped cleartomark";
    QTest::newRow("calibration prolog")
        << ":/text/SetColorCorrection.ps"
        << "% code fragment to set Calibration mode for the StraleCal target.\n<<\n/DeviceRenderingInfo\n"
           "currentpagedevice /DeviceRenderingInfo get 1 dict copy\n"
           "dup /VirtualColorDevice 2 copy get 1 dict copy\n"
           "dup /ColorTransform (Calibration) put\n"
           "dup /vcrd           (Calibration) put\n"
           "dup /Transform      << >>         put\n"
           "put\n/Duplex false\n>> setpagedevice\n";
    QTest::newRow("no colour management prolog")
        << ":/text/NoColorManagement.ps"
        << "%!\n<<\n/DeviceRenderingInfo\ncurrentpagedevice /DeviceRenderingInfo get 1 dict copy\n"
           "dup /VirtualColorDevice 2 copy get 1 dict copy\ndup /ColorTransform (None) put\n"
           "dup /vcrd (None) put\ndup /Transform << >> put\nput\n/Duplex false\n>> setpagedevice\n";
    QTest::newRow("removal")
        << ":/text/RemoveTable.ps"
        << "%!\n\ntrue 0 startjob pop true setglobal\n\n<< /name (**FILENAME**) /verbose true >>\n"
           "\t/RemoveColorMode /StraleMatch findresource exec\n\nfalse 0 startjob pop false setglobal";
    QTest::newRow("reset") << ":/text/ResetCals.ps"
                           << "%!\n/Calibrane /ProcSet findresource\n   /EnableUserCalibration get exec";
    // Nine bytes, counting the escape character; customColourAndRemovalJobs() checks that length.
    QTest::newRow("exit sequence") << ":/text/uExitCode.dat"
                                   << "\x1b%-12345X";
}

void TestJobTemplates::templates()
{
    QFETCH(QString, resource);
    QFETCH(QString, text);
    QCOMPARE(VCDUtil::getInstance()->loadTemplate(resource), text);
}

void TestJobTemplates::customColourAndRemovalJobs()
{
    VCDUtil* util = VCDUtil::getInstance();
    QString job;
    QVERIFY(util->getSetCustomColorTemplate(job));
    // This form of the template has its named placeholders turned into %1 to %5 and its line ends
    // into CRLF, unlike the loaded text.
    QCOMPARE(job, QStringLiteral("%! \r\nmark {\r\n(%1) [%2 %3 %4 %5] /SpotColor /ProcSet findresource "
                                 "/addspotcolor get exec ==\r\n} stopped cleartomark"));
    // Inks go in as percentages and come out as fractions without padding: 50 becomes 0.5, 12.5
    // becomes 0.125, 0 and 100 become 0 and 1.
    QVERIFY(util->makeSetCustomColorJob("Brand Red", {0, 50, 100, 12.5}, job));
    QVERIFY(job.contains("(Brand Red) [0 0.5 1 0.125] /SpotColor"));
    QVERIFY(util->makeGetCustomColorJob("Brand Red", job));
    QVERIFY(job.contains("(Brand Red) /SpotColor /ProcSet findresource /findspotcolor get exec =="));
    QVERIFY(util->makeRemoveTableJob("Proof", job));
    QVERIFY(job.contains("<< /name (Proof) /verbose true >>"));
    QCOMPARE(util->getExitCode().size(), 9);
    QVERIFY(util->getPrintRefPage(job));
}

// A name is written between parentheses as a PostScript string, so it must not be able to end that
// string. Letters, digits, spaces, commas, dots, plus signs, underscores and hyphens pass; the
// length may be 1 to 60.
void TestJobTemplates::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Office Link B, v1.2 +x_y-z" << true;
    QTest::newRow("sixty characters") << QString(60, 'a') << true;
    // The first parenthesis would close the string and leave "pop" to be run as a command.
    QTest::newRow("closing parenthesis") << "x) pop (y" << false;
    // In a PostScript string, backslash 051 is the octal form of a closing parenthesis, so a
    // backslash is refused too.
    QTest::newRow("backslash") << "x\\051" << false;
    QTest::newRow("line end") << "x\nshowpage" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sixty-one characters") << QString(61, 'a') << false;
}

void TestJobTemplates::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    // A marker that shows whether a refused call wrote to its output. All three makers must return
    // false and leave it alone, so a caller keeps the text it had.
    QString job = QStringLiteral("untouched");
    QCOMPARE(VCDUtil::getInstance()->makeGetCustomColorJob(name, job), safe);
    QCOMPARE(VCDUtil::getInstance()->makeRemoveTableJob(name, job), safe);
    QCOMPARE(VCDUtil::getInstance()->makeSetCustomColorJob(name, {1, 2, 3, 4}, job), safe);
    if (!safe)
        QCOMPARE(job, QStringLiteral("untouched"));
}

// Each measurement is a pair of a key and its three colour values; the row names write the keys 0,
// 1 and 2 as M0, M1 and M2.
void TestJobTemplates::calibrationDownload_data()
{
    using Measured = QList<QPair<int, QVector<double>>>;
    QTest::addColumn<KcCT::PatchList_t>("patches");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("rows");
    QTest::newRow("M0") << KcCT::PatchList_t{cmykPatch({0, 50, 100, 0}, Measured{{0, {50, 10, -5}}})} << true
                        << "[ 255.000 0.000 127.500 0.000 ] [ 50.0 10.0 -5.0 ]\r\n";
    // Key 0 wins although key 2 is listed first. The inks 5, 0, 12.75, 100 are multiplied by 2.55
    // and written as third, first, second, fourth: 32.5125 rounds to 32.513, then 12.750, 0.000,
    // 255.000. The measured -0.26 rounds to -0.3.
    QTest::newRow("M0 before M2") << KcCT::PatchList_t{cmykPatch(
                                         {5, 0, 12.75, 100},
                                         Measured{{2, {90, 0, 0}}, {0, {95.04, -0.26, 2.35}}})}
                                  << true << "[ 32.513 12.750 0.000 255.000 ] [ 95.0 -0.3 2.4 ]\r\n";
    // Key 2 is used when key 0 is absent.
    QTest::newRow("M2 alone") << KcCT::PatchList_t{cmykPatch({0, 0, 0, 0}, Measured{{2, {100, 0, 0}}})}
                              << true << "[ 0.000 0.000 0.000 0.000 ] [ 100.0 0.0 0.0 ]\r\n";
    // Key 1 is no substitute, so no download is made; an empty patch list fails in the same way.
    QTest::newRow("M1 only") << KcCT::PatchList_t{cmykPatch({0, 0, 0, 0}, Measured{{1, {100, 0, 0}}})}
                             << false << QString();
    QTest::newRow("no patches") << KcCT::PatchList_t{} << false << QString();
}

void TestJobTemplates::calibrationDownload()
{
    QFETCH(KcCT::PatchList_t, patches);
    QFETCH(bool, made);
    QFETCH(QString, rows);
    QString data;
    QCOMPARE(VCDUtil::getInstance()->makeCalibrationData(patches, data), made);
    // The rows stand between a fixed opening and closing, and each line ends in CRLF. After a
    // failure the output text is not looked at.
    if (made)
        QCOMPARE(data, "%!\r\n[\r\n" + rows + "] /StraleCal /StraleMatch findresource exec ==\r\n");
}

// The tables are already made while the rows are being built, so tables() only compares two
// strings.
void TestJobTemplates::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    // Encode values are cut, not rounded: 0.5 times 255 is 127.5 and gives 127.
    QTest::newRow("encode one channel")
        << VCDUtil::makeEncodeTable({0, 0.5, 1}, 1, false) << "[0 127 255 ]\r\n";
    // The list holds two channels in turn: 0, 0.5, 1 for the first and 1, 0.5, 0 for the second.
    // With the flag set, the row 255 127 0 comes out before 0 127 255.
    QTest::newRow("encode reversed, interleaved")
        << VCDUtil::makeEncodeTable({0, 1, 0.5, 0.5, 1, 0}, 2, true) << "[255 127 0 ]\r\n[0 127 255 ]\r\n";
    // One value more than fits on a line, so the break falls after the 24th and the 25th starts
    // the next line.
    QList<double> many;
    for (int i = 0; i < 25; ++i)
        many << 1.0;
    QTest::newRow("encode line break after 24")
        << VCDUtil::makeEncodeTable(many, 1, false) << "[" + QString("255 ").repeated(24) + "\r\n255 ]\r\n";
    // Render values are rounded, unlike the encode values: 127.5 becomes 128, hex 80, and 63.75
    // becomes 64, hex 40. The four bytes of a node are written as one word of eight digits.
    QTest::newRow("render node") << VCDUtil::makeRenderTable({0, 0.5, 1, 0.25}, 4) << " 0080ff40";
    // 96 values make 24 nodes of four channels, just enough to fill one hex string and have it
    // closed.
    QList<double> nodes;
    for (int i = 0; i < 24 * 4; ++i)
        nodes << 0.0;
    QTest::newRow("render string closed after 24 nodes")
        << VCDUtil::makeRenderTable(nodes, 4) << QString(" 00000000").repeated(24) + ">\r\n";
}

void TestJobTemplates::tables()
{
    QFETCH(QString, table);
    QFETCH(QString, text);
    QCOMPARE(table, text);
}

// "words" is the number of grid nodes: 17 to the fourth power is 83521, and 33 to the third is
// 35937. "name" is the file name without its extension, without characters a job name can't hold,
// and cut to 60.
void TestJobTemplates::downloadsFromLinks_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("encodeStart");
    QTest::addColumn<int>("words");
    QTest::newRow("four inputs") << "Office Link (B).icc"
                                 << "Office Link B"
                                 << "[ 17 17 17 17 ]"
                                 << "    \t[0 1 2 3 " << 83521;
    // For this three-channel link the encode table starts at 255 and falls, where the four-channel
    // ones rise from 0.
    QTest::newRow("three inputs, channels back to front") << "Screen Link.icc"
                                                          << "Screen Link"
                                                          << "[ 33 33 33 ]"
                                                          << "\t[255 254 253 " << 35937;
    QTest::newRow("name cut to 60") << QString(70, 'n') + ".icm" << QString(60, 'n') << "[ 17 17 17 17 ]"
                                    << "    \t[0 1 2 " << 83521;
}

void TestJobTemplates::downloadsFromLinks()
{
    QFETCH(QString, profile);
    QFETCH(QString, name);
    QFETCH(QString, grid);
    QFETCH(QString, encodeStart);
    QFETCH(int, words);
    QString download;
    QVERIFY(VCDUtil::getInstance()->createVcdFromProfile(dir.filePath(profile), download));
    // The tables are made with CRLF ends, so this also shows that the finished download has been
    // brought to bare line feeds.
    QVERIFY(!download.contains('\r'));
    // Double asterisks mark the placeholders, so none may be left over.
    QVERIFY(!download.contains("**"));
    // Once where the printer writes the file and once where it runs it; the two have to agree, or
    // the file just written would not be the one run.
    QCOMPARE(download.count("(init/late/" + name + ".ps)"), 2);
    QVERIFY(download.contains("\n(" + name + ")\n"));
    QVERIFY(download.contains("<< /name (" + name + ") /verbose true /order 1 >>"));
    QVERIFY(download.contains(grid));
    QVERIFY(download.contains(encodeStart));
    // The marker is six characters long, so adding 6 lands on the first node. The table then runs
    // up to the line holding the closing bracket, and its hex strings are separated by a close and
    // an open bracket on two lines.
    const int table = download.indexOf("    < ");
    const QStringList strings = download.mid(table + 6).section("\n    >", 0, 0).split(">\n<");
    int total = 0;
    for (const QString& string : strings) {
        const QStringList nodes = string.split(' ', Qt::SkipEmptyParts);
        // No string may hold more than 24 nodes; the last may hold fewer, since 83521 is not a
        // multiple of 24.
        QVERIFY(nodes.size() <= 24);
        for (const QString& node : nodes) {
            bool hex = false;
            node.toUInt(&hex, 16);
            // toUInt() accepts capitals and shorter numbers, so length and lower case are checked
            // separately.
            QVERIFY2(node.size() == 8 && hex && node == node.toLower(), qPrintable(node));
        }
        total += nodes.size();
    }
    QCOMPARE(total, words);
    QCOMPARE(strings.first().split(' ', Qt::SkipEmptyParts).size(), 24);
    // Only a four-channel grid names 17 four times; the node worked out below has four
    // coordinates.
    if (grid.count("17") == 4) {
        // The link passes its inputs through, so node (0, 8, 16, 4) of the 17-point grid reads 0, 0.5, 1,
        // 0.25.
        const int node = ((0 * 17 + 8) * 17 + 16) * 17 + 4;
        QCOMPARE(strings.at(node / 24).split(' ', Qt::SkipEmptyParts).at(node % 24),
                 QStringLiteral("0080ff40"));
    }
}

// One reader goes through all its states: unopened, after a failed open, and opened twice in a
// row.
void TestJobTemplates::readerChecksTheLink()
{
    LinkProfileReader reader;
    QList<double> values;
    int grid = 0;
    // Before a link is open, the channel counts are -1 and both reads return false.
    QCOMPARE(reader.inputChannelCount(), -1);
    QCOMPARE(reader.outputChannelCount(), -1);
    QVERIFY(!reader.readInputCurve(values));
    QVERIFY(!reader.readRenderTable(values, grid));
    QVERIFY(!reader.open(dir.filePath("missing.icc")));
    // The failed open just before does not spoil the reader, which can be used again.
    QVERIFY(reader.open(dir.filePath("Screen Link.icc")));
    QCOMPARE(reader.inputChannelCount(), 3);
    QCOMPARE(reader.outputChannelCount(), 4);
    // Opening a second link on the same reader replaces the first: the input count goes from 3 to
    // 4.
    QVERIFY(reader.open(dir.filePath("Office Link (B).icc")));
    QCOMPARE(reader.inputChannelCount(), 4);
    QVERIFY(reader.readRenderTable(values, grid));
    QCOMPARE(grid, 17);
    // Each of the 83521 nodes has four output values, 334084 in all.
    QCOMPARE(values.size(), 83521 * 4);
    QString saved;
    // A link that can't be opened makes the whole download fail, reported through the return
    // value.
    QVERIFY(!VCDUtil::getInstance()->createVcdFromProfile(dir.filePath("missing.icc"), saved));
}

QTEST_MAIN(TestJobTemplates)
#include "tst_job_templates.moc"

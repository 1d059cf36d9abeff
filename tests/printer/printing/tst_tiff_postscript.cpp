// Chart page images read through libtiff and their PostScript form, byte for byte.
#include "TiffFixture.h"

#include "printer/printing/CTiffImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <string>

namespace {

// The process's numeric locale for a test's time.
class NumericLocale
{
public:
    // Passing null only asks for the current name. It is copied into a string at once, since the
    // next setlocale() call may overwrite the storage the pointer refers to.
    explicit NumericLocale(const QByteArray& name) : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        // An empty name changes nothing and counts as taken. If the system lacks the locale,
        // setlocale() returns null and leaves the old one in force.
        m_taken = name.isEmpty() || std::setlocale(LC_NUMERIC, name.constData());
    }
    // Done in the destructor, so the old locale also comes back when QCOMPARE or QSKIP leaves the
    // test early.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_before.c_str()); }
    // A copy would restore the locale a second time, possibly in the middle of another test.
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;
    bool taken() const { return m_taken; }

private:
    std::string m_before;
    bool m_taken = false;
};

} // namespace

class TestTiffPostScript : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void uprightAndRotatedPagesByteForByte_data();
    void uprightAndRotatedPagesByteForByte();
    void stripsScanlinesAndMemoryAgree();
    void sixteenBitSamplesPrintTheirHighByte();
    void refusedFiles_data();
    void refusedFiles();
    void physicalSizeByResolutionUnit_data();
    void physicalSizeByResolutionUnit();
    void rowsOutsideTheImageAreNull();

private:
    // Gives the PostScript of one TIFF file, or an empty array if the image cannot be opened or
    // the writer reports anything but success.
    QByteArray postScriptOf(const QString& path, bool rotated, bool allowLzw = false);
    QString path(const char* name) const { return m_folder->filePath(QLatin1String(name)); }

    QScopedPointer<QTemporaryDir> m_folder;
};

void TestTiffPostScript::init()
{
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
}

QByteArray TestTiffPostScript::postScriptOf(const QString& file, bool rotated, bool allowLzw)
{
    CTiffImage image;
    // Comes before open(), where the compression is accepted or refused.
    image.setAllowLzw(allowLzw);
    if (image.open(file.toUtf8().constData()) != CTiffImage::Success)
        return QByteArray();
    const QString out = m_folder->filePath(QStringLiteral("page.ps"));
    // Binary mode keeps the line ends as written, which a comparison byte for byte needs.
    FILE* stream = std::fopen(out.toUtf8().constData(), "w+b");
    const int status = rotated ? image.writePostScriptRotated(8.27, 11.69, stream, nullptr, true)
                               : image.writePostScript(8.27, 11.69, stream, nullptr, true);
    // Closing flushes what is still buffered; reading the file before that could miss its end.
    std::fclose(stream);
    QFile result(out);
    return status == CTiffImage::Success && result.open(QIODevice::ReadOnly) ? result.readAll()
                                                                             : QByteArray();
}

void TestTiffPostScript::uprightAndRotatedPagesByteForByte_data()
{
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QByteArray>("numbers");
    // An empty name keeps the process's own numeric locale.
    QTest::newRow("upright") << false << QByteArray();
    QTest::newRow("rotated") << true << QByteArray();
    // A German system writes a decimal comma where PostScript reads only the point.
    QTest::newRow("upright, German numbers") << false << QByteArray("de_DE.UTF-8");
}

void TestTiffPostScript::uprightAndRotatedPagesByteForByte()
{
    QFETCH(bool, rotated);
    QFETCH(QByteArray, numbers);
    // Lives until the end of the function, so the page is written and compared under this locale.
    const NumericLocale locale(numbers);
    if (!locale.taken())
        QSKIP("the locale is not installed (tools/deps.sh generates it)");
    TiffFixture tiff;
    QVERIFY(tiff.write(path("page.tif")));
    const QByteArray page = postScriptOf(path("page.tif"), rotated);
    // The two numbers are the image's size in inches: 25 pixels at 300 an inch are 0.08333, and 2
    // rows are 0.00667.
    QCOMPARE(page, expectedPostScriptPage(tiff, rotated ? "preamble_rotated.ps" : "preamble_upright.ps",
                                          "0.08333", "0.00667"));
    // 25 pixels a row: the breaks fall after pixel 20 of the first row and pixel 15 of the second.
    const int data = page.indexOf("BeginImage\n\n") + 12;
    // A pixel is four samples of two hex digits, so 20 pixels fill 160 characters before the first
    // break.
    QCOMPARE(page.indexOf("\n ", data), data + 20 * 8);
    // The breaks are counted over the pixels of both rows together: 25 of the first and 15 of the
    // second make 40. The 2 added is the length of the first break, a line end and a blank.
    QCOMPARE(page.indexOf("\n ", data + 20 * 8 + 2), data + 40 * 8 + 2);
}

void TestTiffPostScript::stripsScanlinesAndMemoryAgree()
{
    TiffFixture plain;
    plain.width = 60;
    plain.height = 7;
    // Copied after the size is set, so the two files differ in nothing but their compression.
    TiffFixture lzw = plain;
    lzw.compression = 5;
    QVERIFY(plain.write(path("plain.tif")));
    QVERIFY(lzw.write(path("lzw.tif")));

    CTiffImage strips(path("plain.tif").toUtf8().constData());
    // An uncompressed file is read by whole strips, the LZW file below line by line. Both ways
    // must lead to the same PostScript.
    QVERIFY(strips.isStripMode());
    CTiffImage scanlines;
    scanlines.setAllowLzw(true);
    QCOMPARE(scanlines.open(path("lzw.tif").toUtf8().constData()), int(CTiffImage::Success));
    QVERIFY(!scanlines.isStripMode());
    QCOMPARE(postScriptOf(path("lzw.tif"), false, true), postScriptOf(path("plain.tif"), false));

    QFile file(path("plain.tif"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Held in a variable declared before the image, so the bytes outlive the image that is opened
    // on them.
    const QByteArray bytes = file.readAll();
    CTiffImage memory;
    QCOMPARE(memory.openMemory(bytes.constData(), bytes.size()), int(CTiffImage::Success));
    QCOMPARE(memory.colorSpace(), CTiffImage::signature("CMYK"));
    // The last of the seven rows is asked for directly, without reading the earlier ones first.
    const unsigned char* row = memory.rowPointer(6);
    QVERIFY(row);
    // Pixel 59 starts at byte 236 and its fourth sample is byte 239, the last of the 240 in a row.
    QCOMPARE(int(row[59 * 4 + 3]), plain.value(59, 6, 3));
}

void TestTiffPostScript::sixteenBitSamplesPrintTheirHighByte()
{
    TiffFixture tiff;
    // Multiplying by 257 puts the same byte in both halves: 18 becomes 4626, which is 0x1212. The
    // expected page is the same as for 8-bit samples.
    tiff.bits = 16;
    QVERIFY(tiff.write(path("wide.tif")));
    // The fixture stores v * 257 plus a low-byte wobble: only the high byte is v.
    QCOMPARE(postScriptOf(path("wide.tif"), false),
             expectedPostScriptPage(tiff, "preamble_upright.ps", "0.08333", "0.00667"));
}

void TestTiffPostScript::refusedFiles_data()
{
    // The number selects a branch of the switch in refusedFiles(), so rows and branches have to be
    // changed together.
    QTest::addColumn<int>("case_");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("signature");
    QTest::newRow("orientation 3") << 0 << int(CTiffImage::Unsupported) << QByteArray();
    QTest::newRow("tiled") << 1 << int(CTiffImage::Unsupported) << QByteArray();
    // The test never calls setAllowLzw(), so this row also fixes the default, which is to refuse.
    QTest::newRow("LZW not allowed") << 2 << int(CTiffImage::Unsupported) << QByteArray();
    QTest::newRow("12 bits") << 3 << int(CTiffImage::BitsNotByteMultiple) << QByteArray();
    QTest::newRow("separated, 3 samples") << 4 << int(CTiffImage::UnsupportedColorSpace) << QByteArray();
    // Signatures have four characters: six inks give "6CLR", and RGB is filled up with a blank.
    QTest::newRow("separated, 6 samples") << 5 << int(CTiffImage::Success) << QByteArray("6CLR");
    QTest::newRow("RGB") << 6 << int(CTiffImage::Success) << QByteArray("RGB ");
    QTest::newRow("missing file") << 7 << int(CTiffImage::CannotOpen) << QByteArray();
}

void TestTiffPostScript::refusedFiles()
{
    QFETCH(int, case_);
    QFETCH(int, status);
    QFETCH(QByteArray, signature);
    TiffFixture tiff;
    switch (case_) {
    case 0:
        tiff.orientation = 3;
        break;
    case 1:
        tiff.width = tiff.height = 32;
        tiff.tiled = true;
        break;
    case 2:
        tiff.compression = 5;
        break;
    case 3:
        tiff.bits = 12;
        break;
    case 4:
        tiff.samples = 3;
        break;
    case 5:
        tiff.samples = 6;
        break;
    case 6:
        tiff.samples = 3;
        tiff.photometric = 2;
        break;
    default:
        break;
    }
    // Case 7 leaves the folder empty, so open() meets a missing file.
    if (case_ != 7)
        QVERIFY(tiff.write(path("case.tif")));
    CTiffImage image;
    QCOMPARE(image.open(path("case.tif").toUtf8().constData()), status);
    if (!signature.isEmpty())
        QCOMPARE(image.colorSpace(), CTiffImage::signature(signature.constData()));
    // After a refusal the object must not hand out rows, even if the file itself could be opened
    // and its tags read.
    if (status != CTiffImage::Success)
        QVERIFY(!image.rowPointer(0));
}

void TestTiffPostScript::physicalSizeByResolutionUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("resolution");
    QTest::addColumn<QByteArray>("width");
    // 300 pixels at 118.11 a centimetre are 2.54 centimetres, which is one inch.
    QTest::newRow("centimetre") << 3 << 118.11f << QByteArray("1.00000");
    QTest::newRow("inch") << 2 << 300.0f << QByteArray("1.00000");
    // Without a unit the stored resolution is ignored and 72 pixels an inch are assumed: 300 / 72
    // is 4.16667.
    QTest::newRow("none") << 1 << 118.11f << QByteArray("4.16667");
}

void TestTiffPostScript::physicalSizeByResolutionUnit()
{
    QFETCH(int, unit);
    QFETCH(float, resolution);
    QFETCH(QByteArray, width);
    TiffFixture tiff;
    tiff.width = 300;
    tiff.resolutionUnit = unit;
    tiff.resolution = resolution;
    QVERIFY(tiff.write(path("size.tif")));
    // The blanks belong to the expected line, so a change in the column layout fails here as well.
    QVERIFY(postScriptOf(path("size.tif"), false).contains("/ImageWidth   " + width + "     def\n"));
}

void TestTiffPostScript::rowsOutsideTheImageAreNull()
{
    TiffFixture tiff;
    QVERIFY(tiff.write(path("page.tif")));
    // The fixture's default image has two rows, so 1 is the last valid index.
    CTiffImage image(path("page.tif").toUtf8().constData());
    QVERIFY(image.rowPointer(1));
    QVERIFY(!image.rowPointer(2));
    QVERIFY(!image.rowPointer(-1));
    CTiffImage none;
    // With no image open the call must return NoImage although the stream is null as well.
    QCOMPARE(none.writePostScript(1, 1, nullptr, nullptr, true), int(CTiffImage::NoImage));
}

// These tests only handle files and bytes, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestTiffPostScript)
#include "tst_tiff_postscript.moc"

// The check every image file from outside passes before anything decodes it: its format by the bytes it
// begins with, the size its header declares against the reader's limit and against the data the file
// holds, and for each failure its own reason.
#include "os/CheckedImageReader.h"
#include "os/ImageFileCheck.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using Check = os::ImageFileCheck;

Q_DECLARE_METATYPE(os::ImageFileCheck::Format)
Q_DECLARE_METATYPE(os::ImageFileCheck::Failure)

namespace {

// A picture of 30 x 20 pixels in the format Qt names, as a camera or scanner would write it.
QByteArray encoded(const char* format)
{
    QImage image(30, 20, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 8, y * 12, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

template <typename T>
QByteArray resized(QByteArray bytes, int widthAt, int heightAt, T width, T height, bool big)
{
    T w = big ? qToBigEndian(width) : qToLittleEndian(width);
    T h = big ? qToBigEndian(height) : qToLittleEndian(height);
    bytes.replace(widthAt, int(sizeof(T)), reinterpret_cast<const char*>(&w), int(sizeof(T)));
    bytes.replace(heightAt, int(sizeof(T)), reinterpret_cast<const char*>(&h), int(sizeof(T)));
    return bytes;
}

// The CRC-32 of a PNG chunk's type and data, bit by bit.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

// The same picture whose header declares 10000 x 10000 pixels, its data left as it was.
QByteArray declaringMore(const char* format)
{
    const QByteArray bytes = encoded(format);
    if (qstrcmp(format, "png") == 0) {
        // With its header's checksum made anew, or libpng would refuse the header itself.
        QByteArray png = resized<quint32>(bytes, 16, 20, 10000, 10000, true);
        const quint32 crc = qToBigEndian(crc32(png.mid(12, 17)));
        return png.replace(29, 4, reinterpret_cast<const char*>(&crc), 4);
    }
    if (qstrcmp(format, "bmp") == 0)
        return resized<qint32>(bytes, 18, 22, 10000, 10000, false);
    // JPEG: the frame header after its marker, length and precision holds the height, then the width.
    const int frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    return resized<quint16>(bytes, frame + 7, frame + 5, 10000, 10000, true);
}

} // namespace

class TestOsImageFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void formatsByContent_data();
    void formatsByContent();
    void refusals_data();
    void refusals();
    void sizeAsTheDecoderReadsIt_data();
    void sizeAsTheDecoderReadsIt();
    void decoderOfAnotherSizeRefused();

private:
    QString written(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
};

void TestOsImageFileCheck::formatsByContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Check::Format>("format");
    QTest::addColumn<QByteArray>("coder");
    // Each named as another format: the name plays no part.
    QTest::newRow("PNG named .tif") << encoded("png") << "a.tif" << Check::Format::Png << QByteArray("PNG");
    QTest::newRow("JPEG named .png") << encoded("jpeg") << "b.png" << Check::Format::Jpeg << QByteArray("JPEG");
    QTest::newRow("BMP named .jpg") << encoded("bmp") << "c.jpg" << Check::Format::Bmp << QByteArray("BMP");
    QTest::newRow("TIFF named .bmp") << encoded("tiff") << "d.bmp" << Check::Format::Tiff << QByteArray("TIFF");
}

void TestOsImageFileCheck::formatsByContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QVERIFY(!bytes.isEmpty());
    const Check check(written(name, bytes), 1'000'000);
    QVERIFY2(check.passed(), qPrintable(check.refusal()));
    QTEST(check.format(), "format");
    QTEST(check.coder(), "coder");
    QCOMPARE(check.qtFormat(), check.coder().toLower());
    QCOMPARE(check.declaredSize(), QSize(30, 20));
    QVERIFY(check.refusal().isEmpty());
}

void TestOsImageFileCheck::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<Check::Failure>("failure");
    QTest::addColumn<QString>("reason");
    const qint64 scan = 100'000'000;
    const QString gif = QStringLiteral("it is not a TIFF, PNG, JPEG or BMP image");
    QTest::newRow("GIF") << QByteArray("GIF89a\xff\x3f\xff\x3f\0\0\0;", 14) << scan << Check::Failure::Format
                         << gif;
    QTest::newRow("empty file") << QByteArray() << scan << Check::Failure::Format << gif;
    QTest::newRow("TIFF header cut short") << QByteArray("II*\0\x08\0", 6) << scan << Check::Failure::NoSize
                                           << "its header is damaged or cut short";
    QTest::newRow("JPEG without a frame header") << QByteArray("\xff\xd8\xff\xd9", 4) << scan
                                                 << Check::Failure::NoSize << "its header is damaged or cut short";
    QTest::newRow("600 pixels past a limit of 500")
        << encoded("png") << qint64(500) << Check::Failure::TooLarge
        << "it declares 30 x 20 pixels, more than the 0.0005 million pixels an image may have here";
    // Within the limit, but no decoder could make that many pixels of the data the file holds.
    for (const char* format : {"png", "jpeg", "bmp"}) {
        QTest::addRow("%s declaring 10000 x 10000", format)
            << declaringMore(format) << scan << Check::Failure::DataShort
            << "it declares 10000 x 10000 pixels, more than its ";
    }
}

void TestOsImageFileCheck::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(QString, reason);
    const Check check(written(QStringLiteral("refused.png"), bytes), limit);
    QVERIFY(!check.passed());
    QTEST(check.failure(), "failure");
    QVERIFY2(check.refusal().startsWith(reason), qPrintable(check.refusal()));
    QVERIFY(check.qtFormat().isEmpty() == (check.failure() == Check::Failure::Format));
}

void TestOsImageFileCheck::sizeAsTheDecoderReadsIt_data()
{
    // The reproducers the fuzz harnesses replay: each passed a check that read its header its own
    // way, at 1 x 1, and decoded at the size in its name.
    const QString regressions = QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/fuzz_image_file/");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Check::Failure>("failure");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("more than the 268 million pixels an image may have here");
    QTest::newRow("TIFF giving its size twice, 40000 x 40000 first")
        << regressions + "tiff_40000x40000_first_then_1x1.tif" << Check::Failure::TooLarge
        << QSize(40000, 40000) << "it declares 40000 x 40000 pixels, " + tooLarge;
    QTest::newRow("TIFF giving its size twice, 1 x 1 first")
        << regressions + "tiff_1x1_first_then_40000x40000.tif" << Check::Failure::None << QSize(1, 1)
        << QString();
    QTest::newRow("JPEG of 16000 x 16000 behind FF 00")
        << regressions + "jpeg_ff00_after_soi_16000x16000.jpg" << Check::Failure::DataShort
        << QSize(16000, 16000)
        << "it declares 16000 x 16000 pixels, more than its 189 bytes of image data can hold";
    QTest::newRow("JPEG of 30000 x 30000 behind FF 00")
        << regressions + "jpeg_ff00_after_soi_30000x30000.jpg" << Check::Failure::TooLarge
        << QSize(30000, 30000) << "it declares 30000 x 30000 pixels, " + tooLarge;
}

// The check takes a file's size from the library that decodes it, and Qt's plug-in of the format
// reads the same before it decodes: a file is refused at the size it decodes at, or read at the size
// it passed with.
void TestOsImageFileCheck::sizeAsTheDecoderReadsIt()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, reason);
    const os::CheckedImageReader reader(file, (qint64(1) << 30) / 4);
    QTEST(reader.check().failure(), "failure");
    QCOMPARE(reader.check().declaredSize(), size);
    QCOMPARE(reader.check().refusal(), reason);
    QString refusal;
    const QImage image = reader.read(refusal);
    QCOMPARE(refusal, reason);
    QCOMPARE(image.isNull(), !reason.isEmpty());
    if (!image.isNull())
        QCOMPARE(image.size(), size);
}

// A header the decoder reads at another size than the check did says two things, and is refused.
void TestOsImageFileCheck::decoderOfAnotherSizeRefused()
{
    const QString path = written(QStringLiteral("picture.bmp"), encoded("bmp"));
    Check check(path, 1'000'000);
    check.compareDecoderSize(QSize(30, 20));
    QVERIFY(check.passed());
    check.compareDecoderSize(QSize(30000, 20));
    QCOMPARE(check.failure(), Check::Failure::Disagreement);
    QCOMPARE(check.refusal(),
             QStringLiteral("its header declares 30 x 20 pixels to one reader and 30000 x 20 to another"));
}

QTEST_MAIN(TestOsImageFileCheck)
#include "tst_os_image_file_check.moc"

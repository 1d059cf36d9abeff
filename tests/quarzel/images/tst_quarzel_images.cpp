// The engine's picture work lives in a library of its own with Qt's GUI
// library and libtiff: a process of the engine maps none of them until it
// first renders, reads or writes a picture, and then the work is done as
// before.
#include "KcColor.h"
#include "KcStatus.h"
#include "KcTestChart.h"

#include <QFile>
#include <QtTest>

#include <vector>

namespace {

// Libraries that the engine's picture work alone brings into a process.
const char* const kPictureLibraries[] = {"libquarzel_images.so", "libQt5Gui.so", "libtiff.so"};

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + library);
}

KcTestChartGeneratorRef greyRamp()
{
    std::vector<KcColorRef> colours;
    int st = 0;
    for (int i = 0; i <= 10; ++i) {
        const double cmyk[] = {0.0, 0.0, 0.0, 10.0 * i};
        colours.push_back(KcColorCreate(cmyk, 4, kKcColorSpaceCMYK, nullptr, &st));
    }
    KcTestChartGeneratorRef gen = KcTestChartGeneratorCreate(colours.data(), int(colours.size()), &st);
    for (KcColorRef c : colours)
        KcColorRelease(c);
    return gen;
}

} // namespace

class TestQuarzelImages : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoadTheirLibrariesOnFirstUse();
};

void TestQuarzelImages::picturesLoadTheirLibrariesOnFirstUse()
{
    int st = 0;
    // Colours made and a chart laid out: engine work without a picture.
    KcTestChartGeneratorRef gen = greyRamp();
    QVERIFY(gen);
    QVERIFY(KcTestChartGeneratorGetNumberOfPages(gen, &st) >= 1);
    QCOMPARE(st, 0);
    for (const char* library : kPictureLibraries)
        QVERIFY2(!mapped(library), library);

    KcTestChartBitmapRef bmp = KcTestChartHBITMAPCreate(gen, 1, 210, 297, &st);
    QCOMPARE(st, 0);
    int w = 0, h = 0, stride = 0;
    const unsigned char* pixels = KcTestChartBitmapGetPixels(bmp, &w, &h, &stride, &st);
    QVERIFY(pixels);
    QCOMPARE(w, 210);
    QCOMPARE(h, 297);
    QCOMPARE(stride, 210 * 4);
    // The paper's corner is white and opaque (ARGB32 in memory order B, G, R, A).
    for (int byte = 0; byte < 4; ++byte)
        QCOMPARE(int(pixels[byte]), 255);
    for (const char* library : kPictureLibraries)
        QVERIFY2(mapped(library), library);
    KcTestChartHBITMAPRelease(bmp);
    KcTestChartGeneratorRelease(gen);
}

QTEST_GUILESS_MAIN(TestQuarzelImages)
#include "tst_quarzel_images.moc"

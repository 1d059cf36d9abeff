// The 3-D gamut viewer drawn for real: the sRGB gamut and a CMYK printer's
// gamut from the engine's boundaries, read back from the framebuffer. The
// pictures must show the gamut in its own colour over the background, with
// the background left at the edges. With TINTORRA_SCREENSHOT_DIR set, the
// pictures are written there.
#include "profilepages/GamutDescription.h"
#include "profilepages/GamutMeshSource.h"
#include "profilepages/GamutWindow.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString profilePath(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

struct Shares
{
    double background = 0.0; // pixels of the background colour
    double hue = 0.0;        // pixels whose strongest channel is the fill's
};

int strongest(const QColor& c)
{
    if (c.red() >= c.green() && c.red() >= c.blue()) {
        return 0;
    }
    return c.green() >= c.blue() ? 1 : 2;
}

Shares sharesOf(const QImage& image, const QColor& background, const QColor& fill)
{
    Shares s;
    const int wanted = strongest(fill);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) <
                6) {
                s.background += 1.0;
            } else if (strongest(c) == wanted && c.saturation() > 60) {
                s.hue += 1.0;
            }
        }
    }
    const double n = double(image.width()) * image.height();
    s.background /= n;
    s.hue /= n;
    return s;
}

} // namespace

class TestGamutRender : public QObject
{
    Q_OBJECT

private slots:
    void gamut_data();
    void gamut();
    void hiddenViewerWaitsForItsShow();
};

void TestGamutRender::gamut_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("picture");
    QTest::newRow("sRGB") << profilePath("sRGB-Profile.icc") << 0 << QStringLiteral("gamut-srgb.png");
    QTest::newRow("CMYK") << profilePath("CMYK-Profile.icc") << 1 << QStringLiteral("gamut-cmyk.png");
}

void TestGamutRender::gamut()
{
    QFETCH(QString, profile);
    QFETCH(int, slot);
    QFETCH(QString, picture);
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = -1;
    int faceCount = -1;
    QString error;
    QVERIFY2(GamutMeshSource::profileBoundary(profile, vertices, faces, vertexCount, faceCount, error),
             qPrintable(error));
    GamutDescription gamut(vertices, vertexCount, faces, faceCount);
    gamut.adoptMesh();

    const QColor background(128, 128, 128);
    GamutWindow viewer;
    viewer.SetBackgroundColor(background);
    viewer.resize(480, 360);
    gamut.setTitleAndColors(slot, QFileInfo(profile).fileName(), profile);
    gamut.setDrawMode(GamutDescription::Solid | GamutDescription::Wire);
    viewer.setGamuts({&gamut});
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QImage image = viewer.grabFramebuffer();
    QVERIFY(!image.isNull());

    const Shares s = sharesOf(image, background, gamut.fillColor());
    QVERIFY2(s.hue > 0.05, qPrintable(QString::number(s.hue)));
    QVERIFY2(s.background > 0.30, qPrintable(QString::number(s.background)));
    // The corners stay background; the gamut sits around the L* axis.
    QCOMPARE(image.pixelColor(2, 2).rgb(), background.rgb());
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3).rgb(), background.rgb());
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    QVERIFY2(middle.rgb() != background.rgb(), qPrintable(middle.name()));

    const QByteArray folder = qgetenv("TINTORRA_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + picture));
    }
}

// A viewer laid into a hidden page of a shown window, and handed its size whenever the window is
// rendered (as it is for a widget effect), sets up OpenGL only when its page is shown, and then draws
// the gamut.
void TestGamutRender::hiddenViewerWaitsForItsShow()
{
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = -1;
    int faceCount = -1;
    QString error;
    QVERIFY2(GamutMeshSource::profileBoundary(profilePath("sRGB-Profile.icc"), vertices, faces, vertexCount,
                                              faceCount, error),
             qPrintable(error));
    GamutDescription gamut(vertices, vertexCount, faces, faceCount);
    gamut.adoptMesh();
    gamut.setTitleAndColors(0, QStringLiteral("sRGB-Profile.icc"), profilePath("sRGB-Profile.icc"));
    gamut.setDrawMode(GamutDescription::Solid | GamutDescription::Wire);

    QWidget window;
    window.resize(520, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* page = new QWidget(&window);
    page->hide();
    auto* layout = new QVBoxLayout(page);
    // Built, as the profile pages build it, inside a part not yet laid into the page.
    QWidget part;
    auto* viewer = new GamutWindow(&part);
    viewer->show();
    const QColor background(128, 128, 128);
    viewer->SetBackgroundColor(background);
    viewer->setGamuts({&gamut});
    layout->addWidget(viewer);
    page->resize(480, 360);
    window.grab();
    QVERIFY(!viewer->context());

    page->show();
    QTRY_VERIFY(viewer->context());
    const QImage image = viewer->grabFramebuffer();
    QCOMPARE(image.size(), viewer->size() * viewer->devicePixelRatio());
    const Shares s = sharesOf(image, background, gamut.fillColor());
    QVERIFY2(s.hue > 0.05, qPrintable(QString::number(s.hue)));
    QVERIFY2(s.background > 0.30, qPrintable(QString::number(s.background)));
}

#ifdef TINTORRA_VIRTUAL_SCREEN
// Runs the test again as a child on the virtual screen and answers its exit
// status. A child rather than exec: this process then ends as usual, and so
// removes the private folder every test program makes for its files.
int onVirtualScreen(int argc, char** argv)
{
    std::vector<char*> args{const_cast<char*>(TINTORRA_VIRTUAL_SCREEN)};
    args.insert(args.end(), argv, argv + argc);
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, TINTORRA_VIRTUAL_SCREEN, nullptr, nullptr, args.data(), environ) != 0)
        return 127;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#endif

// Without a display of its own the test starts itself again on a virtual
// X server, so that it draws through Mesa's software rasteriser there: the
// roads' script rather than xvfb-run, which hands the server the auth file it
// makes under TMPDIR unquoted, so that under a TMPDIR with a space in its
// name the server does not start.
int main(int argc, char** argv)
{
#ifdef TINTORRA_VIRTUAL_SCREEN
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qgetenv("QT_QPA_PLATFORM") == "xcb")
        return onVirtualScreen(argc, argv);
#endif
    QApplication app(argc, argv);
    TestGamutRender test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamut_render.moc"

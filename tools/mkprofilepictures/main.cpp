// The pictures of the profile pages. The xy diagram follows the widget's
// mapping (x = 0 at 0.062 of the width, y = 0 at 0.9671875 of the height,
// one unit 0.93333334 × width and 0.9670139 × height), the u'v' diagram the
// 365 × 350 reference frame (u' = 0 at 18, v' = 0 at 333, one unit 550 and
// 527); inside the spectral locus each pixel shows its chromaticity at the
// brightest sRGB colour it has.
#include "QuarzelCieTables.h"
#include "os/CheckedFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Folder that save() puts before the relative picture names. main() has to set it before the first
// drawing call.
QString gOutput;

// A CIE 1931 xy pair. The u'v' picture converts its pixels back to this form too, so both diagrams
// share fillLocus() and screenColour().
struct Chromaticity
{
    double x;
    double y;
};

// Projects the observer's X, Y and Z at one wavelength onto x + y + z = 1. The sum must not be
// zero, so nm has to stay where the table has a response; the callers use 380 to 700.
Chromaticity locusPoint(double nm)
{
    const auto& cmf = quarzel::cie::observer1931();
    const double X = cmf.at(nm, 0), Y = cmf.at(nm, 1), Z = cmf.at(nm, 2);
    return {X / (X + Y + Z), Y / (X + Y + Z)};
}

// Takes the chromaticity at Y = 1, converts it to linear sRGB and scales it until the largest
// channel is 1. y must not be 0. For x = 0.3127, y = 0.3290, X is about 0.950 and Z about 1.089,
// all three channels come out near 1, and the pixel is white.
QRgb screenColour(double x, double y)
{
    const double X = x / y, Y = 1.0, Z = (1.0 - x - y) / y;
    double rgb[3] = {3.2406 * X - 1.5372 * Y - 0.4986 * Z, -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
                     0.0557 * X - 0.2040 * Y + 1.0570 * Z};
    // Y is a positively weighted sum of the three channels and equals 1 here, so at least one
    // channel is positive and the division below keeps its sign.
    const double top = std::max({rgb[0], rgb[1], rgb[2]});
    int out[3];
    for (int k = 0; k < 3; ++k) {
        // Chromaticities outside the sRGB triangle give negative channels, which are cut to 0
        // before the sRGB transfer curve is applied.
        const double c = std::clamp(rgb[k] / top, 0.0, 1.0);
        const double e = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
        out[k] = int(e * 255.0 + 0.5);
    }
    return qRgb(out[0], out[1], out[2]);
}

void save(const QImage& image, const QString& name)
{
    // The name may hold subfolders, so the parent folder is created first. Its suffix also selects
    // the image format.
    const QString path = gOutput + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).path());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded in memory first, so a failed encoding never reaches the file writer.
    if (!buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, QFileInfo(path).suffix().toLatin1().constData()) ||
        !os::CheckedFileWriter::writeFile(path, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

// The locus from 380 to 700 nm closed by the purple line, in picture pixels.
QPolygonF locus(const std::function<QPointF(double, double)>& map)
{
    // Steps of 1 nm are exact in a double, so 700 is included and the polygon has 321 points. The
    // first is not repeated at the end; whoever fills or strokes the polygon closes it.
    QPolygonF polygon;
    for (double nm = 380.0; nm <= 700.0; nm += 1.0) {
        const Chromaticity c = locusPoint(nm);
        polygon << map(c.x, c.y);
    }
    return polygon;
}

// Colours the pixels whose centres lie inside the polygon and leaves the rest as the background.
// unmap must be the exact inverse of the map that built the polygon, or the colours shift against
// the outline.
void fillLocus(QImage& image, const QPolygonF& polygon,
               const std::function<Chromaticity(double, double)>& unmap)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            if (path.contains(QPointF(px + 0.5, py + 0.5))) {
                const Chromaticity c = unmap(px + 0.5, py + 0.5);
                image.setPixel(px, py, screenColour(c.x, c.y));
            }
        }
    }
}

void drawXy()
{
    // At this size the origin falls on pixel (49, 991), as 49.6 and 991.37 are cut to whole
    // pixels. One unit is about 746.7 pixels across and 991.2 up, so x = 0.3127, y = 0.3290 lands
    // near (282.5, 664.9). map and unmap must keep the same constants.
    const int W = 800, H = 1025;
    const auto map = [=](double x, double y) {
        return QPointF(int(float(W) * 0.062f) + 0.93333334 * x * W,
                       int(float(H) * 0.9671875f) - 0.9670139 * y * H);
    };
    const auto unmap = [=](double px, double py) {
        return Chromaticity{(px - int(float(W) * 0.062f)) / (0.93333334 * W),
                            (int(float(H) * 0.9671875f) - py) / (0.9670139 * H)};
    };
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(QColor(58, 58, 58));
    const QPolygonF polygon = locus(map);
    // The fill comes before the painter's work so that grid, axes and labels lie on top of it.
    fillLocus(image, polygon, unmap);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(18);
    p.setFont(font);
    for (int i = 0; i <= 9; ++i) {
        const double v = i / 10.0;
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.drawLine(map(v, 0.0), map(v, 0.9));
        p.drawLine(map(0.0, v), map(0.9, v));
        p.setPen(Qt::white);
        // Labels of the x axis are centred in a box 40 wide that starts 6 pixels below it. Those
        // of the y axis are right-aligned and end 6 pixels left of it, since -46 + 40 = -6.
        p.drawText(QRectF(map(v, 0.0) + QPointF(-20, 6), QSizeF(40, 22)), Qt::AlignCenter,
                   QString::number(v, 'f', 1));
        p.drawText(QRectF(map(0.0, v) + QPointF(-46, -11), QSizeF(40, 22)), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v, 'f', 1));
    }
    // Drawn after the grid, so the solid axes cover the faint lines at 0.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(map(0.0, 0.0), map(0.9, 0.0));
    p.drawLine(map(0.0, 0.0), map(0.0, 0.9));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    // drawPolygon() joins 700 nm back to 380 nm, which gives the purple line. The painter has no
    // brush, so the coloured area stays visible.
    p.drawPolygon(polygon);
    font.setPixelSize(15);
    p.setFont(font);
    // The spacing is uneven because wavelengths crowd together towards both ends of the locus,
    // where labels every 10 nm would overlap.
    for (int nm :
         {380, 460, 470, 480, 490, 500, 510, 520, 530, 540, 550, 560, 570, 580, 590, 600, 620, 700}) {
        const Chromaticity c = locusPoint(nm);
        const QPointF at = map(c.x, c.y);
        // The D65 white point serves as the centre. It lies well inside the locus, so the vector
        // to a locus point has a length to divide by, and ticks and labels point outwards.
        const QPointF centre = map(0.3127, 0.3290);
        QPointF out = at - centre;
        out /= std::hypot(out.x(), out.y());
        p.drawLine(at, at + out * 8);
        p.drawText(QRectF(at + out * 26 - QPointF(20, 9), QSizeF(40, 18)), Qt::AlignCenter,
                   QString::number(nm));
    }
    save(image, QStringLiteral("ShoeSole.png"));
}

void drawUv()
{
    const int W = 600, H = 600;
    // Converts xy to u'v' and then stretches the 365 × 350 frame to the picture, with different
    // factors for the two axes. For x = 0.3127, y = 0.3290, d is 6.3226, u' about 0.198 and v'
    // about 0.468, which lands near pixel (208, 148).
    const auto map = [=](double x, double y) {
        const double d = -2 * x + 12 * y + 3;
        const double u = 4 * x / d, v = 9 * y / d;
        return QPointF((18 + 550 * u) * (W / 365.0), (333 - 527 * v) * (H / 350.0));
    };
    const auto unmap = [=](double px, double py) {
        const double u = (px / (W / 365.0) - 18) / 550.0, v = (333 - py / (H / 350.0)) / 527.0;
        // The inverse of the projection in map: u' = 0.1978, v' = 0.4683 gives d of about 5.694
        // and returns x = 0.3127, y = 0.3290.
        const double d = 6 * u - 16 * v + 12;
        return Chromaticity{9 * u / d, 4 * v / d};
    };
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QPolygonF polygon = locus(map);
    fillLocus(image, polygon, unmap);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 1));
    // Ticks for 0 to 0.6 sit on the bottom and left edges of the picture, not on the lines u' = 0
    // and v' = 0.
    for (int i = 0; i <= 6; ++i) {
        const double px = (18 + 550 * i / 10.0) * (W / 365.0);
        const double py = (333 - 527 * i / 10.0) * (H / 350.0);
        p.drawLine(QPointF(px, H - 1), QPointF(px, H - 9));
        p.drawLine(QPointF(0, py), QPointF(8, py));
    }
    save(image, QStringLiteral("uprimevprime.png"));
}

using Draw = std::function<void(QPainter&, QSizeF)>;

// Gives the callback a transparent canvas and its size in doubles, so shapes can be placed by
// proportion. The painter is ended before the image is saved.
void icon(const QString& name, QSize size, const Draw& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QSizeF(size));
    p.end();
    save(image, name);
}

void reticle(QPainter& p, QSizeF s, const QColor& c)
{
    p.setPen(QPen(c, 1));
    // The inset of 1.5 leaves room for half the pen width, so the circle is not clipped at the
    // edge.
    p.drawEllipse(QRectF(1.5, 1.5, s.width() - 3, s.height() - 3));
    p.drawLine(QPointF(s.width() / 2, 0), QPointF(s.width() / 2, s.height()));
    p.drawLine(QPointF(0, s.height() / 2), QPointF(s.width(), s.height() / 2));
}

// Draws a sheet with four bars, the last in the caller's colour. At 75 × 75 the page is 45 × 60,
// and the bars are 7.2 high at a pitch of 10.8, leaving gaps of 3.6.
void profileIcon(QPainter& p, QSizeF s, const QColor& sheet, const QColor& band)
{
    const QRectF page(s.width() * 0.2, s.height() * 0.1, s.width() * 0.6, s.height() * 0.8);
    p.setPen(QPen(sheet.darker(150), 2));
    p.setBrush(sheet);
    p.drawRoundedRect(page, 4, 4);
    const QColor inks[] = {QColor(0, 174, 239), QColor(236, 0, 140), QColor(255, 242, 0), band};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(inks[i]);
        p.drawRect(QRectF(page.left() + page.width() * 0.15, page.top() + page.height() * (0.15 + 0.18 * i),
                          page.width() * 0.7, page.height() * 0.12));
    }
}

// The name only chooses the file; the fill comes from c alone.
void patch(const QString& name, const QColor& c)
{
    icon(name, QSize(14, 14), [c](QPainter& p, QSizeF s) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(1.5, 1.5, s.width() - 3, s.height() - 3), 2, 2);
    });
}

void drawIcons()
{
    icon(QStringLiteral("blackReticle.png"), QSize(10, 10),
         [](QPainter& p, QSizeF s) { reticle(p, s, Qt::black); });
    icon(QStringLiteral("redReticle.png"), QSize(10, 10),
         [](QPainter& p, QSizeF s) { reticle(p, s, Qt::red); });
    // This drawing is saved under two paths, so a change to one call has to be repeated in the
    // next.
    icon(QStringLiteral("Nqg2style/Tintorra/Profile-icon-disabled-75x75.png"), QSize(75, 75),
         [](QPainter& p, QSizeF s) { profileIcon(p, s, QColor(110, 110, 110), QColor(80, 80, 80)); });
    icon(QStringLiteral("Nqg2style/Profile-icon-disabled-75x75.png"), QSize(75, 75),
         [](QPainter& p, QSizeF s) { profileIcon(p, s, QColor(110, 110, 110), QColor(80, 80, 80)); });
    icon(QStringLiteral("Nqg2style/checkMark.png"), QSize(100, 100), [](QPainter& p, QSizeF s) {
        p.setPen(QPen(QColor(0x4C, 0xAF, 0x50), s.width() / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(s.width() * 0.2, s.height() * 0.55),
                                  QPointF(s.width() * 0.42, s.height() * 0.75),
                                  QPointF(s.width() * 0.8, s.height() * 0.28)}));
    });
    icon(QStringLiteral("Nqg2style/LandingPage/Update-27x27 Kopie.png"), QSize(27, 27),
         [](QPainter& p, QSizeF s) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xF4, 0x82, 0x22));
             p.drawPolygon(QPolygonF({QPointF(s.width() / 2, 2), QPointF(s.width() - 2, s.height() - 3),
                                      QPointF(2, s.height() - 3)}));
             p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(s.width() / 2, 10), QPointF(s.width() / 2, 17));
             // With the round cap, a single point becomes a dot as wide as the pen, 2.5 pixels.
             p.drawPoint(QPointF(s.width() / 2, 21));
         });
    icon(QStringLiteral("Glossyicon_CIELab.png"), QSize(35, 25), [](QPainter& p, QSizeF s) {
        QConicalGradient wheel(QPointF(s.width() / 2, s.height() / 2), 0);
        wheel.setColorAt(0.0, Qt::red);
        wheel.setColorAt(0.25, Qt::yellow);
        wheel.setColorAt(0.5, Qt::green);
        wheel.setColorAt(0.75, Qt::blue);
        // Red stands at both ends so that the sweep closes without a seam.
        wheel.setColorAt(1.0, Qt::red);
        p.setPen(Qt::NoPen);
        p.setBrush(wheel);
        p.drawEllipse(QRectF(s.width() / 2 - 10, 2, 20, 20));
    });
    icon(QStringLiteral("Icon_KLCurve.png"), QSize(19, 15), [](QPainter& p, QSizeF s) {
        p.setPen(QPen(Qt::white, 1.5));
        QPainterPath curve(QPointF(1, s.height() - 1));
        curve.cubicTo(QPointF(8, s.height() - 2), QPointF(12, 4), QPointF(s.width() - 1, 1));
        p.drawPath(curve);
    });
    icon(QStringLiteral("Nqg2style/minibuttons/Chromaticity-button_24x16.png"), QSize(24, 16),
         [](QPainter& p, QSizeF s) {
             // The gradient spans the whole icon, not the triangle, so the corners at x = 4 and x
             // = 21 are mostly blue and mostly red rather than pure.
             QLinearGradient g(0, 0, s.width(), 0);
             g.setColorAt(0, Qt::blue);
             g.setColorAt(0.5, Qt::green);
             g.setColorAt(1, Qt::red);
             p.setPen(QPen(Qt::white, 1));
             p.setBrush(g);
             p.drawPolygon(QPolygonF(
                 {QPointF(4, s.height() - 2), QPointF(9, 1), QPointF(s.width() - 3, s.height() - 4)}));
         });
    patch(QStringLiteral("Nqg2style/minibuttons/Yellow-patch-14x14.png"), QColor(49, 130, 189));
    patch(QStringLiteral("Nqg2style/minibuttons/Magenta-patch-14x14.png"), QColor(244, 109, 67));
    patch(QStringLiteral("Nqg2style/minibuttons/Black-patch-14x14.png"), QColor(35, 139, 69));
    patch(QStringLiteral("Nqg2style/minibuttons/Cyan-patch-14x14.png"), QColor(106, 81, 163));
    icon(QStringLiteral("DropImageHint_144x39.png"), QSize(144, 39), [](QPainter& p, QSizeF s) {
        p.setPen(QPen(QColor(120, 120, 120), 2, Qt::DashLine));
        p.drawRoundedRect(QRectF(3, 3, s.width() - 6, s.height() - 6), 8, 8);
        // Back to a solid pen, or the arrow would inherit the dashes of the frame.
        p.setPen(QPen(QColor(120, 120, 120), 4, Qt::SolidLine, Qt::RoundCap));
        const double x = s.width() / 2;
        p.drawLine(QPointF(x, 9), QPointF(x, 30));
        p.drawLine(QPointF(x - 9, 21), QPointF(x, 30));
        p.drawLine(QPointF(x + 9, 21), QPointF(x, 30));
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Text drawing needs the font support of a GUI application object, so it must exist before
    // drawXy().
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mkprofilepictures <folder>\n");
        return 1;
    }
    gOutput = QString::fromLocal8Bit(argv[1]);
    drawXy();
    drawUv();
    drawIcons();
    return 0;
}

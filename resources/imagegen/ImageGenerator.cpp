// Draws the product's pictures (buttons, wheels, check boxes, icons) with QPainter and writes them as PNG
// files under the resource tree. All pictures share one palette and one icon style (flat shapes, rounded
// ends, white or light grey strokes on the dark page colours, orange accent, blue focus colour), so the
// whole set is regenerated at once whenever the look changes:
//     cmake -S resources/imagegen -B /tmp/imagegen && cmake --build /tmp/imagegen
//     /tmp/imagegen/imagegen resources/images
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

const QColor kAccent(0xF4, 0x82, 0x22);
const QColor kFocus(0x3F, 0xA9, 0xF6);
const QColor kFocusDark(0x28, 0x72, 0xA8);
const QColor kPage(0x30, 0x30, 0x30);
const QColor kDialog(0x42, 0x42, 0x42);
const QColor kNavigation(0x21, 0x21, 0x21);
const QColor kLight(0xF5, 0xF5, 0xF5);
const QColor kMid(0xB8, 0xB8, 0xB8);
const QColor kAttention(0xE0, 0x3C, 0x31);

// Set once by main before the first picture is drawn; write puts it in front of each relative
// path.
QString gOutput;
int gWritten = 0;

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

using Painter = std::function<void(QPainter&, QSizeF)>;

// Gives each picture its own transparent canvas and painter, so a translation, rotation or
// composition mode that a drawing helper leaves behind ends with that picture. The callback runs
// before write returns.
void write(const QString& path, QSize size, const Painter& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels, so without this fill the uncovered
    // areas would hold rubbish.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QSizeF(size));
    painter.end();
    const QString file = gOutput + "/" + path;
    // The paths name nested folders, which QImage::save does not create; mkpath also succeeds when
    // the folder is already there.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    ++gWritten;
}

// Round caps reach half the pen width past each end point, so strokes near the edge must leave
// that much room.
QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The gradient runs in painter coordinates from y = 0, not from the top of the shape. Callers pass
// the picture's height, so an inset shape shows only the middle part of the range.
QLinearGradient vertical(qreal height, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// The frame behind a glossy step button: a soft dark plate whose inner ring is what the body sits on.
void glossyPlate(QPainter& p, QSizeF s, bool pushed)
{
    const QRectF outer(2, 2, s.width() - 4, s.height() - 4);
    p.setPen(Qt::NoPen);
    // Stacks three translucent black plates with alpha 40, 70 and 100. Left and top move in faster
    // than right and bottom, which pushes the shade down and to the right: at 90 by 90 the first
    // spans 3 to 88 across and 4 to 88 down, the last 5 to 86 and 6 to 86.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0, 0, 0, 40 + 30 * i));
        p.drawRoundedRect(outer.adjusted(i + 1, i + 2, -i, -i), 12, 12);
    }
    p.setBrush(vertical(s.height(), pushed ? QColor(0x18, 0x18, 0x18) : QColor(0x5a, 0x5a, 0x5a),
                        pushed ? QColor(0x3a, 0x3a, 0x3a) : QColor(0x26, 0x26, 0x26)));
    p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 11, 11);
    if (pushed) {
        p.setPen(QPen(kAccent, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), 10, 10);
    }
}

// Twelve spokes around a centre; the bright one sits at `lead`, the others fade behind it.
void spinner(QPainter& p, QSizeF s, int lead, int spokes, qreal inner, qreal outer, qreal width)
{
    // Moves the origin to the centre so that spokes can be given by angle and radius. The shift is
    // not undone, so anything placed in picture coordinates must be drawn before this call.
    p.translate(s.width() / 2, s.height() / 2);
    for (int i = 0; i < spokes; ++i) {
        // Number of steps a spoke lies behind the bright one. Adding spokes keeps the remainder
        // from going negative: with lead 0 and 12 spokes, spoke 11 gets (0 - 11 + 12) % 12 = 1 and
        // is the next brightest.
        const int age = (lead - i + spokes) % spokes;
        QColor colour = Qt::white;
        // Opacity falls from 1.0 at the lead to about 0.27 at age 11 of 12, so the oldest spoke
        // stays visible.
        colour.setAlphaF(1.0 - 0.8 * age / spokes);
        p.setPen(roundPen(colour, width));
        // The -90 puts spoke 0 at twelve o'clock; with y pointing down, rising indexes go
        // clockwise.
        const qreal angle = qDegreesToRadians(360.0 * i / spokes - 90);
        p.drawLine(QPointF(qCos(angle) * inner, qSin(angle) * inner),
                   QPointF(qCos(angle) * outer, qSin(angle) * outer));
    }
}

// Draws 290 degrees of a circle inside r, counter-clockwise from start, with an arrow head at the
// far end. Angles are in degrees from three o'clock; drawArc wants them in sixteenths.
void circularArrow(QPainter& p, QRectF r, const QColor& colour, qreal width, qreal start)
{
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, int(start * 16), int(290 * 16));
    const qreal end = qDegreesToRadians(start + 290);
    // The arc's angles rise counter-clockwise while y grows downwards, hence the minus on the
    // sine.
    const QPointF tip(r.center().x() + qCos(end) * r.width() / 2,
                      r.center().y() - qSin(end) * r.height() / 2);
    // Direction of travel at the end of the arc, the derivative of (cos, -sin). The head points
    // along it, and the outward normal spreads its base to both sides of the stroke.
    const QPointF tangent(-qSin(end), -qCos(end));
    const QPointF normal(qCos(end), -qSin(end));
    const qreal head = width * 1.8;
    const QPolygonF arrow = poly({tip + tangent * head, tip + normal * head, tip - normal * head});
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(arrow);
}

// Later choices override earlier ones: checked sets the fill, hover the border, and disabled
// replaces both, so a disabled box ignores hover.
void checkBox(QPainter& p, QSizeF s, bool checked, bool hover, bool disabled)
{
    const QRectF box(1.5, 1.5, s.width() - 3, s.height() - 3);
    QColor fill = checked ? kFocus : QColor(0x26, 0x26, 0x26);
    QColor border = hover ? kAccent : kMid;
    if (checked)
        border = hover ? kAccent : kFocus;
    if (disabled) {
        fill = checked ? QColor(0x70, 0x70, 0x70) : QColor(0x38, 0x38, 0x38);
        border = QColor(0x60, 0x60, 0x60);
    }
    p.setPen(QPen(border, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    if (checked) {
        p.setPen(roundPen(disabled ? QColor(0xb0, 0xb0, 0xb0) : Qt::white, 2));
        // The tick is in fixed pixels that fit a 16 by 16 picture; the box follows the size but
        // the tick does not.
        p.drawPolyline(poly({{4.5, 8.5}, {7, 11}, {11.8, 5.2}}));
    }
}

void radio(QPainter& p, QSizeF s, bool checked, bool hover, bool disabled)
{
    const QRectF ring(1.5, 1.5, s.width() - 3, s.height() - 3);
    QColor border = hover ? kAccent : (checked ? kFocus : kMid);
    if (disabled)
        border = QColor(0x60, 0x60, 0x60);
    p.setPen(QPen(border, 1.2));
    p.setBrush(disabled ? QColor(0x38, 0x38, 0x38) : QColor(0x26, 0x26, 0x26));
    p.drawEllipse(ring);
    // Unlike the check box, a checked ring keeps its dark fill and gets a centre dot, whose radius
    // does not follow the picture size.
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(disabled ? QColor(0x90, 0x90, 0x90) : kFocus);
        p.drawEllipse(ring.center(), 3.6, 3.6);
    }
}

void lockShape(QPainter& p, QRectF r, const QColor& colour, qreal stroke)
{
    const qreal bodyTop = r.top() + r.height() * 0.45;
    const QRectF body(r.left() + r.width() * 0.18, bodyTop, r.width() * 0.64, r.bottom() - bodyTop);
    const QRectF shackle(r.left() + r.width() * 0.3, r.top() + stroke / 2, r.width() * 0.4, r.height() * 0.6);
    p.setPen(roundPen(colour, stroke));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(shackle.left(), bodyTop);
    arc.lineTo(shackle.left(), shackle.center().y());
    // Sweeps clockwise from the left end over the top to the right end. The leg before it stops at
    // the ellipse's centre height, exactly where the arc begins, so no joining line appears. For r
    // = (11, 7, 23, 30) and stroke 3.5 the legs run between y 17.75 and 20.5.
    arc.arcTo(shackle, 180, -180);
    arc.lineTo(shackle.right(), bodyTop);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(body, r.width() * 0.08, r.width() * 0.08);
}

// At angle 0 the head points down; positive angles turn it clockwise, so 180 points up and -90
// right. The painter stays shifted and turned afterwards, so later drawing in the same picture
// would be moved too.
void arrowHead(QPainter& p, QSizeF s, qreal angle, const QColor& colour, qreal scale = 0.28)
{
    p.translate(s.width() / 2, s.height() / 2);
    p.rotate(angle);
    const qreal a = qMin(s.width(), s.height()) * scale;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(poly({{-a, -a * 0.6}, {a, -a * 0.6}, {0, a * 0.7}}));
}

void chevron(QPainter& p, QSizeF s, bool forward, const QColor& colour)
{
    // Sized by height alone, so in the 30 by 19 edit pictures the mark does not stretch with the
    // width.
    const qreal cx = s.width() / 2, cy = s.height() / 2, a = s.height() * 0.22;
    const qreal dir = forward ? 1 : -1;
    p.setPen(roundPen(colour, 2));
    p.drawPolyline(
        poly({{cx - dir * a * 0.6, cy - a}, {cx + dir * a * 0.6, cy}, {cx - dir * a * 0.6, cy + a}}));
}

void patchGrid(QPainter& p, QRectF r, int columns, int rows, const QList<QColor>& colours)
{
    const qreal w = r.width() / columns, h = r.height() / rows;
    p.setPen(Qt::NoPen);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // Colours go in row by row and start again when the list runs out; the list must not
            // be empty because its size is the divisor. As many columns as colours gives equal
            // rows, while 3 columns with 4 colours start the second row at index 3.
            p.setBrush(colours[(x + y * columns) % colours.size()]);
            p.drawRoundedRect(QRectF(r.left() + x * w + 0.5, r.top() + y * h + 0.5, w - 1, h - 1), 1, 1);
        }
}

void drawButtons()
{
    write("Nqg2style/glossybutton/Button-enabled.png", {90, 90},
          [](QPainter& p, QSizeF s) { glossyPlate(p, s, false); });
    write("Nqg2style/glossybutton/Button-pushed.png", {90, 90},
          [](QPainter& p, QSizeF s) { glossyPlate(p, s, true); });
    // The frame number is the bright spoke, so each file is 30 degrees further clockwise and frame
    // 11 leads back to frame 0.
    for (int frame = 0; frame < 12; ++frame)
        write(QString("Nqg2style/glossybutton/spinwheel/progressImage_%1.png").arg(frame), {75, 75},
              [frame](QPainter& p, QSizeF s) {
                  p.setPen(Qt::NoPen);
                  p.setBrush(QColor(0, 0, 0, 110));
                  // The dim disc has to come before spinner moves the origin. Its radius of 22
                  // encloses the spokes, which reach 19 plus half the 3.5 pen, 20.75.
                  p.drawEllipse(
                      QRectF(QPointF(s.width() / 2, s.height() / 2) - QPointF(22, 22), QSizeF(44, 44)));
                  spinner(p, s, frame, 12, 10, 19, 3.5);
              });
    // File numbers start at 1. The start angle falls from 90 to -210 in steps of 60, so six
    // pictures make one full clockwise turn.
    for (int n = 1; n <= 6; ++n)
        write(QString("Nqg2style/glossybutton/updatewheel/image%1.png").arg(n), {25, 25},
              [n](QPainter& p, QSizeF s) {
                  p.setPen(Qt::NoPen);
                  p.setBrush(kFocusDark);
                  p.drawEllipse(QRectF(1, 1, s.width() - 2, s.height() - 2));
                  circularArrow(p, QRectF(6, 6, 13, 13), Qt::white, 2, 90 - 60.0 * (n - 1));
              });
    // The mark is a white question mark, not a tick.
    write("glossycheckred.png", {28, 28}, [](QPainter& p, QSizeF s) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(kAttention);
        p.drawEllipse(QRectF(1.5, 1.5, s.width() - 3, s.height() - 3));
        QFont font("DejaVu Sans");
        font.setPixelSize(18);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s.width(), s.height()), Qt::AlignCenter, "?");
    });
    write("Nqg2style/glossybutton/Number-Badge-5-44x18.png", {44, 18}, [](QPainter& p, QSizeF s) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), 8, 8);
    });
}

void drawSwitches()
{
    // Shared background of both switches with one mark for each end. The marks are centred at x =
    // 7.5 and x = 27.5, y = 8, in both variants; the right-hand one carries the accent colour.
    auto well = [](QPainter& p, QSizeF s, bool lockIcon) {
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
        p.setBrush(vertical(s.height(), QColor(0x1a, 0x1a, 0x1a), QColor(0x3a, 0x3a, 0x3a)));
        p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 7.5, 7.5);
        if (lockIcon) {
            lockShape(p, QRectF(4, 4, 7, 8), QColor(0x9a, 0x9a, 0x9a), 1.2);
            lockShape(p, QRectF(24, 4, 7, 8), kAccent, 1.2);
        } else {
            p.setPen(roundPen(kAccent, 1.5));
            p.drawLine(QPointF(27.5, 5), QPointF(27.5, 11));
            p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(7.5, 8), 3, 3);
        }
    };
    write("Nqg2style/glintcheckablebutton/Lock-state-well-35x16.png", {35, 16},
          [well](QPainter& p, QSizeF s) { well(p, s, true); });
    write("Nqg2style/glintcheckablebutton/Switch-well.png", {35, 16},
          [well](QPainter& p, QSizeF s) { well(p, s, false); });
    auto knob = [](QPainter& p, QSizeF s, bool pushed) {
        p.setPen(QPen(pushed ? kAccent : kMid, 1));
        p.setBrush(vertical(s.height(), pushed ? QColor(0xe0, 0xe0, 0xe0) : Qt::white,
                            pushed ? QColor(0xa8, 0xa8, 0xa8) : QColor(0xd0, 0xd0, 0xd0)));
        p.drawEllipse(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
    };
    write("Nqg2style/glintcheckablebutton/Lock-state-button-14x14.png", {14, 14},
          [knob](QPainter& p, QSizeF s) { knob(p, s, false); });
    write("Nqg2style/glintcheckablebutton/Lock-state-button-pushed-14x14.png", {14, 14},
          [knob](QPainter& p, QSizeF s) { knob(p, s, true); });
}

void drawIndicators()
{
    struct State
    {
        const char* checkBox;
        const char* radio;
        bool checked, hover, disabled;
    };
    // Names are spelled out because they follow no single pattern: the check box has
    // checked-disabled where the radio button has disabled-checked. The pushed files are drawn
    // with the hover flag.
    const State states[] = {
        {"Checkbox-16x16.png", "Radio16x16.png", false, false, false},
        {"Checkbox-checked-16x16.png", "Radio-checked-16x16.png", true, false, false},
        {"Checkbox-pushed-16x16.png", "Radio-pushed-16x16.png", false, true, false},
        {"Checkbox-checked-pushed-16x16.png", "Radio-checked-pushed-16x16.png", true, true, false},
        {"Checkbox-disabled-16x16.png", "Radio-disabled-16x16.png", false, false, true},
        {"Checkbox-checked-disabled-16x16.png", "Radio-disabled-checked-16x16.png", true, false, true},
    };
    for (const State& st : states) {
        write(QString("Nqg2style/Tintorra/") + st.checkBox, {16, 16},
              [st](QPainter& p, QSizeF s) { checkBox(p, s, st.checked, st.hover, st.disabled); });
        write(QString("Nqg2style/Tintorra/") + st.radio, {16, 16},
              [st](QPainter& p, QSizeF s) { radio(p, s, st.checked, st.hover, st.disabled); });
    }
}

void drawSlider()
{
    struct Look
    {
        const char* folder;
        QColor groove, handleTop, handleBottom, handleBorder;
    };
    const Look looks[] = {
        {"Enabled", kFocus, Qt::white, QColor(0xd0, 0xd0, 0xd0), kMid},
        {"Selected", kAccent, Qt::white, QColor(0xe0, 0xe0, 0xe0), kAccent},
        {"Disabled", QColor(0x70, 0x70, 0x70), QColor(0x90, 0x90, 0x90), QColor(0x70, 0x70, 0x70),
         QColor(0x60, 0x60, 0x60)},
    };
    for (const Look& look : looks) {
        const QString folder = QString("Nqg2style/Tintorra/slider/%1/").arg(look.folder);
        write(folder + "1Pix.png", {1, 16}, [look](QPainter& p, QSizeF) {
            // A one pixel wide slice of the groove. Its band, y 6 to 10, is the same as in
            // borders.png, and the two must change together to stay in line.
            p.fillRect(QRectF(0, 6, 1, 4), look.groove);
            p.fillRect(QRectF(0, 6, 1, 1), look.groove.darker(130));
        });
        write(folder + "borders.png", {8, 16}, [look](QPainter& p, QSizeF s) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.groove);
            p.drawRoundedRect(QRectF(0, 6, s.width(), 4), 2, 2);
        });
        write(folder + "Slider.png", {13, 15}, [look](QPainter& p, QSizeF s) {
            p.setPen(QPen(look.handleBorder, 1));
            p.setBrush(vertical(s.height(), look.handleTop, look.handleBottom));
            p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 3, 3);
            p.setPen(QPen(QColor(0, 0, 0, 50), 1));
            // Three grip lines, symmetrical about the middle x = 6.5 of the 13 pixel handle.
            // Centres on half pixels let a one pixel pen fill exactly one column instead of
            // blurring over two.
            for (qreal x : {4.5, 6.5, 8.5})
                p.drawLine(QPointF(x, 4.5), QPointF(x, 10.5));
        });
    }
    auto edit = [](QPainter& p, QSizeF s, bool forward) {
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(s.height(), QColor(0xe0, 0xe0, 0xe0), Qt::white));
        p.drawRect(QRectF(0, 0, s.width(), s.height()));
        chevron(p, s, forward, QColor(0x42, 0x42, 0x42));
    };
    write("Nqg2style/Tintorra/editbox/edit_left.png", {30, 19},
          [edit](QPainter& p, QSizeF s) { edit(p, s, false); });
    write("Nqg2style/Tintorra/editbox/edit_right.png", {30, 19},
          [edit](QPainter& p, QSizeF s) { edit(p, s, true); });
}

void drawSmallIcons()
{
    const QColor controlIcon(0x42, 0x42, 0x42);
    write("Nqg2style/Tintorra/Down-Triangle-10x10.png", {10, 10},
          [controlIcon](QPainter& p, QSizeF s) { arrowHead(p, s, 0, controlIcon, 0.4); });
    write("Images/arrow-up.png", {10, 10},
          [controlIcon](QPainter& p, QSizeF s) { arrowHead(p, s, 180, controlIcon, 0.35); });
    write("Images/arrow-down.png", {10, 10},
          [controlIcon](QPainter& p, QSizeF s) { arrowHead(p, s, 0, controlIcon, 0.35); });
    write("Images/list-collapsed.png", {10, 10},
          [](QPainter& p, QSizeF s) { arrowHead(p, s, -90, QColor(0x70, 0x70, 0x70), 0.35); });
    write("Images/list-expanded.png", {10, 10},
          [](QPainter& p, QSizeF s) { arrowHead(p, s, 0, QColor(0x70, 0x70, 0x70), 0.35); });
    write("Nqg2style/Divider.png", {600, 2}, [](QPainter& p, QSizeF s) {
        // The upper row is white and fades out towards both ends; the lower row is an even dark
        // line over the full width.
        QLinearGradient fade(0, 0, s.width(), 0);
        fade.setColorAt(0, QColor(255, 255, 255, 0));
        fade.setColorAt(0.5, QColor(255, 255, 255, 90));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 0, s.width(), 1), fade);
        p.fillRect(QRectF(0, 1, s.width(), 1), QColor(0, 0, 0, 120));
    });
    for (bool pressed : {false, true})
        write(pressed ? "Nqg2style/Refresh-Icon-pressed-16x16.png" : "Nqg2style/Refresh-Icon-16x16.png",
              {16, 16}, [pressed](QPainter& p, QSizeF) {
                  circularArrow(p, QRectF(3, 3, 10, 10), pressed ? kAccent : QColor(0xe0, 0xe0, 0xe0), 1.8,
                                60);
              });
    write("Nqg2style/Tintorra/Home-32x20.png", {32, 20}, [controlIcon](QPainter& p, QSizeF) {
        p.setPen(roundPen(controlIcon, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(poly({{9, 10}, {16, 4}, {23, 10}}));
        // The walls and floor are one open line from eave to eave; the door ends at y = 11.5 + 4.5
        // = 16, on the floor line.
        p.drawPolyline(poly({{11, 9}, {11, 16}, {21, 16}, {21, 9}}));
        p.setPen(Qt::NoPen);
        p.setBrush(controlIcon);
        p.drawRect(QRectF(14.5, 11.5, 3, 4.5));
    });
    write("Nqg2style/Tintorra/Nav_Back.png", {20, 20},
          [controlIcon](QPainter& p, QSizeF s) { chevron(p, s, false, controlIcon); });
    write("Nqg2style/Tintorra/Nav_Forward.png", {20, 20},
          [](QPainter& p, QSizeF s) { chevron(p, s, true, Qt::white); });
    write("Close-icon-13x13.png", {13, 13}, [](QPainter& p, QSizeF) {
        p.setPen(roundPen(Qt::white, 1.8));
        p.drawLine(QPointF(3, 3), QPointF(10, 10));
        p.drawLine(QPointF(10, 3), QPointF(3, 10));
    });
}

void drawPictures()
{
    write("Warning-Icon-60x54.png", {60, 54}, [](QPainter& p, QSizeF) {
        QPainterPath triangle;
        triangle.moveTo(30, 4);
        triangle.lineTo(57, 51);
        triangle.lineTo(3, 51);
        triangle.closeSubpath();
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kAccent);
        p.drawPath(triangle);
        p.setPen(roundPen(Qt::white, 5));
        p.drawLine(QPointF(30, 20), QPointF(30, 35));
        p.drawPoint(QPointF(30, 43));
    });
    write("Lock_White_45x45.png", {45, 45},
          [](QPainter& p, QSizeF) { lockShape(p, QRectF(11, 7, 23, 30), QColor(255, 255, 255, 80), 3.5); });
    write("DragIntro-icon-30x48.png", {30, 48}, [](QPainter& p, QSizeF) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 30, 24, 16), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(6, 2, 18, 14), 2, 2);
        p.setPen(roundPen(Qt::white, 2));
        p.drawLine(QPointF(15, 18), QPointF(15, 27));
        p.drawPolyline(poly({{11, 23}, {15, 27}, {19, 23}}));
    });
    const QList<QColor> chart{kAccent, kFocus, QColor(0x5c, 0xb8, 0x5c), QColor(0xe0, 0xe0, 0xe0)};
    write("IconAllPatches_20x11.png", {20, 11},
          [chart](QPainter& p, QSizeF s) { patchGrid(p, QRectF(0, 0, s.width(), s.height()), 4, 2, chart); });
    write("IconGenPatches_15x11.png", {15, 11}, [](QPainter& p, QSizeF s) {
        patchGrid(p, QRectF(0, 0, s.width(), s.height()), 3, 2,
                  {kFocus, kFocusDark, QColor(0x7c, 0xc4, 0xf8)});
    });
    write("IconSpotColors_9x13.png", {9, 13}, [](QPainter& p, QSizeF) {
        QPainterPath drop;
        drop.moveTo(4.5, 0.5);
        // The second curve mirrors the first about x = 4.5. Control points at x 9 and 0 only pull
        // the outline: at mid-curve it reaches 4.5 / 4 + 9 * 3 / 4 = 7.875, so the drop stays
        // inside the 9 pixel width.
        drop.cubicTo(QPointF(9, 6), QPointF(9, 12.5), QPointF(4.5, 12.5));
        drop.cubicTo(QPointF(0, 12.5), QPointF(0, 6), QPointF(4.5, 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(drop);
    });
    write("Icon_Image.png", {16, 13}, [](QPainter& p, QSizeF) {
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 12), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kFocus);
        p.drawPolygon(poly({{2, 11}, {6.5, 5}, {10, 9}, {12, 7}, {14, 11}}));
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(11.5, 3.8), 1.6, 1.6);
    });
    // The step bar shows this picture over the current step through a window from (10, 2) to (102, 94):
    // the ring lies wholly inside that window and leaves the step's own tile visible within it.
    write("Nqg2style/Tintorra/EZ-Mode-Guide-90-104x104.png", {104, 104}, [](QPainter& p, QSizeF) {
        // Middle of the window given above: (10 + 102) / 2 = 56 and (2 + 94) / 2 = 48. Radius 41
        // plus half the 6 pixel glow is 44, two less than the window's half-width of 46, which is
        // all the room left for a wider pen or radius.
        const QPointF centre(56, 48);
        p.setBrush(Qt::NoBrush);
        QColor glow = kAccent;
        glow.setAlpha(90);
        // The wide translucent glow comes first so that the solid ring lies on top of its middle.
        p.setPen(QPen(glow, 6));
        p.drawEllipse(centre, 41, 41);
        p.setPen(QPen(kAccent, 3));
        p.drawEllipse(centre, 41, 41);
    });
    write("Nqg2style/Tintorra/Palvix-Logo-275x60.png", {275, 60}, [](QPainter& p, QSizeF s) {
        p.setPen(Qt::NoPen);
        const QColor dots[] = {kAccent, kFocus, QColor(0x5c, 0xb8, 0x5c)};
        // Three discs 120 degrees apart on a circle of radius 10 about (26, 30), the first at the
        // top. Their radius of 13 makes them overlap, and alpha 220 lets the lower ones show
        // through a little.
        for (int i = 0; i < 3; ++i) {
            QColor c = dots[i];
            c.setAlpha(220);
            p.setBrush(c);
            p.drawEllipse(QPointF(26 + 10 * qCos(qDegreesToRadians(120.0 * i - 90)),
                                  30 + 10 * qSin(qDegreesToRadians(120.0 * i - 90))),
                          13, 13);
        }
        QFont font("DejaVu Sans");
        font.setPixelSize(30);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x30, 0x30, 0x30));
        p.drawText(QRectF(58, 0, s.width() - 58, s.height()), Qt::AlignVCenter | Qt::AlignLeft, "Tintorra");
    });
}

} // namespace

// The chart pages: the chart icon, the two colour-space pictures, the page arrows and the second
// chart's "being made" and "cannot be made" pictures.
void drawChartPageIcons()
{
    const QList<QColor> inks{QColor(0x00, 0xAE, 0xEF), QColor(0xEC, 0x00, 0x8C), QColor(0xFF, 0xF2, 0x00),
                             QColor(0x23, 0x1F, 0x20)};
    const QList<QColor> lights{QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5)};
    write("Testchart-patches-icon-16x16.png", {16, 16},
          [inks](QPainter& p, QSizeF s) { patchGrid(p, QRectF(0, 0, s.width(), s.height()), 3, 3, inks); });
    const auto rgb = [lights](QPainter& p, QSizeF s) {
        const qreal r = s.width() * 0.28;
        const QPointF centres[] = {{s.width() / 2, s.height() * 0.36},
                                   {s.width() * 0.34, s.height() * 0.64},
                                   {s.width() * 0.66, s.height() * 0.64}};
        p.setPen(Qt::NoPen);
        // Plus adds the channels and stops at 255, so overlaps grow lighter like mixed light.
        // Where all three discs meet, red is 229 + 67 + 30, green 57 + 160 + 136 and blue 53 + 71
        // + 229, each over 255, which gives white.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(lights[i]);
            p.drawEllipse(centres[i], r, r);
        }
    };
    const auto cmyk = [inks](QPainter& p, QSizeF s) {
        patchGrid(p, QRectF(s.width() * 0.1, s.height() * 0.1, s.width() * 0.8, s.height() * 0.8), 2, 2,
                  inks);
    };
    write("RGB.png", {16, 16}, rgb);
    write("CMYK.png", {16, 16}, cmyk);
    write("Nqg2style/Tintorra/RGB.png", {48, 48}, rgb);
    write("Nqg2style/Tintorra/CMYK.png", {48, 48}, cmyk);
    for (bool forward : {false, true}) {
        const QString name = forward ? "Right" : "Left";
        write("Nqg2style/minibuttons/" + name + "-arrow-14x14.png", {14, 14},
              [forward](QPainter& p, QSizeF s) { chevron(p, s, forward, kLight); });
        write("Nqg2style/minibuttons/" + name + "-arrow-disabled-14x14.png", {14, 14},
              [forward](QPainter& p, QSizeF s) { chevron(p, s, forward, QColor(0x70, 0x70, 0x70)); });
    }
    write("Nqg2style/Profile-icon-Gen-75x75.png", {75, 75}, [inks](QPainter& p, QSizeF s) {
        patchGrid(p, QRectF(14, 14, s.width() - 28, s.height() - 28), 3, 3, inks);
        // Drawn after the patches because the ring, of radius 32.5, runs over the grid's outer
        // corners.
        circularArrow(p, QRectF(5, 5, s.width() - 10, s.height() - 10), kAccent, 4, 30);
    });
    write("Nqg2style/Profile-icon-NoGen-75x75.png", {75, 75}, [](QPainter& p, QSizeF s) {
        // Two colours on three columns give a chequered pattern, since the second row starts at
        // index 3 % 2 = 1.
        patchGrid(p, QRectF(14, 14, s.width() - 28, s.height() - 28), 3, 3,
                  {QColor(0x60, 0x60, 0x60), QColor(0x80, 0x80, 0x80)});
        p.setPen(roundPen(kMid, 4));
        p.drawLine(QPointF(10, s.height() - 10), QPointF(s.width() - 10, 10));
    });
}

int main(int argc, char** argv)
{
    // Must exist before any text is drawn, as Qt's fonts need it. It also takes Qt's own options
    // such as -platform out of argc and argv, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagegen <output folder>\n");
        return 2;
    }
    gOutput = QString::fromLocal8Bit(argv[1]);
    // The draw functions share no changing state but the counter, so their order does not matter.
    // A failed save ends the program inside write with code 1, and the pictures written before it
    // stay on disk.
    drawButtons();
    drawSwitches();
    drawIndicators();
    drawSlider();
    drawSmallIcons();
    drawPictures();
    drawChartPageIcons();
    std::printf("%d pictures written\n", gWritten);
    return 0;
}

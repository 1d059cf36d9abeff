#include "chart/PagePainter.h"

#include "KcTypes.h"
#include "chart/Code39.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quarzel::chart {

namespace {

// The footer's font is no smaller than this where the room under the patches allows, so that a small
// preview still shows letters.
constexpr int kLeastFooterPixels = 6;

double srgbCompand(double linear)
{
    const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return std::clamp(v, 0.0, 1.0);
}

bool canPaintText()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

// D50 Lab to sRGB through Bradford-adapted matrices; enough for a preview.
void labToRgb(const double lab[3], double rgb[3])
{
    const double fy = (lab[0] + 16.0) / 116.0;
    const double fx = fy + lab[1] / 500.0;
    const double fz = fy - lab[2] / 200.0;
    auto inv = [](double f) {
        return f > 6.0 / 29.0 ? f * f * f : 3.0 * (6.0 / 29.0) * (6.0 / 29.0) * (f - 4.0 / 29.0);
    };
    const double x = 0.9642 * inv(fx);
    const double y = inv(fy);
    const double z = 0.8249 * inv(fz);
    rgb[0] = srgbCompand(3.1339 * x - 1.6169 * y - 0.4907 * z);
    rgb[1] = srgbCompand(-0.9788 * x + 1.9161 * y + 0.0335 * z);
    rgb[2] = srgbCompand(0.0719 * x - 0.2290 * y + 1.4052 * z);
}

PagePainter::PagePainter(TestChartGenerator& generator, double pixelsPerMm)
    : generator_(generator), layout_(generator.layout()), scale_(pixelsPerMm)
{
}

int PagePainter::px(double mm) const
{
    return int(std::lround(mm * scale_));
}

QRect PagePainter::patchRect(int k) const
{
    const PatchPlace& place = layout_.places[std::size_t(k)];
    const double x = layout_.originX + place.column * layout_.patchWidth;
    const double y = layout_.originY + place.row * layout_.patchHeight;
    const int left = px(x);
    const int top = px(y);
    return QRect(left, top, px(x + layout_.patchWidth) - left, px(y + layout_.patchHeight) - top);
}

QColor PagePainter::previewColor(const std::vector<double>& v) const
{
    if (generator_.colorSpace() == kKcColorSpaceRGB) {
        return QColor(int(std::lround(v[0])), int(std::lround(v[1])), int(std::lround(v[2])));
    }
    const double k = v[3] / 100.0;
    double rgb[3];
    for (int c = 0; c < 3; ++c) {
        rgb[c] = 1.0 - std::min(1.0, v[std::size_t(c)] / 100.0 + k);
    }
    for (std::size_t e = 0; e + 4 < v.size() && e < generator_.extraInks.size(); ++e) {
        double ink[3];
        labToRgb(generator_.extraInks[e].lab, ink);
        const double t = v[e + 4] / 100.0;
        for (int c = 0; c < 3; ++c) {
            rgb[c] *= 1.0 - t + t * ink[c];
        }
    }
    return QColor::fromRgbF(rgb[0], rgb[1], rgb[2]);
}

void PagePainter::paint(QPainter& painter, int page)
{
    painter.fillRect(QRect(0, 0, px(layout_.paperWidth), px(layout_.paperHeight)), Qt::white);
    paintPatches(painter, page);
    if (generator_.layoutType() == 9 || generator_.layoutType() == 10) {
        paintStripReaderMarks(painter);
    }
    if (generator_.barcode()) {
        paintBarcode(painter, page);
    }
    if (canPaintText()) {
        paintTexts(painter, page);
    }
}

void PagePainter::paintPatches(QPainter& painter, int page)
{
    const auto& values = generator_.values();
    const auto& warnings = generator_.gamutWarnings;
    for (std::size_t k = 0; k < layout_.places.size(); ++k) {
        if (layout_.places[k].page != page) {
            continue;
        }
        const QRect rect = patchRect(int(k));
        painter.fillRect(rect, previewColor(values[k]));
        const int code = k < warnings.size() ? warnings[k] : 0;
        if (code > 0) {
            // A corner triangle: filled out of gamut, outlined near its edge.
            const int side = std::max(2, rect.width() / 4);
            const QPoint corner = rect.topLeft();
            const QPolygon mark({corner, corner + QPoint(side, 0), corner + QPoint(0, side)});
            painter.setPen(Qt::black);
            painter.setBrush(code == 2 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            painter.drawPolygon(mark);
        }
    }
}

void PagePainter::paintStripReaderMarks(QPainter& painter)
{
    const double barLength = layout_.columns * layout_.patchWidth;
    const double barTop = 35.0;
    painter.fillRect(QRect(px(layout_.originX), px(barTop), px(barLength), px(6.0)), Qt::black);
    for (int r = 0; r < layout_.rows; ++r) {
        const double y = layout_.originY + (r + 0.5) * layout_.patchHeight - 1.5;
        for (double x : {layout_.originX - 10.5 - 1.5, layout_.originX + barLength + 10.5 - 1.5}) {
            painter.fillRect(QRect(px(x), px(y), px(3.0), px(3.0)), Qt::black);
        }
    }
}

void PagePainter::paintBarcode(QPainter& painter, int page)
{
    const double narrow = 0.254;
    const double top = barcodeTop();
    double x = layout_.marginLeft;
    const auto elements = code39Elements(std::to_string(page) + " " + generator_.name);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const double width = elements[i] * narrow;
        if (i % 2 == 0) {
            painter.fillRect(QRect(px(x), px(top), std::max(1, px(x + width) - px(x)), px(6.0)), Qt::black);
        }
        x += width;
    }
}

double PagePainter::barcodeTop() const
{
    return layout_.paperHeight - layout_.marginBottom - TestChartGenerator::kInfoBand -
           TestChartGenerator::kBarcodeBand + 1.0;
}

int PagePainter::rowUnderInk(int page) const
{
    int row = 0;
    for (std::size_t k = 0; k < layout_.places.size(); ++k) {
        if (layout_.places[k].page == page) {
            row = std::max(row, patchRect(int(k)).bottom() + 1);
        }
    }
    if (generator_.barcode()) {
        row = std::max(row, px(barcodeTop()) + px(6.0));
    }
    return row;
}

void PagePainter::paintTexts(QPainter& painter, int page)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(std::max(kLeastFooterPixels, px(2.2)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double bandTop = layout_.paperHeight - layout_.marginBottom - TestChartGenerator::kInfoBand;
    QString name = QString::fromStdString(generator_.name);
    QString rest = QStringLiteral("  ") + QString::fromStdString(generator_.infoLine(page));
    for (const ExtraInk& ink : generator_.extraInks) {
        rest += QStringLiteral("  ") + QString::fromStdString(ink.name);
    }
    const int left = px(layout_.marginLeft);
    const int width = px(layout_.printableWidth);
    // A long name (a profile's, of printer, paper and date) would run past the printable width and off
    // the page: the font shrinks toward its least size, and what still does not fit is left out of the
    // middle of the name, so the page numbers stay whole.
    const int needed = QFontMetrics(font).horizontalAdvance(name + rest);
    if (needed > width && width > 0) {
        font.setPixelSize(std::max(kLeastFooterPixels, font.pixelSize() * width / needed));
        painter.setFont(font);
    }
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(name + rest) > width)
        name =
            metrics.elidedText(name, Qt::ElideMiddle, std::max(0, width - metrics.horizontalAdvance(rest)));
    const QString line = name + rest;
    const QString notice =
        metrics.elidedText(QString::fromStdString(generator_.notice), Qt::ElideRight, width);
    // On a small preview the smallest font is taller than the band's half: the notice then starts a
    // font's height lower, under the first line rather than through it.
    int pitch = std::max(px(3.0), QFontMetrics(font).height());
    // Both lines stay on the paper, whose edge a chart without margins prints up to, and its last row
    // stays blank: where they would run past it they move up, but never into the patches, marks and
    // barcode above, where a line's ends are lost among them. Where even that room is too low for the
    // smallest font, as on a small preview of a full page, the font gives way to the room.
    const int floor = px(layout_.paperHeight) - 1;
    const int ceiling = rowUnderInk(page) + 1;
    while (2 * pitch > floor - ceiling && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        pitch = QFontMetrics(font).height();
    }
    const int top = std::max(ceiling, std::min(px(bandTop), floor - 2 * pitch));
    painter.drawText(QRect(left, top, width, pitch), Qt::AlignLeft | Qt::AlignVCenter, line);
    painter.drawText(QRect(left, top + pitch, width, pitch), Qt::AlignLeft | Qt::AlignVCenter, notice);
}

} // namespace quarzel::chart

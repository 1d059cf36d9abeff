#pragma once

// White scans that state their resolution in the units their formats keep it in: TIFF per inch or
// per centimetre (or in no unit at all), PNG and BMP per metre.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QList>
#include <QPair>

namespace scanres {

// TIFF's resolution units.
constexpr quint16 kNoUnit = 1;
constexpr quint16 kPerInch = 2;
constexpr quint16 kPerCentimetre = 3;

// An uncompressed 8-bit white little-endian TIFF stating numerator / denominator pixels per unit
// on both axes; without the resolution tags when the unit is 0.
inline QByteArray whiteTiff(quint16 width, quint16 height, quint16 unit, quint32 numerator,
                            quint32 denominator)
{
    const quint32 pixels = quint32(width) * height;
    const quint32 rational = 8 + pixels;
    const quint32 directory = rational + 8;
    // Tag, type (3 short, 4 long, 5 rational), value or offset; in tag order, as TIFF wants them.
    QList<QPair<quint16, QPair<quint16, quint32>>> entries = {
        {256, {3, width}}, {257, {3, height}}, {258, {3, 8}},      {259, {3, 1}},      {262, {3, 1}},
        {273, {4, 8}},     {277, {3, 1}},      {278, {3, height}}, {279, {4, pixels}},
    };
    if (unit != 0)
        entries += {{282, {5, rational}}, {283, {5, rational}}, {296, {3, unit}}};
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8('I') << quint8('I') << quint16(42) << directory;
    const QByteArray white(int(pixels), '\xff');
    out.writeRawData(white.constData(), white.size());
    out << numerator << denominator << quint16(entries.size());
    for (const auto& [tag, value] : entries) {
        out << tag << value.first << quint32(1);
        if (value.first == 3)
            out << quint16(value.second) << quint16(0);
        else
            out << value.second;
    }
    out << quint32(0);
    return file;
}

// A white image in Qt's PNG or BMP writer, stating the pixels per metre on both axes; a PNG states
// none at 0.
inline QByteArray whiteImage(const char* format, int dotsPerMetre)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    // Qt's PNG writer always states a resolution: without its pHYs chunk (length, type, nine bytes,
    // check sum) the file states none.
    const int phys = file.indexOf("pHYs");
    if (dotsPerMetre == 0 && phys >= 4)
        file.remove(phys - 4, 21);
    return file;
}

} // namespace scanres

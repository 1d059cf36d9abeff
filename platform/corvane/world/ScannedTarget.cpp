// The scanner's target of the simulated world: its patches, its reference file and its scan.
#include "CorvaneSim.h"

#include "KcColor.h"
#include "KcMaths.h"
#include "os/CheckedFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <random>

namespace CorvaneSim {

namespace {

// The upright target in scan pixels: the field between the crop points in patches of 40 pixels,
// the ramp in the band below them, as the reflective IT8 kind's crop page lays its grids.
constexpr int pageWidth = 1100;
constexpr int pageHeight = 800;
constexpr double cropLeft = 100;
constexpr double cropTop = 70;
constexpr double cropRight = 1020;
constexpr double cropBottom = 590;
constexpr double rampMargin = 45;
constexpr double rampBand = 120;
// The marks: 32 pixels square, their inner corner 5 pixels inside the crop point.
constexpr int markSize = 32;
constexpr int markInset = 5;
constexpr int samplesPerSide = 2;

struct Ink
{
    double c = 0;
    double m = 0;
    double y = 0;
    double k = 0;
};

// The cyan, magenta and yellow of a fully saturated hue (degrees).
Ink hueInk(double hue)
{
    auto channel = [hue](double offset) {
        const double h = std::fmod(hue + offset, 360.0) / 60.0;
        return std::clamp(std::abs(h - 3.0) - 1.0, 0.0, 1.0);
    };
    return {1.0 - channel(0), 1.0 - channel(240), 1.0 - channel(120), 0};
}

// Columns 1 to 12: twelve hues, each in three strengths over four depths of black; 13 to 19: ramps
// of cyan, magenta, yellow, red, green, blue and three-colour grey; 20 to 22: mixed colours.
Ink fieldInk(int row, int column)
{
    if (column < 12) {
        const Ink full = hueInk(column * 30.0);
        const double strength = (row % 3 + 1) / 3.0;
        return {full.c * strength, full.m * strength, full.y * strength, 0.22 * (row / 3)};
    }
    const double level = (row + 1) / 12.0;
    static const double ramps[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1},      {0, 1, 1},
                                       {1, 0, 1}, {1, 1, 0}, {0.9, 0.8, 0.8}};
    if (column < 19) {
        const double* r = ramps[column - 12];
        return {r[0] * level, r[1] * level, r[2] * level, 0};
    }
    // A low-discrepancy spread over the printer's colours, black kept light.
    const int index = row * 3 + column - 19 + 1;
    auto spread = [index](double step) { return std::fmod(index * step, 1.0); };
    return {spread(0.6180339887), spread(0.7548776662), spread(0.5698402910), 0.3 * spread(0.4142135624)};
}

// From the paper to black, with cyan, magenta and yellow under the black of the darkest steps.
Ink rampInk(int step)
{
    const double t = step / double(ScannedTarget::rampSteps - 1);
    const double under = 0.85 * std::max(0.0, (t - 0.6) / 0.4);
    return {under, under * 0.9, under * 0.9, t};
}

// D50 XYZ, Y 1 for a perfect reflector, of what the printer prints.
Xyz printed(const PrinterModel& printer, const Ink& ink)
{
    const QVector<double> reflectance = printer.cmyk(ink.c, ink.m, ink.y, ink.k);
    int status = 0;
    KcColorRef colour =
        KcConvertSpectralToXyz(reflectance.constData(), nullptr, 1, reflectance.size(), &status);
    double xyz[3] = {0, 0, 0};
    KcColorGetCoordinates(colour, xyz, &status);
    KcColorRelease(colour);
    return {xyz[0] / 100.0, xyz[1] / 100.0, xyz[2] / 100.0};
}

std::array<double, 3> labOf(const Xyz& d50)
{
    const double coordinates[3] = {d50.x * 100.0, d50.y * 100.0, d50.z * 100.0};
    int status = 0;
    KcColorRef xyz = KcColorCreate(coordinates, 3, kKcColorSpaceXYZ, nullptr, &status);
    KcColorRef lab = KcConvertColor(xyz, kKcColorSpaceLab, &status);
    std::array<double, 3> out{};
    KcColorGetCoordinates(lab, out.data(), &status);
    KcColorRelease(lab);
    KcColorRelease(xyz);
    return out;
}

// The IT8 names: rows A to L and columns 01 to 22, then GS00 to GS23.
QByteArray sampleName(int index)
{
    const int field = ScannedTarget::fieldRows * ScannedTarget::fieldColumns;
    if (index >= field)
        return "GS" + QByteArray::number(index - field).rightJustified(2, '0');
    return QByteArray(1, char('A' + index / ScannedTarget::fieldColumns)) +
           QByteArray::number(index % ScannedTarget::fieldColumns + 1).rightJustified(2, '0');
}

// The L of a corner mark in its 32-pixel square, the corner of the L outward, a small square
// inside it; (u, v) counted from the mark's outer corner.
bool markInkAt(int u, int v)
{
    const int thickness = 7;
    return u < thickness || v < thickness || (u >= 14 && u < 20 && v >= 14 && v < 20);
}

// Every file of the scan goes through the one checked writer: written whole or not at all.
bool writeWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    QString reason;
    if (os::CheckedFileWriter::writeFile(path, bytes, &reason))
        return true;
    error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
    return false;
}

} // namespace

ScannedTarget::ScannedTarget(const PrinterModel& printer)
{
    for (int row = 0; row < fieldRows; ++row)
        for (int column = 0; column < fieldColumns; ++column)
            m_colours.append(printed(printer, fieldInk(row, column)));
    for (int step = 0; step < rampSteps; ++step)
        m_colours.append(printed(printer, rampInk(step)));
    m_paper = printed(printer, Ink());
    m_ink = printed(printer, {0.85, 0.85, 0.85, 1.0});
}

QVector<QPointF> ScannedTarget::cropPoints()
{
    return {{cropLeft, cropTop}, {cropRight, cropTop}, {cropLeft, cropBottom}, {cropRight, cropBottom}};
}

int ScannedTarget::indexAt(QPointF point) const
{
    const double pitchX = (cropRight - cropLeft) / (fieldColumns + 1);
    const double pitchY = (cropBottom - cropTop) / (fieldRows + 1);
    const int column = int(std::floor((point.x() - cropLeft) / pitchX - 0.5));
    const int row = int(std::floor((point.y() - cropTop) / pitchY - 0.5));
    if (column >= 0 && column < fieldColumns && row >= 0 && row < fieldRows)
        return row * fieldColumns + column;
    const double rampLeft = cropLeft - rampMargin;
    const double rampPitch = (cropRight - cropLeft + 2 * rampMargin) / (rampSteps + 1);
    const int step = int(std::floor((point.x() - rampLeft) / rampPitch - 0.5));
    const double below = point.y() - cropBottom;
    if (step >= 0 && step < rampSteps && below >= rampBand * 0.25 && below < rampBand * 0.75)
        return fieldRows * fieldColumns + step;
    const QVector<QPointF> crops = cropPoints();
    for (int corner = 0; corner < 4; ++corner) {
        // The mark reaches outward from 5 pixels inside its crop point.
        const double sx = corner % 2 ? 1 : -1;
        const double sy = corner / 2 ? 1 : -1;
        const double outerX = crops[corner].x() - sx * markInset + sx * markSize;
        const double outerY = crops[corner].y() - sy * markInset + sy * markSize;
        const int u = int(std::floor((outerX - point.x()) * sx));
        const int v = int(std::floor((outerY - point.y()) * sy));
        if (u >= 0 && u < markSize && v >= 0 && v < markSize)
            return markInkAt(u, v) ? -2 : -1;
    }
    return -1;
}

QImage ScannedTarget::scan(const ScannerModel& scanner) const
{
    // The sensor integrates light: each pixel averages the signal of its samples before encoding.
    std::vector<std::array<double, 3>> signalOf;
    for (const Xyz& colour : m_colours)
        signalOf.push_back(scanner.sensed(colour));
    const std::array<double, 3> paper = scanner.sensed(m_paper);
    const std::array<double, 3> ink = scanner.sensed(m_ink);
    const QPointF centre(pageWidth / 2.0, pageHeight / 2.0);
    QTransform upright;
    upright.translate(centre.x(), centre.y());
    upright.rotate(-scanner.rotation);
    upright.translate(-centre.x(), -centre.y());
    std::mt19937 random(scanner.seed);
    std::normal_distribution<double> noise(0.0, scanner.noise);
    QImage image(pageWidth, pageHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pixelsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(pixelsPerInch / 0.0254));
    for (int y = 0; y < pageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pageWidth; ++x) {
            std::array<double, 3> sum{};
            for (int s = 0; s < samplesPerSide * samplesPerSide; ++s) {
                const QPointF at((s % samplesPerSide + 0.5) / samplesPerSide + x,
                                 (s / samplesPerSide + 0.5) / samplesPerSide + y);
                const int index = indexAt(upright.map(at));
                const std::array<double, 3>& signal = index >= 0    ? signalOf[std::size_t(index)]
                                                      : index == -2 ? ink
                                                                    : paper;
                for (int c = 0; c < 3; ++c)
                    sum[c] += signal[c] / (samplesPerSide * samplesPerSide);
            }
            const std::array<double, 3> channels = scanner.encoded(sum);
            int value[3];
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(int(std::lround(channels[c] * 255.0 + noise(random))), 0, 255);
            line[x] = qRgb(value[0], value[1], value[2]);
        }
    }
    return image;
}

QByteArray ScannedTarget::reference() const
{
    QByteArray text = "IT8.7/2\n"
                      "ORIGINATOR \"Corvane simulated world\"\n"
                      "DESCRIPTOR \"IT8.7/2 reflective target of the simulated world\"\n"
                      "MANUFACTURER \"Corvane simulated world\"\n"
                      "PROD_DATE \"2026:12\"\n"
                      "MATERIAL \"the simulated printer's paper\"\n"
                      "NUMBER_OF_FIELDS 7\n"
                      "BEGIN_DATA_FORMAT\n"
                      "SAMPLE_ID XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B\n"
                      "END_DATA_FORMAT\n";
    text += "NUMBER_OF_SETS " + QByteArray::number(m_colours.size()) + "\nBEGIN_DATA\n";
    for (int i = 0; i < m_colours.size(); ++i) {
        const Xyz& xyz = m_colours[i];
        const std::array<double, 3> lab = labOf(xyz);
        text += sampleName(i);
        for (double value : {xyz.x * 100.0, xyz.y * 100.0, xyz.z * 100.0, lab[0], lab[1], lab[2]})
            text += ' ' + QByteArray::number(value, 'f', 2);
        text += '\n';
    }
    return text + "END_DATA\n";
}

QString ScannedTarget::referencePathFor(const QString& imagePath)
{
    const QFileInfo image(imagePath);
    return image.dir().filePath(image.completeBaseName() + QStringLiteral("_LUNR.txt"));
}

bool ScannedTarget::save(const QString& imagePath, const QString& referencePath, const ScannerModel& scanner,
                         QString& error) const
{
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setCompression(0);
    if (!writer.write(scan(scanner))) {
        error = writer.errorString();
        return false;
    }
    return writeWhole(imagePath, tiff, error) && writeWhole(referencePath, reference(), error);
}

} // namespace CorvaneSim

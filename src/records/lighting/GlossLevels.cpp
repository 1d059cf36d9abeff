/*
 * Serves the grey standards' spectra from a CSV table compiled in as a resource. instance()
 * registers the resource before it builds the one object; the first request for a curve reads the
 * whole table, and filled() puts the wanted column into m_curves, where later requests find it.
 * The accessors differ only in their column number, so 0 to 7 must match the order of the CSV
 * columns.
 */
#include "records/lighting/GlossLevels.h"

#include <QFile>
#include <QStringList>
#include <QVector>

namespace {

// The grey standards' spectra, one row per wavelength, eight columns.
QVector<QVector<double>> readReflectanceTable()
{
    QVector<QVector<double>> columns(8);
    QFile file(QStringLiteral(":/printer/lighting/grey_standards.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return columns;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char(','));
        bool isRow = false;
        fields.value(0).toInt(&isRow);
        // Comment lines, blank lines and headings whose first field is no integer are skipped; a
        // row needs the wavelength and eight values, nine fields in all.
        if (line.startsWith(QLatin1Char('#')) || !isRow || fields.size() != 9)
            continue;
        // The wavelength in field 0 is not kept: field 1 goes to column 0 and field 8 to column 7,
        // so the order of the rows alone tells the wavelength.
        for (int column = 0; column < 8; ++column)
            columns[column].append(fields.at(column + 1).toDouble());
    }
    return columns;
}

const QVector<QVector<double>>& reflectance()
{
    static const QVector<QVector<double>> table = readReflectanceTable();
    return table;
}

// The grey standards' spectra are in the calibration standard of the reference readings.
constexpr int kCalibrationStandard = 1;

} // namespace

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// one.
static void initGreyStandardData()
{
    // The data file is compiled into this static library.
    Q_INIT_RESOURCE(lighting);
}

GlossLevels* GlossLevels::instance()
{
    static GlossLevels* levels = (initGreyStandardData(), new GlossLevels);
    return levels;
}

GlossLevels::~GlossLevels() = default;

const KcCT::SpectralColorValue& GlossLevels::filled(int column)
{
    KcCT::SpectralColorValue& curve = m_curves[column];
    if (curve.coordinates().isEmpty())
        curve.setCoordinates(reflectance().at(column), kCalibrationStandard);
    return curve;
}

const KcCT::SpectralColorValue& GlossLevels::highGlossN8()
{
    return filled(0);
}
const KcCT::SpectralColorValue& GlossLevels::highGlossN65()
{
    return filled(1);
}
const KcCT::SpectralColorValue& GlossLevels::highGlossN5()
{
    return filled(2);
}
const KcCT::SpectralColorValue& GlossLevels::highGlossN35()
{
    return filled(3);
}
const KcCT::SpectralColorValue& GlossLevels::matteN8()
{
    return filled(4);
}
const KcCT::SpectralColorValue& GlossLevels::matteN65()
{
    return filled(5);
}
const KcCT::SpectralColorValue& GlossLevels::matteN5()
{
    return filled(6);
}
const KcCT::SpectralColorValue& GlossLevels::matteN35()
{
    return filled(7);
}

/*
 * Turns one cell's readings into the label and value lines of a tile and picks the tile's style.
 * Readings are fetched from the cell on demand, and differences are formed against reference
 * values handed in through the setters. resultLines() runs through the chosen kinds; plain
 * readings add only text, while computed differences also set the pass or fail tint. The style is
 * therefore final only after that call.
 */
#include "display/uniformity/core/GridWidgetItem.h"

#include "display/uniformity/core/UniformityReadings.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"

#include <QCoreApplication>

#include <cmath>

// The pass and fail tints are translucent over the page's dark ground, where only light text reads; the
// neutral tile is white, with a grey dark enough to read on it.
namespace UniformityStyles {
const char* const uniformityNeutralStyle = "background-color: rgb(255, 255, 255); color: rgb(80, 80, 80);";
const char* const uniformityPassStyle = "background-color: rgba(0, 255, 0, 50); color: white;";
const char* const uniformityFailStyle = "background-color: rgba(255, 0, 0, 50); color: white;";
const char* const uniformityTransparentStyle = "background-color: transparent;";
} // namespace UniformityStyles

namespace {

// The context must be the same "QObject" that the QT_TRANSLATE_NOOP marks use, or the translation
// is not found.
QString text(const char* source)
{
    return QCoreApplication::translate("QObject", source);
}

// Keeps six significant digits: 6504.3712 becomes "6504.37" and 0.00412345678 becomes
// "0.00412346".
QString general(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// The tile starts neutral and stays so unless a difference can be computed. The cell is only
// pointed to and must outlive the item.
GridWidgetItem::GridWidgetItem(const DisplayUniformityInfo::Cell* cell)
    : m_cell(cell), m_styleSheet(QString::fromLatin1(UniformityStyles::uniformityNeutralStyle))
{
}

// A separate flag records that a reference was given, so no luminance value has to double as "not
// set".
void GridWidgetItem::setReferenceLuminance(int luminance)
{
    m_referenceLuminance = luminance;
    m_hasReferenceLuminance = true;
}

void GridWidgetItem::setReferenceColorTemperature(double kelvin)
{
    m_referenceColorTemperature = kelvin;
    m_hasReferenceColorTemperature = true;
}

void GridWidgetItem::setReferenceUV(double u, double v)
{
    m_referenceU = u;
    m_referenceV = v;
    m_hasReferenceUV = true;
}

bool GridWidgetItem::luminance(int greyLevel, int& out) const
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::XYZColorValue* value = nullptr;
    if (!m_cell || !UniformityReadings::emissiveMeasurement(*m_cell, greyLevel, measurement) ||
        !UniformityReadings::xyz(*measurement, value))
        return false;
    // The fraction is cut off, not rounded: 119.9 becomes 119. The reference is read the same way,
    // so the percentage compares whole numbers.
    out = static_cast<int>(value->Y());
    return true;
}

bool GridWidgetItem::colorTemperature(int greyLevel, double& out) const
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    return m_cell && UniformityReadings::emissiveMeasurement(*m_cell, greyLevel, measurement) &&
           measurement->colorTemperature(out);
}

// Fails if the emissive measurement, its XYZ or the conversion to u'v' is missing.
bool GridWidgetItem::uv(int greyLevel, double& u, double& v) const
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::XYZColorValue* value = nullptr;
    return m_cell && UniformityReadings::emissiveMeasurement(*m_cell, greyLevel, measurement) &&
           UniformityReadings::xyz(*measurement, value) && UniformityReadings::uvPrime(*value, u, v);
}

// The difference has no sign: a reference of 120 and a reading of 111 give 9 / 120 * 100 = 7.5. A
// reference of 0 is refused because it is the divisor; this includes readings below 1, which were
// cut to 0.
bool GridWidgetItem::luminanceDeltaPercent(int greyLevel, double& out) const
{
    int value = 0;
    if (!m_hasReferenceLuminance || m_referenceLuminance == 0 || !luminance(greyLevel, value))
        return false;
    out = std::abs(value - m_referenceLuminance) / double(m_referenceLuminance) * 100.0;
    return true;
}

// The sign is kept: 6380 against a reference of 6500 gives -120, a tile warmer than the reference.
bool GridWidgetItem::kelvinDelta(int greyLevel, double& out) const
{
    double value = 0.0;
    if (!m_hasReferenceColorTemperature || !colorTemperature(greyLevel, value))
        return false;
    out = value - m_referenceColorTemperature;
    return true;
}

// The straight distance between the two u'v' points, so it is never negative and can be compared
// with the threshold directly.
bool GridWidgetItem::uvDelta(int greyLevel, double& out) const
{
    double u = 0.0, v = 0.0;
    if (!m_hasReferenceUV || !uv(greyLevel, u, v))
        return false;
    out = std::sqrt((u - m_referenceU) * (u - m_referenceU) + (v - m_referenceV) * (v - m_referenceV));
    return true;
}

// Old lines are removed first, but the style is not reset to neutral.
void GridWidgetItem::resultLines(const UniformityValueKinds& kinds, int greyLevel,
                                 QMap<QString, QString>& lines)
{
    lines.clear();
    for (UniformityValueKind kind : kinds)
        addResultLine(kind, greyLevel, lines);
}

void GridWidgetItem::addDeltaLine(const QString& label, bool computed, bool failed, const QString& value,
                                  QMap<QString, QString>& lines)
{
    // The reference tile has no difference to show. It takes the pass tint once the value is
    // computable and gets a blank line; as the key is empty, several kinds share that single line.
    if (m_reference) {
        if (computed)
            m_styleSheet = QString::fromLatin1(UniformityStyles::uniformityPassStyle);
        lines.insert(QString(), QString());
        return;
    }
    // An uncomputed difference leaves the style alone and shows "n/a"; the failed argument then
    // has no effect.
    if (computed)
        m_styleSheet = QString::fromLatin1(failed ? UniformityStyles::uniformityFailStyle
                                                  : UniformityStyles::uniformityPassStyle);
    lines.insert(label, computed ? value : text(QT_TRANSLATE_NOOP("QObject", "n/a")));
}

// Adds the line for one kind. Reading kinds show "n/a" when the value is missing and never touch
// the style; difference kinds leave both to addDeltaLine.
void GridWidgetItem::addResultLine(UniformityValueKind kind, int greyLevel, QMap<QString, QString>& lines)
{
    const QString none = text(QT_TRANSLATE_NOOP("QObject", "n/a"));
    switch (kind) {
    case UniformityLuminance: {
        int value = 0;
        lines.insert(text(QT_TRANSLATE_NOOP("QObject", "Luminance:")),
                     luminance(greyLevel, value) ? QString::number(value) : none);
        break;
    }
    case UniformityColorTemperature: {
        double value = 0.0;
        lines.insert(text(QT_TRANSLATE_NOOP("QObject", "Kelvin:")),
                     colorTemperature(greyLevel, value) ? general(value) : none);
        break;
    }
    case UniformityUV: {
        double u = 0.0, v = 0.0;
        lines.insert(text(QT_TRANSLATE_NOOP("QObject", "u'v':")),
                     uv(greyLevel, u, v) ? QStringLiteral("%1, %2").arg(u, 0, 'f', 3).arg(v, 0, 'f', 3)
                                         : none);
        break;
    }
    case UniformityLuminanceDelta: {
        double delta = 0.0;
        const bool computed = luminanceDeltaPercent(greyLevel, delta);
        // The threshold is tested against the exact value but the text is cut to a whole number:
        // with a threshold of 7, a difference of 7.5 fails and reads "7%". A difference equal to
        // the threshold passes.
        addDeltaLine(text(QT_TRANSLATE_NOOP("QObject", "Luminance % ∆:")), computed,
                     delta > double(m_luminanceThreshold),
                     QString::number(static_cast<int>(delta)) + QLatin1Char('%'), lines);
        break;
    }
    case UniformityColorTemperatureDelta: {
        double delta = 0.0;
        const bool computed = kelvinDelta(greyLevel, delta);
        // The size alone is tested while the text keeps the sign: -120 fails a threshold of 100
        // and is shown as "-120".
        addDeltaLine(text(QT_TRANSLATE_NOOP("QObject", "Kelvin ∆:")), computed,
                     std::fabs(delta) > double(m_kelvinThreshold), general(delta), lines);
        break;
    }
    case UniformityUVDelta: {
        double delta = 0.0;
        const bool computed = uvDelta(greyLevel, delta);
        // A distance of 0.005 fails a threshold of 0.004; no absolute value is needed here.
        addDeltaLine(text(QT_TRANSLATE_NOOP("QObject", "u'v' ∆:")), computed, delta > m_uvThreshold,
                     general(delta), lines);
        break;
    }
    }
}

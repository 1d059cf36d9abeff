/*
 * Keeps the target colours and measurements of one patch and points their owner back to it.
 * Methods that add or replace colours set that owner, and copying sets it for the whole of both
 * lists, because a copy lives at a different address from its source. Most lookups are passed on
 * to the two lists. The free functions at the end turn measurement conditions into text, which the
 * patch uses for its own summary.
 */
#include "colour/Patch.h"

#include <QApplication>
#include <QWidget>

namespace KcCT {

namespace {

// Style 2 picks the short names and any other style the long ones, so condition 4 reads Amb in
// style 2 and Ambient in style 1. A condition outside 0 to 5, such as the unknown -1, gives the
// translated error text.
QString conditionName(int condition, int namingStyle)
{
    static const QMap<int, QString> shortNames = {{0, QStringLiteral("M0")},  {1, QStringLiteral("M1")},
                                                  {2, QStringLiteral("M2")},  {3, QStringLiteral("Cus")},
                                                  {4, QStringLiteral("Amb")}, {5, QStringLiteral("Esv")}};
    static const QMap<int, QString> longNames = {
        {0, QStringLiteral("M0")},     {1, QStringLiteral("M1")},      {2, QStringLiteral("M2")},
        {3, QStringLiteral("Custom")}, {4, QStringLiteral("Ambient")}, {5, QStringLiteral("Emissive")}};
    const QMap<int, QString>& names = namingStyle == 2 ? shortNames : longNames;
    const auto found = names.constFind(condition);
    return found != names.constEnd() ? found.value() : Patch::tr("<error>");
}

} // namespace

Patch::Patch() = default;

// The QObject base is new, so signal connections and the parent of the other patch are not carried
// over.
Patch::Patch(const Patch& other) : QObject()
{
    copyFrom(other);
}

Patch& Patch::operator=(const Patch& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

Patch::~Patch() = default;

void Patch::copyFrom(const Patch& other)
{
    m_index = other.m_index;
    m_location = other.m_location;
    // Each list is assigned first and given its owner afterwards, since the assignment brings in
    // new values that do not yet point to this patch.
    m_targets = other.m_targets;
    m_targets.setOwner(this);
    m_measurements = other.m_measurements;
    m_measurements.setOwner(this);
}

// Stores a clone, so the caller's value may go away afterwards. The pointer overload stores the
// very object it is given.
bool Patch::addTargetColor(const ColorValue& value)
{
    ColorValue* copy = ColorValue::clone(&value);
    if (!copy)
        return false;
    copy->setOwner(this);
    return m_targets.append(copy);
}

bool Patch::addTargetColor(ColorValue* value)
{
    if (!m_targets.append(value))
        return false;
    value->setOwner(this);
    return true;
}

bool Patch::setTargetColor(const ColorValue& value)
{
    // The new copy is not at hand here, so the owner is set across the whole list to reach it.
    m_targets.addCopy(&value);
    m_targets.setOwner(this);
    return true;
}

bool Patch::targetColor(int colorSpace, ColorValue*& out) const
{
    return m_targets.colorValue(colorSpace, out);
}

bool Patch::firstTargetColor(ColorValue*& out) const
{
    return m_targets.first(out);
}

bool Patch::targetColorAt(unsigned index, ColorValue*& out) const
{
    out = index < unsigned(m_targets.size()) ? m_targets.at(int(index)) : nullptr;
    return out != nullptr;
}

void Patch::clearTargets()
{
    m_targets.clear();
}

int Patch::deviceDependentTargetCount() const
{
    int count = 0;
    for (ColorValue* target : m_targets) {
        // Only receives the converted pointer; the count rests on the return value.
        DeviceDependentColorValue* device = nullptr;
        count += target->asDeviceDependent(device) ? 1 : 0;
    }
    return count;
}

bool Patch::addMeasuredColor(MeasuredColorValue* measurement)
{
    // Null is refused here, so the pointer can be used below. An earlier measurement of the same
    // condition is deleted by this call, and pointers to it must not be used any more.
    if (!m_measurements.addMeasuredColorValue(measurement))
        return false;
    measurement->setLocation(this);
    return true;
}

// Builds a whole new measurement around one value, so an existing measurement of that condition is
// replaced together with its other colour spaces.
bool Patch::addMeasurement(int condition, ColorValue* value)
{
    if (!value)
        return false;
    auto* measurement = new MeasuredColorValue(condition, this);
    measurement->addColorValue(value);
    return addMeasuredColor(measurement);
}

bool Patch::setMeasuredColorValue(int condition, ColorValue* value)
{
    MeasuredColorValue* measurement = nullptr;
    // An existing measurement keeps its other colour spaces: setting Lab for M1 leaves the XYZ of
    // M1 in place. Only when the condition is new is a measurement created.
    if (m_measurements.measuredColorValue(condition, measurement))
        return measurement->setColorValue(value);
    return addMeasurement(condition, value);
}

bool Patch::setMeasuredColors(const MeasuredColor& measurements)
{
    m_measurements = measurements;
    m_measurements.setOwner(this);
    return true;
}

bool Patch::measuredColor(int condition, MeasuredColorValue*& out) const
{
    return m_measurements.measuredColorValue(condition, out);
}

// The argument type selects the overload: 0 asks for condition M0, while 0u asks for the first
// entry whatever its condition.
bool Patch::measuredColor(unsigned index, MeasuredColorValue*& out) const
{
    return m_measurements.at(index, out);
}

bool Patch::findMeasurementWithColorSpaces(const QVector<int>& colorSpaces, MeasuredColorValue*& out) const
{
    // The first measurement in list order that holds one of the spaces wins; without a match out
    // is unchanged.
    for (MeasuredColorValue* measurement : m_measurements) {
        ColorValue* value = nullptr;
        if (measurement->findColorValue(colorSpaces, value)) {
            out = measurement;
            return true;
        }
    }
    return false;
}

void Patch::clearMeasurements()
{
    m_measurements.clear();
}

QList<int> Patch::measurementConditions() const
{
    QList<int> conditions;
    for (const MeasuredColorValue* measurement : m_measurements)
        conditions.append(measurement->measurementCondition());
    return conditions;
}

QString Patch::measurementConditionsText() const
{
    return conditionsText(measurementConditions(), 2);
}

void Patch::updateDisplayRGB()
{
    for (int screen = 0; screen < ColorValue::screenCount(); ++screen) {
        for (ColorValue* target : m_targets)
            target->displayRGB(screen);
        for (MeasuredColorValue* measurement : m_measurements) {
            for (ColorValue* value : measurement->colorValues())
                value->displayRGB(screen);
        }
    }
}

void Patch::showPatchViewer()
{
    QWidget* window = QApplication::activeWindow();
    // The slot is looked up by name at run time, so the class of the window need not be known
    // here. indexOfSlot() gives -1 when the window has no such slot, and nothing is shown.
    if (!window || window->metaObject()->indexOfSlot("onShowPatchViewerDialog(int)") < 0)
        return;
    // The connection lasts for one emit only. If it were left in place, the next call would add a
    // second one and the slot would run twice.
    if (!connect(this, SIGNAL(sgShowPatchViewerDialog(int)), window, SLOT(onShowPatchViewerDialog(int))))
        return;
    // An index of -1 means the patch has none, so nothing is emitted, but the disconnect below
    // still runs.
    if (m_index >= 0)
        emit sgShowPatchViewerDialog(m_index);
    disconnect(this, SIGNAL(sgShowPatchViewerDialog(int)), window, SLOT(onShowPatchViewerDialog(int)));
}

// Conditions 0 and 4 in style 2 give M0/Amb; an empty list gives an empty string.
QString conditionsText(const QList<int>& conditions, int namingStyle)
{
    return conditionNames(conditions, namingStyle).join(QLatin1Char('/'));
}

QStringList conditionNames(const QList<int>& conditions, int namingStyle)
{
    QStringList names;
    for (int condition : conditions)
        names.append(conditionName(condition, namingStyle));
    return names;
}

} // namespace KcCT

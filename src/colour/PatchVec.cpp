/*
 * Fills, edits and exports a patch list that belongs to the caller; the class holds just a
 * reference, so the list must outlive it. Engine colours enter through the colour value factory,
 * and their location map is read into the patch alongside; combined readings are split by
 * coordinate instead. The exporting calls append to the output array without clearing it. Loops
 * stop at the first failure and undo nothing, so after a false result the list or the array may be
 * partly filled.
 */
#include "colour/PatchVec.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"

#include <algorithm>
#include <memory>

namespace KcCT {

PatchVec::PatchVec(PatchList_t& patches) : m_patches(patches) {}

PatchVec::~PatchVec() = default;

Patch& PatchVec::patchAt(int index)
{
    return m_patches[index];
}

// The index comes from the caller and is not checked against the list. The reference points into
// the list, so finish with it before the next append.
Patch& PatchVec::appendPatch(int index)
{
    m_patches.append(Patch());
    Patch& patch = m_patches.last();
    patch.setIndex(index);
    return patch;
}

bool PatchVec::setPatches(const PatchList_t& other)
{
    // Copied first because the argument may be the very list that clear() empties.
    const PatchList_t copy = other;
    m_patches.clear();
    for (const Patch& patch : copy)
        m_patches.append(patch);
    return true;
}

bool PatchVec::createPatches(int count)
{
    m_patches.clear();
    for (int i = 0; i < count; ++i)
        appendPatch(i);
    return true;
}

bool PatchVec::setTargetsFromColors(const QList<QColor>& colors, int deviceKind)
{
    m_patches.clear();
    for (int i = 0; i < colors.size(); ++i) {
        Patch& patch = appendPatch(i);
        ColorValue* value = ColorValue::colorValueFactory(colors.at(i), deviceKind);
        if (value) {
            for (int screen = 0; screen < ColorValue::screenCount(); ++screen)
                value->displayRGB(screen);
        }
        if (!patch.addTargetColor(value)) {
            KCCT_ERROR(QStringLiteral("addTargetColor() failed."));
            return false;
        }
    }
    return true;
}

// Measurement i goes to patch i. The sizes are compared before anything is added, so a mismatch
// leaves the patches as they were.
bool PatchVec::setMeasurements(const QVector<MeasuredColorValue*>& measurements)
{
    if (measurements.size() != m_patches.size()) {
        KCCT_ERROR(QStringLiteral("PatchVec::setMeasurements(): patch length mismatch (%1, %2).")
                       .arg(measurements.size())
                       .arg(m_patches.size()));
        return false;
    }
    for (int i = 0; i < m_patches.size(); ++i)
        m_patches[i].addMeasuredColor(measurements.at(i));
    return true;
}

void PatchVec::clearMeasurements()
{
    for (Patch& patch : m_patches)
        patch.clearMeasurements();
}

void PatchVec::clearTargets()
{
    for (Patch& patch : m_patches)
        patch.clearTargets();
}

// There is no lower bound, so call it once per numbering: row 1 becomes 0, and a second call would
// make it -1, the unset mark.
void PatchVec::decrementRowsAndColumns()
{
    for (Patch& patch : m_patches) {
        patch.location().setRow(patch.location().row() - 1);
        patch.location().setColumn(patch.location().column() - 1);
    }
}

// Starts from 0, so an empty list and a list of unset rows both give 0: rows -1, 4 and 2 give 4,
// while -1 alone gives 0.
int PatchVec::maxRow() const
{
    int largest = 0;
    for (const Patch& patch : m_patches)
        largest = std::max(largest, patch.location().row());
    return largest;
}

int PatchVec::maxColumn() const
{
    int largest = 0;
    for (const Patch& patch : m_patches)
        largest = std::max(largest, patch.location().column());
    return largest;
}

bool PatchVec::updateDisplayRGB()
{
    for (Patch& patch : m_patches) {
        for (ColorValue* target : patch.targets()) {
            // Drops the stored screen colours first, so that the calls below work them out again.
            target->clearDisplayRGB();
            for (int screen = 0; screen < ColorValue::screenCount(); ++screen)
                target->displayRGB(screen);
        }
    }
    return true;
}

// Goes from each patch's spectral target through Lab to the profile's device colour. A patch
// without a spectral target ends the run, with the patches before it already changed.
bool PatchVec::setDeviceTargetsFromProfile(const QString& deviceProfilePath)
{
    for (Patch& patch : m_patches) {
        ColorValue* spectral = nullptr;
        if (!patch.targetColor(kKcColorSpaceSpectral, spectral))
            return false;
        LabColorValue lab;
        if (!static_cast<SpectralColorValue*>(spectral)->convertTo(lab, 1, 0))
            return false;
        ColorValue* device = nullptr;
        if (!lab.convertToDevice(deviceProfilePath, device))
            return false;
        // The patch is given the value by reference, not the pointer, so the converted object
        // stays owned here and is deleted.
        patch.setTargetColor(*device);
        delete device;
    }
    return true;
}

// With first set, the colour space is ignored and each patch gives its first target, which is why
// the overload without a colour space can pass the unknown one. On success out grows by one colour
// per patch, in list order.
bool PatchVec::kcTargetsOf(int colorSpace, bool first, QVector<KcColorRef>& out)
{
    for (Patch& patch : m_patches) {
        ColorValue* target = nullptr;
        const bool found = first ? patch.firstTargetColor(target) : patch.targetColor(colorSpace, target);
        if (!found) {
            KCCT_ERROR(QStringLiteral("PatchVec::kcTargets(): targetColor() failed."));
            return false;
        }
        out.append(target->kcUpdate());
    }
    return true;
}

bool PatchVec::kcTargets(QVector<KcColorRef>& out)
{
    return kcTargetsOf(kKcColorSpaceUnknown, true, out);
}

bool PatchVec::kcTargets(int colorSpace, QVector<KcColorRef>& out)
{
    return kcTargetsOf(colorSpace, false, out);
}

// Adds to patches that already exist, colour i to patch i, so the counts must agree.
bool PatchVec::kcSetTargets(const KcColorRef* colours, int count)
{
    if (m_patches.size() != count) {
        KCCT_ERROR(
            QStringLiteral("Size mismatch (patches=%1, targets=%2).").arg(m_patches.size()).arg(count));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Patch& patch = m_patches[i];
        if (!patch.addTargetColor(ColorValue::colorValueFactory(colours[i]))) {
            KCCT_ERROR(QStringLiteral("setTargetColor() failed."));
            return false;
        }
        patch.location().read(colours[i]);
    }
    return true;
}

// Appends new patches and numbers them from 0 whatever the list already holds; begin with an empty
// list where indexes have to match positions.
bool PatchVec::kcAddTargets(const KcColorRef* colours, int count)
{
    for (int i = 0; i < count; ++i) {
        Patch& patch = appendPatch(i);
        ColorValue* value = ColorValue::colorValueFactory(colours[i]);
        if (value) {
            for (int screen = 0; screen < ColorValue::screenCount(); ++screen)
                value->displayRGB(screen);
        }
        if (!patch.addTargetColor(value)) {
            KCCT_ERROR(QStringLiteral("addTargetColor() failed."));
            return false;
        }
        patch.location().read(colours[i]);
    }
    return true;
}

bool PatchVec::kcMeasurements(int condition, int colorSpace, QVector<KcColorRef>& out)
{
    for (Patch& patch : m_patches) {
        MeasuredColorValue* measurement = nullptr;
        if (!patch.measuredColor(condition, measurement)) {
            KCCT_ERROR(QStringLiteral("PatchVec::kcMeasurements(): measuredColor() failed."));
            return false;
        }
        ColorValue* value = nullptr;
        if (!measurement->getColorValue(colorSpace, value)) {
            KCCT_ERROR(QStringLiteral("PatchVec::kcMeasurements(): colorValue() failed."));
            return false;
        }
        out.append(value->kcUpdate());
    }
    return true;
}

bool PatchVec::kcMeasurementsAt(int measurementIndex, int colorSpace, QVector<KcColorRef>& out)
{
    for (Patch& patch : m_patches) {
        MeasuredColorValue* measurement = nullptr;
        ColorValue* value = nullptr;
        // The unsigned cast picks the lookup by position; an int would pick the lookup by
        // condition. Negative indexes are refused before the cast, which would turn -1 into
        // 4294967295.
        if (measurementIndex < 0 || !patch.measuredColor(unsigned(measurementIndex), measurement) ||
            !measurement->getColorValue(colorSpace, value))
            return false;
        out.append(value->kcUpdate());
    }
    return true;
}

bool PatchVec::kcSetMeasurements(int condition, const KcColorRef* colours, int count)
{
    for (int i = 0; i < m_patches.size(); ++i) {
        // Surplus colours are ignored, but too few end in failure: with 3 patches and 2 colours,
        // the first two patches get their measurement and then false is returned.
        if (i >= count)
            return false;
        Patch& patch = m_patches[i];
        auto* measurement = new MeasuredColorValue(condition, &patch);
        measurement->addColorValue(ColorValue::colorValueFactory(colours[i]));
        patch.addMeasuredColor(measurement);
        patch.location().read(colours[i]);
    }
    return true;
}

bool PatchVec::kcAddMeasurements(int condition, const KcColorRef* colours, int count)
{
    for (int i = 0; i < count; ++i) {
        Patch& patch = appendPatch(i);
        if (!patch.addMeasurement(condition, ColorValue::colorValueFactory(colours[i]))) {
            KCCT_ERROR(QStringLiteral("addMeasuredColor() failed."));
            return false;
        }
        patch.location().read(colours[i]);
    }
    return true;
}

bool PatchVec::kcAddCombinedMeasurements(const KcColorRef* colours, int count)
{
    if (count == 0) {
        KCCT_ERROR(QStringLiteral("PatchVec::kcAddCombinedMeasurements(): Empty measurements."));
        return false;
    }
    int status = 0;
    // Tested before the loop, so an unsupported layout is refused with the list unchanged.
    const int coordinateCount = KcColorGetNumberOfCoordinates(colours[0], &status);
    if (status != 0 || coordinateCount != 72) {
        KCCT_ERROR(QStringLiteral(
                       "PatchVec::kcAddCombinedMeasurements(): Unsupported coordinate count (%1); error %2.")
                       .arg(coordinateCount)
                       .arg(status));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Patch& patch = appendPatch(i);
        QVector<double> values(72);
        status = 0;
        // Only the first colour's count is checked; a shorter one is refused
        // here rather than read past its end.
        const int n = KcColorGetNumberOfCoordinates(colours[i], &status);
        if (status == 0 && n == 72)
            KcColorGetCoordinates(colours[i], values.data(), &status);
        else if (status == 0)
            status = PR_BAD_PARAMETER;
        if (status != 0) {
            KCCT_ERROR(QStringLiteral(
                           "PatchVec::kcAddCombinedMeasurements(): KcColorGetCoordinates() failed; error %1.")
                           .arg(status));
            return false;
        }
        // Each colour holds two spectra of 36 coordinates: 0 to 35 are the M2 reading and 36 to 71
        // the M0 reading, so swapping the offsets would swap the conditions.
        patch.addMeasurement(kIlluminationM2, new SpectralColorValue(values.mid(0, 36), 1));
        patch.addMeasurement(kIlluminationM0, new SpectralColorValue(values.mid(36, 36), 1));
    }
    return true;
}

// Appends one colour per measurement, not per patch: two patches with two measurements each give
// four entries, patch by patch. A patch without measurements adds none, so positions in out need
// not match patch indexes.
bool PatchVec::kcCombineMeasurements(bool flag, QVector<KcColorRef>& out)
{
    for (Patch& patch : m_patches) {
        for (MeasuredColorValue* measurement : patch.measurements()) {
            ColorValue* value = nullptr;
            if (!measurement->pickColorValue(flag, value)) {
                KCCT_ERROR(QStringLiteral("PatchVec::kcCombineMeasurements(): colorValue() failed."));
                return false;
            }
            out.append(value->kcUpdate());
        }
    }
    return true;
}

} // namespace KcCT

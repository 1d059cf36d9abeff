/*
 * Does the arithmetic on measured values and answers questions about the whole list. To average
 * several readings of one chart, add each list with accumulateMeasurements(), then call
 * divideMeasurements() with the number of lists; that number is not kept here, so the caller has
 * to count. Some of the questions judge a patch by its first measurement, or the list by its first
 * patch, so a mixed list needs the stricter calls.
 */
#include "colour/PatchVec.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"

#include "os/NativeMessageBox.h"
#include "services/Utilities.h"


namespace KcCT {

namespace {

QString countMismatch(const QString& reason, const QString& expected, const QString& found)
{
    return reason + QStringLiteral("Expected: %1\nFound: %2").arg(expected, found);
}

// Only the first measurement is looked at; a patch without any gives false.
bool firstMeasurementIn(const Patch& patch, const QVector<int>& colorSpaces)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    return patch.measurements().first(measurement) && measurement->findColorValue(colorSpaces, value);
}

// Adds a white patch's measurement into the white patch: into the measurement
// of the same condition value by colour space, or as a copy when it has none.
void addWhiteMeasurement(Patch& white, const MeasuredColorValue& measurement)
{
    MeasuredColorValue* sum = nullptr;
    if (!white.measuredColor(measurement.measurementCondition(), sum)) {
        auto* copy = new MeasuredColorValue(measurement.measurementCondition(), &white);
        for (const ColorValue* value : measurement.colorValues())
            copy->addColorValue(ColorValue::clone(value));
        white.addMeasuredColor(copy);
        return;
    }
    // Colour spaces the running sum lacks are passed over, so the first white patch read in a
    // condition decides which spaces are averaged.
    for (const ColorValue* value : measurement.colorValues()) {
        ColorValue* total = nullptr;
        if (sum->getColorValue(value->colorSpace(), total))
            *total += *value;
    }
}

} // namespace

// The first list added to an empty one is copied and becomes the running total; later ones are
// summed into it patch by patch. When the loop fails, earlier patches are already summed, so drop
// the total after a false result.
bool PatchVec::accumulateMeasurements(const PatchList_t& other, QString& error)
{
    error.clear();
    if (other.isEmpty())
        return true;
    if (m_patches.isEmpty()) {
        for (const Patch& patch : other)
            m_patches.append(patch);
        return true;
    }
    if (m_patches.size() != other.size()) {
        error = countMismatch(tr("All files must have the same number of patches.\n\n"),
                              QString::number(m_patches.size()), QString::number(other.size()));
        return false;
    }
    const Patch& first = m_patches.first();
    if (first.measurements().size() != other.first().measurements().size()) {
        error = countMismatch(tr("All files must contain the same set of measurement conditions.\n\n"),
                              first.measurementConditionsText(), other.first().measurementConditionsText());
        return false;
    }
    const int conditionCount = first.measurements().size();
    for (int i = 0; i < m_patches.size(); ++i) {
        Patch& patch = m_patches[i];
        for (int j = 0; j < conditionCount; ++j) {
            MeasuredColorValue* mine = nullptr;
            // Own measurements are taken by position and the other list's by condition, so the two
            // lists may hold the conditions in a different order.
            if (!patch.measuredColor(unsigned(j), mine)) {
                error = tr("Expected measurement condition not found at index %1.").arg(j);
                return false;
            }
            MeasuredColorValue* theirs = nullptr;
            if (!other.at(i).measuredColor(mine->measurementCondition(), theirs)) {
                error =
                    countMismatch(tr("All files must contain the same set of measurement conditions.\n\n"),
                                  patch.measurementConditionsText(), other.at(i).measurementConditionsText());
                return false;
            }
            mine->sum(*theirs);
        }
    }
    return true;
}

// Turns a sum into a mean: a stored 36 with divisor 3 becomes 12. A divisor of 0 is refused before
// any value is touched.
bool PatchVec::divideMeasurements(int divisor)
{
    if (divisor == 1)
        return true;
    if (divisor == 0) {
        KCCT_ERROR(
            QStringLiteral("PatchVec::divideMeasurements(): Attempted to divide by zero (ignored; data not "
                           "changed)."));
        return false;
    }
    for (Patch& patch : m_patches) {
        for (MeasuredColorValue* measurement : patch.measurements())
            *measurement /= divisor;
    }
    return true;
}

// The white patch is emptied before the list is read, so pass one that is not part of this list.
// Every patch needs a target in the colour space, even those that are not white; a missing one
// ends the call.
bool PatchVec::averageWhiteMeasurement(Patch& white, int colorSpace)
{
    white.clearMeasurements();
    int whiteCount = 0;
    for (const Patch& patch : m_patches) {
        ColorValue* target = nullptr;
        if (!patch.targetColor(colorSpace, target)) {
            KCCT_ERROR(QStringLiteral("Target from colorspace %1 not found.").arg(colorSpace));
            return false;
        }
        if (!target->isWhite())
            continue;
        for (const MeasuredColorValue* measurement : patch.measurements())
            addWhiteMeasurement(white, *measurement);
        ++whiteCount;
    }
    if (whiteCount > 0) {
        // One divisor serves all conditions, so the white patches should hold the same ones. Two
        // whites reading 94 and 96 sum to 190 and give 95.
        for (MeasuredColorValue* measurement : white.measurements()) {
            for (ColorValue* value : measurement->colorValues())
                *value /= double(whiteCount);
        }
        return true;
    }
    // Told through the message-box layer, so an automated run gets an answer
    // instead of a blocking box, and without a wait cursor left behind.
    os::NativeMessageBox::critical(Utilities::boxParent(), QCoreApplication::applicationName(),
                                   tr("No white patches found."), QMessageBox::Ok);
    return false;
}

// Returns at once, with success, for the four standards listed. For others each spectrum is
// converted in place and a Lab value is then computed from it, since one from the old spectrum
// would no longer match. Measurements without a spectrum are left as they are.
bool PatchVec::convertCalibration(int calibrationStandard)
{
    if (calibrationStandard == -1 || calibrationStandard == 0 || calibrationStandard == 4 ||
        calibrationStandard == 6)
        return true;
    for (Patch& patch : m_patches) {
        for (MeasuredColorValue* measurement : patch.measurements()) {
            ColorValue* value = nullptr;
            if (!measurement->getColorValue(kKcColorSpaceSpectral, value))
                continue;
            auto* spectrum = static_cast<SpectralColorValue*>(value);
            spectrum->convertCalibration(calibrationStandard);
            auto lab = std::make_unique<LabColorValue>();
            // Ownership passes to the measurement only when the conversion worked; otherwise the
            // unique_ptr deletes the Lab value.
            if (spectrum->convertTo(*lab, 1, 0))
                measurement->setColorValue(lab.release());
        }
    }
    return true;
}

// Sets the standard on spectral values without converting them or computing Lab anew, which is
// what convertCalibration() does.
bool PatchVec::declareSpectralCalibration(int calibrationStandard)
{
    for (Patch& patch : m_patches) {
        for (MeasuredColorValue* measurement : patch.measurements()) {
            for (ColorValue* value : measurement->colorValues()) {
                SpectralColorValue* spectrum = nullptr;
                if (value->asSpectral(spectrum))
                    spectrum->setCalibrationStandard(calibrationStandard);
            }
        }
    }
    return true;
}

// Compares by position over this list's length: with 3 patches here and 5 in the other, the last
// two are not looked at, and an empty list here gives true.
bool PatchVec::hasEqualTargets(const PatchList_t& other, int colorSpace, double tolerance) const
{
    for (int i = 0; i < m_patches.size(); ++i) {
        ColorValue* mine = nullptr;
        ColorValue* theirs = nullptr;
        // A shorter other list has no target to compare for the remaining patches.
        if (!m_patches.at(i).targetColor(colorSpace, mine) || i >= other.size() ||
            !other.at(i).targetColor(colorSpace, theirs)) {
            KCCT_ERROR(QStringLiteral("PatchVec::hasEqualTargets(): ColorValue not found for colorspace %1.")
                           .arg(colorSpace));
            return false;
        }
        if (!mine->withinTolerance(*theirs, tolerance)) {
            KCCT_ERROR(QStringLiteral("PatchVec::hasEqualTargets(): Target [%1] not equal.").arg(i));
            return false;
        }
    }
    return true;
}

// A false result means that no target is white or that a patch without a target came first; out is
// then left alone. On success it receives a copy of the first white patch, unless it is null.
bool PatchVec::hasTargetWhitePatch(Patch* out) const
{
    for (const Patch& patch : m_patches) {
        ColorValue* target = nullptr;
        if (!patch.firstTargetColor(target)) {
            KCCT_ERROR(QStringLiteral("PatchVec::hasTargetWhitePatch(): targetColor() failed."));
            return false;
        }
        if (target->isWhite()) {
            if (out)
                *out = patch;
            return true;
        }
    }
    return false;
}

// To find further matches pass the last result plus 1; a start past the end gives -1, so such a
// loop ends by itself. Patches without a target in the value's colour space are skipped.
int PatchVec::findTarget(const ColorValue& value, int start) const
{
    if (start < 0 || start >= m_patches.size())
        return -1;
    for (int i = start; i < m_patches.size(); ++i) {
        ColorValue* target = nullptr;
        if (m_patches.at(i).targetColor(value.colorSpace(), target) && target->withinTolerance(value, 0.1))
            return i;
    }
    return -1;
}

// Speaks for the first patch alone; hasTargetsInColorSpace() tests them all.
int PatchVec::targetColorSpace() const
{
    ColorValue* target = nullptr;
    if (m_patches.isEmpty() || !m_patches.first().firstTargetColor(target))
        return kKcColorSpaceUnknown;
    return target->colorSpace();
}

bool PatchVec::hasTargetsInColorSpace(int colorSpace) const
{
    // all_of() is true for an empty range, so an empty list has to be refused here.
    if (m_patches.isEmpty())
        return false;
    return std::all_of(m_patches.begin(), m_patches.end(), [colorSpace](const Patch& patch) {
        ColorValue* target = nullptr;
        return patch.targetColor(colorSpace, target);
    });
}

// Takes the first patch's conditions for the whole list. An empty list leaves out untouched,
// whereas conditionsOfEveryMeasuredPatch() clears it first.
bool PatchVec::measurementConditions(QList<int>& out) const
{
    if (m_patches.isEmpty())
        return false;
    out = m_patches.first().measurementConditions();
    return !out.isEmpty();
}

// If the first patch holds conditions A and B, the second only B and the third nothing, out
// becomes B. When the first patch has no measurements the result is false, whatever the others
// hold.
bool PatchVec::conditionsOfEveryMeasuredPatch(QList<int>& out) const
{
    out.clear();
    if (m_patches.isEmpty())
        return false;
    const auto measured = [](const Patch& patch) { return !patch.measurements().isEmpty(); };
    for (int condition : m_patches.first().measurementConditions()) {
        const bool everywhere =
            std::all_of(m_patches.begin(), m_patches.end(), [&measured, condition](const Patch& patch) {
                MeasuredColorValue* measurement = nullptr;
                return !measured(patch) || patch.measuredColor(condition, measurement);
            });
        if (everywhere)
            out.append(condition);
    }
    return !out.isEmpty();
}

// Builds a new set of copies for each patch and puts it in place of the old one, so nothing is
// removed from a set while it is being walked. A patch with none of the conditions ends up empty.
void PatchVec::keepConditions(const QList<int>& conditions)
{
    for (Patch& patch : m_patches) {
        MeasuredColor kept;
        for (const MeasuredColorValue* measurement : patch.measurements()) {
            if (conditions.contains(measurement->measurementCondition()))
                kept.addCopy(*measurement);
        }
        patch.setMeasuredColors(kept);
    }
}

// Unlike in conditionsOfEveryMeasuredPatch(), a patch without measurements counts against the
// result. An empty set of conditions gives true on a list that has patches.
bool PatchVec::hasMeasurementConditions(const QVector<int>& conditions) const
{
    if (m_patches.isEmpty())
        return false;
    return std::all_of(m_patches.begin(), m_patches.end(), [&conditions](const Patch& patch) {
        return std::all_of(conditions.begin(), conditions.end(), [&patch](int condition) {
            MeasuredColorValue* measurement = nullptr;
            return patch.measuredColor(condition, measurement);
        });
    });
}

bool PatchVec::hasMeasurementCondition(int condition) const
{
    return hasMeasurementConditions({condition});
}

bool PatchVec::hasMeasurementInColorSpaces(const QVector<int>& colorSpaces) const
{
    return std::any_of(m_patches.begin(), m_patches.end(),
                       [&colorSpaces](const Patch& patch) { return firstMeasurementIn(patch, colorSpaces); });
}

// A patch without measurements counts as a hit. On a list with patches this is the exact opposite
// of allMeasurementsInColorSpaces(); on an empty list both give false.
bool PatchVec::hasMeasurementNotInColorSpaces(const QVector<int>& colorSpaces) const
{
    return std::any_of(m_patches.begin(), m_patches.end(), [&colorSpaces](const Patch& patch) {
        return !firstMeasurementIn(patch, colorSpaces);
    });
}

bool PatchVec::allMeasurementsInColorSpaces(const QVector<int>& colorSpaces) const
{
    if (m_patches.isEmpty())
        return false;
    return std::all_of(m_patches.begin(), m_patches.end(),
                       [&colorSpaces](const Patch& patch) { return firstMeasurementIn(patch, colorSpaces); });
}

// Judges the measurement of that condition instead of the first one. The lookup must come first in
// the test, because it sets the pointer the second half uses.
bool PatchVec::allMeasurementsOfConditionInColorSpaces(int condition, const QVector<int>& colorSpaces) const
{
    if (m_patches.isEmpty())
        return false;
    return std::all_of(m_patches.begin(), m_patches.end(), [&](const Patch& patch) {
        MeasuredColorValue* measurement = nullptr;
        ColorValue* value = nullptr;
        return patch.measuredColor(condition, measurement) && measurement->findColorValue(colorSpaces, value);
    });
}

} // namespace KcCT

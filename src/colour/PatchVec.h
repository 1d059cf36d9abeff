#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVector>

namespace KcCT {

// Operations on a patch list the caller owns: building and editing it, its
// exchange with engine colour arrays, and the measurement arithmetic and
// checks. The engine colours appended to output arrays belong to the patches'
// values: use them before the list changes and never release them.
class PatchVec : public QObject
{
    Q_OBJECT

public:
    explicit PatchVec(PatchList_t& patches);
    ~PatchVec() override;

    Patch& patchAt(int index);
    bool setPatches(const PatchList_t& other);
    bool createPatches(int count);
    bool setTargetsFromColors(const QList<QColor>& colors, int deviceKind);
    bool setMeasurements(const QVector<MeasuredColorValue*>& measurements);
    void clearMeasurements();
    void clearTargets();
    void decrementRowsAndColumns();
    int maxRow() const;
    int maxColumn() const;
    bool updateDisplayRGB();
    bool setDeviceTargetsFromProfile(const QString& deviceProfilePath);

    bool kcTargets(QVector<KcColorRef>& out);
    bool kcTargets(int colorSpace, QVector<KcColorRef>& out);
    bool kcSetTargets(const KcColorRef* colours, int count);
    bool kcAddTargets(const KcColorRef* colours, int count);
    bool kcMeasurements(int condition, int colorSpace, QVector<KcColorRef>& out);
    // Each patch's measurement at that index in the colour space; false at the
    // first patch that lacks either.
    bool kcMeasurementsAt(int measurementIndex, int colorSpace, QVector<KcColorRef>& out);
    bool kcSetMeasurements(int condition, const KcColorRef* colours, int count);
    bool kcAddMeasurements(int condition, const KcColorRef* colours, int count);
    bool kcAddCombinedMeasurements(const KcColorRef* colours, int count);
    bool kcCombineMeasurements(bool flag, QVector<KcColorRef>& out);

    bool accumulateMeasurements(const PatchList_t& other, QString& error);
    bool divideMeasurements(int divisor);
    bool averageWhiteMeasurement(Patch& white, int colorSpace);
    bool convertCalibration(int calibrationStandard);
    bool declareSpectralCalibration(int calibrationStandard);
    bool hasEqualTargets(const PatchList_t& other, int colorSpace, double tolerance) const;
    bool hasTargetWhitePatch(Patch* out) const;
    int findTarget(const ColorValue& value, int start) const;
    int targetColorSpace() const;
    bool hasTargetsInColorSpace(int colorSpace) const;
    bool measurementConditions(QList<int>& out) const;
    // The conditions the chart was read in: those of the first patch that every measured patch holds,
    // so that a stray reading of one patch in another condition is not taken for a condition of the
    // chart. Patches without any measurement are not asked.
    bool conditionsOfEveryMeasuredPatch(QList<int>& out) const;
    // Every patch keeps the measurements of those conditions only.
    void keepConditions(const QList<int>& conditions);
    bool hasMeasurementConditions(const QVector<int>& conditions) const;
    bool hasMeasurementCondition(int condition) const;
    bool hasMeasurementInColorSpaces(const QVector<int>& colorSpaces) const;
    bool hasMeasurementNotInColorSpaces(const QVector<int>& colorSpaces) const;
    bool allMeasurementsInColorSpaces(const QVector<int>& colorSpaces) const;
    bool allMeasurementsOfConditionInColorSpaces(int condition, const QVector<int>& colorSpaces) const;

private:
    Patch& appendPatch(int index);
    bool kcTargetsOf(int colorSpace, bool first, QVector<KcColorRef>& out);

    PatchList_t& m_patches;
};

} // namespace KcCT

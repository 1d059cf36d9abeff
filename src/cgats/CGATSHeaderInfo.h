#pragma once

#include "cgats/CGATSFieldColumns.h"
#include "records/charts/ScandorTestChartInfo.h"

#include <QString>
#include <QStringList>

// What the header of a CGATS file says: which device values and colour data its
// rows carry and where, the measurement condition, calibration standard and
// instrument, the chart geometry, the extra inks and the strip-reader chart.
class CGATSHeaderInfo
{
public:
    int testChartType = 13;
    int colorSpace = -1;
    int measurementCondition = -1;
    int calibrationStandard = 1;
    int measurementDevice = 0;
    int serialNumber = 0;
    bool hasSampleId = false;
    bool hasSampleName = false;
    bool hasXYZ = false;
    bool hasxyY = false;
    bool hasStdDev = false;
    bool hasDeviceValues = false;
    bool hasLab = false;
    bool hasLch = false;
    bool hasSpectrum = false;
    bool spectrum380To730 = true;
    bool hasDensity = false;
    bool hasDensityType = false;
    int rowLength = -1;
    int numberOfFields = -1;
    int numberOfStrips = -1;
    int numberOfSets = -1;
    QStringList extraInkColors;
    bool hasGapToPatchRatio = false;
    bool hasStripLayout = false;
    ScandorTestChartInfo scandorChartInfo;
    QString colorSpaceName;
    QString densityStandard;
    QString illumination;
    QString observer;
    QString chartType;
    // The columns of the data rows, by field name.
    CGATSFieldColumns columns;

    bool hasMeasurementColumns() const { return hasLab || hasLch || hasSpectrum; }
    bool readGapToPatchRatio(const QStringList& headerLines);
    bool readStripLayout(const QStringList& headerLines);

private:
    void takeStripAttribute(const QString& name, const QString& value);
};

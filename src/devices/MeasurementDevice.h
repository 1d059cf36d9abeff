#pragma once

#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QMetaType>
#include <QString>

// The program-wide number of an instrument model. Chart definition files store it, so the values
// never change.
enum MeasurementDevice
{
    eUnknownMeasurementDevice = -1,
    eOculan = 0,
    eOculan2 = 1,
    eTablix = 2,
    eTablix2 = 3,
    eTablixCompatibility = 4,
    eNqScandor = 5,
    eNqScandorXl = 6,
    eNqScandor2 = 7,
    eNqScandor2Xl = 8,
    eVistrel = 9,
    eColorTavik = 10,
    eTintorraInstrument = 11
};

using MeasurementDeviceMap_t = QMap<MeasurementDevice, QString>;

Q_DECLARE_METATYPE(MeasurementDevice)
Q_DECLARE_METATYPE(MeasurementDeviceMap_t)

// Name tables, each filled once, in the language active at the first call.
MeasurementDeviceMap_t measurementDeviceNames();
MeasurementDeviceMap_t displayInstrumentNames();
MeasurementDeviceMap_t spectroAndTableNames();
MeasurementDeviceMap_t stripReaderNames();
MeasurementDeviceMap_t currentMeasurementDeviceNames();
MeasurementDeviceMap_t productInstrumentNames();

// The kinds a workflow offers, built afresh on every call.
MeasurementDeviceMap_t measurementDeviceChoices(eWorkflowType type);

// The chart generator's instrument layout number of a kind, and back; -1 where there is none.
int chartLayoutTypeForDevice(MeasurementDevice kind);
MeasurementDevice deviceForChartLayoutType(int layout);

// Length units of the chart pages: 0 "in", 2 "mm", and their chart-generator dimension units.
QMap<int, QString> lengthUnitNames();
int chartDimensionUnitForLengthUnit(int unit);
int lengthUnitForChartDimensionUnit(int dimensionUnit);

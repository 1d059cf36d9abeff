#pragma once

#include <QMap>
#include <QString>

// The calibration standard of a measurement. Files store it as its number or its short name.
enum eDeviceCalibrationStandard
{
    // No standard chosen yet: what a chart holds after its measurements were reset.
    eCalibrationStandardNone = -1,
    eCalibrationStandardUnknown = 0,
    eCalibrationStandardKcGA = 1,
    eCalibrationStandardOSDI = 2,
    eCalibrationStandardKcDI = 3,
    eCalibrationStandardNIST = 4,
    eCalibrationStandardReference = 5
};

// Display names of the calibration standards and the conversions offered between them.
class CalibrationStandardNames
{
public:
    using NameMap = QMap<int, QString>;
    using ChoiceMap = QMap<int, NameMap>;

    static CalibrationStandardNames& instance();

    // Form 1: long names; forms 2 and 3: short names (as CGATS files write them); others: none.
    const NameMap* names(int form);
    // Puts the standard's long name into target; false, target untouched, for an unknown standard.
    bool addLongName(int standard, NameMap& target);
    // Per source standard, the standards it may be converted to, each with its label.
    ChoiceMap conversionChoices(int from, int recommended);

private:
    CalibrationStandardNames() = default;
    void fillNames();

    NameMap m_longNames;
    NameMap m_shortNames;
    ChoiceMap m_choices;
};

// The codes of the calibration-standard conversion library; -1 for a standard it does not know.
const QMap<int, int>& calibrationStandardEngineCodes();

#pragma once

#include "KcCxf3.h"
#include "KcTypes.h"
#include "colour/Patch.h"

#include <QList>
#include <QObject>
#include <QString>

// The suite's translator between its records and CxF3 text. It keeps no
// state between calls; pages reach it through the one process-wide object.
class TestChartInfo;

class CxfWrapper : public QObject
{
    Q_OBJECT

public:
    static CxfWrapper* instance();

    // True when the profile carries CxF data; otherwise warns the user that
    // the profile cannot be modified or optimised, and answers false.
    bool checkProfileHasCxfData(const QString& profilePath);
    // The CxF3 text embedded in the profile, or an empty text.
    QString getCxfDataFromProfile(const QString& profilePath);
    // The whole file decoded as UTF-8; the text is unchanged on failure.
    bool readCxfFile(const QString& path, QString& text);
    // An engine document holding the parsed file or text, or null; the caller
    // closes it with closeCxfStream.
    KcStreamHandle openCxfStream(const QString& path);
    KcStreamHandle openCxfStreamFromText(const QString& text);
    void closeCxfStream(KcStreamHandle stream);

    // The names of the chart's extra inks (CMYK+1 to CMYK+4) into the
    // parameters; RGB and CMYK charts leave them untouched.
    bool setExtraColorNames(KcProfileParamsRef params, const TestChartInfo& chart);
    // Records the calibration standard (eDeviceCalibrationStandard) of a
    // group's measurements.
    bool setCalibrationStandard(KcStreamHandle stream, const QString& objectType, int standard);
    // A decimal value of a colour's user map ("Location" with "Row", ...);
    // 0 and false when the colour lacks the map or the key.
    bool colorUserMapInt(KcColorRef color, const QString& group, const QString& key, int& value);
    static bool hasColorSpace(const int* ids, int count, int id);
    // The engine colours of each patch's measurement of the condition (the
    // first colour value of each); false at the first patch without one.
    // The colours belong to the patches' values.
    static bool measuredColorHandles(const KcCT::PatchList_t& patches, int condition,
                                     QList<KcColorRef>& handles);

private:
    CxfWrapper() = default;
};

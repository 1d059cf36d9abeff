#pragma once

#include "KcCxf3.h"
#include "KcTypes.h"
#include "colour/Patch.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The suite's translator between its records and CxF3 text. It keeps no
// state between calls; pages reach it through the one process-wide object.
class TestChartInfo;
class CalibrationQuestion;
struct CalibrationQuestionRequest;
class DisplayProfileOptionsInfo;
class OBCInfo;
class PrinterQAInfo;
class ProfileBuildEngine;
class ProfileSettingsInfo;
namespace KcCT {
class MeasuredColorValue;
class ViewingIlluminant;
} // namespace KcCT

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
    // The text as UTF-8, written whole or not at all.
    static bool writeCxfFile(const QString& path, const QString& text);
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

    // The standard an object type's measurements are declared in; false after
    // logging and telling the user when the document cannot say.
    bool readCalibrationStandard(KcStreamHandle stream, const QString& objectType, int& standard);
    // Whether the object type's first colour is a spectrum; raises Exception
    // when the document cannot say.
    bool hasSpectralData(KcStreamHandle stream, const QString& objectType);
    // Reads the file's standard for the object type and, when it is not the
    // target (KcGA unless the document is the workflow's anchor), asks the
    // user to declare it and pick the target. True: convert from the file
    // standard to the target. False: an error was reported. A cancelled
    // question raises CalibrationCanceled.
    bool checkCalibrationStandard(KcStreamHandle stream, const QString& objectType, int& target,
                                  int& fileStandard, bool anchor, int workflowKind);
    // The question itself; false only when the user cancelled it.
    bool askDeclareCalibrationStandard(int& target, int& fileStandard, bool hasSpectral, bool anchor,
                                       int workflowKind);
    // The chart as CxF3 text: kind 1 patch set, 2 test chart (the targets
    // with the chart's attributes), 3 measurement (with the M0/M2 pair or
    // the M2 measurements and their calibration standard). Empty on failure.
    QString serializeTestChartInfoToCxf(TestChartInfo& chart, int kind);
    // Targets, attributes (read with the attribute version) and the
    // measurements' calibration standard of such a text into the chart.
    bool deSerializeTestChartInfoFromCxf(const QString& text, TestChartInfo& chart, int workflowType,
                                         int attributeVersion);
    // One custom attribute of a patch-set text; empty when absent.
    QString deSerializePatchSetInfoFromCxf(const QString& text, const QString& key);
    // Targets and M2 measurements of a measurement text onto the list's
    // existing patches, one per colour; the list changes only when both fit.
    bool deSerializeMeasurementsFromCxf(const QString& text, KcCT::PatchList_t& patches,
                                        QMap<QString, QString>& attributes);
    // A version 1.0 measurement document: targets with their M0/M2 pair or
    // M2 measurements appended as new patches, after the calibration check;
    // standard receives the standard the patches end in.
    bool deSerializeMeasurementsFromCxf(KcStreamHandle document, KcCT::PatchList_t& patches,
                                        QMap<QString, QString>& attributes, int& standard, bool anchor,
                                        int requestedStandard, int workflowType);
    bool writeMeasurementsToCxf(KcStreamHandle stream, KcCT::PatchList_t& patches, KcNameValueMapRef map,
                                KcProfileParamsRef params);
    bool writeUVinclUVexclMeasurementsToCxf(KcStreamHandle stream, KcCT::PatchList_t& patches,
                                            KcNameValueMapRef map, KcProfileParamsRef params, QString& error);

    // A printer profiling workflow as one text: the chart's current patches
    // (targets, and M2 with its calibration standard when measured), the
    // profile settings, the light, the brightener data and the attributes.
    // Empty on failure.
    QString serializePrinterWorkflowToCxf(ProfileBuildEngine& engine, TestChartInfo& chart,
                                          const OBCInfo& obc, const ProfileSettingsInfo& settings,
                                          const KcCT::ViewingIlluminant& lighting,
                                          const QMap<QString, QString>& attributes);
    // Reads such a text back; the records change only when all of it was
    // read: the chart's "Core" group, its attributes and standard, the grey
    // patches, the settings, the light and the attribute map.
    bool deserializePrinterWorkflowFromCxf(ProfileBuildEngine& engine, const QString& text,
                                           TestChartInfo& chart, OBCInfo& obc, ProfileSettingsInfo& settings,
                                           KcCT::ViewingIlluminant& lighting, int workflowType,
                                           QMap<QString, QString>& attributes);
    // The profile settings (".sxf") and the viewing light (".lxf") alone as
    // text, and back; empty or false on failure.
    QString serializeProfileSettingsToCxf(ProfileBuildEngine& engine, const ProfileSettingsInfo& settings);
    QString serializeLightingToCxf(ProfileBuildEngine& engine, const KcCT::ViewingIlluminant& lighting);
    // A text of display parameters is refused and named in refusal, leaving the record as it was.
    bool deSerializeProfileSettingsFromCxf(ProfileBuildEngine& engine, const QString& text,
                                           ProfileSettingsInfo& settings, bool resetWhitePoint,
                                           QString* refusal = nullptr);
    bool deSerializeLightingFromCxf(ProfileBuildEngine& engine, const QString& text,
                                    KcCT::ViewingIlluminant& lighting, QString* refusal = nullptr);

    // The brightener data: the chart's patches and the grey chart, each with
    // targets, M0 and M2, the attributes and the M0 calibration standard.
    // Empty on failure.
    QString serializeOBCDataToCxf(TestChartInfo& chart, const KcCT::PatchList_t& grays,
                                  const QMap<QString, QString>& attributes);
    // Appends the patches of such a text to the lists after the calibration
    // check (standard: the file's in, the patches' out); nothing changes on
    // failure. A cancelled question raises CalibrationCanceled.
    bool deSerializeOBCDataFromCxf(const QString& text, KcCT::PatchList_t& measured, KcCT::PatchList_t& grays,
                                   QMap<QString, QString>& attributes, int& standard, bool anchor,
                                   int workflowType);
    // The control wedge and the reference chart of a print-QA workflow, with
    // targets and M2; empty on failure.
    QString serializePrinterQAWorkflowToCxf(const PrinterQAInfo& qa,
                                            const QMap<QString, QString>& attributes);
    // False only when the text cannot be read; each patch list is replaced
    // only when its targets and measurements were both read.
    bool deSerializePrinterQAWorkflowFromCxf(const QString& text, PrinterQAInfo& qa,
                                             QMap<QString, QString>& attributes);

    // Appends the colours of the document's "Measurement" group; the handles
    // become the caller's, released with KcColorRelease.
    bool readMeasurementColors(KcStreamHandle document, QVector<KcColorRef>& colors);
    // One new patch per colour whose targets are the colour, its L*a*b*
    // value (for a spectrum) and its device value through the profile; a
    // colour that cannot be converted is logged and left out. Always true.
    bool colorsToDeviceFromKcColorRef(const QVector<KcColorRef>& colors, const QString& profilePath,
                                      KcCT::PatchList_t& patches);
    bool colorsToDeviceFromColorArray(const KcColorRef* colors, int count, const QString& profilePath,
                                      KcCT::PatchList_t& patches);
    // The spectral (else L*a*b*) colours of every group of a CxF3 file as
    // device patches through the profile, appended only when the whole file
    // was read and gave at least one patch.
    bool readMeasurementsFromCxfFile(const QString& profilePath, const QString& cxfPath,
                                     KcCT::PatchList_t& patches);
    // Asks which of the colour groups to import; false when cancelled.
    bool selectMeasurementDataType(const QStringList& groups, QString& selected);

    // An ambient-light reading as CxF text: its spectrum, else its Yxy value
    // (with the luminance and the illuminance), else its XYZ value as Yxy.
    bool serializeAmbientMeasurementToCxf(const KcCT::MeasuredColorValue& measured, QString& text);
    // Reads such a text into the measurement and the luminance.
    bool deSerializeAttributesFromCxf(const QString& text, KcCT::MeasuredColorValue& measured,
                                      double& luminance);
    // Profile parameters (printer or display) alone as CxF text; empty on
    // failure.
    QString marshalProfileParamsToCxf(KcProfileParamsRef params);
    // New parameters of the kind the text holds, the caller's; null after
    // logging.
    KcProfileParamsRef unmarshalProfileParamsFromCxf(const QString& text);
    // As above, but parameters of the other kind (KC_PROFILE_PARAMS_PRINTER
    // or _DISPLAY) are released and refused: null, with a translated
    // sentence naming what the text holds in refusal.
    KcProfileParamsRef unmarshalProfileParamsOfKind(const QString& text, int kind, QString* refusal);
    // The printer parameters a profile's CxF data carries, the caller's to
    // release with KcProfileParamsRelease; null when it carries none, or
    // display parameters, which are released here.
    KcProfileParamsRef printerParamsFromProfile(const QString& profilePath);
    // Display parameters only; a text of printer parameters is refused as above.
    KcProfileParamsRef deSerializeDisplayProfileParamsFromCxf(const QString& text,
                                                              QString* refusal = nullptr);
    // The display options' parameters as text, always with the options' own
    // white point and gamma targets: the hardware-calibrated flag is off
    // while build makes them (the options' createDisplayParams for the
    // workflow kind, which lives above this library) and restored
    // afterwards. Empty on failure.
    QString serializeDisplayProfileOptionsToCxf(DisplayProfileOptionsInfo& options,
                                                const std::function<KcProfileParamsRef()>& build);
    // The display parameters of the CxF data a profile carries; null without.
    KcProfileParamsRef deSerializeDisplayProfileParamsFromProfile(const QString& profilePath,
                                                                  QString* refusal = nullptr);

    // The question with the arrow cursor; false when the user cancelled it.
    bool askCalibrationQuestion(const CalibrationQuestionRequest& request, int& declared, int& importAs);

    // Installs who answers the question (null: the dialog) and returns the
    // one installed before.
    static CalibrationQuestion* setCalibrationQuestion(CalibrationQuestion* answerer);

private:
    // The kind answered when the parameters could not be read or told apart.
    static constexpr int kNoKind = -1;
    // The parameters of kind the text holds, the caller's; null otherwise,
    // with held the kind the text did hold (kNoKind after a logged failure).
    KcProfileParamsRef paramsOfKind(const QString& text, int kind, int& held);
    CxfWrapper() = default;
    static QString importedKindName(bool anchor, int workflowKind);
    // Parses a chart text into a new document (the caller closes it); raises
    // Exception when it holds no targets.
    bool unmarshalPatchData(KcStreamHandle& document, const QString& text, KcColorRef*& targets, int& count,
                            QMap<QString, QString>& attributes);

    inline static const QString kUvMeasurementGroup = QStringLiteral("UVMeasurement");
    inline static const QString kMeasurementGroup = QStringLiteral("Measurement");
    inline static const QString kVisMeasurementGroup = QStringLiteral("VISMeasurement");
    inline static const QString kTargetGroup = QStringLiteral("Target");
};

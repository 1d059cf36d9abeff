#pragma once

#include "colour/LabColorValue.h"
#include "colour/Patch.h"
#include "printer/blackcurve/BlackCurveRules.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/TestChartEnums.h"
#include "records/profiles/BlackCoordinate.h"
#include "workflow/WorkflowTypes.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QVector>

class CxfWrapper;
namespace KcCT {
class ViewingIlluminant;
}
class OBCInfo;
class ProfileSettingsInfo;
class TestChartInfo;

// The profile-settings step's model over the shared settings record: reads
// and writes profile-settings files (".sxf") and the settings a profile
// embeds, keeps the user's black curve and sends the curve the page draws,
// tells the page when the print preview must be redrawn and renders it.
class PrinterProfileSettingsModel : public QObject
{
    Q_OBJECT

public:
    // A black curve is drawn from this many points.
    static constexpr int kCurveLength = 200;
    // A custom black curve keeps at least this many control points, and at most the editor's maximum.
    static constexpr int kMinimumCurvePoints = BlackCurveRules::kMinimumPoints;
    static constexpr int kMaximumCurvePoints = BlackCurveRules::kMaximumPoints;

    PrinterProfileSettingsModel(CxfWrapper* cxfWrapper, ProfileSettingsInfo* profileSettings,
                                TestChartInfo* testChartInfo, OBCInfo* obcInfo, QObject* parent = nullptr);
    ~PrinterProfileSettingsModel() override;

    const ProfileSettingsInfo& profileSettings() const { return *m_profileSettings; }
    int chartColorSpace() const;

    void setWorkflowColorSpace(eWorkflowType type, int colorSpace);
    // The workflow resets call it by this name whenever the workflow type changes.
    Q_INVOKABLE void setColorSpace(eWorkflowType type, int colorSpace)
    {
        setWorkflowColorSpace(type, colorSpace);
    }
    Q_INVOKABLE void resetProfileSettings();
    bool saveProfileSettings(const QString& path);
    bool loadProfileSettings(const QString& path, bool useWhitePoint);
    bool loadProfileSettingsFromProfile(const QString& path);
    // The main window reads a dropped profile's settings by this name.
    Q_INVOKABLE bool loadFromProfile(const QString& path) { return loadProfileSettingsFromProfile(path); }
    // Why the last load refused its file (what the file holds), for the page to tell the user;
    // empty when it did not.
    const QString& loadRefusal() const { return m_loadRefusal; }

    // Channel 0 black, 1 to 4 an extra ink.
    void updateCurve(int channel);
    const BlackCoordinates& customCurvePoints() const { return m_customCurvePoints; }
    // Edits of the black curve's control points as the record shows them
    // (index 1 the black start, the last the maximum black).
    void setCurvePoint(int index, int k, int l);
    void setCurvePoints(const QList<BlackCurveRules::PointChange>& changes);
    void addCurvePoint(int k, int l);
    void removeCurvePoint(int index);

    int getBlackCurveType() const;
    int getBlackStart() const;
    KcCT::LabColorValue getWhitePoint() const;
    int getWhitePointType() const;
    PlusNColor getExtraInkColor(int channel) const;

    void setBlackCurveType(int type);
    void setMaxBlack(double value);
    void setBlackStart(int value);
    void setBlackWidth(double value);
    void setUseIntelligentBlack(bool on);
    void setUseMaximumBlack(bool on);
    void setInkLimit(double value);
    void setContrast(double value);
    void setSaturation(double value);
    void setSmoothness(double value);
    void setNeutralizeGray(double value);
    void setAtoBTableSize(int size);
    void setBtoATableSize(int size);
    void setTableType(int type);
    void setPerceptualType(int type);
    void setBitDepth(int depth);
    void setProfileVersion(int version);
    void setChromaticAdaptation(int index);
    void setWhitePointType(int type);
    void setWhitePoint(const KcCT::LabColorValue& white);
    void setExtraInkNeutralAmount(int channel, double amount);
    void setExtraInkHueLikeness(int channel, double likeness);
    void setExtraInkPreserveGamut(int channel, double preserve);
    void setExtraInkCurveType(int channel, int type);

    int getWhitePointMeasurementCondition() const { return m_whitePointMeasurementCondition; }
    void setWhitePointMeasurementCondition(int condition) { m_whitePointMeasurementCondition = condition; }
    void setSelectedMeasurementCondition(int condition);
    int selectedMeasurementCondition() const;
    // The condition a measured paper white is read in: the brightener workflow corrects into M2.
    int whiteCondition() const;
    bool hasChartMeasurements() const;
    // Whether the chart's current measurement can give a paper white at all.
    bool hasMeasuredWhite() const;
    void getMeasurementConditions(QList<int>& conditions) const;
    bool getOBCCorrectedMeasurements(const KcCT::PatchList_t& patches, KcCT::PatchList_t& out) const;

    // Measured whites are seen under this light (not owned); without one
    // they cannot be turned into a paper white.
    void setViewingLight(const KcCT::ViewingIlluminant* light) { m_viewingLight = light; }
    // The white patches of the list averaged into white, and their
    // measurement of the condition as L*a*b* under the viewing light with the
    // record's chromatic adaptation.
    bool measuredWhite(const KcCT::PatchList_t& patches, int condition, KcCT::Patch& white,
                       KcCT::LabColorValue& out) const;
    // A white's measurement of the condition as L*a*b* under the viewing light.
    bool whiteUnderViewingLight(const KcCT::Patch& white, int condition, KcCT::LabColorValue& out) const;
    // The default paper white: that of the chart's current measurement (the
    // brightener-corrected one in the brightener workflow) becomes the
    // record's white point, of type Default.
    bool takeWhitePointFromMeasurement(KcCT::Patch& white);

    bool loadPreviewImage(const QString& path);
    // View 0 the whole print, 1 to 4 one ink of the separation.
    void applyPreview(QImage& image, int view);

    // The control points of an extra ink's curve type; none for an unknown type.
    static BlackCoordinates extraInkCurvePoints(int curveType);

signals:
    void sgRefreshPreviewImage();
    void sgColorSpaceChanged();
    void sgProfileSettingsUpdated(const ProfileSettingsInfo& profileSettingsInfo);
    void sgUpdateCurve(QList<BlackCoordinate> curve);
    void sgSelectKLPoint(int index);
    void sgShowBlackgenerationControls(bool show);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgWorkflowButtonPressed(eWorkflowStep step);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

public slots:
    void onColorSpaceChanged(int colorSpace);
    void onUpdateProfileSettings();
    void onTestChartInfoUpdated();

private:
    bool deSerializeProfileSettings(const QString& text, bool useWhitePoint);
    BlackCoordinates blackControlPoints();
    // The control points shown, or the starting preset's when none are.
    BlackCoordinates shownOrStartingCurve() const;
    QVector<QPointF> shownControlPoints() const;
    void makeBlackCurveCustom();
    void switchBlackCurveType(int type);
    bool moveCurvePoint(int index, int k, int l);
    void afterBlackCurveChange();

    TestChartInfo* m_testChartInfo;
    CxfWrapper* m_cxfWrapper;
    ProfileSettingsInfo* m_profileSettings;
    OBCInfo* m_obcInfo;
    BlackCoordinates m_customCurvePoints;
    QString m_loadRefusal;
    int m_whitePointMeasurementCondition = -1;
    const KcCT::ViewingIlluminant* m_viewingLight = nullptr;
};

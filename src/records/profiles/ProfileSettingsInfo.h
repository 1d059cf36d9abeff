/*
 * Declares the record of profile build settings and the conversions of table sizes for the engine.
 * Most setters store their value unchecked and touch nothing else; the ink limit and the colour
 * space are the exception, since they depend on each other. The extra inks live in a separate
 * record held by pointer, with a flag that tells whether this object deletes it. Black generation
 * is kept both as parameters and as curve points, and a caller who changes one has to bring the
 * other into line.
 */
#pragma once

#include "colour/LabColorValue.h"
#include "records/charts/PlusNColor.h"
#include "records/profiles/BlackCoordinate.h"

#include <QMap>
#include <QObject>
#include <QString>

class PlusNColorInfo;

// Every setting that steers the build of a printer profile: colour space and
// ink limit, black generation, rendering adjustments, table sizes, ICC
// version, chromatic adaptation, paper white and the extra inks.
class ProfileSettingsInfo : public QObject
{
    Q_OBJECT

public:
    ProfileSettingsInfo();
    // A copy would share the raw pointer to the extra-ink record, and two owners would delete it
    // twice.
    ProfileSettingsInfo(const ProfileSettingsInfo&) = delete;
    ProfileSettingsInfo& operator=(const ProfileSettingsInfo&) = delete;
    ~ProfileSettingsInfo() override;

    void setDefaults(bool resetWhitePoint);

    double getNeutralizeGray() const { return m_neutralizeGray; }
    void setNeutralizeGray(double value) { m_neutralizeGray = value; }
    double getSaturation() const { return m_saturation; }
    void setSaturation(double value) { m_saturation = value; }
    double getSmoothness() const { return m_smoothness; }
    void setSmoothness(double value) { m_smoothness = value; }
    double getContrast() const { return m_contrast; }
    void setContrast(double value) { m_contrast = value; }
    int getChromaticAdaptation() const { return m_chromaticAdaptation; }
    void setChromaticAdaptation(int index) { m_chromaticAdaptation = index; }
    BlackCoordinates getBlackCoordinates() const { return m_blackCoordinates; }
    // Replaces the points only; curve type, start, width and maximum keep their values.
    void setBlackCoordinates(const BlackCoordinates& points) { m_blackCoordinates = points; }
    int getBlackType() const { return m_blackType; }
    int getBlackStart() const { return m_blackStart; }
    void setBlackStart(int value) { m_blackStart = value; }
    int getBlackWidth() const { return m_blackWidth; }
    void setBlackWidth(int value) { m_blackWidth = value; }
    double getMaxBlack() const { return m_maxBlack; }
    void setMaxBlack(double value) { m_maxBlack = value; }
    double getInkLimit() const { return m_inkLimit; }
    // Capped at the colour space's highest limit and raised to at least 120.
    void setInkLimit(double limit);
    int getProfileVersion() const { return m_profileVersion; }
    // Changes this record only and does not write to the application's settings, so setDefaults()
    // can replace it with the remembered version.
    void setProfileVersion(int version) { m_profileVersion = version; }
    int getBitDepth() const { return m_bitDepth; }
    void setBitDepth(int depth) { m_bitDepth = depth; }
    // The measurement geometry as a profile's parameters carry it; the reset
    // value stands for 45/0.
    double getGeometry() const { return m_geometry; }
    void setGeometry(double geometry) { m_geometry = geometry; }
    bool getUseIntelligentBlack() const { return m_useIntelligentBlack; }
    void setUseIntelligentBlack(bool on) { m_useIntelligentBlack = on; }
    bool getUseMaximumBlack() const { return m_useMaximumBlack; }
    void setUseMaximumBlack(bool on) { m_useMaximumBlack = on; }
    int getColorSpace() const { return m_colorSpace; }
    // A new colour space also takes its highest ink limit.
    void setColorSpace(int colorSpace);
    int getBlackCurveType() const { return m_blackCurveType; }
    // Stores the number without fetching the preset's points; the old points stay until
    // setBlackCoordinates() or setDefaults() replaces them.
    void setBlackCurveType(int type) { m_blackCurveType = type; }
    int getWhitePointType() const { return m_whitePointType; }
    // The type decides whether the coordinates count in the attribute map: they are written and
    // read only while it is above 0. Changing it leaves the coordinates themselves alone.
    void setWhitePointType(int type) { m_whitePointType = type; }
    KcCT::LabColorValue getWhitePoint() const { return m_whitePoint; }
    void setWhitePoint(const KcCT::LabColorValue& white) { m_whitePoint = white; }
    int getAtoBTableSize() const { return m_aToBTableSize; }
    void setAtoBTableSize(int size) { m_aToBTableSize = size; }
    int getBtoATableSize() const { return m_bToATableSize; }
    void setBtoATableSize(int size) { m_bToATableSize = size; }
    int getTableType() const { return m_tableType; }
    void setTableType(int type) { m_tableType = type; }
    int getPerceptualType() const { return m_perceptualType; }
    void setPerceptualType(int type) { m_perceptualType = type; }
    bool getEnableCxfData() const { return m_enableCxfData; }
    void setEnableCxfData(bool on) { m_enableCxfData = on; }
    QString getProfileFilename() const { return m_profileFilename; }
    void setProfileFilename(const QString& name) { m_profileFilename = name; }
    const QString& getBWStyleName() const { return m_bwStyleName; }
    void setBWStyleName(const QString& name) { m_bwStyleName = name; }

    // Names the engine layer reads the black generation by.
    bool useMaximumBlack() const { return m_useMaximumBlack; }
    bool intelligentBlack() const { return m_useIntelligentBlack; }
    int blackWidth() const { return m_blackWidth; }
    int blackGenerationPreset() const { return m_blackCurveType; }

    // The pointer stays under the rule of m_ownsExtraInkInfo. Do not keep it across
    // setExtraInkInfo() or copyExtraInkInfo(), which may delete the record it points to.
    PlusNColorInfo* getExtraInkInfo() const { return m_extraInkInfo; }
    void setExtraInkInfo(PlusNColorInfo* info, bool owned);
    // Takes a private copy, so later changes to info do not show here.
    void copyExtraInkInfo(const PlusNColorInfo* info);
    PlusNColor getExtraInkColor(int channel) const;
    // The getters for a single ink read from a copy of its colour; without a record they give the
    // values of a default-constructed PlusNColor.
    double getExtraInkNeutralAmount(int channel) const;
    void setExtraInkNeutralAmount(int channel, double amount);
    double getExtraInkHueLikeness(int channel) const;
    void setExtraInkHueLikeness(int channel, double likeness);
    bool getExtraInkPreserveGamut(int channel) const;
    void setExtraInkPreserveGamut(int channel, bool preserve);
    int getExtraInkCurveType(int channel) const;
    void setExtraInkCurveType(int channel, int type);
    static QString extraInkColorToString(const PlusNColor& color);

    QMap<QString, QString> toAttributeMap() const;
    void fromAttributeMap(const QMap<QString, QString>& map, bool useWhitePoint);

    static QMap<int, QString> tableTypeNames();
    static QMap<int, QString> perceptualTypeNames();
    static QMap<int, QString> aToBTableSizeNames();
    static QMap<int, QString> bToATableSizeNames();

public slots:
    void onInkLimitUpdated(int val);

private:
    // Defined in the source file, so it can be used only there.
    template <typename Change> void changeExtraInk(int channel, Change change);

    double m_neutralizeGray = 0.0;
    double m_saturation = 50.0;
    double m_smoothness = 50.0;
    double m_contrast = 50.0;
    int m_chromaticAdaptation = 0;
    // Empty after a reset when the preset source offers no points.
    BlackCoordinates m_blackCoordinates;
    int m_blackType = 0;
    int m_blackStart = 30;
    int m_blackWidth = 50;
    double m_maxBlack = 100.0;
    double m_inkLimit = 300.0;
    int m_profileVersion = 4;
    int m_bitDepth = 16;
    double m_geometry = 45.0;
    bool m_useIntelligentBlack = true;
    bool m_useMaximumBlack = false;
    // -1 means no space chosen, which also lifts the upper bound on the ink limit.
    int m_colorSpace = -1;
    PlusNColorInfo* m_extraInkInfo = nullptr;
    int m_blackCurveType = 4;
    // 0 stands for no white point of its own; the coordinates then carry no meaning.
    int m_whitePointType = 0;
    KcCT::LabColorValue m_whitePoint;
    // Both sizes are keys of the size name tables: -1 None, 0 Small, 1 Medium, 2 Large.
    int m_aToBTableSize = 1;
    int m_bToATableSize = 1;
    int m_tableType = 0;
    int m_perceptualType = 0;
    bool m_enableCxfData = true;
    QString m_profileFilename;
    QString m_bwStyleName;
    // Has to change together with m_extraInkInfo: a wrong true deletes a record that belongs to
    // someone else, a wrong false leaks one.
    bool m_ownsExtraInkInfo = true;
};

// Table sizes to and from the colour engine's values.
int toEngineAToBTableSize(int size);
int toEngineBToATableSize(int size);
// An engine size outside 1 to 4 gives -1, the key for None.
int fromEngineAToBTableSize(int engineSize);
int fromEngineBToATableSize(int engineSize);

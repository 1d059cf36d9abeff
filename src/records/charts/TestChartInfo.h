/*
 * Holds one chart's settings as plain fields and its patches in two collections, the chart's own
 * groups and the spot colours its Spot group is made from. Most setters just store a value; a few
 * also clamp it, send a signal or rebuild the spot patches. Lengths are kept in millimetres, and
 * the centimetre and display-unit accessors convert on the way in and out. Patch getters hand out
 * references into the object, so changes made through them bypass the signal and the refreshes of
 * setPatches. Several methods are second names for the same field or call.
 */
#pragma once

#include "colour/Patch.h"
#include "records/charts/OBCGrayChartType.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/PlusNColor.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

// Declared only, since this header needs no more than a pointer to it; the destructor, which
// deletes the object, needs the full type and so lives in the source file.
class PlusNColorInfo;

// The definition of one printer test chart: its patches in groups, paper and
// layout, margins and patch sizes (stored in millimetres whatever the display
// unit), the instrument and scanning mode, colour space, ink limit, extra inks,
// spot colours and the calibration standards of the stored measurements.
class TestChartInfo : public QObject
{
    Q_OBJECT

public:
    TestChartInfo();
    // Written by hand because QObject cannot be copied; the values are taken over, but not the
    // parent or the connections.
    TestChartInfo(const TestChartInfo& other);
    TestChartInfo& operator=(const TestChartInfo& other);
    ~TestChartInfo() override;

    // Paper format and display unit survive a reset. An override in a subclass is not run by this
    // class's constructor.
    virtual void reset();
    // With owned true this object deletes the inks later; with false the caller must keep them
    // alive as long as they are in use here.
    void setExtraInkColorInfo(PlusNColorInfo* info, bool owned);
    // A borrowed pointer: assignment to this definition or setExtraInkColorInfo can delete the
    // object behind it, so do not keep it across those calls.
    PlusNColorInfo* extraInkColorInfo() const { return m_extraInkColors; }

    // Plain fields.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    int paperFormat() const { return m_paperFormat; }
    void setPaperFormat(int id) { m_paperFormat = id; }
    int paperOrientation() const { return m_paperOrientation; }
    void setPaperOrientation(int orientation) { m_paperOrientation = orientation; }
    // The instrument number also selects the counting rules in rowsOnPage, columnsOnPage and
    // patchesInColumn.
    int measurementDevice() const { return m_measurementDevice; }
    void setMeasurementDevice(int device);
    QString measurementDeviceName() const;
    int measurementDeviceSerialNumber() const { return m_measurementDeviceSerialNumber; }
    void setMeasurementDeviceSerialNumber(int number) { m_measurementDeviceSerialNumber = number; }
    int testChartType() const { return m_testChartType; }
    void setTestChartType(int type) { m_testChartType = type; }
    int dimensionUnit() const { return m_dimensionUnit; }
    // Changes how lengths are shown and entered, not the stored millimetres.
    void setDimensionUnit(int unit) { m_dimensionUnit = unit; }
    bool isMetric() const { return m_dimensionUnit == 2; }
    QString optimizeProfile() const { return m_optimizeProfile; }
    // Just stores the path. Correction patches already in the chart stay as they are until
    // refreshSpotPatches runs.
    void setOptimizeProfile(const QString& path) { m_optimizeProfile = path; }
    int inkLimit() const { return m_inkLimit; }
    // Values under 140 are raised to 140.
    void setInkLimit(int limit);
    int colorCorrectionPatchCount() const { return m_colorCorrectionPatchCount; }
    // Rebuilds the Spot group at once, so the profile should be set first; 0 and -1 switch the
    // correction off.
    void setColorCorrectionPatchCount(int count);
    int headerEdgeSizePercent() const { return m_headerEdgeSizePercent; }
    void setHeaderEdgeSizePercent(int percent) { m_headerEdgeSizePercent = percent; }
    double patchSizeWidthPercent() const { return m_patchSizeWidthPercent; }
    void setPatchSizeWidthPercent(double percent) { m_patchSizeWidthPercent = percent; }
    double patchSizeHeightPercent() const { return m_patchSizeHeightPercent; }
    void setPatchSizeHeightPercent(double percent) { m_patchSizeHeightPercent = percent; }
    double patchSizeWidthValue() const { return m_patchSizeWidthValue; }
    // In millimetres; the 0 left by a reset means that no size is known, and checkImportPatchSize
    // warns below 0.01.
    void setPatchSizeWidthValue(double mm) { m_patchSizeWidthValue = mm; }
    double patchSizeHeightValue() const { return m_patchSizeHeightValue; }
    void setPatchSizeHeightValue(double mm) { m_patchSizeHeightValue = mm; }
    double printMarginTop() const { return m_printMarginTop; }
    void setPrintMarginTop(double mm) { m_printMarginTop = mm; }
    double printMarginBottom() const { return m_printMarginBottom; }
    void setPrintMarginBottom(double mm) { m_printMarginBottom = mm; }
    double printMarginLeft() const { return m_printMarginLeft; }
    void setPrintMarginLeft(double mm) { m_printMarginLeft = mm; }
    double printMarginRight() const { return m_printMarginRight; }
    void setPrintMarginRight(double mm) { m_printMarginRight = mm; }
    double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double mm) { m_pageWidth = mm; }
    double pageHeight() const { return m_pageHeight; }
    void setPageHeight(double mm) { m_pageHeight = mm; }
    // A stored number that patchesInColumn relies on, whereas pageCount works out its answer from
    // the grid and the patches.
    int numberPatchPages() const { return m_numberPatchPages; }
    void setNumberPatchPages(int pages) { m_numberPatchPages = pages; }
    int numberPatchRows() const { return m_numberPatchRows; }
    // Rows times columns is the number of patches per page; while either is 0, pageCount answers
    // 1.
    void setNumberPatchRows(int rows) { m_numberPatchRows = rows; }
    int numberPatchColumns() const { return m_numberPatchColumns; }
    void setNumberPatchColumns(int columns) { m_numberPatchColumns = columns; }
    bool lockWriteProtection() const { return m_lockWriteProtection; }
    void setLockWriteProtection(bool on) { m_lockWriteProtection = on; }
    bool writeProtected() const { return m_writeProtected; }
    void setWriteProtected(bool on) { m_writeProtected = on; }
    bool barCodeEnabled() const { return m_barCodeEnabled; }
    void setBarCodeEnabled(bool on) { m_barCodeEnabled = on; }
    bool tightMarginsEnabled() const { return m_tightMarginsEnabled; }
    void setTightMarginsEnabled(bool on) { m_tightMarginsEnabled = on; }
    bool usePaperFormat() const { return m_usePaperFormat; }
    void setUsePaperFormat(bool on) { m_usePaperFormat = on; }
    bool scramblePatches() const { return m_scramblePatches; }
    void setScramblePatches(bool on) { m_scramblePatches = on; }
    int numLinearSteps() const { return m_numLinearSteps; }
    void setNumLinearSteps(int steps) { m_numLinearSteps = steps; }
    QString linearMeasurements() const { return m_linearMeasurements; }
    void setLinearMeasurements(const QString& text) { m_linearMeasurements = text; }
    int selectedMeasurementCondition() const { return m_selectedMeasurementCondition; }
    // Stored without a check; the next refreshSelectedCondition replaces it if the current patches
    // do not offer it.
    void setSelectedMeasurementCondition(int condition) { m_selectedMeasurementCondition = condition; }
    int measurementCalibration() const { return m_measurementCalibration; }
    // The workflows that compare against stored data keep the target standard.
    void setMeasurementCalibration(int standard, int workflowType);
    int targetCalibration() const { return m_targetCalibration; }
    // Call this after setMeasurementCalibration, which overwrites the target standard in most
    // workflows.
    void setTargetCalibration(int standard) { m_targetCalibration = standard; }
    int darkLightRatio() const { return m_darkLightRatio; }
    void setDarkLightRatio(int ratio) { m_darkLightRatio = ratio; }
    int colorSpace() const { return m_colorSpace; }
    // Numbered as in TestChartEnums, with -1 for none chosen; patches already in the chart are not
    // converted.
    void setColorSpace(int colorSpace) { m_colorSpace = colorSpace; }
    bool lowTestChartResolution() const { return m_lowTestChartResolution; }
    void setLowTestChartResolution(bool on) { m_lowTestChartResolution = on; }
    int measurementPerPatch() const { return m_measurementPerPatch; }
    void setMeasurementPerPatch(int count) { m_measurementPerPatch = count; }
    int measurementMode() const { return m_measurementMode; }
    void setMeasurementMode(int mode) { m_measurementMode = mode; }
    int printerType() const { return m_printerType; }
    void setPrinterType(int type) { m_printerType = type; }
    int paperType() const { return m_paperType; }
    void setPaperType(int type) { m_paperType = type; }
    bool usePatchSettingDefaults() const { return m_usePatchSettingDefaults; }
    void setUsePatchSettingDefaults(bool on) { m_usePatchSettingDefaults = on; }
    bool useLegacyTestChart() const { return m_useLegacyTestChart; }
    void setUseLegacyTestChart(bool on) { m_useLegacyTestChart = on; }
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString& path) { m_imagePath = path; }
    bool controlWedge() const { return m_controlWedge; }
    void setControlWedge(bool on) { m_controlWedge = on; }
    QString paperDescription() const { return m_paperDescription; }
    void setPaperDescription(const QString& text) { m_paperDescription = text; }
    QString printerName() const { return m_printerName; }
    void setPrinterName(const QString& name) { m_printerName = name; }
    // The paper the chart was printed on, as the user names it; kept in chart files as "Paper".
    QString paperName() const { return m_paper; }
    void setPaperName(const QString& name) { m_paper = name; }
    QString sessionFile() const { return m_sessionFile; }
    void setSessionFile(const QString& file) { m_sessionFile = file; }
    bool hasActiveSession() const { return m_hasActiveSession; }
    // Writes the same flag as setRemotePrinting; neither reset nor copying changes it.
    void setHasActiveSession(bool on) { m_hasActiveSession = on; }

    // Lengths in centimetres (the chart generator's unit) and in the display unit.
    double pageWidthCm() const { return m_pageWidth / 10.0; }
    // A page 297 mm high is reported as 29.7.
    double pageHeightCm() const { return m_pageHeight / 10.0; }
    double printMarginTopCm() const { return m_printMarginTop / 10.0; }
    double printMarginBottomCm() const { return m_printMarginBottom / 10.0; }
    double printMarginLeftCm() const { return m_printMarginLeft / 10.0; }
    double printMarginRightCm() const { return m_printMarginRight / 10.0; }
    // Stored in millimetres: 21.0 becomes 210.
    void setPageWidthCm(double cm) { m_pageWidth = cm * 10.0; }
    void setPageHeightCm(double cm) { m_pageHeight = cm * 10.0; }
    void setPatchSizeWidthCm(double cm) { m_patchSizeWidthValue = cm * 10.0; }
    void setPatchSizeHeightCm(double cm) { m_patchSizeHeightValue = cm * 10.0; }
    // With inches as the display unit, a margin of 5 mm is given as about 0.197.
    double printMarginTopInUnit() const { return toUnit(m_printMarginTop); }
    double printMarginBottomInUnit() const { return toUnit(m_printMarginBottom); }
    double printMarginLeftInUnit() const { return toUnit(m_printMarginLeft); }
    double printMarginRightInUnit() const { return toUnit(m_printMarginRight); }
    double pageWidthInUnit() const { return toUnit(m_pageWidth); }
    double pageHeightInUnit() const { return toUnit(m_pageHeight); }
    // The number is read in the unit set at the time of the call, so the unit has to be set first:
    // 1.0 is stored as 25.4 in inches but as 1.0 in metric.
    void setPrintMarginTopInUnit(double value) { m_printMarginTop = fromUnit(value); }
    void setPrintMarginBottomInUnit(double value) { m_printMarginBottom = fromUnit(value); }
    void setPrintMarginLeftInUnit(double value) { m_printMarginLeft = fromUnit(value); }
    void setPrintMarginRightInUnit(double value) { m_printMarginRight = fromUnit(value); }
    void setPatchSizeWidthInUnit(double value) { m_patchSizeWidthValue = fromUnit(value); }
    void setPatchSizeHeightInUnit(double value) { m_patchSizeHeightValue = fromUnit(value); }
    void setPageWidthInUnit(double value) { m_pageWidth = fromUnit(value); }
    void setPageHeightInUnit(double value) { m_pageHeight = fromUnit(value); }

    // Patches.
    void setPatches(const KcCT::PatchList_t& patches, const QString& group);
    // Goes through setPatches and therefore refreshes the patches and sends sgTestChartUpdated.
    void setCorePatches(const KcCT::PatchList_t& patches) { setPatches(patches, PatchCollection::Core); }
    void setSecondaryPatches(const KcCT::PatchList_t& patches)
    {
        setPatches(patches, PatchCollection::Secondary);
    }
    void setImagePatches(const KcCT::PatchList_t& patches) { setPatches(patches, PatchCollection::Image); }
    // Unlike clearPatches, this sends the update signal, and it empties just the one group.
    void clearCorePatches() { setCorePatches({}); }
    void clearSecondaryPatches() { setSecondaryPatches({}); }
    void clearImagePatches() { setImagePatches({}); }
    void clearPatches();
    KcCT::PatchList_t& allPatches();
    // The name All gives the whole list instead of a single group.
    KcCT::PatchList_t& patchGroup(const QString& name);
    // A writable reference into the chart. After changing patches through it, call
    // refreshPatchProperties to bring display colours and the selected condition up to date.
    KcCT::PatchList_t& corePatches() { return m_chartPatches.group(PatchCollection::Core); }
    KcCT::PatchList_t& secondaryPatches() { return m_chartPatches.group(PatchCollection::Secondary); }
    KcCT::PatchList_t& imagePatches() { return m_chartPatches.group(PatchCollection::Image); }
    KcCT::PatchList_t& spotPatches() { return m_chartPatches.group(PatchCollection::Spot); }
    int coreCount() const { return m_chartPatches.groupSize(PatchCollection::Core); }
    int secondaryCount() const { return m_chartPatches.groupSize(PatchCollection::Secondary); }
    int imageCount() const { return m_chartPatches.groupSize(PatchCollection::Image); }
    int spotCount() const { return m_chartPatches.groupSize(PatchCollection::Spot); }
    bool hasSecondaryPatches() const { return secondaryCount() > 0; }
    // The patches of the current workflow step, by reference.
    KcCT::PatchList_t& currentPatches();
    // Depends on the workflow step and is not const, because at the profile step it rebuilds the
    // merged list.
    int patchCount() { return currentPatches().size(); }
    // Returns a member that the next call refills, so take a copy if the list must outlive that.
    KcCT::PatchList_t& mergedPatches();
    // A copy that can also be taken from a const definition, unlike allPatches.
    KcCT::PatchList_t cachedPatches() const { return m_chartPatches.cachedPatches(); }
    const PatchCollection& chartPatches() const { return m_chartPatches; }
    // The spots as entered, without correction patches; those appear in spotPatches.
    const PatchCollection& sourceSpotColors() const { return m_sourceSpotColors; }

    // Tests the first patch of the whole list for a measurement of whatever kind; the other
    // patches may still be unmeasured.
    bool firstPatchHasMeasurement();
    // Asks about the patches of the current step, while coreHasMeasurements keeps to the core
    // group whatever the step is.
    bool hasMeasurements();
    bool coreHasMeasurements();
    bool hasUnmeasuredPatches();
    bool hasMeasurementsOfCondition(int condition);
    bool hasAnyMeasurement();
    // True only if each current patch has at least one target; false without patches.
    bool hasTargets();
    void clearMeasurements();
    void measurementConditionsOfPatches(QList<int>& out);
    void refreshSelectedCondition();
    void refreshPatchProperties();

    // Layout of the laid-out chart; pages are numbered from 1.
    int pageCount();
    // Gives -1 for an instrument without a counting rule, unless a reported list covers the page.
    int rowsOnPage(int page);
    int columnsOnPage(int page);
    // Takes the page from 1 but the column from 0.
    int patchesInColumn(int page, int column);

    // Extra inks 1 to 4.
    PlusNColor extraInkColor(int index) const;
    // The index is not checked here, while extraInkColor answers a default colour outside 1 to 4.
    void setExtraInkColor(int index, const PlusNColor& color);
    void resetExtraInkColor(int index);
    void loadExtraInkColors();
    static QString extraInkColorToString(const PlusNColor& color);
    static PlusNColor extraInkColorFromString(const QString& text);

    // Spot colours and their correction patches.
    void setSpotColors(const KcCT::PatchList_t& spots);
    // Adds to the sources and then rebuilds the whole Spot group, so corrections are made anew for
    // the old spots too.
    void appendSpotColors(const KcCT::PatchList_t& spots);
    void removeSpotColors();
    // To be called after a change that affects the correction patches but does not rebuild them
    // itself, such as a new optimization profile. It sends no update signal.
    void refreshSpotPatches();
    void convertTargetsWithProfile();
    // Spot colours from engine colours, their device targets made through the
    // optimization profile; nothing is added when either step fails.
    bool appendEngineColors(const QVector<KcColorRef>& colours);
    // The spot colours with their correction patches through the profile;
    // false, logged, when the profile is missing or of no chart colour space,
    // a spot has no target in it, or the engine refuses.
    static bool generateSpotColorCorrectionPatches(const QString& profilePath, int count,
                                                   const KcCT::PatchList_t& spots, KcCT::PatchList_t& out);

    // Checks offered to pages that import a chart file.
    bool checkImportColorSpace() const;
    // Warns about a missing size but always lets the import go on.
    bool checkImportPatchSize() const;

    // Names the measuring, patch-set, profile and QA code know these by.
    int scanningMode() const { return m_measurementMode; }
    // Shares its field with setMeasurementMode, so the later of the two calls wins.
    void setScanningMode(int mode) { m_measurementMode = mode; }
    // Returns exactly what patchesInColumn does: the patches in that column on that page.
    int patchesInLastRow(int page, int column) { return patchesInColumn(page, column); }
    QString sessionFilePath() const { return m_sessionFile; }
    void setSessionFilePath(const QString& path) { m_sessionFile = path; }
    void setRemotePrinting(bool on) { m_hasActiveSession = on; }
    int targetMeasurementCalibration() const { return m_targetCalibration; }
    void setTargetMeasurementCalibration(int standard) { m_targetCalibration = standard; }
    void updateSelectedMeasurementCondition() { refreshSelectedCondition(); }
    bool hasMeasurementsForCondition(int condition) { return hasMeasurementsOfCondition(condition); }
    // Every current patch holds an M0 measurement; false for no patches.
    bool hasM0Measurements();
    double patchWidthValue() const { return m_patchSizeWidthValue; }
    double patchHeightValue() const { return m_patchSizeHeightValue; }
    bool controlWedgeSelected() const { return m_controlWedge; }
    void setControlWedgeSelected(bool on) { m_controlWedge = on; }
    PlusNColorInfo* plusNColorInfo() const { return m_extraInkColors; }
    // Replaces the sources and derives the chart's Spot group again, just as setSpotColors does.
    void setSourceSpotColors(const KcCT::PatchList_t& spots) { setSpotColors(spots); }
    void appendSourceSpotColors(const KcCT::PatchList_t& spots) { appendSpotColors(spots); }
    void removeSpotPatches() { removeSpotColors(); }
    // The strip count and the rows of each page the chart layout reports; not
    // stored in chart files. With more than one page listed, rowsOnPage reads
    // the list.
    int stripCount() const { return m_stripCount; }
    void setStripCount(int count) { m_stripCount = count; }
    const QList<int>& rowsPerPage() const { return m_rowsPerPage; }
    // Entry 0 belongs to page 1. A list with a single entry is stored but not used by rowsOnPage,
    // and a reset clears it.
    void setRowsPerPage(const QList<int>& rows) { m_rowsPerPage = rows; }

    // The name-value form of the definition (53 keys, 49 without extra inks).
    QMap<QString, QString> attributes() const;
    void readAttributes(const QMap<QString, QString>& map, int workflowType, int version);

signals:
    // setPatches sends it last, after the patches have been refreshed.
    void sgTestChartUpdated();
    // The title is named after the patches, so it changes after them; those who name things after
    // it (the chart's printed name, the profile's default name) follow it here.
    void sgTitleChanged();
    // Follows each setMeasurementDevice call, so it may repeat the same type.
    void sgGrayChartTypeUpdated(OBCGrayChartType type);
    // Carries the limit after clamping and is held back while m_loading is set.
    void sgInkLimitUpdated(int limit);

private:
    // Copies by hand, so a new field has to be added there, and to reset if it needs a default.
    void copyFrom(const TestChartInfo& other);
    double toUnit(double mm) const;
    // The inverse of toUnit; both must use the same test for metric, or a length would change each
    // time it is shown and stored again.
    double fromUnit(double value) const;
    void generateSpotCorrection();
    bool everyFirstMeasurementIn(const KcCT::PatchList_t& patches);
    bool readKeyOfSet8(const QString& key, const QString& value, const QMap<QString, QString>& map);
    bool readKeyOfSet7(const QString& key, const QString& value, int workflowType);
    bool readKeyOfSet6(const QString& key, const QString& value);
    void readPaperFormat(const QString& value);
    void readMeasurementDevice(const QString& value, int workflowType);

    QString m_title;
    int m_paperFormat = 2;
    int m_paperOrientation = 0;
    // Replaced at construction by the environment's default instrument.
    int m_measurementDevice = 10;
    int m_measurementDeviceSerialNumber = 0;
    int m_testChartType = -1;
    int m_dimensionUnit = 2;
    // Deleted by this object only while m_ownsExtraInkColors is set; otherwise it belongs to
    // someone else.
    PlusNColorInfo* m_extraInkColors = nullptr;
    QString m_optimizeProfile;
    int m_inkLimit = 300;
    int m_colorCorrectionPatchCount = 0;
    double m_printMarginTop = 5.0;
    double m_printMarginBottom = 5.0;
    double m_printMarginLeft = 5.0;
    double m_printMarginRight = 5.0;
    int m_headerEdgeSizePercent = 0;
    double m_patchSizeWidthPercent = 0.0;
    double m_patchSizeHeightPercent = 0.0;
    double m_patchSizeWidthValue = 0.0;
    double m_patchSizeHeightValue = 0.0;
    double m_pageWidth = 50.0;
    double m_pageHeight = 50.0;
    int m_numberPatchPages = 0;
    int m_numberPatchRows = 0;
    int m_numberPatchColumns = 0;
    bool m_lockWriteProtection = false;
    bool m_writeProtected = false;
    bool m_barCodeEnabled = false;
    bool m_tightMarginsEnabled = false;
    bool m_usePaperFormat = true;
    bool m_scramblePatches = false;
    int m_numLinearSteps = 28;
    QString m_linearMeasurements;
    // A condition of the current patches, or -1 when none is selected.
    int m_selectedMeasurementCondition = -1;
    int m_measurementCalibration = -1;
    // Normally follows m_measurementCalibration, but can differ in the workflows that keep their
    // target.
    int m_targetCalibration = -1;
    // Its Spot group is derived from m_sourceSpotColors and overwritten by refreshSpotPatches, so
    // edits to it do not last.
    PatchCollection m_chartPatches;
    // Kept apart from the chart so that correction patches can be made again from the uncorrected
    // spots when the count or profile changes.
    PatchCollection m_sourceSpotColors;
    bool m_loading = false;
    // Starts true with a null pointer, so the first copyFrom in the copy constructor deletes
    // nothing.
    bool m_ownsExtraInkColors = true;
    int m_darkLightRatio = 50;
    int m_colorSpace = -1;
    bool m_lowTestChartResolution = false;
    int m_measurementPerPatch = 0;
    int m_measurementMode = 2;
    int m_printerType = 0;
    int m_paperType = 0;
    QString m_paper;
    bool m_usePatchSettingDefaults = true;
    bool m_useLegacyTestChart = false;
    QString m_imagePath;
    bool m_controlWedge = false;
    QString m_paperDescription;
    QString m_printerName;
    QString m_sessionFile;
    bool m_hasActiveSession = false;
    // A member and not a local list, because mergedPatches and currentPatches return a reference
    // to it.
    KcCT::PatchList_t m_mergedPatches;
    int m_stripCount = 0;
    QList<int> m_rowsPerPage;
};

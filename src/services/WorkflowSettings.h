/*
 * Gives the workflows typed getters and setters over one settings file. Callers reach the shared
 * object through instance(), and the private helpers at the end turn stored values into strings,
 * numbers, flags, lists or six coordinates. Getters return a fallback for an absent key, so a
 * caller needs no first-run check of its own. The two projector figures, performCalibration and
 * the RGB tolerance have no setter here.
 */
#pragma once

#include "services/BaseSettings.h"

#include <QStringList>

// The workflows' preferences, kept across runs in "KcNqG2WorkflowSettings.ini":
// what the user last chose on the pages, the name lists of the combo boxes,
// expanded tree branches, tolerances and the start-up switches.
class WorkflowSettings : public BaseSettings
{
public:
    // Creates the object and its starting values on the first call. The class owns it: callers
    // must not delete the pointer, which becomes invalid after deleteInstance().
    static WorkflowSettings* instance();
    // Deletes the process-wide object (start-up does so after the event loop).
    static void deleteInstance();

    ~WorkflowSettings() override;

    // Printer workflow memory, by workflow kind.
    QString lastTestChart(int workflowType) const;
    // A kind other than 7, 8 or 9 is stored as the profile creation chart.
    void setLastTestChart(int workflowType, const QString& name);
    // Gives an empty name for a kind outside 6 to 9; kind 7 may return its chart's name instead.
    QString lastMeasurements(int workflowType) const;
    void setLastMeasurements(int workflowType, const QString& name);
    QString lastUsedProfileConfiguration() const;
    void setLastUsedProfileConfiguration(const QString& name);
    QStringList hotFolders() const;
    void setHotFolders(const QStringList& folders);
    QString lastHotFolderSelected() const;
    void setLastHotFolderSelected(const QString& folder);
    bool saveToSystemFolder() const;
    void setSaveToSystemFolder(bool on);
    bool saveToUserFolder() const;
    void setSaveToUserFolder(bool on);

    // Name lists offered in combo boxes.
    QStringList printerNames() const;
    void setPrinterNames(const QStringList& names);
    QStringList paperNames() const;
    void setPaperNames(const QStringList& names);
    QStringList companyNames() const;
    void setCompanyNames(const QStringList& names);
    QStringList locationNames() const;
    void setLocationNames(const QStringList& names);
    QStringList clientNames() const;
    void setClientNames(const QStringList& names);
    QStringList brandNames() const;
    void setBrandNames(const QStringList& names);
    QStringList jobIDNames() const;
    void setJobIDNames(const QStringList& names);
    QStringList substrateNames() const;
    void setSubstrateNames(const QStringList& names);

    // Display and projector options.
    int calibrationPreset() const;
    void setCalibrationPreset(int preset);
    QString lastPresetSelected() const;
    void setLastPresetSelected(const QString& preset);
    QString lastIlluminantSelectionFile() const;
    void setLastIlluminantSelectionFile(const QString& file);
    QString lastLuminanceSelectionFile() const;
    void setLastLuminanceSelectionFile(const QString& file);
    int lastLuminanceValue() const;
    void setLastLuminanceValue(int value);
    int lastLuminanceTypeSelected() const;
    void setLastLuminanceTypeSelected(int type);
    int lastLuminanceSourceSelected() const;
    void setLastLuminanceSourceSelected(int source);
    bool fastModeOn() const;
    void setFastModeOn(bool on);
    int lastRGBPrimary() const;
    void setLastRGBPrimary(int primary);
    bool setLastRGBPrimaryXy(double rx, double ry, double gx, double gy, double bx, double by);
    // Returns false and leaves the six arguments as they were when the stored text does not hold
    // six parts, so set them beforehand or check the result.
    bool lastRGBPrimaryXy(double& rx, double& ry, double& gx, double& gy, double& bx, double& by) const;
    // Stored apart from the xy values; neither pair converts or updates the other.
    bool setLastRGBPrimaryUv(double ru, double rv, double gu, double gv, double bu, double bv);
    bool lastRGBPrimaryUv(double& ru, double& rv, double& gu, double& gv, double& bu, double& bv) const;

    // Display and projector measuring.
    int projectorWhitePointLightness() const;
    int projectorAlignmentMaxDeltaE() const;
    bool needToClearCalibration() const;
    // May store false when true is passed; see setAutomationFolder.
    void setNeedToClearCalibration(bool value);
    bool performCalibration() const;
    QString defaultDisplayDeviceName(const QString& defaultName) const;
    void setDefaultDisplayDeviceName(const QString& name);
    // Tells a stored name from the caller's default, which defaultDisplayDeviceName cannot show.
    bool hasDefaultDisplayDeviceName() const;
    // The image of the display profile's before/after comparison.
    bool lastLoadedBAImageTypeCustom() const;
    void setLastLoadedBAImageTypeCustom(bool custom);
    QString lastLoadedBAImage() const;
    void setLastLoadedBAImage(const QString& image);
    QString lastLoadedCustomBAImage() const;
    void setLastLoadedCustomBAImage(const QString& image);

    // Printer profile settings and test chart pages.
    bool lastPrintPreviewImageTypeCustom() const;
    void setLastPrintPreviewImageTypeCustom(bool custom);
    QString lastPrintPreviewStandardImageName() const;
    void setLastPrintPreviewStandardImageName(const QString& name);
    QString lastPrintPreviewCustomImageName() const;
    void setLastPrintPreviewCustomImageName(const QString& name);
    bool perceptualNodeExpanded() const;
    void setPerceptualNodeExpanded(bool expanded);
    bool whitePointNodeExpanded() const;
    void setWhitePointNodeExpanded(bool expanded);
    bool tablesNodeExpanded() const;
    void setTablesNodeExpanded(bool expanded);
    bool advancedNodeExpanded() const;
    void setAdvancedNodeExpanded(bool expanded);
    bool deviceNodeExpanded() const;
    void setDeviceNodeExpanded(bool expanded);
    bool paperNodeExpanded() const;
    void setPaperNodeExpanded(bool expanded);
    bool patchNodeExpanded() const;
    void setPatchNodeExpanded(bool expanded);

    // Application.
    bool useEasyMode() const;
    void setUseEasyMode(bool on);
    bool checkUpdatesAtStartup() const;
    void setCheckUpdatesAtStartup(bool on);
    bool appSettingsNode() const;
    void setAppSettingsNode(bool on);
    // Reads the file again on each call, as measurementRGBTolerance does; the other getters do
    // not.
    double measurementTolerance() const;
    void setMeasurementTolerance(double tolerance);
    double measurementRGBTolerance() const;
    QString measurementFilesFilter() const;
    void setMeasurementFilesFilter(const QString& filter);

    // The folder whose presence marks an automated test run, which must keep
    // the instrument's calibration; a setting so that it is not fixed in code.
    static void setAutomationFolder(const QString& folder);

protected:
    // Protected, so that outside code goes through instance(), which also fills in the starting
    // values.
    WorkflowSettings();
    // Called by instance() after construction. An override has to call this version as well if it
    // wants to keep these starting values.
    virtual void initDefaults();

private:
    QString text(const QString& key, const QString& defaultValue) const;
    int number(const QString& key, int defaultValue) const;
    bool flag(const QString& key, bool defaultValue) const;
    // Drops blank entries from the result only; the stored list keeps them.
    QStringList nonEmptyList(const QString& key) const;
    // The six pointers must not be null; they are written only when the method returns true.
    bool sixNumbers(const QString& key, double* values[6]) const;
    // The result is always true and does not tell whether the file was written.
    bool setSixNumbers(const QString& key, const double values[6]);

    // Being static, it can be set before the object exists and outlives deleteInstance(). A new
    // folder affects only later calls of setNeedToClearCalibration.
    static QString s_automationFolder;
};

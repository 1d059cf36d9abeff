#pragma once

#include <QSettings>

// The application's settings in the current user's platform store, under the
// organisation and application names of the running program. All keys stand
// at the top level; the tray and the device records use groups of their own.
class PalvixSettings : public QSettings
{
public:
    static PalvixSettings* instance();

    int lastDeviceSelectionIndex() const;
    void setLastDeviceSelectionIndex(int value);
    QString lastDeviceSelection() const;
    void setLastDeviceSelection(const QString& value);
    int scannerTargetType() const;
    void setScannerTargetType(int value);
    QString selectedDensityType() const;
    void setSelectedDensityType(const QString& value);
    bool includeDensity() const;
    void setIncludeDensity(bool value);
    bool minusPaper() const;
    void setMinusPaper(bool value);
    bool uniformityCalibration() const;
    void setUniformityCalibration(bool value);
    bool displayProfilingMenu() const;
    void setDisplayProfilingMenu(bool value);
    bool projectorProfilingMenu() const;
    void setProjectorProfilingMenu(bool value);
    bool printerProfilingMenu() const;
    void setPrinterProfilingMenu(bool value);
    bool scannerProfilingMenu() const;
    void setScannerProfilingMenu(bool value);
    bool toolsMenu() const;
    void setToolsMenu(bool value);
    bool remotePrintingEnabled() const;
    void setRemotePrintingEnabled(bool value);
    QString remotePrinterName() const;
    void setRemotePrinterName(const QString& value);
    QString localPrinterName() const;
    void setLocalPrinterName(const QString& value);

    // Reference-data files of the scanner targets.
    QString referix24ReferenceFile(const QString& defaultFile);
    QString referixSGReferenceFile(const QString& defaultFile);
    QString corvaneReflectiveReferenceFile(const QString& defaultFile);
    void setCorvaneReflectiveReferenceFile(const QString& file);
    QString corvaneTransmissiveReferenceFile(const QString& defaultFile);
    void setCorvaneTransmissiveReferenceFile(const QString& file);
    QString kodakReflectiveReferenceFile(const QString& defaultFile);
    void setKodakReflectiveReferenceFile(const QString& file);
    QString kodak4x5TransmissiveReferenceFile(const QString& defaultFile);
    void setKodak4x5TransmissiveReferenceFile(const QString& file);
    QString kodak35mmTransmissiveReferenceFile(const QString& defaultFile);
    void setKodak35mmTransmissiveReferenceFile(const QString& file);
    QString harrowickReflectiveReferenceFile(const QString& defaultFile);
    void setHarrowickReflectiveReferenceFile(const QString& file);
    QString harrowick4x5TransmissiveReferenceFile(const QString& defaultFile);
    void setHarrowick4x5TransmissiveReferenceFile(const QString& file);
    QString harrowick35mmTransmissiveReferenceFile(const QString& defaultFile);
    void setHarrowick35mmTransmissiveReferenceFile(const QString& file);
    QString laserSoftReflectiveReferenceFile(const QString& defaultFile);
    void setLaserSoftReflectiveReferenceFile(const QString& file);
    QString laserSoft4x5TransmissiveReferenceFile(const QString& defaultFile);
    void setLaserSoft4x5TransmissiveReferenceFile(const QString& file);
    QString laserSoft35mmTransmissiveReferenceFile(const QString& defaultFile);
    void setLaserSoft35mmTransmissiveReferenceFile(const QString& file);
    QString brellowReflectiveReferenceFile(const QString& defaultFile);
    void setBrellowReflectiveReferenceFile(const QString& file);
    QString brellowTransmissiveReferenceFile(const QString& defaultFile);
    void setBrellowTransmissiveReferenceFile(const QString& file);
    QString brellow35mmTransmissiveReferenceFile(const QString& defaultFile);
    void setBrellow35mmTransmissiveReferenceFile(const QString& file);

    // Set only from outside the program: a feed address that replaces the built-in one.
    QString updateServer() const;
    QString scannerTargetPath(const QString& defaultPath) const;
    void setScannerTargetPath(const QString& path);
    // The stored folder, else the desktop's folder named after the product ("Tintorra TIFFs").
    QString saveImagePath() const;
    void setSaveImagePath(const QString& path);

    // Whether the asset tree shows a node kind under the current workflow
    // kind and chart colour space.
    static QString workflowNodeKey(int nodeKind);
    bool workflowNodeVisible(int nodeKind) const;
    void setWorkflowNodeVisible(int nodeKind, bool visible);

private:
    PalvixSettings();
    // Writes the value and saves the store soon, telling the user when it cannot be saved.
    void store(const QString& key, const QVariant& value);
};

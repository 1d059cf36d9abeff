#include "services/PalvixSettings.h"

#include "os/KnownFolders.h"
#include "services/Customization.h"
#include "services/SettingsSaveCheck.h"
#include "services/WorkflowState.h"

#include <QDir>

namespace {

QString workflowWord(int workflowType)
{
    switch (workflowType) {
    case 1:
        return QStringLiteral("Display ");
    case 2:
        return QStringLiteral("Projector ");
    case 6:
        return QStringLiteral("Pro ");
    case 7:
        return QStringLiteral("Optimization ");
    case 8:
        return QStringLiteral("OBC ");
    case 9:
        return QStringLiteral("Linearization ");
    case 10:
        return QStringLiteral("Display QA ");
    case 11:
        return QStringLiteral("Display Uniformity ");
    // Stored keys were made without the trailing space, so it stays missing.
    case 12:
        return QStringLiteral("Projector QA");
    case 13:
        return QStringLiteral("Printer QA ");
    case 14:
        return QStringLiteral("ReferixProof ");
    case 15:
        return QStringLiteral("DA ");
    case 20:
        return QStringLiteral("DeviceLink ");
    case 27:
        return QStringLiteral("Lighting ");
    case 28:
        return QStringLiteral("PatchSetEditor ");
    default:
        return QString();
    }
}

QString nodeWord(int nodeKind)
{
    switch (nodeKind) {
    case 4:
    case 14:
    case 20:
    case 25:
        return QStringLiteral("ICC Profile ");
    case 6:
    case 18:
    case 63:
        return QStringLiteral("Patchsets ");
    case 7:
        return QStringLiteral("Testcharts ");
    case 8:
    case 19:
    case 24:
        return QStringLiteral("Measurements ");
    case 9:
        return QStringLiteral("reference ");
    case 10:
        return QStringLiteral("results ");
    case 11:
        return QStringLiteral("data ");
    case 12:
        return QStringLiteral("Lighting Settings ");
    case 13:
    case 17:
    case 22:
        return QStringLiteral("Profile Settings ");
    case 15:
        return QStringLiteral("report ");
    case 16:
    case 21:
        return QStringLiteral("Settings ");
    case 30:
        return QStringLiteral("Uniformity Measurements ");
    case 39:
    case 40:
        return QStringLiteral("Workflow ");
    case 44:
        return QStringLiteral("DeviceLink Profile ");
    case 45:
        return QStringLiteral("DeviceLink Profile Settings ");
    case 51:
        return QStringLiteral("DisplayLink ");
    case 52:
        return QStringLiteral("RgbPrinterLink ");
    case 53:
        return QStringLiteral("CmykPrinterLink ");
    case 54:
        return QStringLiteral("5ColorPrinterLink ");
    case 55:
        return QStringLiteral("6ColorPrinterLink ");
    case 56:
        return QStringLiteral("7ColorPrinterLink ");
    case 57:
        return QStringLiteral("8ColorPrinterLink ");
    default:
        return QString();
    }
}

// Workflows whose assets do not depend on a printer colour space.
bool hasColorSpaceWord(int workflowType)
{
    static const QList<int> without = {1, 2, 9, 10, 12, 13, 14, 15, 20, 27};
    return !without.contains(workflowType);
}

QString colorSpaceWord(int colorSpace)
{
    static const QStringList words = {QStringLiteral("RGB"),    QStringLiteral("CMYK"),
                                      QStringLiteral("5COLOR"), QStringLiteral("6COLOR"),
                                      QStringLiteral("7COLOR"), QStringLiteral("8COLOR")};
    return colorSpace >= 0 && colorSpace < words.size() ? words.at(colorSpace) : QString();
}

} // namespace

PalvixSettings* PalvixSettings::instance()
{
    static PalvixSettings* settings = new PalvixSettings();
    return settings;
}

PalvixSettings::PalvixSettings()
{
    for (const auto& start : {qMakePair(QStringLiteral("Last Device Selection Index"), 0),
                              qMakePair(QStringLiteral("Scanner Target Type"), -1)}) {
        if (!contains(start.first)) {
            store(start.first, start.second);
        }
    }
}

void PalvixSettings::store(const QString& key, const QVariant& value)
{
    setValue(key, value);
    SettingsSaveCheck::saveSoon(*this);
}

QString PalvixSettings::updateServer() const
{
    return value(QStringLiteral("UpdateServer")).toString();
}

QString PalvixSettings::scannerTargetPath(const QString& defaultPath) const
{
    return value(QStringLiteral("Scanner Target Path"), defaultPath).toString();
}

void PalvixSettings::setScannerTargetPath(const QString& path)
{
    store(QStringLiteral("Scanner Target Path"), path);
}

QString PalvixSettings::saveImagePath() const
{
    const QString desktop = os::KnownFolders::desktopPath();
    const QString folder =
        !desktop.isEmpty() && QDir(desktop).exists() ? desktop + QLatin1Char('/') : QString();
    const QString named = Customization::instance()->applicationName() + QStringLiteral(" TIFFs");
    return value(QStringLiteral("Save Image Path"), folder + named).toString();
}

void PalvixSettings::setSaveImagePath(const QString& path)
{
    store(QStringLiteral("Save Image Path"), path);
}

QString PalvixSettings::workflowNodeKey(int nodeKind)
{
    const int workflowType = WorkflowState::selectedType();
    QString key = workflowWord(workflowType) + nodeWord(nodeKind);
    if (hasColorSpaceWord(workflowType)) {
        key += colorSpaceWord(WorkflowState::colorSpace());
    }
    return key + QStringLiteral(" node");
}

bool PalvixSettings::workflowNodeVisible(int nodeKind) const
{
    return value(workflowNodeKey(nodeKind), false).toBool();
}

void PalvixSettings::setWorkflowNodeVisible(int nodeKind, bool visible)
{
    store(workflowNodeKey(nodeKind), visible);
}

int PalvixSettings::lastDeviceSelectionIndex() const
{
    return value(QStringLiteral("Last Device Selection Index"), 0).toInt();
}

void PalvixSettings::setLastDeviceSelectionIndex(int value)
{
    store(QStringLiteral("Last Device Selection Index"), value);
}

QString PalvixSettings::lastDeviceSelection() const
{
    return value(QStringLiteral("Last Device Selection"), QString()).toString();
}

void PalvixSettings::setLastDeviceSelection(const QString& value)
{
    store(QStringLiteral("Last Device Selection"), value);
}

int PalvixSettings::scannerTargetType() const
{
    return value(QStringLiteral("Scanner Target Type"), -1).toInt();
}

void PalvixSettings::setScannerTargetType(int value)
{
    store(QStringLiteral("Scanner Target Type"), value);
}

QString PalvixSettings::selectedDensityType() const
{
    return value(QStringLiteral("Selected Density Type"), QStringLiteral("Status T")).toString();
}

void PalvixSettings::setSelectedDensityType(const QString& value)
{
    store(QStringLiteral("Selected Density Type"), value);
}

bool PalvixSettings::includeDensity() const
{
    return value(QStringLiteral("Include Density"), false).toBool();
}

void PalvixSettings::setIncludeDensity(bool value)
{
    store(QStringLiteral("Include Density"), value);
}

bool PalvixSettings::minusPaper() const
{
    return value(QStringLiteral("Minus Paper"), false).toBool();
}

void PalvixSettings::setMinusPaper(bool value)
{
    store(QStringLiteral("Minus Paper"), value);
}

bool PalvixSettings::uniformityCalibration() const
{
    return value(QStringLiteral("Uniformity Calibration"), true).toBool();
}

void PalvixSettings::setUniformityCalibration(bool value)
{
    store(QStringLiteral("Uniformity Calibration"), value);
}

bool PalvixSettings::displayProfilingMenu() const
{
    return value(QStringLiteral("DisplayProfilingMenu"), true).toBool();
}

void PalvixSettings::setDisplayProfilingMenu(bool value)
{
    store(QStringLiteral("DisplayProfilingMenu"), value);
}

bool PalvixSettings::projectorProfilingMenu() const
{
    return value(QStringLiteral("ProjectorProfilingMenu"), true).toBool();
}

void PalvixSettings::setProjectorProfilingMenu(bool value)
{
    store(QStringLiteral("ProjectorProfilingMenu"), value);
}

bool PalvixSettings::printerProfilingMenu() const
{
    return value(QStringLiteral("PrinterProfilingMenu"), true).toBool();
}

void PalvixSettings::setPrinterProfilingMenu(bool value)
{
    store(QStringLiteral("PrinterProfilingMenu"), value);
}

bool PalvixSettings::scannerProfilingMenu() const
{
    return value(QStringLiteral("ScannerProfilingMenu"), true).toBool();
}

void PalvixSettings::setScannerProfilingMenu(bool value)
{
    store(QStringLiteral("ScannerProfilingMenu"), value);
}

bool PalvixSettings::toolsMenu() const
{
    return value(QStringLiteral("ToolsMenu"), true).toBool();
}

void PalvixSettings::setToolsMenu(bool value)
{
    store(QStringLiteral("ToolsMenu"), value);
}

bool PalvixSettings::remotePrintingEnabled() const
{
    return value(QStringLiteral("Remote Printing Enabled"), false).toBool();
}

void PalvixSettings::setRemotePrintingEnabled(bool value)
{
    store(QStringLiteral("Remote Printing Enabled"), value);
}

QString PalvixSettings::remotePrinterName() const
{
    return value(QStringLiteral("Remote Printer Name"), QString()).toString();
}

void PalvixSettings::setRemotePrinterName(const QString& value)
{
    store(QStringLiteral("Remote Printer Name"), value);
}

QString PalvixSettings::localPrinterName() const
{
    return value(QStringLiteral("Local Printer Name"), QString()).toString();
}

void PalvixSettings::setLocalPrinterName(const QString& value)
{
    store(QStringLiteral("Local Printer Name"), value);
}

QString PalvixSettings::referix24ReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Corvane Referix24 Reference File"), defaultFile).toString();
}

QString PalvixSettings::referixSGReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Corvane ReferixSG Reference File"), defaultFile).toString();
}

QString PalvixSettings::corvaneReflectiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Corvane Reflective Reference File"), defaultFile).toString();
}

void PalvixSettings::setCorvaneReflectiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Corvane Reflective Reference File"), file);
}

QString PalvixSettings::corvaneTransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Corvane Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setCorvaneTransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Corvane Transmissive Reference File"), file);
}

QString PalvixSettings::kodakReflectiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Kodak Reflective Reference File"), defaultFile).toString();
}

void PalvixSettings::setKodakReflectiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Kodak Reflective Reference File"), file);
}

QString PalvixSettings::kodak4x5TransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Kodak 4x5 Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setKodak4x5TransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Kodak 4x5 Transmissive Reference File"), file);
}

QString PalvixSettings::kodak35mmTransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Kodak 35mm Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setKodak35mmTransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Kodak 35mm Transmissive Reference File"), file);
}

QString PalvixSettings::harrowickReflectiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Harrowick Reflective Reference File"), defaultFile).toString();
}

void PalvixSettings::setHarrowickReflectiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Harrowick Reflective Reference File"), file);
}

QString PalvixSettings::harrowick4x5TransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Harrowick 4x5 Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setHarrowick4x5TransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Harrowick 4x5 Transmissive Reference File"), file);
}

QString PalvixSettings::harrowick35mmTransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Harrowick 35mm Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setHarrowick35mmTransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Harrowick 35mm Transmissive Reference File"), file);
}

QString PalvixSettings::laserSoftReflectiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("LaserSoft Reflective Reference File"), defaultFile).toString();
}

void PalvixSettings::setLaserSoftReflectiveReferenceFile(const QString& file)
{
    store(QStringLiteral("LaserSoft Reflective Reference File"), file);
}

QString PalvixSettings::laserSoft4x5TransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("LaserSoft 4x5 Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setLaserSoft4x5TransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("LaserSoft 4x5 Transmissive Reference File"), file);
}

QString PalvixSettings::laserSoft35mmTransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("LaserSoft 35mm Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setLaserSoft35mmTransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("LaserSoft 35mm Transmissive Reference File"), file);
}

QString PalvixSettings::brellowReflectiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Brellow VJX Reflective Reference File"), defaultFile).toString();
}

void PalvixSettings::setBrellowReflectiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Brellow VJX Reflective Reference File"), file);
}

QString PalvixSettings::brellowTransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Brellow VJX Transmissive Reference File"), defaultFile).toString();
}

void PalvixSettings::setBrellowTransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Brellow VJX Transmissive Reference File"), file);
}

QString PalvixSettings::brellow35mmTransmissiveReferenceFile(const QString& defaultFile)
{
    return value(QStringLiteral("Brellow VJX Transmissive 35mm Reference File"), defaultFile).toString();
}

void PalvixSettings::setBrellow35mmTransmissiveReferenceFile(const QString& file)
{
    store(QStringLiteral("Brellow VJX Transmissive 35mm Reference File"), file);
}

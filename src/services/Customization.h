#pragma once

#include "services/DisplayControllerProvider.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class BaseDisplayController;
class DeviceMatrixSelector;
class WorkFlow;

// Answers everything that differs between the products built from these
// sources: names, texts, resource folders, behaviour switches, the workflow
// factory and the controllers of the connected displays. Code asks it rather
// than testing the product by name. This class holds the base product's
// answers; the program runs with its edition subclass.
class Customization : public QObject
{
    Q_OBJECT
public:
    // The products the program runs as: this edition (the default), or the base product whose
    // answers this class holds.
    enum class Product
    {
        Edition,
        Base
    };
    // The process-wide object, made on first use as the chosen product.
    static Customization* instance();
    // Chooses the product the first `instance` call makes; false, and nothing changed, once the
    // object exists.
    static bool chooseProduct(Product product);
    static Product chosenProduct();
    // Puts another edition in place of the process-wide object (tests switch editions on with a
    // subclass); the caller keeps it.
    static void setInstance(Customization* customization);

    ~Customization() override;

    const QString& applicationName() const { return m_applicationName; }
    const QString& organizationName() const { return m_organizationName; }

    // Log file names: the application name followed by a fixed text.
    static QString mainLogFileName();
    static QString displayLogFileName();
    static QString linkLogFileName();
    static QString scannerLogFileName();
    static QString measurementLogFileName();

    QString deviceTypeName(const QString& key) const;
    void setUpdateFeedAddress(const QString& address);
    int calibrationPresetCode(int preset) const;
    bool testCurrentDisplayConnection(int& code);
    QString aboutNoticeText() const;

    // Installed by the display side at start-up; not owned.
    void setDisplayControllerProvider(DisplayControllerProvider* provider);
    DisplayControllerProvider* displayControllerProvider() const { return m_provider; }
    static void setDeviceMatrixSelectorMaker(std::function<DeviceMatrixSelector*()> maker);

    // The answers, in the order of the interface other code relies on.
    virtual WorkFlow* createWorkflow(int type);
    virtual bool isClientPrinterEdition() const;
    // Whether the workflow pages leave out the asset side: install rows, before/after views, connection
    // pictures.
    virtual bool hidesAssetView() const;
    virtual bool isPlainStyleEdition() const;
    virtual bool isTintorraEdition() const;
    virtual bool supportsColorTavik() const;
    virtual bool supportsTintorraInstrument() const;
    virtual bool supportsVistrel3() const;
    virtual bool supportsOculan() const;
    virtual bool supportsTablix() const;
    virtual bool supportsNqScandor() const;
    virtual bool showsProfileVersionControls() const;
    virtual bool showsProfileDistributionControls() const;
    virtual bool usesPatchSourceRadioButtons() const;
    virtual bool showsAdvancedSaveOptions() const;
    virtual bool showsMeasurementConditionsButton() const;
    virtual bool showsWhitePointStack() const;
    virtual bool usesStatusPictures() const;
    virtual QPixmap landingDeviceImage() const;
    virtual bool showsTrainingVideoButton() const;
    virtual int defaultChartMeasurementDevice() const;
    virtual void resetDeviceTypeName(const QString& key);
    virtual void registerDeviceTypeName(const QString& key, const QString& name);
    virtual const QString& productShortName() const;
    virtual const QString& displayControlFilter() const;
    virtual const char* updateFeedAddress() const;
    virtual BaseDisplayController* currentDisplayController();
    virtual bool connectDisplay(int& code);
    virtual void helpSearchPaths(QStringList& paths) const;
    virtual QString connectionErrorText(int code);
    virtual bool offersTechnologyTypeFor(const DisplayEntry& display) const;
    virtual bool showsApplicationHelp() const;
    virtual DeviceMatrixSelector* createDeviceMatrixSelector() const;
    virtual bool connectedDisplays(QList<DisplayEntry>& displays) const;
    virtual QString noDisplaysMessage() const;
    virtual bool offersCalibrationPresetChoice() const;
    virtual bool usesUniformityOnCalibration() const;
    virtual bool offersUniformityMeasurement() const;
    virtual bool offersUniformityCorrection() const;
    virtual bool spareSwitchA() const;
    virtual bool handlesPatchDoubleClick() const;
    virtual bool mentionsInstrumentShutter() const;
    virtual bool isLibraryCalibratedDisplay(const QString& displayName) const;
    virtual bool displayPagesSwitch() const;
    virtual bool includesPrimaryChoice(int primariesId) const;
    // The display settings let the user choose target primaries; off in the product.
    virtual bool showsTargetPrimaries() const;
    // The display settings show the details of a white point choice (the stored file); off in the
    // product, where a stored white is the first one listed.
    virtual bool showsWhitePointDetails() const;
    virtual QString internalErrorMessage() const;
    virtual QMap<int, QString> uniformityGridNames() const;
    virtual bool showsChromaticityLabels() const;
    virtual bool offersReminderSettings() const;
    virtual bool isDisplayWorkflow() const;
    virtual bool showsSameAsWhiteWidget() const;
    virtual bool enablesSameAsWhiteWidget() const;
    virtual bool showsGammaWidget() const;
    virtual bool isDisplayProfileWorkflow() const;
    virtual bool showsAmbientLightOptions() const;
    virtual bool offersFlareCorrection() const;
    virtual bool showsCustomControlWidget() const;
    virtual void setUsesCustomColorSpace(bool uses);
    virtual bool usesCustomColorSpace() const;
    virtual QString trayExplanationText() const;
    virtual int ddcProgressMaximum() const;
    virtual bool offersBlackPointFromPrinterProfile() const;
    // The display settings offer no custom luminance in easy-mode-only products, and may leave out
    // the two brightest luminance presets.
    virtual bool isEasyModeOnly() const;
    virtual bool hidesBrightLuminancePresets() const;
    virtual bool offersTechnologyType() const;
    virtual bool spareSwitchB() const;
    virtual bool spareSwitchC() const;
    virtual void connectionMessages();
    virtual bool deactivatesScreenSaver() const;
    virtual bool spareSwitchD() const;
    virtual bool showsDisplaySection() const;
    virtual bool isDisplayMenuExpanded() const;
    virtual bool showsDisplayProfilingButton() const;
    virtual bool showsProjectorSection() const;
    virtual bool isProjectorMenuExpanded() const;
    virtual bool showsProjectorProfilingButton() const;
    virtual bool showsPrinterSection() const;
    virtual bool isPrinterMenuExpanded() const;
    virtual bool showsPrinterProfilingButton() const;
    virtual bool showsScannerSection() const;
    virtual bool isScannerMenuExpanded() const;
    virtual bool showsScannerProfilingButton() const;
    virtual bool showsToolsSection() const;
    virtual bool isToolsMenuExpanded() const;
    virtual bool showsPatchSetEditorButton() const;
    virtual bool showsSpotColorEditorButton() const;
    virtual bool showsDisplayLoadCalibration() const;
    virtual bool spareSwitchE() const;
    virtual bool showsRgbPrinterWorkflows() const;
    virtual bool showsCmykPrinterWorkflows() const;
    virtual bool showsPrinterQualityWorkflows() const;
    virtual bool showsDeviceLinkWorkflows() const;
    virtual QString resourceRoot() const;
    virtual QString imageFolder() const;
    virtual QString landingImageFolder() const;
    virtual QString workflowButtonImageFolder() const;
    virtual QString deviceImageFolder() const;
    virtual QString colorimeterImageFolder() const;
    virtual QString defaultDisplayDeviceName() const;
    virtual QString supportPageAddress() const;
    virtual bool showsHelpTopic(const QString& topic) const;
    virtual bool offersProfileReminder() const;
    virtual bool spareSwitchF() const;
    virtual bool adjustDisplayText(QString& text) const;
    virtual QString currentDisplayName() const;
    virtual QString displayOptionsText() const;
    virtual int luminanceSliderMaximum() const;
    virtual QString fileNamePrefix() const;
    virtual bool uniformityCorrectionGrids(QMap<int, QString>& grids) const;
    virtual bool enablesUniformityIndicatorWindow() const;
    virtual bool showsErrorCheck() const;
    virtual bool offersRemotePrintingSession() const;
    virtual bool offersChartSizeChoice() const;
    virtual bool offersPaperSizeChoice() const;
    virtual int imagesSliderMinimum() const;
    virtual bool offersRemotePrintingWorkflow() const;
    // The Tavik chart page's chart-size and unit choices.
    virtual bool showTavikChartSizeChoice() const;
    virtual bool showTavikUnitChoice() const;
    virtual bool spareSwitchG() const;
    virtual bool spareSwitchH() const;
    virtual bool restrictsLuminanceTargets() const;
    virtual int splashMessageColor() const;
    virtual bool presetCalibrationDate(QDateTime& date, int preset) const;
    virtual bool usesCalibrationPresets() const;
    virtual bool offersThreeCalibrationPresets() const;
    virtual bool offersMiniReferenceTarget() const;
    virtual void refreshDisplayControllers(int unused = 0);
    virtual bool showsModeSwitch() const;
    virtual bool showsDeviceSettings() const;
    virtual bool showsApplicationInfo() const;
    // The format is set in English and read in the language installed when it is read.
    virtual void setAboutFormat(const QString& format);
    virtual QString aboutFormat() const;
    virtual bool spareSwitchI() const;
    virtual void setLandingCaption(const QString& caption);
    virtual QString landingCaption() const;
    virtual int startPageIndex() const;
    virtual QByteArray defaultInstrumentIdentifier() const;
    virtual QString styleSheetResource() const;
    virtual bool spareSwitchJ() const;
    virtual void setProductShortName(const QString& name);
    virtual int firstNoticeYear() const;
    virtual int currentYear() const;
    virtual int versionNumber(int major, int minor) const;

signals:
    void sgShowAdvancedEditorWorkflow(bool& show);

public slots:
    void onDefaultDisplayDeviceChanged();

protected:
    Customization();

    // One controller of the kind for each listed display that has none,
    // driven with the instrument of the identifier.
    void addMissingControllers(const QByteArray& instrumentIdentifier);

    QString m_applicationName;
    QString m_organizationName;

private:
    QMap<int, BaseDisplayController*> m_displayControllers;
    // Controllers of an earlier instrument choice: callers may still hold them.
    QList<BaseDisplayController*> m_retiredControllers;
    DisplayControllerProvider* m_provider = nullptr;
    const QString m_displayControlFilter = QStringLiteral("");
    QMap<QString, QString> m_registeredDeviceTypeNames;
    QMap<QString, QString> m_defaultDeviceTypeNames;
    QString m_connectionHelpFormat;
    QString m_productShortName;
    bool m_usesCustomColorSpace = false;
    QByteArray m_updateFeedAddress;
    QString m_aboutFormat;
    QString m_landingCaption;
};

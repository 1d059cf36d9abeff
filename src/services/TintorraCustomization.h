/*
 * Declares the concrete Customization for one edition, so that the rest of the program can ask the
 * base class and need not know which edition runs. The overrides mostly return constants defined
 * in the source file. No fields are declared here: the names set by the constructor live in the
 * base class. A new edition question therefore starts as a virtual method in Customization and
 * gets its answer here.
 */
#pragma once

#include "services/Customization.h"

// The edition the program runs with: its names, texts, resource folders and
// style sheet, its two display instruments and its page switches.
class TintorraCustomization : public Customization
{
    Q_OBJECT
public:
    // Sets inherited values only; instruments are not looked up until refreshDisplayControllers is
    // called.
    TintorraCustomization();

    bool isTintorraEdition() const override;
    bool supportsColorTavik() const override;
    bool supportsTintorraInstrument() const override;
    bool supportsVistrel3() const override;
    bool supportsOculan() const override;
    bool supportsTablix() const override;
    bool supportsNqScandor() const override;
    bool showsProfileVersionControls() const override;
    bool showsProfileDistributionControls() const override;
    bool usesPatchSourceRadioButtons() const override;
    bool showsAdvancedSaveOptions() const override;
    bool showsMeasurementConditionsButton() const override;
    bool showsWhitePointStack() const override;
    bool usesStatusPictures() const override;
    QPixmap landingDeviceImage() const override;
    bool showsTrainingVideoButton() const override;
    int defaultChartMeasurementDevice() const override;
    bool handlesPatchDoubleClick() const override;
    bool mentionsInstrumentShutter() const override;
    bool showsSameAsWhiteWidget() const override;
    bool showsGammaWidget() const override;
    bool showsAmbientLightOptions() const override;
    bool offersFlareCorrection() const override;
    bool showsCustomControlWidget() const override;
    QString trayExplanationText() const override;
    bool isEasyModeOnly() const override;
    bool spareSwitchD() const override;
    QString imageFolder() const override;
    QString landingImageFolder() const override;
    QString defaultDisplayDeviceName() const override;
    QString supportPageAddress() const override;
    bool offersProfileReminder() const override;
    QString fileNamePrefix() const override;
    bool offersChartSizeChoice() const override;
    bool offersPaperSizeChoice() const override;
    int imagesSliderMinimum() const override;
    bool offersRemotePrintingWorkflow() const override;
    bool showTavikUnitChoice() const override;
    int splashMessageColor() const override;
    // The argument is ignored. Default arguments follow the static type of the call, so a call
    // through a Customization pointer takes the default declared there and not this 0.
    void refreshDisplayControllers(int unused = 0) override;
    bool showsModeSwitch() const override;
    bool showsDeviceSettings() const override;
    bool showsApplicationInfo() const override;
    int startPageIndex() const override;
    QByteArray defaultInstrumentIdentifier() const override;
    QString styleSheetResource() const override;

    // The landing picture for a system locale name: the large one for English.
    static QString landingDeviceImagePath(const QString& localeName);
};

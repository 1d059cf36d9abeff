#pragma once

#include "colour/Patch.h"
#include "workflow/WorkflowTypes.h"

#include <QObject>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The model of the display Measurement step. It brackets every measuring run:
// before it the display's profile is remembered, linear tables are loaded and
// the measurements are emptied; after it the remembered profile and its table
// are put back, and a failed run leaves no measurements behind.
class DisplayMeasurementModel : public QObject
{
    Q_OBJECT

public:
    DisplayMeasurementModel(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurements);

    void onStartMeasure(bool keepAmbientSmartControl);
    void onMeasurementsDone(bool success);
    bool updatePerformDDC();
    bool updatePerformPreCal();
    void setPerformDDC(bool on);
    void setPerformPreCal(bool on);
    bool isDDCLocked() const;
    bool isPreCalLocked() const;
    bool isDisplayDDCBlocked() const;
    bool isAppleDisplayWithNativeLuminance() const;
    // A native gamut with the display's own luminance leaves nothing for the calibration options to set.
    bool isNativeGamutAndLuminance() const;
    int displayIndex() const;
    bool hasMeasurements() const;
    KcCT::PatchList_t measuredPatches() const;
    QString measurementTitle() const;
    void setMeasurementTitle(const QString& title);
    bool ambientWarningText(QString& text) const;
    bool fastModeOn() const;
    void setFastModeOn(bool on);

    // Display and projector measurement files, and the measurements a display profile of ours carries.
    bool saveMeasurements(const QString& path);
    bool loadMeasurements(const QString& path);
    bool loadMeasurementsFromProfile(const QString& path);

public slots:
    virtual void onPageShown();
    // The finished workflow's readings, let go of on the landing page.
    void releaseMeasurements();

signals:
    void sgUpdateView();
    void sgDDC(bool performDDC, bool enableDDC);
    void sgPreCal(bool performPrecal, bool enablePrecal);
    void sgDisplayMeasurementsUpdated(QString titleString);
    void sgUpdateIndependentTitleString(QString title);
    void sgAnimateUpdate(eWorkflowStep step);

private:
    bool nativeWhiteAndLuminance() const;
    void animateLoadedSteps();
    void onLoaded(const QString& path);

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurements;
};

#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"

#include <QColor>
#include <QObject>

// Measures a given list of patches on screen: it announces the colour of the patch on screen,
// files the instrument's reading on that patch and moves on, and reports the filled list, or an
// error when the run was stopped. In single mode a reading is reported on its own instead.
class PatchesMeasurementModel : public QObject
{
    Q_OBJECT

public:
    PatchesMeasurementModel();

    virtual int currentIndex() const;
    virtual void stop();
    virtual void reset();

    void setPatches(const KcCT::PatchList_t& patches);
    const KcCT::PatchList_t& patches() const { return m_patches; }
    QColor currentColor() const;
    void showCurrentPatch(bool unused, bool enable);
    void startSingleMeasurement(bool unused);
    // True when the caller is to show the next patch and measure again.
    bool processMeasurement(const KcCT::MeasuredColorValue& value);
    bool isSingleMode() const { return m_singleMode; }
    // Kept for the page that drives a run, which is to know whether the patch is on screen; the model
    // itself never consults them.
    bool isDisplayEnabled() const { return m_displayEnabled; }
    bool isPatchShown() const { return m_patchShown; }
    const KcCT::MeasuredColorValue& singleMeasurement() const { return m_singleMeasurement; }

signals:
    void sgDisplayColor(QColor color);
    void sgMeasurementsSuccessful(KcCT::PatchList_t patches);
    void sgSingleMeasurementsSuccessful(KcCT::MeasuredColorValue patchMeasured);
    void sgMeasurementError();

private:
    // The RGB target of the patch at the current index, null when it has none.
    KcCT::RgbColorValue* currentRgb() const;

    KcCT::PatchList_t m_patches;
    KcCT::MeasuredColorValue m_singleMeasurement;
    int m_currentIndex = -1;
    bool m_stopRequested = false;
    bool m_singleMode = false;
    bool m_displayEnabled = true;
    bool m_patchShown = false;
};

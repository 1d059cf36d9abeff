#pragma once

#include "colour/Patch.h"
#include "display/precal/PreCalPageModel.h"

#include <QList>

class PreCalBrightnessModel;

// The last page of the chain: the primaries once, then white again and again
// while the user turns brightness, with the luminance the display reaches at
// the target white against the target luminance.
class DisplayMeasurePreCalBrightnessModel : public PreCalPageModel
{
    Q_OBJECT

public:
    DisplayMeasurePreCalBrightnessModel(DisplayProfileOptionsInfo* options,
                                        PreCalBrightnessModel* brightness);

    bool showsPage() const override;
    bool needsNativeAdjustment() const;
    void onPageShown() override;
    QColor currentPatchColor() const override;
    Reading addMeasurement(const KcCT::MeasuredColorValue& value) override;
    void stop() override { m_stopped = true; }

signals:
    void sgUpdateBrightnessIndicator(double value);
    void sgUpdateCurrentLuminance(int luminance);
    void sgUpdateTargetLuminance(int luminance);

private:
    void updateLuminance();
    void logPrimaries() const;

    PreCalBrightnessModel* m_brightness;
    QList<KcCT::Patch> m_primaries;
    KcCT::Patch m_whitePatch;
    int m_index = 0;
    bool m_stopped = false;
};

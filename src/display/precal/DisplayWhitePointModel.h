#pragma once

#include "colour/Patch.h"
#include "display/precal/PreCalPageModel.h"

#include <QList>

class PreCalWhitePointModel;

// Red, green and blue measured once, then white again and again while the
// user turns the gains: per channel how far the white holds too much or too
// little of that primary, and the white's colour temperature and xy beside
// the target's.
class DisplayWhitePointModel : public PreCalPageModel
{
    Q_OBJECT

public:
    DisplayWhitePointModel(DisplayProfileOptionsInfo* options, PreCalWhitePointModel* preCal);

    // Only a gain control the user may turn, and a white to turn it to, make the page worth showing.
    bool isPageNeeded() const;
    bool showsPage() const override { return isPageNeeded(); }
    int displayIndex() const;
    void onPageShown() override;
    QColor currentPatchColor() const override;
    // False when the reading holds no emissive colour to work with.
    bool processMeasurement(const KcCT::MeasuredColorValue& value);
    Reading addMeasurement(const KcCT::MeasuredColorValue& value) override;
    int step() const { return m_step; }

signals:
    void sgHidePage();
    void sgUpdateRGBIndicators(double redIndicator, double greenIndicator, double blueIndicator);
    void sgUpdateTargetCCT(const QString& targetCCT);
    void sgUpdateTargetX(const QString& targetX);
    void sgUpdateTargetY(const QString& targetY);
    void sgUpdateCurrentCCT(const QString& currentCCT);
    void sgUpdateCurrentX(const QString& currentX);
    void sgUpdateCurrentY(const QString& currentY);

private slots:
    // Moves the step on from the reading just stored.
    bool onMeasurementThreadFinished();

private:
    void evaluateWhite();
    void logPrimaries() const;

    PreCalWhitePointModel* m_preCal;
    QList<KcCT::Patch> m_patches;
    KcCT::Patch m_whitePatch;
    int m_step = 0;
};

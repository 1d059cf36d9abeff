#pragma once

#include "colour/Patch.h"

#include <QList>

// The contrast clip test and the contrast indicator from white and light
// grey measurements (Y in cd/m2, or L* where a reading has no XYZ).
class PreCalContrastModel
{
public:
    static constexpr double kClipRatio = 0.95;

    void reset();
    static QList<KcCT::Patch> getPatches();
    static QList<KcCT::Patch> getClipTestPatches();
    static bool getWhiteAndGrayLuminance(const KcCT::Patch& white, const KcCT::Patch& gray,
                                         double& whiteLuminance, double& grayLuminance);
    // Patches 0 (white) and 1 (grey). False while the pair only sets a new, brighter baseline.
    bool calcContrastIndicator(double& indicator, const QList<KcCT::Patch>& patches);
    // Patches 4 (white) and 5 (grey): true when the grey still tells from white.
    static bool checkContrastClip(const QList<KcCT::Patch>& patches);
    // The pure arithmetic of both, apart from the patches.
    static bool clipTestPasses(double white, double gray) { return white > 0.0 && gray / white < kClipRatio; }
    static double contrastIndicator(double maxWhite, double grayAtMaxWhite, double gray);

    double maxWhite() const { return m_maxWhite; }
    double grayAtMaxWhite() const { return m_grayAtMaxWhite; }

private:
    double m_maxWhite = 0.0;
    double m_grayAtMaxWhite = 0.0;
};

#pragma once

#include "colour/SpectralColorValue.h"

#include <QObject>

// The reflectance spectra of the four physical grey standards N8, N6.5, N5
// and N3.5, for high-gloss and for matte paper, 380 to 730 nm in 10 nm steps.
class GlossLevels : public QObject
{
public:
    static GlossLevels* instance();
    ~GlossLevels() override;

    const KcCT::SpectralColorValue& highGlossN8();
    const KcCT::SpectralColorValue& highGlossN65();
    const KcCT::SpectralColorValue& highGlossN5();
    const KcCT::SpectralColorValue& highGlossN35();
    const KcCT::SpectralColorValue& matteN8();
    const KcCT::SpectralColorValue& matteN65();
    const KcCT::SpectralColorValue& matteN5();
    const KcCT::SpectralColorValue& matteN35();

private:
    GlossLevels() = default;
    const KcCT::SpectralColorValue& filled(int column);

    KcCT::SpectralColorValue m_curves[8];
};

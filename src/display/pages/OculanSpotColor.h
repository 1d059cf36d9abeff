#pragma once

#include "display/pages/OculanPaperInBooth.h"

// A spot colour, read in spot reflectance; the panel steers the unit out of any other mode first.
class OculanSpotColor : public OculanPaperInBooth
{
    Q_OBJECT

public:
    using OculanPaperInBooth::OculanPaperInBooth;

    std::string requiredMode() const override;

protected:
    // The spot is read in reflectance: its Y is no luminance.
    bool readsLuminance() const override { return false; }
};

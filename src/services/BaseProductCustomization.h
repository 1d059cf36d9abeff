#pragma once

#include "services/Customization.h"

// The base product as the program runs it when started with it: every answer of the base class, and
// the instruments of the device library supported, since the base class itself supports none and
// the product would otherwise measure with nothing.
class BaseProductCustomization : public Customization
{
    Q_OBJECT
public:
    BaseProductCustomization() = default;

    bool supportsColorTavik() const override;
    bool supportsTintorraInstrument() const override;
    bool supportsVistrel3() const override;
    bool supportsOculan() const override;
    bool supportsTablix() const override;
    bool supportsNqScandor() const override;
};

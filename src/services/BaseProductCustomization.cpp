/*
 * Answers yes to the instrument questions that the base class answers with no;
 * Customization::instance() creates this class when the base product was chosen.
 */
#include "services/BaseProductCustomization.h"

bool BaseProductCustomization::supportsColorTavik() const
{
    return true;
}

bool BaseProductCustomization::supportsTintorraInstrument() const
{
    return true;
}

bool BaseProductCustomization::supportsVistrel3() const
{
    return true;
}

bool BaseProductCustomization::supportsOculan() const
{
    return true;
}

bool BaseProductCustomization::supportsTablix() const
{
    return true;
}

bool BaseProductCustomization::supportsNqScandor() const
{
    return true;
}

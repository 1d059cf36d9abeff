// The spectrophotometer as the display instrument while the object lives: an edition that offers it
// and the default display instrument set to it, both given back when it goes, even after a failure.
#pragma once

#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/TintorraCustomization.h"

class SpectrophotometerDisplayInstrument
{
public:
    SpectrophotometerDisplayInstrument()
        : m_edition(Customization::instance()), m_name(DeviceSettings::instance()->defaultDisplayDeviceName())
    {
        Customization::setInstance(&m_spectrophotometer);
        DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    }
    ~SpectrophotometerDisplayInstrument()
    {
        DeviceSettings::instance()->setDefaultDisplayDeviceName(m_name);
        Customization::setInstance(m_edition);
    }
    SpectrophotometerDisplayInstrument(const SpectrophotometerDisplayInstrument&) = delete;
    SpectrophotometerDisplayInstrument& operator=(const SpectrophotometerDisplayInstrument&) = delete;

private:
    class Edition : public TintorraCustomization
    {
    public:
        bool supportsOculan() const override { return true; }
        QString defaultDisplayDeviceName() const override { return QStringLiteral("Oculan"); }
        bool isTintorraEdition() const override { return false; }
    };

    Customization* m_edition;
    QString m_name;
    Edition m_spectrophotometer;
};

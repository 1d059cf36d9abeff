#pragma once

#include <QString>

// What the display options record asks of the device layer: which controls
// the named display offers. The device layer installs its own; the built-in
// one answers the defaults of an unknown display.
class DisplayOptionsEnvironment
{
public:
    struct DisplayControls
    {
        bool brightness = true;
        bool contrast = true;
        bool rgbGains = false;
    };

    virtual ~DisplayOptionsEnvironment();

    virtual DisplayControls displayControls(const QString& displayName) const;

    static const DisplayOptionsEnvironment* current();
    // Installs an environment (not owned); null goes back to the built-in one.
    static void setCurrent(const DisplayOptionsEnvironment* environment);
};

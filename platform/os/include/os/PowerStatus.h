#pragma once

#include <QString>

namespace os {

// Whether the machine runs on mains power, read from the kernel's power-supply
// folder. For information only: nothing is switched by it.
class PowerStatus
{
public:
    enum AcLine
    {
        Offline = 0,
        Online = 1,
        Unknown = 255
    };

    explicit PowerStatus(const QString& supplyFolder = QStringLiteral("/sys/class/power_supply"));

    // Online when a mains or USB supply is online, Offline when there are
    // batteries and no such supply is online, Unknown when there is nothing to
    // tell (a desktop without supplies listed, a container).
    AcLine acLineStatus() const;
    // Unknown counts as mains, as a machine without a battery runs on mains.
    bool isOnAcPower() const;

private:
    QString m_supplyFolder;
};

} // namespace os

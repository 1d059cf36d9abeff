/*
 * Works out from a folder of power supplies whether the machine runs on external power, reading
 * the files afresh on each call.
 */
#include "os/PowerStatus.h"

#include <QDir>
#include <QFile>

namespace os {

namespace {

QByteArray readValue(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which matches no type.
    return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
}

} // namespace

PowerStatus::PowerStatus(const QString& supplyFolder) : m_supplyFolder(supplyFolder) {}

PowerStatus::AcLine PowerStatus::acLineStatus() const
{
    const QDir folder(m_supplyFolder);
    bool hasBattery = false;
    bool hasMains = false;
    for (const QString& supply : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = folder.filePath(supply) + QLatin1Char('/');
        const QByteArray type = readValue(base + QStringLiteral("type"));
        if (type == "Battery") {
            hasBattery = true;
        } else if (type == "Mains" || type.startsWith("USB")) {
            hasMains = true;
            if (readValue(base + QStringLiteral("online")) == "1") {
                return Online;
            }
        }
    }
    // A battery with no external supply online gives Offline; no known supply at all gives
    // Unknown, which isOnAcPower() counts as external power.
    return hasBattery || hasMains ? Offline : Unknown;
}

bool PowerStatus::isOnAcPower() const
{
    return acLineStatus() != Offline;
}

} // namespace os

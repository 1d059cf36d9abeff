/*
 * Splits at every equals sign and accepts exactly two parts, so "a=b=c" fails while "a=" gives an
 * empty value; members change only after that check.
 */
#include "cgats/AttributePair.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QStringList>

bool AttributePair::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    if (parts.size() != 2) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error parsing attribute '%1'.").arg(text));
        return false;
    }
    m_name = parts.at(0);
    m_value = parts.at(1);
    return true;
}

/*
 * Locates the application's settings file and translates names to and from a form usable as one
 * settings group. Slashes and backslashes are escaped because QSettings would treat them as
 * separators: "a/b%" becomes "a%2Fb%25".
 */
#include "os/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

namespace os {

// The path follows from the organization and application names, so both must be set before the
// call.
QString SettingsStore::filePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
        .fileName();
}

// Percent escapes keep the mapping reversible: '%' itself is escaped first.
QString SettingsStore::escapeGroupName(const QString& name)
{
    QString group = name;
    group.replace(QLatin1Char('%'), QStringLiteral("%25"));
    group.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    group.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return group;
}

// Decodes in one pass, so "%252F" gives "%2F" and not a slash. Unknown or cut-off escapes, such as
// the end of "50%", stay as they are.
QString SettingsStore::unescapeGroupName(const QString& group)
{
    QString name;
    name.reserve(group.size());
    for (int i = 0; i < group.size(); ++i) {
        const QStringRef code = group.midRef(i + 1, 2);
        if (group[i] == QLatin1Char('%') && code.size() == 2) {
            const QString upper = code.toString().toUpper();
            const QChar decoded = upper == QLatin1String("25")   ? QLatin1Char('%')
                                  : upper == QLatin1String("2F") ? QLatin1Char('/')
                                  : upper == QLatin1String("5C") ? QLatin1Char('\\')
                                                                 : QChar();
            if (!decoded.isNull()) {
                name += decoded;
                i += 2;
                continue;
            }
        }
        name += group[i];
    }
    return name;
}

} // namespace os

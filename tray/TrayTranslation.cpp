/*
 * Builds the file name from the locale name and loads it, reducing the Chinese locales to two
 * files: zh_HK takes zh_TW, and zh_SG takes zh_CN.
 */
#include "TrayTranslation.h"

#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace TrayTranslation {

QString suffixForLocale(const QString& localeName)
{
    if (!localeName.contains(QLatin1String("zh")))
        return localeName;
    const bool traditional = localeName.contains(QLatin1String("TW")) ||
                             localeName.contains(QLatin1String("HK")) ||
                             localeName.contains(QLatin1String("MO"));
    return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}

bool load(QTranslator& translator, const QString& localeName, const QString& folder)
{
    const QString file = QStringLiteral("TintorraTray_") + suffixForLocale(localeName);
    // QTranslator itself tries shorter names when the full one is not found, so TintorraTray_de_DE
    // can also be served by TintorraTray_de.qm.
    if (translator.load(file, folder))
        return true;
    // The tray's texts are written in English: the C locale and English need no file.
    const QLocale::Language language = QLocale(localeName).language();
    // QLocale turns a name it does not know into the C locale, so such a name is passed over
    // silently too.
    if (language == QLocale::C || language == QLocale::English)
        return false;
    std::printf("Could not load localization file '%s/%s'.\n", folder.toLocal8Bit().constData(),
                file.toLocal8Bit().constData());
    return false;
}

} // namespace TrayTranslation

#include "TrayTranslation.h"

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
    if (translator.load(file, folder))
        return true;
    std::printf("Could not load localization file '%s/%s'.\n", folder.toLocal8Bit().constData(),
                file.toLocal8Bit().constData());
    return false;
}

} // namespace TrayTranslation

/*
 * Holds the translated formula names and picks a formula from the stored preferences. The name map
 * is built once and shared by later callers, while the choice reads the settings afresh at every
 * call. Neither function writes to the settings.
 */
#include "analysis/DeltaEType.h"

#include "services/PalvixSettings.h"

#include <QCoreApplication>

QMap<int, QString> buildDeltaETypeNames()
{
    return QMap<int, QString>{
        {kDeltaEAll, QCoreApplication::translate("DataAnalysisView", "∆E All")},
        {kDeltaE76, QCoreApplication::translate("DataAnalysisView", "∆E 1976")},
        {kDeltaECMC, QCoreApplication::translate("DataAnalysisView", "∆E CMC(1:1)")},
        {kDeltaE94, QCoreApplication::translate("DataAnalysisView", "∆E 1994(1:1:1)")},
        {kDeltaE2000, QCoreApplication::translate("DataAnalysisView", "∆E 2000(1:1:1)")}};
}

const QMap<int, QString>& deltaETypeNames()
{
    // Registering the metatype inside the initializer ties it to the first request for the names;
    // neither step runs again.
    static const QMap<int, QString> names = [] {
        qRegisterMetaType<eDeltaEType>("eDeltaEType");
        return buildDeltaETypeNames();
    }();
    return names;
}

eDeltaEType preferredDeltaEType(const QString& defaultText, eDeltaEType fallback)
{
    PalvixSettings* settings = PalvixSettings::instance();
    if (!settings->value(QStringLiteral("Japan Color Certification"), false).toBool())
        return fallback;
    const QString text = settings->value(QStringLiteral("DeltaE Type"), defaultText).toString();
    // The first formula named wins, "2000" before "76" (a text may name both).
    for (const auto& [word, type] : {std::pair<const char*, eDeltaEType>{"2000", kDeltaE2000},
                                     {"76", kDeltaE76},
                                     {"94", kDeltaE94},
                                     {"CMC", kDeltaECMC}}) {
        // The match is case-sensitive: "∆E 1976" holds "76" and gives kDeltaE76, while "cmc"
        // matches nothing and falls back.
        if (text.contains(QLatin1String(word)))
            return type;
    }
    return fallback;
}

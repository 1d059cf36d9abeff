#include "analysis/DeltaEType.h"

#include "services/PalvixSettings.h"

#include <QCoreApplication>

QMap<int, QString> buildDeltaETypeNames()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DataAnalysisView", text); };
    return QMap<int, QString>{{kDeltaEAll, tr("∆E All")},
                              {kDeltaE76, tr("∆E 1976")},
                              {kDeltaECMC, tr("∆E CMC(1:1)")},
                              {kDeltaE94, tr("∆E 1994(1:1:1)")},
                              {kDeltaE2000, tr("∆E 2000(1:1:1)")}};
}

const QMap<int, QString>& deltaETypeNames()
{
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
        if (text.contains(QLatin1String(word)))
            return type;
    }
    return fallback;
}

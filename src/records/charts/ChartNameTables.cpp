#include "records/charts/ChartNameTables.h"

#include <QCoreApplication>

namespace {

QString translated(const QString& text)
{
    return QCoreApplication::translate("QObject", text.toUtf8().constData());
}

} // namespace

const QMap<int, QString>& ChartNameTables::measurementDeviceNames()
{
    static const QMap<int, QString> names = {
        {-1, QStringLiteral("unknown")},    {0, QStringLiteral("Oculan")},
        {1, QStringLiteral("Oculan 2")},    {2, QStringLiteral("Tablix")},
        {3, QStringLiteral("Tablix 2")},    {4, QStringLiteral("Tablix (Compatibility Mode)")},
        {5, QStringLiteral("NqScandor")},   {6, QStringLiteral("NqScandor XL")},
        {7, QStringLiteral("NqScandor 2")}, {8, QStringLiteral("NqScandor 2 XL")},
        {9, QStringLiteral("Vistrel")},
    };
    return names;
}

QMap<int, QString> ChartNameTables::measurementDeviceChoices(int workflowType)
{
    const QMap<int, QString>& all = measurementDeviceNames();
    QList<int> offered;
    if (workflowType == 8)
        offered = {1, 3, 5, 6, 7, 8};
    else if (workflowType == 18)
        offered = {0, 1, 2, 3};
    else
        offered = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    QMap<int, QString> choices;
    for (int device : offered)
        choices.insert(device, all.value(device));
    return choices;
}

const QMap<int, QString>& ChartNameTables::lengthUnitNames()
{
    static const QMap<int, QString> names = {{0, QStringLiteral("in")}, {2, QStringLiteral("mm")}};
    return names;
}

const QMap<int, QString>& ChartNameTables::measurementModeNames()
{
    static const QMap<int, QString> names = {{1, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Single Scan"))},
                                             {2, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Dual Scan"))},
                                             {3, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Single Spot"))},
                                             {4, QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Dual Spot"))}};
    return names;
}

const QMap<int, QString>& ChartNameTables::conditionNames()
{
    static const QMap<int, QString> names = {{-1, QStringLiteral("Unknown")},
                                             {0, QStringLiteral("UV included [M0]")},
                                             {1, QStringLiteral("[M1]")},
                                             {2, QStringLiteral("UV excluded [M2]")},
                                             {3, QStringLiteral("Custom")}};
    return names;
}

int ChartNameTables::lookUp(const QMap<int, QString>& names, const QString& text, int fallback)
{
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (translated(it.value()) == text)
            return it.key();
    }
    return fallback;
}

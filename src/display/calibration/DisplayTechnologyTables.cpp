#include "display/calibration/DisplayTechnologyTables.h"

#include <QObject>

namespace {

constexpr int kGenericCmf = 23;
constexpr int kLastGenericType = 22;

} // namespace

QMap<int, QString> displayTechnologyNames()
{
    static const QMap<int, QString> names = {
        {1, QObject::tr("Custom")},
        {2, QObject::tr("CRT")},
        {3, QObject::tr("CCFL")},
        {4, QObject::tr("CCFL Type2")},
        {5, QObject::tr("CCFL Type3")},
        {6, QObject::tr("Wide Gamut CCFL")},
        {7, QObject::tr("Wide Gamut CCFL Type2")},
        {8, QObject::tr("Wide Gamut CCFL Type3")},
        {9, QObject::tr("White LED")},
        {10, QObject::tr("White LED Type2")},
        {11, QObject::tr("White LED Type3")},
        {12, QObject::tr("RGB LED")},
        {13, QObject::tr("RGB LED Type2")},
        {14, QObject::tr("RGB LED Type3")},
        {15, QObject::tr("OLED")},
        {16, QObject::tr("AMOLED")},
        {17, QObject::tr("Plasma")},
        {18, QObject::tr("GB-LED")},
        {19, QObject::tr("Projector (RGB Filter Wheel)")},
        {20, QObject::tr("Projector (RGBW Filter Wheel")},
        {21, QObject::tr("Projector (RGBCMY Filter Wheel)")},
        {22, QObject::tr("Projector")},
        {23, QObject::tr("Generic")},
    };
    return names;
}

int genericCmfIndex(const QString& matrixName)
{
    if (matrixName == QLatin1String("__Generic CMF__")) {
        return kGenericCmf;
    }
    for (int type = 1; type <= kLastGenericType; ++type) {
        if (matrixName == QStringLiteral("Generic Type %1").arg(type)) {
            return type;
        }
    }
    return 0;
}

const QMap<int, QString>& chromaticAdaptationNames()
{
    static const QMap<int, QString> names = {{0, QObject::tr("Bradford (default)")},
                                             {1, QObject::tr("CIECAT02")},
                                             {2, QObject::tr("Sharp")},
                                             {3, QStringLiteral("CMCCAT2000")}};
    return names;
}

int chromaticAdaptationToEngine(int method)
{
    static const int engine[] = {2, 5, 3, 4};
    return method >= 0 && method < 4 ? engine[method] : -1;
}

int chromaticAdaptationFromEngine(int engineCode)
{
    for (int method = 0; method < 4; ++method) {
        if (chromaticAdaptationToEngine(method) == engineCode) {
            return method;
        }
    }
    return -1;
}

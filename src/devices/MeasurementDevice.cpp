#include "devices/MeasurementDevice.h"

#include <QCoreApplication>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Fills the table on its first use and hands out copies, so later language changes do not reach it.
template <typename Map, typename Fill> Map fixedTable(Map& table, Fill fill)
{
    if (table.isEmpty())
        fill(table);
    return table;
}

// The strip readers and the product's own instruments appear in several lists under the same names.
void addStripReaders(MeasurementDeviceMap_t& map)
{
    map.insert(eNqScandor, QStringLiteral("NqScandor"));
    map.insert(eNqScandorXl, QStringLiteral("NqScandor XL"));
    map.insert(eNqScandor2, QStringLiteral("NqScandor 2"));
    map.insert(eNqScandor2Xl, QStringLiteral("NqScandor 2 XL"));
}

void addProductInstruments(MeasurementDeviceMap_t& map)
{
    map.insert(eColorTavik, QStringLiteral("Strevo Color Meter"));
    map.insert(eTintorraInstrument, QStringLiteral("Tintorra"));
}

} // namespace

MeasurementDeviceMap_t measurementDeviceNames()
{
    static MeasurementDeviceMap_t table;
    return fixedTable(table, [](MeasurementDeviceMap_t& map) {
        map.insert(eUnknownMeasurementDevice, translated(QT_TRANSLATE_NOOP("QObject", "unknown")));
        map.insert(eOculan, QStringLiteral("Oculan"));
        map.insert(eOculan2, translated(QT_TRANSLATE_NOOP("QObject", "Oculan 2")));
        map.insert(eTablix, QStringLiteral("Tablix"));
        map.insert(eTablix2, QStringLiteral("Tablix 2"));
        map.insert(eTablixCompatibility,
                   translated(QT_TRANSLATE_NOOP("QObject", "Tablix (Compatibility Mode)")));
        addStripReaders(map);
        map.insert(eVistrel, QStringLiteral("Vistrel"));
    });
}

MeasurementDeviceMap_t displayInstrumentNames()
{
    static MeasurementDeviceMap_t table;
    return fixedTable(table, [](MeasurementDeviceMap_t& map) {
        map.insert(eOculan, QStringLiteral("Oculan"));
        map.insert(eOculan2, translated(QT_TRANSLATE_NOOP("QObject", "Oculan 2")));
        map.insert(eVistrel, QStringLiteral("Vistrel"));
    });
}

MeasurementDeviceMap_t spectroAndTableNames()
{
    static MeasurementDeviceMap_t table;
    return fixedTable(table, [](MeasurementDeviceMap_t& map) {
        map.insert(eOculan, QStringLiteral("Oculan"));
        map.insert(eOculan2, translated(QT_TRANSLATE_NOOP("QObject", "Oculan 2")));
        map.insert(eTablix, QStringLiteral("Tablix"));
        map.insert(eTablix2, translated(QT_TRANSLATE_NOOP("QObject", "Tablix 2")));
    });
}

MeasurementDeviceMap_t stripReaderNames()
{
    static MeasurementDeviceMap_t table;
    return fixedTable(table, [](MeasurementDeviceMap_t& map) { addStripReaders(map); });
}

MeasurementDeviceMap_t currentMeasurementDeviceNames()
{
    static MeasurementDeviceMap_t table;
    return fixedTable(table, [](MeasurementDeviceMap_t& map) {
        map.insert(eOculan2, translated(QT_TRANSLATE_NOOP("QObject", "Oculan 2")));
        map.insert(eTablix2, QStringLiteral("Tablix 2"));
        map.insert(eNqScandor2, QStringLiteral("NqScandor 2"));
        map.insert(eNqScandor2Xl, QStringLiteral("NqScandor 2 XL"));
        addProductInstruments(map);
    });
}

MeasurementDeviceMap_t productInstrumentNames()
{
    static MeasurementDeviceMap_t table;
    return fixedTable(table, [](MeasurementDeviceMap_t& map) { addProductInstruments(map); });
}

MeasurementDeviceMap_t measurementDeviceChoices(eWorkflowType type)
{
    MeasurementDeviceMap_t map;
    if (type != eWorkflowType::PrinterProfileOBC) {
        map.insert(eOculan, QStringLiteral("Oculan"));
        map.insert(eTablix, QStringLiteral("Tablix"));
        map.insert(eOculan2, translated(QT_TRANSLATE_NOOP("QObject", "Oculan 2")));
        map.insert(eTablix2, QStringLiteral("Tablix 2"));
        if (type != eWorkflowType::MeasureChart)
            map.insert(eTablixCompatibility,
                       translated(QT_TRANSLATE_NOOP("QObject", "Tablix (Compatibility Mode)")));
    } else {
        map.insert(eOculan2, translated(QT_TRANSLATE_NOOP("QObject", "Oculan 2")));
        map.insert(eTablix2, QStringLiteral("Tablix 2"));
    }
    if (type != eWorkflowType::MeasureChart)
        addStripReaders(map);
    return map;
}

int chartLayoutTypeForDevice(MeasurementDevice kind)
{
    switch (kind) {
    case eOculan:
        return 3;
    case eOculan2:
        return 4;
    case eTablix:
        return 6;
    case eTablix2:
        return 7;
    case eTablixCompatibility:
        return 2;
    case eNqScandor:
    case eNqScandor2:
        return 9;
    case eNqScandorXl:
    case eNqScandor2Xl:
        return 10;
    case eColorTavik:
    case eTintorraInstrument:
        return 13;
    default:
        return -1;
    }
}

MeasurementDevice deviceForChartLayoutType(int layout)
{
    switch (layout) {
    case 2:
        return eTablixCompatibility;
    case 3:
        return eOculan;
    case 4:
        return eOculan2;
    case 6:
        return eTablix;
    case 9:
        return eNqScandor;
    case 13:
        return eColorTavik;
    default:
        return eUnknownMeasurementDevice;
    }
}

QMap<int, QString> lengthUnitNames()
{
    static QMap<int, QString> table;
    return fixedTable(table, [](QMap<int, QString>& map) {
        map.insert(0, translated(QT_TRANSLATE_NOOP("QObject", "in")));
        map.insert(2, translated(QT_TRANSLATE_NOOP("QObject", "mm")));
    });
}

int chartDimensionUnitForLengthUnit(int unit)
{
    if (unit == 0)
        return 0;
    return unit == 1 || unit == 2 ? 1 : -1;
}

int lengthUnitForChartDimensionUnit(int dimensionUnit)
{
    return dimensionUnit == 0 || dimensionUnit == 1 ? dimensionUnit : -1;
}

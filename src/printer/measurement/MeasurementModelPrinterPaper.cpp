/*
 * Keeps the chart's printer and paper in step with the name lists in the shared WorkflowSettings.
 * The lists live in the settings, while the chosen name and type live in the chart. Adding or
 * removing a name updates the chart, then the stored list, and signals the combo box last, so a
 * listener finds both up to date. Types are stored as numbers and translated to and from names
 * through PrinterTypes.
 */
#include "printer/measurement/MeasurementModel.h"
#include "records/charts/PrinterTypes.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"

namespace {

// The list the name was removed from decides the chart's name: its first entry, or none.
QString nameAfterRemoval(QStringList& list, const QString& name)
{
    // Drops one occurrence only; a name added twice stays in the list once.
    list.removeOne(name);
    return list.isEmpty() ? QString(QLatin1String("")) : list.first();
}

// The map is walked in ascending key order, so if two types share a name the lower key wins.
int typeIndex(const QMap<int, QString>& types, const QString& name, int none)
{
    for (auto it = types.begin(); it != types.end(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return none;
}

} // namespace

QStringList MeasurementModel::printerNames() const
{
    return WorkflowSettings::instance()->printerNames();
}

QStringList MeasurementModel::paperNames() const
{
    return WorkflowSettings::instance()->paperNames();
}

QString MeasurementModel::printerName() const
{
    return m_chart->printerName();
}

QString MeasurementModel::paperName() const
{
    return m_chart->paperName();
}

// A null name is ignored, but an empty one is stored.
void MeasurementModel::setPrinterName(const QString& name)
{
    if (!name.isNull())
        m_chart->setPrinterName(name);
}

void MeasurementModel::setPaperName(const QString& name)
{
    if (!name.isNull())
        m_chart->setPaperName(name);
}

void MeasurementModel::addPrinterName(const QString& name)
{
    m_chart->setPrinterName(name);
    WorkflowSettings::instance()->setPrinterNames(printerNames() << name);
    emit sgUpdatePrinterComboBox();
}

void MeasurementModel::addPaperName(const QString& name)
{
    m_chart->setPaperName(name);
    WorkflowSettings::instance()->setPaperNames(paperNames() << name);
    emit sgUpdatePaperComboBox();
}

// The chart moves to the first remaining name even if another one was removed: taking "B" from
// "A", "B", "C" selects "A".
void MeasurementModel::removePrinterName(const QString& name)
{
    QStringList list = printerNames();
    m_chart->setPrinterName(nameAfterRemoval(list, name));
    WorkflowSettings::instance()->setPrinterNames(list);
    emit sgUpdatePrinterComboBox();
}

void MeasurementModel::removePaperName(const QString& name)
{
    QStringList list = paperNames();
    m_chart->setPaperName(nameAfterRemoval(list, name));
    WorkflowSettings::instance()->setPaperNames(list);
    emit sgUpdatePaperComboBox();
}

// An unknown printer type is stored as -1, whereas an unknown paper type becomes 0.
void MeasurementModel::setPrinterTypeByName(const QString& name)
{
    m_chart->setPrinterType(typeIndex(PrinterTypes::getInstance()->printerTypes(), name, -1));
}

void MeasurementModel::setPaperTypeByName(const QString& name)
{
    m_chart->setPaperType(typeIndex(PrinterTypes::getInstance()->paperTypes(), name, 0));
}

// A number missing from the map, such as -1, gives an empty name.
QString MeasurementModel::printerTypeName() const
{
    return PrinterTypes::getInstance()->printerTypes().value(m_chart->printerType());
}

QString MeasurementModel::paperTypeName() const
{
    return PrinterTypes::getInstance()->paperTypes().value(m_chart->paperType());
}

#include "printer/printing/ControlWedgeSaveTestChart.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "records/charts/TestChartEnums.h"
#include "records/qa/ControlWedgeTables.h"
#include "services/Customization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The charts are compiled into this static library; resource set-up must stand outside any namespace.
static void initWedgeCharts()
{
    Q_INIT_RESOURCE(wedgecharts);
}

namespace {

constexpr int tiff = 0;
constexpr int pdf = 1;
constexpr int eps = 2;
// The wedge laid out like any chart and written through the chart generator.
constexpr int generatedWedge = 13;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

QList<int> offeredFormats(int type)
{
    switch (type) {
    case 0:
        return {pdf};
    case 1:
    case 2:
        return {eps, tiff, pdf};
    case 3:
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
        return {tiff, pdf};
    case 5:
    case 14:
        return {tiff};
    case 8:
        return {tiff, eps};
    default:
        return {eps};
    }
}

// The target of one resource: the chosen name under the resource's own extension, and for a
// wedge of several pages the page number before it ("wedge 1.tif").
QString targetName(const QString& chosen, const QString& resource, int page, int pages)
{
    const QFileInfo info(chosen);
    const QString base = info.suffix().isEmpty() ? chosen : info.dir().filePath(info.completeBaseName());
    const QString extension = QFileInfo(resource).suffix();
    const QString numbered = pages > 1 ? QStringLiteral("%1 %2").arg(base).arg(page) : base;
    return numbered + QLatin1Char('.') + extension;
}

} // namespace

ControlWedgeSaveTestChart::ControlWedgeSaveTestChart(TestChartModel* model, WedgeType wedgeType,
                                                     QObject* parent)
    : SaveTestChart(model, parent), m_wedgeType(std::move(wedgeType))
{
}

void ControlWedgeSaveTestChart::registerResources()
{
    static const bool initialised = (initWedgeCharts(), true);
    Q_UNUSED(initialised)
}

QStringList ControlWedgeSaveTestChart::wedgeResources(int type, int format)
{
    registerResources();
    QStringList present;
    for (const QString& resource : ControlWedgeTables::chartFiles(type, format))
        if (QFile::exists(resource))
            present.append(resource);
    // A wedge of several files is saved whole or not at all.
    return present.size() == ControlWedgeTables::chartFiles(type, format).size() ? present : QStringList();
}

QString ControlWedgeSaveTestChart::fileFilter() const
{
    const QMap<int, QString> filters = TestChartEnums::chartImageFormatFilterNames();
    QStringList offered;
    for (int format : offeredFormats(m_wedgeType ? m_wedgeType() : -1))
        offered.append(filters.value(format));
    return offered.join(QLatin1Char('\n'));
}

bool ControlWedgeSaveTestChart::saveImages(const QString& fileName, int format)
{
    const int type = m_wedgeType ? m_wedgeType() : -1;
    if (type == generatedWedge)
        return SaveTestChart::saveImages(fileName, format);
    if (!ControlWedgeTables::controlWedgeNames().contains(type) || type == 6 || type == 7) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown control wedge type %1.").arg(type));
        return false;
    }
    const QStringList resources = wedgeResources(type, format);
    if (resources.isEmpty())
        return false;
    for (int page = 0; page < resources.size(); ++page)
        if (!os::CheckedFileWriter::copyFile(
                resources.at(page), targetName(fileName, resources.at(page), page + 1, resources.size())))
            return false;
    return true;
}

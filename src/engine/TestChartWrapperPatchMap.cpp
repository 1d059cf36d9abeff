// The patch map of a laid-out chart: where the engine painted each patch on the saved pages, so
// that a page image can be read back patch by patch.
#include "engine/TestChartWrapper.h"

#include "KcTestChart.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "services/Customization.h"

#include <QTextStream>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

// Returns either the place of each patch or nothing at all: the loop stops at the first engine
// error and the places gathered so far are dropped. An empty list therefore also stands for a
// missing generator or a chart without patches, and savePatchMap() treats all of these as failure.
QVector<TestChartWrapper::PatchPlace> TestChartWrapper::patchPlaces()
{
    QVector<PatchPlace> places;
    if (!hasGenerator(true))
        return places;
    int st = 0;
    const int count = KcTestChartGeneratorGetPatchCount(generator, &st);
    for (int k = 0; st == 0 && k < count; ++k) {
        PatchPlace place;
        // The four numbers are used in the order x, y, width, height, which is also the order of
        // the last four columns in the map.
        double rect[4] = {0, 0, 0, 0};
        KcTestChartGeneratorGetPatchPlace(generator, k, &place.page, &place.row, &place.column, rect, &st);
        place.rect = QRectF(rect[0], rect[1], rect[2], rect[3]);
        places.append(place);
    }
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error getting the patch places: %1").arg(st));
        places.clear();
    }
    return places;
}

bool TestChartWrapper::savePatchMap(const QString& path)
{
    const QVector<PatchPlace> places = patchPlaces();
    if (places.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Cannot write the patch map %1").arg(path));
        return false;
    }
    // The table is built in memory first, so the file is touched only once the whole text exists.
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    out << "page,row,column,x_mm,y_mm,w_mm,h_mm\n";
    for (const PatchPlace& p : places) {
        // QString::number() ignores the user's locale and writes a decimal point, so 12.5 becomes
        // 12.500 and no decimal comma can split a column.
        out << p.page << ',' << p.row << ',' << p.column << ',' << QString::number(p.rect.x(), 'f', 3) << ','
            << QString::number(p.rect.y(), 'f', 3) << ',' << QString::number(p.rect.width(), 'f', 3) << ','
            << QString::number(p.rect.height(), 'f', 3) << '\n';
    }
    // The stream buffers its output; without the flush, bytes could lack the last rows and the
    // status check would come too early.
    out.flush();
    QString reason;
    if (out.status() != QTextStream::Ok || !os::CheckedFileWriter::writeFile(path, bytes, &reason)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Cannot write the patch map %1 (%2)").arg(path, reason));
        return false;
    }
    return true;
}

#include "printer/patchsets/PointsToPatchInfo.h"

#include "colour/CmykColorValue.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Four tab-separated fields make a patch; a field that is no number counts as
// 0, so a heading line of words gives a 0,0,0,0 patch.
bool parseLine(const QString& line, QVector<double>& values)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 4)
        return false;
    values.clear();
    for (const QString& field : fields)
        values.append(field.trimmed().toDouble());
    return true;
}

} // namespace

QString PointsToPatchInfo::fileName(int size)
{
    switch (size) {
    case 1:
        return QStringLiteral("/CalibrationTestCharts/medium_orig.txt");
    case 2:
        return QStringLiteral("/CalibrationTestCharts/large_orig.txt");
    default:
        return QStringLiteral("/CalibrationTestCharts/small_orig.txt");
    }
}

KcCT::PatchList_t PointsToPatchInfo::loadPatches(int size) const
{
    return loadPatches(size, QCoreApplication::applicationDirPath());
}

KcCT::PatchList_t PointsToPatchInfo::loadPatches(int size, const QString& folder) const
{
    QFile file(folder + fileName(size));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    KcCT::PatchList_t patches;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QVector<double> values;
        if (!parseLine(line, values))
            continue;
        // The colour value refuses inks outside 0 to 100 (and says so in its
        // own log); the patch keeps its place in the chart all the same, so
        // that the printed chart and its definition file stay in step.
        KcCT::CmykColorValue target;
        target.setCoordinates(values);
        KcCT::Patch patch;
        patch.setTargetColor(target);
        patches.append(patch);
    }
    return patches;
}

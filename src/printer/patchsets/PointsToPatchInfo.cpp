#include "printer/patchsets/PointsToPatchInfo.h"

#include "colour/CmykColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchSetSupport.h"

#include <QCoreApplication>
#include <QFile>

namespace {

bool parseLine(const QString& line, QVector<double>& values)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 4)
        return false;
    values.clear();
    for (const QString& field : fields) {
        bool ok = false;
        const double value = field.trimmed().toDouble(&ok);
        if (!ok)
            return false;
        values.append(value);
    }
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
    const QString path = folder + fileName(size);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    KcCT::PatchList_t patches;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        QVector<double> values;
        if (!parseLine(lines.at(i), values)) {
            patchSetLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Skipped line %1 of calibration chart %2").arg(i + 1).arg(path));
            continue;
        }
        for (double value : values) {
            if (value < 0.0 || value > 100.0) {
                patchSetLog()->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("Ink value out of range in line %1 of calibration chart %2")
                        .arg(i + 1)
                        .arg(path));
                return {};
            }
        }
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::CmykColorValue(values));
        patches.append(patch);
    }
    return patches;
}

/*
 * Filters rows by comparing text keys instead of floating-point numbers. loadPatchSet() turns each
 * usable line of the list into a key, and filterAcceptsRow() builds the key of a row's target
 * colour in the same way and looks it up. Until a list is loaded the key map is empty and no row
 * passes.
 */
#include "analysis/CmykListProxyModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PatchMetaType.h"
#include "colour/ColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <QFile>
#include <QTextStream>

CmykListProxyModel::CmykListProxyModel(const QString& className, QChar separator, int firstField)
    : m_className(className), m_separator(separator), m_firstField(firstField)
{
}

// Truncation makes colours that differ only beyond the second decimal share a key. For example,
// 12.5, 0, 100, 0 becomes "c1250m0y10000k0". Missing coordinates count as zero.
QString CmykListProxyModel::makeCmykKey(const QVector<double>& c)
{
    auto part = [&c](int i) { return QString::number(qint64(c.value(i) * 100.0)); };
    return QStringLiteral("c%1m%2y%3k%4").arg(part(0), part(1), part(2), part(3));
}

// Keys are added to those already held, so a second list widens the filter, and the result is true
// as soon as any key is present. The filter is not run again from here.
bool CmykListProxyModel::loadPatchSet(const QString& path)
{
    const QString prefix = m_className + QStringLiteral("::loadPatchSet(): ");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             prefix + QStringLiteral("file not found: path = '%1'").arg(path));
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1String("//")))
            continue;
        const QStringList parts = line.split(m_separator);
        // Skips blank and short lines; with a first field of 1, a line needs at least five fields.
        if (parts.size() < m_firstField + 4)
            continue;
        QVector<double> cmyk;
        for (int i = 0; i < 4; ++i)
            cmyk.append(parts.at(m_firstField + i).toDouble());
        m_patchKeys.insert(makeCmykKey(cmyk), true);
    }
    if (!m_patchKeys.isEmpty())
        return true;
    analysisLog()->error(TINTORRA_LOG_LOCATION, prefix + QStringLiteral("no patches loaded."));
    return false;
}

bool CmykListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const KcCT::Patch patch = sourceModel()
                                  ->data(sourceModel()->index(sourceRow, 0, sourceParent), Qt::UserRole)
                                  .value<KcCT::Patch>();
    KcCT::ColorValue* target = nullptr;
    if (!patch.firstTargetColor(target)) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("%1::filterAcceptsRow(): Error getting target color (sourceRow=%2).")
                .arg(m_className)
                .arg(sourceRow));
        return false;
    }
    const QVector<double>& c = target->coordinates();
    // The size check matters because the key pads missing coordinates with zero, so a
    // three-channel colour could otherwise match a CMYK entry.
    return c.size() == 4 && m_patchKeys.contains(makeCmykKey(c));
}

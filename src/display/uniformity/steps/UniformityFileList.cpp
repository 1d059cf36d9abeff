/*
 * Finds one display's uniformity files by parsing their names, and reads a chosen file into a
 * record, turning read errors into a plain false.
 */
#include "display/uniformity/steps/UniformityFileList.h"

#include "cxf/Cxf3UniformityFile.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <memory>

namespace UniformityFileList {

QStringList files(const QString& folder, const QString& displayName)
{
    // The name is escaped so that a dot or bracket in it matches only itself; the anchors reject
    // longer names.
    const QRegularExpression pattern(QStringLiteral("^uni_%1_(\\d{8})_(\\d{6})(?:_(\\d+))?\\.duxf$")
                                         .arg(QRegularExpression::escape(cleanAssetTag(displayName))));
    struct Entry
    {
        QString name;
        QString stamp;
        int number;
    };
    QList<Entry> entries;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.duxf")}, QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        // Without the _n suffix the third capture is empty and toInt gives 0, so the unnumbered
        // file sorts before _1.
        if (match.hasMatch())
            entries.append({name, match.captured(1) + match.captured(2), match.captured(3).toInt()});
    }
    // Stamps are always 14 digits, so comparing them as text is chronological; the suffix is
    // compared as a number, which puts _2 before _10.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
    });
    QStringList out;
    for (const Entry& entry : entries)
        out.append(entry.name);
    return out;
}

bool load(const QString& path, DisplayUniformityInfo& record)
{
    try {
        int version = 0;
        std::unique_ptr<Cxf3UniformityFile> file(openUniformityFile(path, version));
        return file && file->loadAssetFile(path, record);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace UniformityFileList

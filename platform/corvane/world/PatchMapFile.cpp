// Patch map files: where each patch of a saved chart page lies, so that a scenario can lay the
// suite's own chart under a unit.
#include "CorvaneSim.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <set>
#include <tuple>

namespace CorvaneSim {

namespace {

// 4 << 20 is 4,194,304 bytes.
constexpr qint64 maximumBytes = 4 << 20;

// Fields follow the order of header(). When the result is false, place may be partly filled and
// must not be used.
bool parseLine(const QList<QByteArray>& fields, PatchPlace& place)
{
    if (fields.size() != 7)
        return false;
    bool ok[7];
    place.page = fields[0].trimmed().toInt(&ok[0]);
    place.row = fields[1].trimmed().toInt(&ok[1]);
    place.column = fields[2].trimmed().toInt(&ok[2]);
    double mm[4];
    for (int i = 0; i < 4; ++i)
        mm[i] = fields[3 + i].trimmed().toDouble(&ok[3 + i]);
    for (bool valid : ok)
        if (!valid)
            return false;
    for (double value : mm)
        if (!std::isfinite(value) || value < 0 || value > 10000)
            return false;
    place.rect = QRectF(mm[0], mm[1], mm[2], mm[3]);
    // "1,0,0,10,20,7.5,7.5" is accepted; page 0 or a width of 0 is not.
    return place.page >= 1 && place.row >= 0 && place.column >= 0 && mm[2] > 0 && mm[3] > 0;
}

} // namespace

const char* PatchMapFile::header()
{
    return "page,row,column,x_mm,y_mm,w_mm,h_mm";
}

std::optional<QVector<PatchPlace>> PatchMapFile::read(const QString& path, QString& error)
{
    QFile file(path);
    if (QFileInfo(path).size() > maximumBytes) {
        error = QStringLiteral("%1: patch map too large").arg(path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The read is bounded as well, in case the file has grown since its size was taken.
    auto map = parse(file.read(maximumBytes), error);
    // Puts the path before the message from parse. Both texts go into one arg call, so a "%2"
    // within the path is not mistaken for a placeholder.
    if (!map)
        error = QStringLiteral("%1: %2").arg(path, error);
    return map;
}

std::optional<QVector<PatchPlace>> PatchMapFile::parse(const QByteArray& text, QString& error)
{
    QList<QByteArray> lines = text.split('\n');
    // Trimming also removes the carriage return of files with Windows line ends.
    if (lines.isEmpty() || lines.first().trimmed() != header()) {
        error = QStringLiteral("line 1: the header \"%1\" expected").arg(QLatin1String(header()));
        return std::nullopt;
    }
    QVector<PatchPlace> map;
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 1; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so the number in a message, i + 1, is the
        // line as an editor shows it.
        if (lines[i].trimmed().isEmpty())
            continue;
        PatchPlace place;
        if (!parseLine(lines[i].split(','), place)) {
            error = QStringLiteral("line %1: page (from 1), row, column (from 0) and a rectangle in mm "
                                   "with a positive width and height expected")
                        .arg(i + 1);
            return std::nullopt;
        }
        // Only page, row and column make a patch a duplicate; rectangles may overlap.
        if (seen.count({place.page, place.row, place.column}) != 0) {
            error = QStringLiteral("line %1: patch %2/%3/%4 listed twice")
                        .arg(i + 1)
                        .arg(place.page)
                        .arg(place.row)
                        .arg(place.column);
            return std::nullopt;
        }
        seen.insert({place.page, place.row, place.column});
        map.append(place);
    }
    // A file with nothing but its header is an error, so a returned map holds at least one patch.
    if (map.isEmpty()) {
        error = QStringLiteral("no patches");
        return std::nullopt;
    }
    return map;
}

} // namespace CorvaneSim

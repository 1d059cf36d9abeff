/*
 * Recognises a control wedge from its patch list and copies reference measurements onto wedge
 * patches. Detection goes by the number of patches first, then builds CMYK patches from a type's
 * text table and compares them with the list, by tolerance or by exact order. One matching routine
 * serves both jobs; for detection it runs on a copy, so the caller's list is left alone. A type's
 * table is read at its first request and kept for the life of the process. The index tables count
 * patches from 0 in the row order of the text tables.
 */
#include "records/qa/ControlWedgeCatalogue.h"

#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QFile>
#include <QMap>
#include <QTextStream>

#include <algorithm>

// The tables are compiled into this static library; resource set-up must
// stand outside any namespace.
static void initWedgeTables()
{
    Q_INIT_RESOURCE(wedges);
}

namespace {

constexpr int kCmyk = 9;
// Used where patches are matched by colour; sameWedgeOrder compares without it.
constexpr double kTolerance = 0.1;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The file of each type's table; types sharing a table name the same file.
QString tableFile(int type)
{
    static const QMap<int, QString> files{
        {0, QStringLiteral(":/printer/qa/wedges/wedge_0.txt")},
        {1, QStringLiteral(":/printer/qa/wedges/wedge_1.txt")},
        {2, QStringLiteral(":/printer/qa/wedges/wedge_1.txt")},
        {3, QStringLiteral(":/printer/qa/wedges/wedge_3.txt")},
        {4, QStringLiteral(":/printer/qa/wedges/wedge_4.txt")},
        {5, QStringLiteral(":/printer/qa/wedges/wedge_5.txt")},
        {6, QStringLiteral(":/printer/qa/wedges/wedge_6.txt")},
        {7, QStringLiteral(":/printer/qa/wedges/wedge_7.txt")},
        {8, QStringLiteral(":/printer/qa/wedges/wedge_8.txt")},
        {9, QStringLiteral(":/printer/qa/wedges/wedge_8.txt")},
        {10, QStringLiteral(":/printer/qa/wedges/wedge_10.txt")},
        {11, QStringLiteral(":/printer/qa/wedges/wedge_11.txt")},
        {12, QStringLiteral(":/printer/qa/wedges/wedge_11.txt")},
        {13, QStringLiteral(":/printer/qa/wedges/wedge_13.txt")},
        {14, QStringLiteral(":/printer/qa/wedges/wedge_14.txt")},
    };
    // A type that is not listed gives an empty path, which cmykTable takes to mean that there is
    // no table.
    return files.value(type);
}

// Rows of four numbers separated by white space; lines starting with "#"
// name the table's source.
QVector<QVector<double>> readTable(const QString& path)
{
    QVector<QVector<double>> rows;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A row's position becomes its patch index, so adding or dropping a data row shifts every
        // later index that the index tables name. Lines with fewer than four fields are passed
        // over, and columns after the fourth are ignored.
        if (fields.size() < 4)
            continue;
        QVector<double> row;
        for (int i = 0; i < 4; ++i)
            row.append(fields.at(i).toDouble());
        rows.append(row);
    }
    return rows;
}

// The table number must lie within 0 to 4, as at() does not tolerate any other;
// controlWedgeTableEntry checks this before calling.
const QMap<int, QSet<int>>& indexTable(int table)
{
    static const QVector<QMap<int, QSet<int>>> tables = [] {
        auto range = [](int first, int last) {
            QSet<int> set;
            for (int i = first; i <= last; ++i)
                set.insert(i);
            return set;
        };
        QSet<int> supplementary13;
        // Gives 22 indexes, 53, 107 and so on up to 1187, each directly after a filler of table 0
        // (52, 106, up to 1186).
        for (int i = 53; i <= 1187; i += 54)
            supplementary13.insert(i);
        QVector<QMap<int, QSet<int>>> t(ControlWedgeCatalogue::kIndexTableCount);
        // This leaves out 35 of the 1674 patches, and the entry for type 14 leaves out 41 of 1680,
        // so either wedge has 1639 patches to match.
        t[0][13] = {52,   106,  160,  214,  268,  322,  376,  430,  484,  538,  592,  646,
                    700,  754,  808,  862,  916,  970,  1024, 1078, 1132, 1186, 1240, 1241,
                    1294, 1295, 1348, 1349, 1402, 1403, 1457, 1511, 1565, 1619, 1673};
        t[0][14] = range(1621, 1656) + QSet<int>{1671, 1673, 1675, 1677, 1679};
        t[1][13] = {215, 323, 431, 621};
        t[1][14] = {1504, 1539, 1574, 1609};
        t[2][13] = {831};
        t[2][14] = {666};
        t[3][13] = supplementary13;
        t[3][14] = range(1617, 1620) + range(1657, 1670) + QSet<int>{1672, 1674, 1676, 1678};
        t[4][13] = {863, 755, 647};
        t[4][14] = {1663, 1665, 1667};
        return t;
    }();
    return tables.at(table);
}

// True only with a non-null value, so a caller may dereference it after a true result without a
// check of its own.
bool cmykOf(const KcCT::Patch& patch, KcCT::ColorValue*& value)
{
    value = nullptr;
    return patch.targetColor(kCmyk, value) && value;
}

bool close(const KcCT::ColorValue& a, const KcCT::Patch& other)
{
    KcCT::ColorValue* value = nullptr;
    return cmykOf(other, value) && a.withinTolerance(*value, kTolerance);
}

// Asks whether each counted patch of the list has its colour in the type's table. The list plays
// the wedge and the table the reference. Matching may write measurements into its first argument,
// hence the copy. Table colours that the list lacks do not make the test fail.
bool matches(const KcCT::PatchList_t& list, int type, const QSet<int>& excluded = {})
{
    KcCT::PatchList_t copy = list;
    return ControlWedgeCatalogue::matchReferenceToControlWedge(
        copy, ControlWedgeCatalogue::wedgePatches(type), excluded);
}

} // namespace

const QVector<QVector<double>>& ControlWedgeCatalogue::cmykTable(int type)
{
    static QMap<int, QVector<QVector<double>>> tables;
    static const QVector<QVector<double>> none;
    // The comma expression registers the resources once, before the first table is opened;
    // resources in a static library may otherwise stay unknown to QFile.
    static const bool resources = (initWedgeTables(), true);
    Q_UNUSED(resources)
    if (!tableFile(type).isEmpty() && !tables.contains(type))
        tables.insert(type, readTable(tableFile(type)));
    // A file that could not be read is held as an empty table and not tried again. The contains()
    // test also keeps operator[] from inserting an entry for an unknown type.
    return tables.contains(type) ? tables[type] : none;
}

void ControlWedgeCatalogue::patchesFromCmykTable(const QVector<QVector<double>>& table,
                                                 KcCT::PatchList_t& list)
{
    list.clear();
    for (const QVector<double>& row : table) {
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::CmykColorValue(row));
        list.append(patch);
    }
}

KcCT::PatchList_t ControlWedgeCatalogue::wedgePatches(int type)
{
    KcCT::PatchList_t patches;
    patchesFromCmykTable(cmykTable(type), patches);
    return patches;
}

QSet<int> ControlWedgeCatalogue::controlWedgeTableEntry(int type, int table)
{
    // A table number out of range gives the same empty set as a type without entries, which is any
    // type but 13 and 14.
    if (table < 0 || table >= kIndexTableCount)
        return {};
    return indexTable(table).value(type);
}

bool ControlWedgeCatalogue::findPatchWithinTolerance(const KcCT::PatchList_t& list, const KcCT::Patch& patch,
                                                     KcCT::Patch& out)
{
    KcCT::ColorValue* wanted = nullptr;
    if (!cmykOf(patch, wanted))
        return false;
    // The first hit wins, so the list order decides between patches of nearly the same colour.
    // When nothing fits, out keeps its old content.
    const auto found =
        std::find_if(list.begin(), list.end(), [wanted](const KcCT::Patch& p) { return close(*wanted, p); });
    if (found == list.end())
        return false;
    out = *found;
    return true;
}

bool ControlWedgeCatalogue::matchReferenceToControlWedge(KcCT::PatchList_t& wedge,
                                                         const KcCT::PatchList_t& reference,
                                                         const QSet<int>& excluded)
{
    // Relies on every excluded index lying inside the wedge; otherwise the count comes out too
    // low. With nothing excluded, 46 patches just pass and 45 are refused.
    const int counted = wedge.size() - excluded.size();
    if (counted < kMinimumWedgePatches) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Control wedge (%1 patches) is smaller than the minimum required (%2 patches).")
                .arg(counted)
                .arg(kMinimumWedgePatches));
        return false;
    }
    int missing = 0;
    for (int i = 0; i < wedge.size(); ++i) {
        if (excluded.contains(i))
            continue;
        KcCT::ColorValue* target = nullptr;
        // A patch without a CMYK target ends the run at once; measurements already added to
        // earlier patches stay there.
        if (!cmykOf(wedge[i], target)) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Target is not CMYK."));
            return false;
        }
        KcCT::Patch found;
        if (findPatchWithinTolerance(reference, wedge[i], found)) {
            // Each measurement is cloned, so the wedge patch receives objects of its own and not
            // the pointers held by the patch that was found.
            for (const KcCT::MeasuredColorValue* measured : found.measurements())
                wedge[i].addMeasuredColor(new KcCT::MeasuredColorValue(*measured));
            continue;
        }
        // The loop goes on after a missing colour so that further gaps are logged too, with a
        // running number. Patches that did match keep their new measurements even though the
        // result is false.
        mainLog()->info(QStringLiteral("%1: %2. Control wedge patch not found in reference. Target: %3.")
                            .arg(LogLocation::fileNamePart(TINTORRA_LOG_LOCATION))
                            .arg(++missing)
                            .arg(target->toString()));
    }
    return missing == 0;
}

bool ControlWedgeCatalogue::sameWedgeOrder(const KcCT::PatchList_t& a, const KcCT::PatchList_t& b, int count)
{
    if (a.size() != count || b.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        KcCT::ColorValue* x = nullptr;
        KcCT::ColorValue* y = nullptr;
        // Checking x for four coordinates is enough, because the comparison that follows holds y
        // to the same.
        if (!cmykOf(a[i], x) || !cmykOf(b[i], y) || x->coordinates().size() != 4 ||
            x->coordinates() != y->coordinates())
            return false;
    }
    return true;
}

// Each count test stands before its table comparison, so a list is compared, and its mismatches
// are logged, only for wedges of its own size.
int ControlWedgeCatalogue::detectControlWedge(const KcCT::PatchList_t& list, int device)
{
    const int n = list.size();
    // Types 1 and 2 share one table, so the device decides: 0 to 3 gives 1 and 5 to 8 gives 2. Any
    // other device gives -1 even though the colours fit.
    if (n == 84 && matches(list, 1)) {
        if (device >= 0 && device <= 3)
            return 1;
        if (device >= 5 && device <= 8)
            return 2;
        return -1;
    }
    if (n == 54 && matches(list, 0))
        return 0;
    // Types 11 and 12 share a table as well: device 0 or 1 gives 11, device 2 or 3 gives 12.
    if (n == 54 && (device >= 0 && device <= 3) && matches(list, 11))
        return device <= 1 ? 11 : 12;
    // The strict order test comes first, since the test for 8 accepts its colours in any order.
    // Types 8 and 9 share a table, and a match is reported as 8.
    if (n == 72 && sameWedgeOrder(list, wedgePatches(10), 72))
        return 10;
    if (n == 72 && matches(list, 8))
        return 8;
    // The second 46-patch wedge holds the colours of the first in its own
    // order; only the order tells them apart.
    if (n == 46 && sameWedgeOrder(list, wedgePatches(7), 46))
        return 7;
    if (n == 46 && matches(list, 6))
        return 6;
    if (n == 300 && matches(list, 5))
        return 5;
    // The fillers of table 0 are skipped here and for type 14, so their colours have no say in the
    // match.
    if (n == 1674 && matches(list, 13, controlWedgeTableEntry(13, 0)))
        return 13;
    if (n == 1680 && matches(list, 14, controlWedgeTableEntry(14, 0)))
        return 14;
    if (n == 1617 && matches(list, 4))
        return 4;
    if (n == 1650 && matches(list, 3))
        return 3;
    return -1;
}

/*
 * Holds the fixed data of the control wedges as tables and switches keyed by a wedge type number:
 * names, patch counts, devices, preview pictures, chart files and save formats. A second group of
 * tables maps CMYK values to grey-balance labels and is chosen by patch count instead of type. The
 * type numbers tie the separate places together, so a new wedge needs an entry in each that
 * applies to it. The functions change nothing beyond filling their own static tables on first use.
 */
#include "printer/qa/ControlWedgeTables.h"

#include <QVector>

namespace {

// A null name keeps a type out of the name lists while its patch count can still be looked up, as
// with types 6 and 7.
struct WedgeRow
{
    int type;
    const char* name;
    int patches;
};

// Names are marked for translation in the context the translators know them by.
const QVector<WedgeRow>& wedgeRows()
{
    static const QVector<WedgeRow> rows = {
        {0, QT_TRANSLATE_NOOP("QObject", "IDEAlliance ISO 12647-7 2009 Color Control Wedge"), 54},
        {1, QT_TRANSLATE_NOOP("QObject", "IDEAlliance ISO 12647-7 2013 Control Wedge: Oculan"), 84},
        {2, QT_TRANSLATE_NOOP("QObject", "IDEAlliance ISO 12647-7 2013 Control Wedge: NqScandor"), 84},
        {3, QT_TRANSLATE_NOOP("QObject", "IDEAlliance TC2011 Color Control Wedge: NqScandor"), 1650},
        {4, QT_TRANSLATE_NOOP("QObject", "IT8-7-4 Color Control Wedge: NqScandor"), 1617},
        {5, QT_TRANSLATE_NOOP("QObject", "P2P25Xa Color Control Wedge: NqScandor"), 300},
        {6, nullptr, 46},
        {7, nullptr, 46},
        {8, QT_TRANSLATE_NOOP("QObject", "Ugra/Fogra Media Wedge CMYK V3 AED"), 72},
        {9, QT_TRANSLATE_NOOP("QObject", "Ugra/Fogra Media Wedge CMYK V3 ED"), 72},
        {10, QT_TRANSLATE_NOOP("QObject", "Ugra/Fogra Media Wedge CMYK V3 LFP"), 72},
        {11, QT_TRANSLATE_NOOP("QObject", "Japan Color Control Strip: Oculan"), 54},
        {12, QT_TRANSLATE_NOOP("QObject", "Japan Color Control Strip: Tablix"), 54},
        {13, QT_TRANSLATE_NOOP("QObject", "Japan Color Proof Equip/Operation Coated: Tablix"), 1674},
        {14, QT_TRANSLATE_NOOP("QObject", "Japan Color Proof Equip/Operation Coated: NqScandor"), 1680},
    };
    return rows;
}

// One grey-balance row of the G7 tables: C, the shared M and Y, K and the kind.
struct GreyRow
{
    double c;
    double my;
    double k;
    const char* kind;
};

QString plainNumber(double value)
{
    // Six significant digits without trailing zeros: 10.20 becomes '10.2' and 100.00 becomes
    // '100'.
    return QString::number(value, 'g', 6);
}

void insertGreyRows(QMap<QString, QString>& table, const QVector<GreyRow>& rows)
{
    for (const GreyRow& row : rows) {
        // '%2' stands twice in the pattern, so one value fills both M and Y: the row 3.1, 2.2, 0
        // gives 'C3.1 M2.2 Y2.2 K0'.
        const QString label = QStringLiteral("C%1 M%2 Y%2 K%3")
                                  .arg(plainNumber(row.c), plainNumber(row.my), plainNumber(row.k));
        // The value is the label, a comma and the kind, such as 'C25 M19 Y19 K0,G7_HC' under the
        // key '25.00,19.00,19.00,0.00'. A second row with the same key would replace the first.
        table.insert(ControlWedgeTables::g7Key(row.c, row.my, row.my, row.k),
                     label + QLatin1Char(',') + QLatin1String(row.kind));
    }
}

const char* const kGrey = "G7_GRAY";

QMap<QString, QString> buildSixRowTable()
{
    QMap<QString, QString> table;
    // The three rows with a kind of their own lie at C 25, 50 and 75; the finer tables have theirs
    // at the nearby values 25.10, 49.80 and 74.90.
    insertGreyRows(table, {{3.1, 2.2, 0, kGrey},
                           {10.2, 7.4, 0, kGrey},
                           {25, 19, 0, "G7_HC"},
                           {50, 40, 0, "G7_HR"},
                           {75, 66, 0, "G7_SC"},
                           {100, 100, 0, kGrey}});
    return table;
}

QMap<QString, QString> buildTable300()
{
    QMap<QString, QString> table;
    insertGreyRows(table, {{1.96, 1.18, 0, kGrey},   {3.92, 2.75, 0, kGrey},     {5.88, 4.31, 0, kGrey},
                           {7.84, 5.49, 0, kGrey},   {10.20, 7.45, 0, kGrey},    {12.55, 9.02, 0, kGrey},
                           {14.90, 10.98, 0, kGrey}, {20.00, 14.90, 0, kGrey},   {25.10, 18.82, 0, "G7_HC"},
                           {30.20, 23.14, 0, kGrey}, {34.90, 27.06, 0, kGrey},   {37.65, 29.41, 0, kGrey},
                           {40.00, 31.37, 0, kGrey}, {45.10, 35.69, 0, kGrey},   {49.80, 40.00, 0, "G7_HR"},
                           {54.90, 45.10, 0, kGrey}, {60.00, 50.20, 0, kGrey},   {65.10, 55.29, 0, kGrey},
                           {69.80, 60.39, 0, kGrey}, {74.90, 65.88, 0, "G7_SC"}, {80.00, 71.76, 0, kGrey},
                           {85.10, 78.04, 0, kGrey}, {89.80, 84.31, 0, kGrey},   {94.90, 92.16, 0, kGrey},
                           {98.04, 96.86, 0, kGrey}, {100.00, 100.00, 0, kGrey}});
    return table;
}

// The highlight-contrast point keeps the kind it has in the other tables.
QMap<QString, QString> buildTable1650()
{
    QMap<QString, QString> table;
    // Both 49.80 and 50.00 are listed as G7_HR, each under its own key. The last two rows differ
    // only in K, 0 against 80, which is enough to keep them apart.
    insertGreyRows(table, {{1.96, 1.18, 0, kGrey},     {3.92, 2.75, 0, kGrey},     {5.88, 4.31, 0, kGrey},
                           {14.90, 10.98, 0, kGrey},   {20.00, 14.90, 0, kGrey},   {25.10, 18.82, 0, "G7_HC"},
                           {30.20, 23.14, 0, kGrey},   {34.90, 27.06, 0, kGrey},   {40.00, 31.37, 0, kGrey},
                           {45.10, 35.69, 0, kGrey},   {49.80, 40.00, 0, "G7_HR"}, {50.00, 40.00, 0, "G7_HR"},
                           {54.90, 45.10, 0, kGrey},   {60.00, 50.20, 0, kGrey},   {65.10, 55.29, 0, kGrey},
                           {69.80, 60.39, 0, kGrey},   {74.90, 65.88, 0, "G7_SC"}, {80.00, 71.76, 0, kGrey},
                           {94.90, 92.16, 0, kGrey},   {98.04, 96.86, 0, kGrey},   {100.00, 100.00, 0, kGrey},
                           {100.00, 100.00, 80, kGrey}});
    return table;
}

} // namespace

QMap<int, QString> ControlWedgeTables::controlWedgeNames()
{
    static QMap<int, QString> names;
    // The names are translated at the first call and then kept, so the translator has to be
    // installed before that.
    if (names.isEmpty()) {
        for (const WedgeRow& row : wedgeRows()) {
            if (row.name)
                names.insert(row.type, tr(row.name));
        }
    }
    return names;
}

QMap<int, QString> ControlWedgeTables::controlWedgeSourceNames()
{
    // These are the untranslated names, the same in any language, which is what makes them fit for
    // storing.
    QMap<int, QString> names;
    for (const WedgeRow& row : wedgeRows()) {
        if (row.name)
            names.insert(row.type, QString::fromLatin1(row.name));
    }
    return names;
}

QString ControlWedgeTables::storedName(int type)
{
    // A type that is unknown or has no name gives an empty string.
    return controlWedgeSourceNames().value(type);
}

int ControlWedgeTables::typeFromName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    // Stored names are tried first, then the translated ones, so a name is recognised whether it
    // comes from saved data or from the user interface. The match is exact and case counts.
    for (const QMap<int, QString>& names : {controlWedgeSourceNames(), controlWedgeNames()}) {
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (it.value() == name)
                return it.key();
        }
    }
    // An unknown name gives 0 like an empty one, and 0 is also the type of the 2009 wedge.
    return 0;
}

int ControlWedgeTables::patchCount(int type)
{
    for (const WedgeRow& row : wedgeRows()) {
        if (row.type == type)
            return row.patches;
    }
    return 0;
}

QString ControlWedgeTables::g7Key(double c, double m, double y, double k)
{
    // Two fixed decimals make equal values give equal text: 25 and 25.0 both become '25.00', and
    // 49.803 becomes '49.80'. QString::number writes a decimal point in any locale, so the commas
    // only separate. Lookups in the G7 tables have to build their keys here.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QString::number(c, 'f', 2), QString::number(m, 'f', 2), QString::number(y, 'f', 2),
             QString::number(k, 'f', 2));
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels54()
{
    // Built once, at the first call; the copies handed out share its data until one of them is
    // changed.
    static const QMap<QString, QString> table = buildSixRowTable();
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels1617()
{
    static const QMap<QString, QString> table = buildSixRowTable();
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels300()
{
    static const QMap<QString, QString> table = buildTable300();
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels1650()
{
    static const QMap<QString, QString> table = buildTable1650();
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabelsForCount(int patchCount)
{
    // Types with equal patch counts share a table: 0, 11 and 12 all have 54 patches. A count
    // without a table, such as 84, gives an empty map.
    switch (patchCount) {
    case 54:
        return g7PatchLabels54();
    case 1617:
        return g7PatchLabels1617();
    case 300:
        return g7PatchLabels300();
    case 1650:
        return g7PatchLabels1650();
    default:
        return {};
    }
}

namespace {

const QString kResourceFolder = QStringLiteral(":/Nqg2style/printerqa/");

QString resource(const char* name)
{
    return kResourceFolder + QLatin1String(name);
}

// Chart files per output format: TIFF, PDF, EPS. Some wedges ship one file for
// every format; a null entry has no file.
struct WedgeFiles
{
    int type;
    // The index is the output format, and the file's own ending need not match it: type 5 names
    // the same TIFF in all three places.
    const char* files[3];
};

const QVector<WedgeFiles>& wedgeFiles()
{
    static const QVector<WedgeFiles> files = {
        {0,
         {"IDEAlliance_ISO_12647-7_Control_Strip_2009.pdf", "IDEAlliance_ISO_12647-7_Control_Strip_2009.pdf",
          "IDEAlliance_ISO_12647-7_Control_Strip_2009.pdf"}},
        {1,
         {"IDEAlliance ISO 12647-7 Control Wedge 2013 (Nq).tif",
          "IDEAlliance ISO 12647-7 Control Wedge 2013 (Nq).pdf",
          "IDEAlliance ISO 12647-7 Control Wedge 2013 (Nq).eps"}},
        {2,
         {"IDEAlliance ISO 12647-7 Control Wedge 2013 (Scandor).tif",
          "IDEAlliance ISO 12647-7 Control Wedge 2013 (Scandor).pdf",
          "IDEAlliance ISO 12647-7 Control Wedge 2013 (Scandor).eps"}},
        {3, {"IDEAlliance tc2011_R_Scandor.tif", "IDEAlliance tc2011_R_Scandor.pdf", nullptr}},
        {4, {"IT8.7-4 CMYK random 1P NqScandor.tif", "IT8.7-4 CMYK random 1P NqScandor.pdf", nullptr}},
        {5, {"P2P25Xa.tif", "P2P25Xa.tif", "P2P25Xa.tif"}},
        {8, {"MKV30ATD.tif", "MKV30AED.eps", "MKV30AED.eps"}},
        {9, {"MKV30_ED.eps", "MKV30_ED.eps", "MKV30_ED.eps"}},
        {10, {"MK3LFP_engl.tif", "MK3LFP_engl.pdf", "MK3LFP_engl.pdf"}},
        {11, {"Japan_Color_control_strip_54_Oculan.tif", "Japan_Color_control_strip_54_Oculan.pdf", nullptr}},
        {12, {"Japan_Color_control_strip_54_Tablix.tif", "Japan_Color_control_strip_54_Tablix.pdf", nullptr}},
    };
    return files;
}

} // namespace

QList<int> ControlWedgeTables::devicesOffered(int type)
{
    // Device numbers fall into two groups that no listed type mixes: 0 to 4, and 5 to 8 for the
    // wedges named for NqScandor, listed from 8 down. An unlisted type is offered all nine.
    switch (type) {
    case 0:
    case 1:
    case 8:
    case 9:
    case 10:
        return {0, 1, 2, 3, 4};
    case 11:
        return {0, 1};
    case 12:
    case 13:
        return {2, 3, 4};
    case 2:
    case 3:
    case 4:
    case 5:
    case 14:
        return {8, 7, 6, 5};
    default:
        return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
}

QString ControlWedgeTables::previewPicture(int type, int page)
{
    switch (type) {
    case 0:
        return resource("IDEAlliance-Wedge-900x416.png");
    case 1:
        return resource("IDEAlliance-Wedge-2013-(Nq)-900x114.png");
    case 2:
        return resource("IDEAlliance-Wedge-2013-(Scandor)-900x802.png");
    case 3:
        return resource("IDEAlliance tc2011_R_Scandor.png");
    case 4:
        return resource("IT8.7-4 CMYK random 1P NqScandor-548x900.png");
    case 5:
        return resource("P2P25Xa-Wedge-413x900.png");
    case 8:
        return resource("FOGRA-Mediaedge3-AED-900x416.png");
    case 9:
        return resource("FOGRA-Mediaedge3-ED-900x416.png");
    case 10:
        return resource("FOGRA-Mediaedge3-LFP-900x383.png");
    case 11:
    case 12:
        return resource("japan_color_control_strip_54_oculan_pixmap.png");
    case 14:
        // Only this wedge has two pages. A page of 1 or less shows the first picture, any higher
        // number the second.
        return page <= 1 ? resource("JPC974 1.png") : resource("JPC974 2.png");
    default:
        return {};
    }
}

QStringList ControlWedgeTables::chartFiles(int type, int format)
{
    // Tested before the format, so both pages come back whatever format is asked for, even one out
    // of range.
    if (type == 14)
        return {resource("JPC974 1.tif"), resource("JPC974 2.tif")};
    // Guards the array index below, which has exactly three places.
    if (format < 0 || format > 2)
        return {};
    for (const WedgeFiles& row : wedgeFiles()) {
        if (row.type != type)
            continue;
        const char* file = row.files[format];
        // A null entry gives an empty list: type 3 in format 2 has no file, while in format 1 it
        // has its PDF.
        return file ? QStringList{resource(file)} : QStringList{};
    }
    return {};
}

QList<int> ControlWedgeTables::saveFormats(int type)
{
    // The lists agree with the file table. Types 0, 5 and 9 name one file for all formats, so a
    // single format is offered; types 3, 4, 11 and 12 have no EPS file and stop at 1; types 1 and
    // 2 have three different files and offer all three.
    switch (type) {
    case 0:
    case 5:
    case 9:
    case 14:
        return {0};
    case 3:
    case 4:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
        return {0, 1};
    case 1:
    case 2:
        return {0, 1, 2};
    default:
        return {};
    }
}

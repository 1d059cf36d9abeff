/*
 * Answers questions about a wedge type from fixed tables: its names, patch count, instruments,
 * preview picture, chart files and save formats. Names and patch counts come from one row list, so
 * that the translated and untranslated names cannot drift apart. The G7 labels are the exception,
 * as they are read from a CSV resource at first use and then kept. Lookups run by type number,
 * except for the G7 labels, which are chosen by patch count.
 */
#include "records/qa/ControlWedgeTables.h"

#include <QFile>
#include <QStringList>
#include <QVector>

// The data file is compiled into this static library; resource set-up must
// stand outside any namespace.
static void initGreyBalanceData()
{
    Q_INIT_RESOURCE(qa);
}

namespace {

struct WedgeRow
{
    int type;
    // Null for a wedge without a display name; both name maps leave such a row out, while
    // patchCount still finds it.
    const char* name;
    int patches;
};

// Names are marked for translation in the context the translators know them by.
const QVector<WedgeRow>& wedgeRows()
{
    // QT_TRANSLATE_NOOP only marks the text, so the rows hold the untranslated names. The later
    // tr() call finds the translations because the class declares the same context, QObject.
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

QString plainNumber(double value)
{
    // Drops trailing zeros, so 50.0 becomes "50" in a label, whereas g7Key writes "50.00".
    return QString::number(value, 'g', 6);
}

// The G7 grey-balance rows of one table ("54" for the 54- and 1617-patch
// wedges, "300", "1650"), read from the data file in file order; a later row
// with the same key replaces an earlier one.
QMap<QString, QString> readGreyBalanceTable(const QString& table)
{
    // The resource has to be registered before the file is opened; repeating the call for each
    // table does no harm.
    initGreyBalanceData();
    QMap<QString, QString> labels;
    QFile file(QStringLiteral(":/printer/qa/g7_grey_balance.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return labels;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        // The table name is compared as text and must fill the first field exactly. Header lines
        // and rows without exactly five fields drop out here.
        if (fields.size() != 5 || fields.at(0) != table)
            continue;
        const double c = fields.at(1).toDouble();
        const double my = fields.at(2).toDouble();
        const double k = fields.at(3).toDouble();
        // Magenta and yellow share one column, so %2 stands twice. A row "54,50,40,0,x" gives the
        // key "50.00,40.00,40.00,0.00" and the value "C50 M40 Y40 K0,x". No field can contain a
        // comma after the split, so the value holds exactly one, between label and kind.
        const QString label =
            QStringLiteral("C%1 M%2 Y%2 K%3").arg(plainNumber(c), plainNumber(my), plainNumber(k));
        labels.insert(ControlWedgeTables::g7Key(c, my, my, k), label + QLatin1Char(',') + fields.at(4));
    }
    return labels;
}

} // namespace

QMap<int, QString> ControlWedgeTables::controlWedgeNames()
{
    static QMap<int, QString> names;
    // Filled by the first call and kept, so the translator must be installed before that; a later
    // change of language does not alter these names.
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
    QMap<int, QString> names;
    for (const WedgeRow& row : wedgeRows()) {
        if (row.name)
            names.insert(row.type, QString::fromLatin1(row.name));
    }
    return names;
}

QString ControlWedgeTables::storedName(int type)
{
    return controlWedgeSourceNames().value(type);
}

int ControlWedgeTables::typeFromName(const QString& name)
{
    if (name.isEmpty())
        return 0;
    // The untranslated names are searched first, so a translation that happens to read the same
    // cannot take their place. Within one map the lowest type wins, as QMap runs in key order.
    for (const QMap<int, QString>& names : {controlWedgeSourceNames(), controlWedgeNames()}) {
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (it.value() == name)
                return it.key();
        }
    }
    return 0;
}

int ControlWedgeTables::patchCount(int type)
{
    // Rows are searched by their type field, so their order in the list does not matter.
    for (const WedgeRow& row : wedgeRows()) {
        if (row.type == type)
            return row.patches;
    }
    return 0;
}

// A lookup succeeds only with a key of exactly this form. Rounding to two decimals lets small
// differences vanish: 33.333 and 33.33 both give "33.33".
QString ControlWedgeTables::g7Key(double c, double m, double y, double k)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QString::number(c, 'f', 2), QString::number(m, 'f', 2), QString::number(y, 'f', 2),
             QString::number(k, 'f', 2));
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels54()
{
    // Read once per process. If the data file cannot be opened, the empty map is kept and the file
    // is not tried again.
    static const QMap<QString, QString> table = readGreyBalanceTable(QStringLiteral("54"));
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels1617()
{
    // Takes the rows marked "54" too, so an edit to them in the data file changes the labels of
    // both patch counts.
    static const QMap<QString, QString> table = readGreyBalanceTable(QStringLiteral("54"));
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels300()
{
    static const QMap<QString, QString> table = readGreyBalanceTable(QStringLiteral("300"));
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabels1650()
{
    static const QMap<QString, QString> table = readGreyBalanceTable(QStringLiteral("1650"));
    return table;
}

QMap<QString, QString> ControlWedgeTables::g7PatchLabelsForCount(int patchCount)
{
    // Only the count matters, not the type: wedges 0, 11 and 12 all have 54 patches and get the
    // same labels.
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
    // Indexed directly by the output format, 0 to 2, so the order of the entries must not change.
    const char* files[3];
};

const QVector<WedgeFiles>& wedgeFiles()
{
    // The file need not have the extension of the format asked for: type 8 gives an EPS file for
    // format 1, and type 5 gives its TIFF for all three. Types 6, 7, 13 and 14 have no row;
    // chartFiles answers for 14 by itself.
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
    // The numbers are the same device numbers that detectControlWedge receives. Types 6 and 7,
    // like unknown types, fall to the default and get all nine.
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
        // Any page above 1 shows the second picture, and 0 or a negative page shows the first.
        return page <= 1 ? resource("JPC974 1.png") : resource("JPC974 2.png");
    default:
        return {};
    }
}

QStringList ControlWedgeTables::chartFiles(int type, int format)
{
    // Stands before the format check because the chart of wedge 14 is a pair of TIFF files
    // whatever format is asked for. The list order is the page order that previewPicture uses.
    if (type == 14)
        return {resource("JPC974 1.tif"), resource("JPC974 2.tif")};
    if (format < 0 || format > 2)
        return {};
    for (const WedgeFiles& row : wedgeFiles()) {
        if (row.type != type)
            continue;
        const char* file = row.files[format];
        // A null entry gives an empty list, as for type 3 in format 2.
        return file ? QStringList{resource(file)} : QStringList{};
    }
    return {};
}

QList<int> ControlWedgeTables::saveFormats(int type)
{
    // For wedges with ready-made files, a format is listed only when it leads to a file of its
    // own. Types 0, 5 and 9 name one file three times and offer just format 0; types 8 and 10
    // repeat their second file and stop at 1. Keep this in step with wedgeFiles().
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

/*
 * Supplies the choice lists of the display settings and the lookups between keys, values and
 * texts. whiteLuminanceItems extends the list from luminancePresetItems, which is rebuilt at each
 * call, while the name tables are filled once and keep the language and product settings of that
 * moment. Rows are identified by key and not by position, since product settings decide which rows
 * appear.
 */
#include "records/display/options/DisplayOptionTables.h"

#include "services/Customization.h"

namespace {

const QString kSquared = QStringLiteral("\u00B2");
// Indexed by preset key, so the order has to match the rows of luminancePresetItems: key 3 is 100
// there and here.
const int kPresetLuminances[] = {60, 80, 90, 100, 120, 140, 160, 250};

LuminanceItem separator()
{
    return {-1, QStringLiteral("-")};
}

} // namespace

QList<LuminanceItem> luminancePresetItems()
{
    QList<LuminanceItem> items{
        {0, QStringLiteral("  60 cd/m") + kSquared}, {1, QStringLiteral("  80 cd/m") + kSquared},
        {2, QStringLiteral("  90 cd/m") + kSquared}, {3, QStringLiteral("100 cd/m") + kSquared},
        {4, QStringLiteral("120 cd/m") + kSquared},  {5, QStringLiteral("140 cd/m") + kSquared}};
    const Customization* product = Customization::instance();
    // Hiding keys 6 and 7 shifts the rows but not the keys: Native keeps key 8 and moves from row
    // 9 to row 7, counted from 0.
    if (!product->hidesBrightLuminancePresets()) {
        items.append({6, QStringLiteral("160 cd/m") + kSquared + QLatin1Char(' ') +
                             QObject::tr("(ISO 3664 condition P2)")});
        items.append({7, QStringLiteral("250 cd/m") + kSquared});
    }
    items.append(separator());
    items.append({8, QObject::tr("Native")});
    items.append(separator());
    if (!product->isEasyModeOnly() && !product->isClientPrinterEdition()) {
        items.append({9, QObject::tr("Custom...")});
    }
    return items;
}

QList<LuminanceItem> LuminanceSourceTypes::whiteLuminanceItems(bool savedAvailable, bool fromMeasurement,
                                                               bool isWorkflowType3) const
{
    QList<LuminanceItem> items = luminancePresetItems();
    if (!isWorkflowType3 && savedAvailable) {
        items.append({10, QObject::tr("Saved...")});
    }
    items.append({11, QObject::tr("Measure Ambient...")});
    if (fromMeasurement) {
        items.append(separator());
    }
    return items;
}

int luminanceForPresetIndex(int key)
{
    // The bound keeps the special keys away from the array: 8 (Native) gives -1, and so does a
    // separator's -1.
    return key >= 0 && key < 8 ? kPresetLuminances[key] : -1;
}

int presetIndexForLuminance(int luminance)
{
    for (int key = 0; key < 8; ++key) {
        // The match is exact: 120 gives 4, 110 gives -1.
        if (kPresetLuminances[key] == luminance) {
            return key;
        }
    }
    return -1;
}

QMap<int, QString> blackPointNames()
{
    static const QMap<int, QString> names = [] {
        QMap<int, QString> table{{0, QObject::tr("Native")},
                                 {1, QObject::tr("Custom...")},
                                 {2, QObject::tr("ICC PCS Black point (287:1)")},
                                 {4, QObject::tr("Custom Black Point")},
                                 {5, QObject::tr("Measured Black Point")}};
        if (Customization::instance()->offersBlackPointFromPrinterProfile()) {
            // The map sorts by key, so this late entry still lists between 2 and 4.
            table.insert(3, QObject::tr("From Printer Profile"));
        }
        return table;
    }();
    return names;
}

const QMap<int, QString>& profileTypeNames()
{
    static const QMap<int, QString> names{{0, QObject::tr("Table based")},
                                          {1, QObject::tr("Matrix based (default)")}};
    return names;
}

const QMap<int, QString>& gammaTypeNames()
{
    static const QMap<int, QString> names{
        {0, QObject::tr("Standard (default) 2.20")}, {1, QObject::tr("Custom")}, {2, QObject::tr("sRGB")}};
    return names;
}

int keyOfName(const QMap<int, QString>& names, const QString& text)
{
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == text) {
            return it.key();
        }
    }
    // 0 is also a real key in the tables above, so the result does not tell a missing text from
    // the first entry.
    return 0;
}

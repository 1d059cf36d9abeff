#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// One row of a display settings choice list; a separator row has the key -1 and the text "-".
struct LuminanceItem
{
    int key;
    QString text;
};

// The preset rows of the white luminance list: keys 0 to 7 (6 and 7 unless the product hides the
// bright presets), "Native" (8) between separators, and "Custom..." (9) where the product offers it.
QList<LuminanceItem> luminancePresetItems();

// The white luminance choice list of the display settings page.
class LuminanceSourceTypes : public QObject
{
public:
    // The presets, then "Saved..." (10; never in workflow type 3), "Measure Ambient..." (11) and,
    // when a measured luminance is to be offered, a separator for the page's From Measurement row.
    QList<LuminanceItem> whiteLuminanceItems(bool savedAvailable, bool fromMeasurement,
                                             bool isWorkflowType3) const;
};

// cd/m² of a preset key 0 to 7, and its exact inverse; -1 for anything else.
int luminanceForPresetIndex(int key);
int presetIndexForLuminance(int luminance);

// The contrast ratio (black point) choices by key; key 3 only where the product offers a black point
// from a printer profile when the table is first built.
QMap<int, QString> blackPointNames();

// The profile types: 0 table based, 1 matrix based (the default).
const QMap<int, QString>& profileTypeNames();

// The gamma kinds of the settings page: 0 standard, 1 custom, 2 sRGB.
const QMap<int, QString>& gammaTypeNames();

// The key of a text in a name table, 0 when no entry has exactly that text.
int keyOfName(const QMap<int, QString>& names, const QString& text);

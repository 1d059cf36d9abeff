#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The built-in facts of the fifteen control wedges (0 to 14; -1 is no wedge):
// display names, patch counts of the built-in layouts and the G7 patch labels
// of the quality-report XML.
class ControlWedgeTables
{
    Q_DECLARE_TR_FUNCTIONS(QObject)

public:
    static constexpr int FirstType = 0;
    static constexpr int LastType = 14;

    // Display names in the running language, built on first use. Types 6 and 7
    // have none.
    static QMap<int, QString> controlWedgeNames();
    // The same names untranslated: what files store, so that a file keeps its
    // meaning under any user-interface language.
    static QMap<int, QString> controlWedgeSourceNames();
    // The stored text of a type: its untranslated name, empty without one.
    static QString storedName(int type);
    // The type a stored text names: an untranslated name first, then a name of
    // the running language (files written before names were stored untranslated);
    // 0 when none matches.
    static int typeFromName(const QString& name);
    // Patches of a wedge's built-in layout; 0 for an unknown type.
    static int patchCount(int type);

    // The instruments the wedge chart page offers for a wedge, in list order;
    // every instrument of the print QA workflow for a wedge without a layout.
    static QList<int> devicesOffered(int type);
    // The preview picture of a wedge (for wedge 14 by the chart page shown);
    // empty where the page shows the laid-out chart or nothing.
    static QString previewPicture(int type, int page = 1);
    // The ready-made chart files saved for a wedge in an output format (0 TIFF,
    // 1 PDF, 2 EPS); empty for the wedges laid out like any chart (13) and for
    // those without files (6, 7).
    static QStringList chartFiles(int type, int format);
    // The output formats offered when a wedge's chart is saved.
    static QList<int> saveFormats(int type);

    // "C,M,Y,K" with two decimals to "label,kind".
    static QMap<QString, QString> g7PatchLabels54();
    static QMap<QString, QString> g7PatchLabels1617();
    static QMap<QString, QString> g7PatchLabels300();
    static QMap<QString, QString> g7PatchLabels1650();
    // The table a report with that many patches labels its patches from; empty
    // for any other count.
    static QMap<QString, QString> g7PatchLabelsForCount(int patchCount);
    static QString g7Key(double c, double m, double y, double k);
};

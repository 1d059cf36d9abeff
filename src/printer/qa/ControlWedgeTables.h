#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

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

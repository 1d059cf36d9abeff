#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The paper sizes a chart can be laid out on, by id: a metric list (0 to 9)
// and an inch list (0, 12 to 21, 23, 24); 0 is the chart's own page size.
class PaperFormats : public QObject
{
public:
    static PaperFormats* instance();

    QString paperName(int id, bool metric) const;
    int paperId(const QString& name, bool metric) const;
    QMap<int, QString> formats(bool metric) const;
    static int engineFormat(int id);
    static bool isLandscapeFormat(int id);

    // Untranslated, as chart files store them: 0 "Portrait", 1 "Landscape".
    static const QMap<int, QString>& paperOrientationNames();
    static int engineOrientation(int orientation);
    static int orientationFromEngine(int engineOrientation);

private:
    PaperFormats();

    QMap<int, QString> m_metric;
    QMap<int, QString> m_inch;
};

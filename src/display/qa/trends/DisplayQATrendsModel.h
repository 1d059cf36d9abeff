#pragma once

#include "records/display/measurement/DisplayInfo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class DisplayQAReferenceInfo;
class QWidget;

// The trends page's data: the displays known at start, listed by their index, the display whose
// trend is shown and its trend as read from its file.
class DisplayQATrendsModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayQATrendsModel(DisplayQAReferenceInfo* record);
    DisplayQATrendsModel(DisplayQAReferenceInfo* record, const QList<DisplayInfo>& displays);

    // Position i holds the display of index i; gaps are empty entries.
    static QList<DisplayInfo> listedByIndex(const QList<DisplayInfo>& displays);

    QStringList displayNames() const;
    int currentDisplayIndex() const { return m_current; }
    QMap<QString, double> trendData() const { return m_trend; }
    // The entries of the current display's file that were left out, each with its reason.
    QStringList refusedEntries() const { return m_refused; }
    void resetTrendData(QWidget* parent);

public slots:
    void onRemoveDate(const QString& datePrefix);
    void onViewShown();
    void onDisplayIndexChanged(int index);

signals:
    void sgUpdateView();
    void enableResetButton(bool enabled);

private:
    bool hasCurrentDisplay() const;
    QString currentKey() const;
    void readTrend();

    DisplayQAReferenceInfo* m_record;
    QList<DisplayInfo> m_displays;
    int m_current = 0;
    QMap<QString, double> m_trend;
    QStringList m_refused;
};

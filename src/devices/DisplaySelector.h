#pragma once

#include "records/display/measurement/DisplayInfo.h"

#include <QList>
#include <QMap>
#include <QObject>

// The displays attached to the computer and the one the user works on, one
// record for the process. The display pages read it when they need it; it
// sends no notification. It also keeps the displays' device records up to
// date: which are connected and which technology type each was given.
class DisplaySelector : public QObject
{
    Q_OBJECT

public:
    static DisplaySelector* getInstance();

    void setDisplays(const QList<DisplayInfo>& displays);
    QList<DisplayInfo>& displays() { return m_displays; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    void setCalibrationMatrix(int index, const QString& key);
    QString calibrationMatrix(int index) const;
    QString currentCalibrationMatrix() const;

    static QMap<int, QString> uniformityGreyLevelNames();
    static QMap<int, QString> uniformityResultKindNames();

private:
    DisplaySelector() = default;

    QList<DisplayInfo> m_displays;
    int m_currentIndex = -1;
};

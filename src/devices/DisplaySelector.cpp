/*
 * Keeps the one list of displays for the process and hands what both setters change to
 * DeviceProfileRecordManager, so the device records follow the list. Keys are then read back by
 * index, the current display's through m_currentIndex. Two fixed tables of translated names stand
 * beside this and use none of that state.
 */
#include "devices/DisplaySelector.h"

#include "devices/DeviceProfileRecordManager.h"

#include <QCoreApplication>

DisplaySelector* DisplaySelector::getInstance()
{
    static DisplaySelector* selector = new DisplaySelector;
    return selector;
}

void DisplaySelector::setDisplays(const QList<DisplayInfo>& displays)
{
    // The current index is left as it was; should it lie outside the new list, calibrationMatrix()
    // answers with an empty key.
    m_displays = displays;
    DeviceProfileRecordManager::instance()->updateConnectedDisplays(m_displays);
}

void DisplaySelector::setCalibrationMatrix(int index, const QString& key)
{
    // An empty key is ignored too, so a type once given can be replaced here but not cleared.
    if (index < 0 || index >= m_displays.size() || key.isEmpty()) {
        return;
    }
    DisplayInfo& display = m_displays[index];
    display.technologyType = key;
    DeviceProfileRecordManager::instance()->setDisplayValue(QStringLiteral("CalibrationMatrix"), key,
                                                            display.displayName);
}

QString DisplaySelector::calibrationMatrix(int index) const
{
    return index < 0 || index >= m_displays.size() ? QString() : m_displays.at(index).technologyType;
}

QString DisplaySelector::currentCalibrationMatrix() const
{
    return calibrationMatrix(m_currentIndex);
}

QMap<int, QString> DisplaySelector::uniformityGreyLevelNames()
{
    static QMap<int, QString> names;
    // Filled on the first call and then kept, so the names stay in the language active at that
    // moment.
    if (names.isEmpty()) {
        names = {{0, QCoreApplication::translate("QObject", "White(255, 255, 255)")},
                 {1, QCoreApplication::translate("QObject", "Gray(127, 127, 127)")},
                 {2, QCoreApplication::translate("QObject", "Dark Gray(63, 63, 63)")}};
    }
    return names;
}

QMap<int, QString> DisplaySelector::uniformityResultKindNames()
{
    static QMap<int, QString> names;
    if (names.isEmpty()) {
        // The keys are not consecutive (0, 1, 4): look a name up by key, not by position.
        names = {{0, QCoreApplication::translate("QObject", "Luminance")},
                 {1, QCoreApplication::translate("QObject", "White Point (K)")},
                 {4, QCoreApplication::translate("QObject", "White Point (u'v')")}};
    }
    return names;
}

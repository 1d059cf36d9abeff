#pragma once

#include "records/charts/PlusNColor.h"

#include <QList>
#include <QString>
#include <QVector>
#include <memory>

class QSettings;

// The four extra inks of the current set-up. The set reads them from the
// platform settings store when it is built and writes each change back at
// once, so the user's inks survive from one run to the next. The channel
// names are shared by every set: the last one loaded or stored wins.
class PlusNColorInfo
{
public:
    explicit PlusNColorInfo(int keyPrefix = -1);
    PlusNColorInfo(const PlusNColorInfo& other);
    PlusNColorInfo& operator=(const PlusNColorInfo& other);
    virtual ~PlusNColorInfo();

    void loadColors();
    PlusNColor color(int channel) const;
    void setColor(int channel, const PlusNColor& color);
    void resetColor(int channel);
    bool isStoredColor(int channel, const PlusNColor& color) const;

    // The nine-field text charts, CGATS headers and profile settings carry.
    static QString colorToString(const PlusNColor& color);
    static PlusNColor colorFromString(const QString& text);

private:
    void openStore();
    void storeColor(int index);
    void storeColors();
    void copyFrom(const PlusNColorInfo& other);
    static QVector<double> parseCoordinates(const QString& text);

    int m_keyPrefix = -1;
    QList<PlusNColor> m_colors;
    KcCT::LabColorValue m_storedLab[4];
    std::unique_ptr<QSettings> m_store;
};

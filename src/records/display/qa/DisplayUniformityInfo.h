#pragma once

#include "colour/Patch.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// A display-uniformity measurement set: the display, its profile, the grid
// size and one cell per grid position holding the patches of up to three grey
// levels (0 white, 1 grey, 2 dark grey) with their measurements.
class DisplayUniformityInfo : public QObject
{
public:
    using Cell = QMap<int, KcCT::Patch>;

    enum GreyLevel
    {
        White = 0,
        Grey = 1,
        DarkGrey = 2
    };

    DisplayUniformityInfo();
    ~DisplayUniformityInfo() override;

    void reset();
    // 2 is the 5 x 5 grid; every other value is taken as 3 x 3. The cells are
    // left alone until the next initGrid.
    void setGridType(int type);
    // Mode 0 builds white-only cells, mode 1 cells of all three grey levels;
    // any other mode is refused and leaves no cells.
    bool initGrid(int mode);
    bool hasCompleteMeasurements() const;

    QList<Cell>& cells() { return m_cells; }
    const QList<Cell>& cells() const { return m_cells; }
    int gridType() const { return m_gridType; }
    int gridSize() const { return m_gridSize; }
    int centreCell() const { return (m_gridSize * m_gridSize - 1) / 2; }
    int displayIndex() const { return m_displayIndex; }
    void setDisplayIndex(int index) { m_displayIndex = index; }
    const QString& displayName() const { return m_displayName; }
    void setDisplayName(const QString& name) { m_displayName = name; }
    const QString& setName() const { return m_setName; }
    void setSetName(const QString& name) { m_setName = name; }
    const QString& displayProfilePath() const { return m_displayProfilePath; }
    void setDisplayProfilePath(const QString& path) { m_displayProfilePath = path; }
    bool uniformityCorrection() const { return m_uniformityCorrection; }
    void setUniformityCorrection(bool on) { m_uniformityCorrection = on; }
    QString shownName() const;
    // Names the uniformity files and pages know these by; the asset tag names
    // the display in uniformity file names.
    const QString& assetTag() const { return m_displayName; }
    bool correctionWanted() const { return m_uniformityCorrection; }
    void setCorrectionWanted(bool on) { m_uniformityCorrection = on; }

    static bool fastModeOn();
    static void setFastModeOn(bool on);

private:
    QList<Cell> m_cells;
    int m_displayIndex = 0;
    QString m_displayProfilePath;
    QString m_setName;
    QString m_displayName;
    int m_gridType = 0;
    int m_gridSize = 3;
    bool m_uniformityCorrection = false;
};

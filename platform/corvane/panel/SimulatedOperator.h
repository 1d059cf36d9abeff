#pragma once

#include "DeviceWatch.h"
#include "OperatorRules.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSet>

#include <map>

class PanelActions;

namespace CorvaneSim {
class Unit;
}

// A simulated person who does what the program asks of its instruments, a short while later on the
// world's clock. It reads what the controllers wait for from the device layer (the modes they ask
// for, the commands they send, the instruments' state) and acts only through the panel's calls.
class SimulatedOperator : public QObject
{
    Q_OBJECT

public:
    // How long the person takes to act, and how long a printed sheet dries before it is measured,
    // before the world's time scale.
    static constexpr int reactionMilliseconds = 700;
    static constexpr int dryingMilliseconds = 20000;

    SimulatedOperator(PanelActions& actions, DeviceWatch& watch, QObject* parent = nullptr);

    bool isFollowing() const { return m_following; }
    // Ticked again, the operator starts afresh from what the program asks now: what it did before
    // counts no more.
    void setFollowing(bool following);
    // Stops following and says why, once.
    void stop(const QString& reason);
    // What the operator sees of a unit now.
    OperatorSituation situation(const CorvaneSim::Unit& unit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sgFollowingChanged(bool following);
    void sgStopped(const QString& reason);

private:
    struct Request
    {
        QString command;
        QString mode;
        int code = 0;
        int serial = 0;
    };
    // Where the person is on the sheet for one unit: the page and the strip the next slide reads.
    struct Progress
    {
        int page = 0;
        int strip = 0;
        int attempts = 0;
        bool sliding = false;
        bool faultedSlide = false;
        // A dual scan reads each strip out and back: the way back is next.
        bool backward = false;
        // The readings the page had turned away when the slide began.
        int turnedAwayBefore = 0;
    };
    // A strip read, and the readings its page had turned away when it was slid.
    struct ReadStrip
    {
        QPoint strip;
        int turnedAway = 0;
    };

    void onResponse(const DeviceWatch::Response& response);
    void onSheetLaid(bool fresh);
    void schedule();
    void considerAll();
    void turnTheMonitorAsAsked();
    void consider(CorvaneSim::Unit& unit);
    void moveOnFromAReadPage(const CorvaneSim::Unit& unit);
    void followTheShownPage(const CorvaneSim::Unit& unit);
    void act(CorvaneSim::Unit& unit, const OperatorStep& step);
    void slideNext(CorvaneSim::Unit& unit, Progress& progress);
    void finishSlide(const QString& path, bool read);
    bool stripWaiting(const CorvaneSim::Unit& unit) const;
    QString fingerprint(const CorvaneSim::Unit& unit, const OperatorStep& step) const;

    PanelActions& m_actions;
    bool m_following = true;
    bool m_scheduled = false;
    int m_serial = 0;
    std::map<QString, Request> m_requests;
    std::map<QString, Progress> m_progress;
    // The sheet, by its count, each unit was last laid on.
    std::map<QString, int> m_laidOnSheet;
    // The sheet under the instruments: dry to measure, the request serial when it came, and a
    // count that tells a later sheet's drying from an earlier one's.
    bool m_sheetDry = false;
    int m_sheetSerial = 0;
    int m_sheets = 0;
    // The sheet count when the home page last showed: a sheet laid before it waits only for a workflow
    // whose controller has asked for a mode since.
    int m_sheetsAtHome = 0;
    QSet<QString> m_done;
    // How often a page took its screen mark away (a cell being read, the page gone): a mark shown
    // again is looked at anew, also where the run before left the instrument as it is now.
    int m_marksWithdrawn = 0;
    // The strips each unit has read: the same strip slid again after it was read is a step of its own.
    QHash<QString, int> m_stripsRead;
    // The page and strip each unit read last.
    std::map<QString, ReadStrip> m_lastRead;
    // The strip each unit's page last asked for again, and how often it turned that strip's reading away.
    std::map<QString, std::pair<QPoint, int>> m_retakes;
    // A person laid an instrument at the projector: the screen the program measures is projected.
    bool m_projectorInUse = false;
};

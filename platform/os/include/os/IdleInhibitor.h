#pragma once

#include <QFlags>
#include <QString>

#include <memory>

namespace os {

// Keeps the desktop from blanking the screen or the machine from sleeping
// while a measurement runs. On a desktop with the freedesktop interfaces it
// holds an inhibit of the session's screen saver (org.freedesktop.ScreenSaver)
// and, for sleep, a login1 "sleep:idle" block. Without a screen-saver service
// on an X display it restarts the server's idle count every 50 s while held;
// with nothing of this it only logs that the desktop may idle. It releases only what it took itself, when
// told to and at the latest when it is destroyed, so a failed or cancelled run restores the user's settings.
class IdleInhibitor
{
public:
    enum Kind
    {
        ScreenSaver = 0x1,
        Sleep = 0x2
    };
    Q_DECLARE_FLAGS(Kinds, Kind)

    explicit IdleInhibitor(Kinds kinds);
    ~IdleInhibitor();
    IdleInhibitor(const IdleInhibitor&) = delete;
    IdleInhibitor& operator=(const IdleInhibitor&) = delete;

    // True when the system granted at least one of the asked kinds; asking
    // again while held changes nothing.
    bool hold(const QString& reason);
    void release();
    bool isHeld() const;
    Kinds heldKinds() const;

private:
    void holdByIdleReset();

    struct Grants;
    Kinds m_kinds;
    std::unique_ptr<Grants> m_grants;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IdleInhibitor::Kinds)

} // namespace os

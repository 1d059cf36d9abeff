/*
 * Keeps the screen saver and system sleep away while held. hold() asks the screen-saver service on
 * the session bus and the login manager on the system bus, each independently of the other;
 * without a screen-saver grant it falls back to a timer that resets the X server's idle count.
 * Whatever was obtained is kept in Grants, from which heldKinds() derives its answer and which
 * release() gives back.
 */
#include "os/IdleInhibitor.h"

#include "OsLog.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef TINTORRA_OS_HAS_XRANDR
#include "X11Connection.h"
#endif

#ifdef TINTORRA_OS_HAS_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#endif

namespace os {

namespace {

#ifdef TINTORRA_OS_HAS_DBUS
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
// A bus that does not answer must not hang a measurement start.
constexpr int callTimeoutMs = 3000;

// Asks the bus whether the name has an owner now, so a service that is installed but not running
// counts as absent.
bool serviceAnswers(const QDBusConnection& bus, const QString& service)
{
    if (!bus.isConnected() || !bus.interface()) {
        return false;
    }
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(service);
    return registered.isValid() && registered.value();
}

QString applicationName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Tintorra") : name;
}
#endif

} // namespace

struct IdleInhibitor::Grants
{
    bool screenSaver = false;
    // Handed back in UnInhibit to name the request being ended; the flag above, not the cookie's
    // value, tells whether there is a grant.
    quint32 cookie = 0;
    // Without a screen-saver service, an X server is kept from idling by
    // restarting its idle count well inside the shortest usual timeout.
    std::unique_ptr<QTimer> idleReset;
#ifdef TINTORRA_OS_HAS_DBUS
    QDBusUnixFileDescriptor sleepBlock;
#endif
};

IdleInhibitor::IdleInhibitor(Kinds kinds) : m_kinds(kinds), m_grants(std::make_unique<Grants>()) {}

IdleInhibitor::~IdleInhibitor()
{
    // The screen-saver grant is not tied to this object's lifetime, so it has to be returned by a
    // call.
    release();
}

bool IdleInhibitor::hold(const QString& reason)
{
    // One grant is enough to count as held. If only one of two kinds was granted, another hold()
    // does not try for the missing one until release().
    if (isHeld()) {
        return true;
    }
#ifdef TINTORRA_OS_HAS_DBUS
    if (m_kinds.testFlag(ScreenSaver)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (serviceAnswers(bus, screenSaverService)) {
            QDBusMessage call = QDBusMessage::createMethodCall(screenSaverService, screenSaverPath,
                                                               screenSaverService, QStringLiteral("Inhibit"));
            call << applicationName() << reason;
            // Blocks the calling thread for up to three seconds; the login manager's call below
            // may add as much again.
            const QDBusReply<quint32> cookie = bus.call(call, QDBus::Block, callTimeoutMs);
            if (cookie.isValid()) {
                m_grants->screenSaver = true;
                m_grants->cookie = cookie.value();
            } else {
                qCWarning(lcOs) << "The screen saver refused to be inhibited:" << cookie.error().message();
            }
        }
    }
    if (m_kinds.testFlag(Sleep)) {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (serviceAnswers(bus, login1Service)) {
            QDBusMessage call = QDBusMessage::createMethodCall(login1Service, login1Path, login1Manager,
                                                               QStringLiteral("Inhibit"));
            // "sleep:idle" covers both suspending and the idle action; "block" forbids them, where
            // "delay" would only postpone them.
            call << QStringLiteral("sleep:idle") << applicationName() << reason << QStringLiteral("block");
            const QDBusReply<QDBusUnixFileDescriptor> block = bus.call(call, QDBus::Block, callTimeoutMs);
            if (block.isValid() && block.value().isValid()) {
                // Keeping the descriptor here holds it open after the reply is gone.
                m_grants->sleepBlock = block.value();
            } else {
                qCWarning(lcOs) << "The login manager refused to block sleep:" << block.error().message();
            }
        }
    }
#endif
    // Reached when the service is absent or refuses, and also in a build without D-Bus.
    if (m_kinds.testFlag(ScreenSaver) && !m_grants->screenSaver) {
        holdByIdleReset();
    }
    if (!isHeld()) {
        qCInfo(lcOs) << "No idle inhibit service answers; the desktop may still idle during:" << reason;
    }
    return isHeld();
}

void IdleInhibitor::release()
{
#ifdef TINTORRA_OS_HAS_DBUS
    if (m_grants->screenSaver) {
        QDBusMessage call = QDBusMessage::createMethodCall(screenSaverService, screenSaverPath,
                                                           screenSaverService, QStringLiteral("UnInhibit"));
        call << m_grants->cookie;
        // The answer is not examined: the grant is forgotten below either way.
        QDBusConnection::sessionBus().call(call, QDBus::Block, callTimeoutMs);
    }
    // Closing our copy of the descriptor ends the block.
    m_grants->sleepBlock = QDBusUnixFileDescriptor();
#endif
    // Destroying the timer stops the resets. With nothing held, these lines change nothing, so
    // release() may be repeated.
    m_grants->idleReset.reset();
    m_grants->screenSaver = false;
    m_grants->cookie = 0;
}

void IdleInhibitor::holdByIdleReset()
{
#ifdef TINTORRA_OS_HAS_XRANDR
    X11Connection* x = X11Connection::shared();
    // Without an X connection the timer stays null, and heldKinds() reports no screen-saver hold.
    if (!x) {
        return;
    }
    // 50 seconds falls short of a one-minute timeout by ten.
    const int resetIntervalMs = 50 * 1000;
    m_grants->idleReset = std::make_unique<QTimer>();
    m_grants->idleReset->setInterval(resetIntervalMs);
    // Fires only while the thread that called hold() runs an event loop.
    QObject::connect(m_grants->idleReset.get(), &QTimer::timeout, [x] { x->resetScreenSaver(); });
    m_grants->idleReset->start();
    // The first tick is 50 seconds away, so idle time already counted, say 40 seconds, is cleared
    // now.
    x->resetScreenSaver();
#endif
}

bool IdleInhibitor::isHeld() const
{
    return heldKinds() != Kinds();
}

IdleInhibitor::Kinds IdleInhibitor::heldKinds() const
{
    Kinds held;
    // Either way of holding off the screen saver counts as the same kind.
    if (m_grants->screenSaver || m_grants->idleReset) {
        held |= ScreenSaver;
    }
#ifdef TINTORRA_OS_HAS_DBUS
    if (m_grants->sleepBlock.isValid()) {
        held |= Sleep;
    }
#endif
    return held;
}

} // namespace os

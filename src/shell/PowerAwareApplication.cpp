/*
 * Sets up the application object and routes a later launch's message to the window. The guard made
 * in the constructor answers isRunning and signals such launches, and activateWindow then brings
 * the window forward if that was allowed.
 */
#include "shell/PowerAwareApplication.h"

#include "shell/SingleInstanceGuard.h"
#include "widgets/ProductImages.h"

#include "os/IdleInhibitor.h"
#include "os/PowerStatus.h"

#include <QWidget>

// The power source is read once here, so isOnACPower tells the state at start, not the present
// one.
PowerAwareApplication::PowerAwareApplication(int& argc, char** argv, const QString& instanceKey)
    : QApplication(argc, argv), m_guard(std::make_unique<SingleInstanceGuard>(
                                    instanceKey.isEmpty() ? SingleInstanceGuard::defaultKey() : instanceKey)),
      m_inhibitor(
          std::make_unique<os::IdleInhibitor>(os::IdleInhibitor::ScreenSaver | os::IdleInhibitor::Sleep)),
      m_onACPower(os::PowerStatus().isOnAcPower())
{
    ProductImages::registerResources();
    connect(m_guard.get(), &SingleInstanceGuard::sgActivationRequested, this, [this] {
        if (m_activateOnMessage)
            activateWindow();
    });
}

PowerAwareApplication::~PowerAwareApplication() = default;

bool PowerAwareApplication::isRunning() const
{
    return !m_guard->isPrimary();
}

bool PowerAwareApplication::isGuarded() const
{
    return m_guard->isGuarding();
}

void PowerAwareApplication::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_activationWindow = window;
    m_activateOnMessage = activateOnMessage;
}

void PowerAwareApplication::activateWindow()
{
    // Null before a window is set, and again once it is destroyed, as the QPointer clears itself.
    if (!m_activationWindow)
        return;
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->show();
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
    emit sgWindowActivated();
}

// Holding the inhibit twice keeps one request; one release ends it.
void PowerAwareApplication::preventSleep()
{
    m_keepAwake = true;
    m_inhibitor->hold(tr("Measuring display patches"));
}

void PowerAwareApplication::allowSleep()
{
    m_keepAwake = false;
    m_inhibitor->release();
}

PowerAwareApplication* PowerAwareApplication::instance()
{
    // Null when the application object is of another class.
    return qobject_cast<PowerAwareApplication*>(QCoreApplication::instance());
}

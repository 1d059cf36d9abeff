#pragma once

#include <QApplication>
#include <QPointer>
#include <memory>

class SingleInstanceGuard;

namespace os {
class IdleInhibitor;
}

// The program's application object: one instance per user and installation (a second launch brings the
// running instance's window to the front and should end at once), and the keep-awake requests that the
// display measuring pages make while patches are measured.
class PowerAwareApplication : public QApplication
{
    Q_OBJECT

public:
    // `instanceKey` names the single-instance lock; empty means this installation's own key.
    PowerAwareApplication(int& argc, char** argv, const QString& instanceKey = QString());
    ~PowerAwareApplication() override;

    // True when another instance already runs; this one should then end with exit code 0.
    bool isRunning() const;
    // False when the single-instance lock could not be made, so a second launch would run beside this one.
    bool isGuarded() const;
    // With `activateOnMessage`, a later launch raises and activates `window`.
    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const { return m_activationWindow; }

    void preventSleep();
    void allowSleep();
    bool isKeepAwake() const { return m_keepAwake; }
    bool isOnACPower() const { return m_onACPower; }

    static PowerAwareApplication* instance();

public slots:
    void activateWindow();

signals:
    void sgWindowActivated();

private:
    std::unique_ptr<SingleInstanceGuard> m_guard;
    std::unique_ptr<os::IdleInhibitor> m_inhibitor;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = false;
    bool m_onACPower = true;
    bool m_keepAwake = false;
};

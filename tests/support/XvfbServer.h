#pragma once

#include <QProcess>
#include <QStandardPaths>

// A private Xvfb server (one 1024 x 768 screen) for a test's lifetime; the
// test's application connects to it through xcb. Without Xvfb the
// application runs offscreen and the test skips what needs the server.
class XvfbServer
{
public:
    XvfbServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (!xvfb.isEmpty()) {
            m_server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            if (m_server.waitForStarted() && m_server.waitForReadyRead(10000)) {
                const QByteArray number = m_server.readLine().trimmed();
                qputenv("DISPLAY", ":" + number);
                qputenv("QT_QPA_PLATFORM", "xcb");
                m_running = !number.isEmpty();
            }
        }
        if (!m_running) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }

    ~XvfbServer()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    bool isRunning() const { return m_running; }

private:
    QProcess m_server;
    bool m_running = false;
};

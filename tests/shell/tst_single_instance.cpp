#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;

    QProcess* startProbe(const QString& key)
    {
        auto* probe = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        probe->setProcessEnvironment(environment);
        probe->start(QStringLiteral(TINTORRA_INSTANCE_PROBE), {key});
        return probe;
    }

    static bool waitForLine(QProcess* process, const QByteArray& line)
    {
        QByteArray seen;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            if (process->waitForReadyRead(200))
                seen += process->readAllStandardOutput();
            if (seen.contains(line))
                return true;
            if (process->state() == QProcess::NotRunning && !process->bytesAvailable())
                return false;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QFile::setPermissions(m_runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void secondLaunchExitsAndActivatesFirst()
    {
        QProcess* first = startProbe("probe-a");
        QVERIFY(waitForLine(first, "ready"));

        QProcess* second = startProbe("probe-a");
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardOutput().contains("ready"));

        QVERIFY(waitForLine(first, "activated"));
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitCode(), 0);
    }

    void otherKeysRunSideBySide()
    {
        QProcess* a = startProbe("probe-b");
        QVERIFY(waitForLine(a, "ready"));
        QProcess* b = startProbe("probe-c");
        QVERIFY(waitForLine(b, "ready"));
        a->kill();
        b->kill();
        a->waitForFinished();
        b->waitForFinished();
    }

    // A killed instance leaves its lock and socket behind; the next launch takes them over.
    void launchAfterACrashBecomesTheInstance()
    {
        QProcess* crashed = startProbe("probe-d");
        QVERIFY(waitForLine(crashed, "ready"));
        crashed->kill();
        QVERIFY(crashed->waitForFinished());

        QProcess* next = startProbe("probe-d");
        QVERIFY(waitForLine(next, "ready"));
        next->kill();
        next->waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"

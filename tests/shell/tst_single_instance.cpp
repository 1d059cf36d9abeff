#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The longest the test waits for a line of the probe; it goes on as soon as the line comes, so the
// limit only has to outlast a sanitized start on a busy machine.
constexpr int kLineLimit = 120000;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_cache;

    // With a temporary folder given, the probe has that one, its own cache folder (or the one given) and
    // the session's runtime folder named (none when empty); else the runtime folder given or the test's
    // own.
    QProcess* startProbe(const QString& key, const QString& temp = QString(),
                         const QString& folder = QString(), const QString& session = QString())
    {
        auto* probe = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", folder.isEmpty() ? m_runtime.path() : folder);
        if (!temp.isEmpty()) {
            environment.remove("XDG_RUNTIME_DIR");
            if (!session.isEmpty())
                environment.insert("XDG_RUNTIME_DIR", session);
            environment.insert("TMPDIR", temp);
            environment.insert("XDG_CACHE_HOME", folder.isEmpty() ? m_cache.path() : folder);
        }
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
        while (timer.elapsed() < kLineLimit) {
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

    void secondLaunchExitsAndActivatesFirst_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("runtime folder") << QString();
        QTest::newRow("long runtime folder") << QStringLiteral("runtime");
        QTest::newRow("long cache folder") << QStringLiteral("cache");
    }

    // Wherever the runtime or cache folder lies, however long its name (a local socket's address holds
    // at most 107 bytes), the second launch reaches the first.
    void secondLaunchExitsAndActivatesFirst()
    {
        QFETCH(QString, where);
        QTemporaryDir shared;
        const QString deep = where.isEmpty()
                                 ? QString()
                                 : shared.filePath(where + QLatin1Char('/') + QString(120, QLatin1Char('d')));
        if (!deep.isEmpty()) {
            QVERIFY(QDir().mkpath(deep));
            QVERIFY(QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner));
        }
        const QString temp = where == QLatin1String("cache") ? shared.path() : QString();
        QProcess* first = startProbe("probe-a", temp, deep);
        QVERIFY(waitForLine(first, "ready"));

        QProcess* second = startProbe("probe-a", temp, deep);
        QVERIFY(second->waitForFinished(kLineLimit));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!second->readAllStandardOutput().contains("ready"));

        QVERIFY(waitForLine(first, "activated"));
        QVERIFY(first->waitForFinished(kLineLimit));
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

    void withoutARuntimeFolderTheGuardStaysPrivate_data();
    void withoutARuntimeFolderTheGuardStaysPrivate();
    void anUnusableRuntimeFolderGivesWayToAPrivateOne_data();
    void anUnusableRuntimeFolderGivesWayToAPrivateOne();
    void silentClientsAreDroppedAndLaunchesStillActivate();
};

// Other processes that connect and say nothing are dropped by the running instance, however many
// they are, and a later launch still reaches it.
void TestSingleInstance::silentClientsAreDroppedAndLaunchesStillActivate()
{
    QProcess* first = startProbe("probe-f");
    QVERIFY(waitForLine(first, "ready"));
    // Reached as the program reaches it, through a handle of the folder, whose path may be too long for
    // a socket's address.
    const int folder =
        ::open(QFile::encodeName(m_runtime.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    const QString socketPath = QStringLiteral("/proc/self/fd/%1/probe-f.socket").arg(folder);
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 60; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(socketPath);
        QVERIFY(silent.back()->waitForConnected(kLineLimit));
    }
    for (const auto& socket : silent) {
        QVERIFY(socket->state() == QLocalSocket::UnconnectedState || socket->waitForDisconnected(kLineLimit));
    }
    QCOMPARE(first->state(), QProcess::Running);
    QProcess* second = startProbe("probe-f");
    QVERIFY(second->waitForFinished(kLineLimit));
    QVERIFY(waitForLine(first, "activated"));
    first->waitForFinished();
    ::close(folder);
}

// Without a runtime folder the lock and the socket go to a private folder in the user's own cache folder,
// never to the shared temporary folder, where another user could make the folder first; one made there
// and open to others changes nothing.
void TestSingleInstance::withoutARuntimeFolderTheGuardStaysPrivate_data()
{
    QTest::addColumn<bool>("planted");
    QTest::newRow("nothing planted") << false;
    QTest::newRow("open folder planted") << true;
}

void TestSingleInstance::withoutARuntimeFolderTheGuardStaysPrivate()
{
    QFETCH(bool, planted);
    QTemporaryDir shared;
    QVERIFY(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    QStringList expected;
    if (planted) {
        const QString other = shared.filePath(QStringLiteral("tintorra-%1").arg(::geteuid()));
        QVERIFY(QDir().mkdir(other));
        QVERIFY(::chmod(QFile::encodeName(other).constData(), 0777) == 0);
        expected << QFileInfo(other).fileName();
    }
    // A plain file where Qt's own runtime folder would be made leaves the program without that one.
    const QString runtime =
        QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    QFile plain(shared.filePath(runtime));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    expected << runtime;
    expected.sort();
    QProcess* first = startProbe("probe-e", shared.path());
    QVERIFY(waitForLine(first, "ready"));
    QCOMPARE(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), expected);
    const QFileInfo own(m_cache.filePath(QStringLiteral("tintorra-runtime")));
    QVERIFY(own.isDir());
    QCOMPARE(own.permissions() & QFile::Permissions(0x0077), QFile::Permissions());
    QProcess* second = startProbe("probe-e", shared.path());
    QVERIFY(second->waitForFinished(kLineLimit));
    QVERIFY(!second->readAllStandardOutput().contains("ready"));
    QVERIFY(waitForLine(first, "activated"));
    first->kill();
    first->waitForFinished();
}

// A session runtime folder this user cannot call his own (another user's, open to others, a link)
// is not used, and neither is the runtime-<user> folder another user planted in the shared temporary
// folder: the lock goes to the private folder in the user's own cache folder, and a second launch is
// still kept out.
void TestSingleInstance::anUnusableRuntimeFolderGivesWayToAPrivateOne_data()
{
    QTest::addColumn<QString>("session");
    QTest::newRow("another user's folder") << "other";
    QTest::newRow("folder open to others") << "open";
    QTest::newRow("link to a private folder") << "link";
}

void TestSingleInstance::anUnusableRuntimeFolderGivesWayToAPrivateOne()
{
    QFETCH(QString, session);
    const bool root = ::geteuid() == 0;
    if (session == "other" && !root)
        QSKIP("Only root can give a folder to another user");
    constexpr uid_t kOtherUser = 65534;
    QTemporaryDir shared;
    QTemporaryDir cache;
    QVERIFY(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    // Another user was first to make the folder Qt falls back to; without root, a plain file stands in.
    const QString planted = shared.filePath(QStringLiteral("runtime-") +
                                            QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    if (root) {
        QVERIFY(::mkdir(QFile::encodeName(planted).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(planted).constData(), kOtherUser, kOtherUser) == 0);
    } else {
        QFile plain(planted);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    const QString named = shared.filePath(QStringLiteral("session"));
    const QString target = shared.filePath(QStringLiteral("private"));
    QVERIFY(::mkdir(QFile::encodeName(target).constData(), 0700) == 0);
    if (session == "link") {
        QVERIFY(QFile::link(target, named));
    } else {
        QVERIFY(::mkdir(QFile::encodeName(named).constData(), 0700) == 0);
        if (session == "open")
            QVERIFY(::chmod(QFile::encodeName(named).constData(), 0755) == 0);
        else
            QVERIFY(::chown(QFile::encodeName(named).constData(), kOtherUser, kOtherUser) == 0);
    }

    QProcess* first = startProbe("probe-g", shared.path(), cache.path(), named);
    QVERIFY(waitForLine(first, "ready"));
    const QString own = cache.filePath(QStringLiteral("tintorra-runtime"));
    QVERIFY(QFileInfo::exists(own + QStringLiteral("/probe-g.lock")));
    QVERIFY(QDir(target).isEmpty());
    QVERIFY(!root || QDir(planted).isEmpty());
    QProcess* second = startProbe("probe-g", shared.path(), cache.path(), named);
    QVERIFY(second->waitForFinished(kLineLimit));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(!second->readAllStandardOutput().contains("ready"));
    QVERIFY(waitForLine(first, "activated"));
    QVERIFY(first->waitForFinished(kLineLimit));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"

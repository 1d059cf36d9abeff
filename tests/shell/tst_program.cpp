// The program as a process: it starts and writes its five log files, a second launch ends at once with
// exit code 0, an unreadable style sheet ends the start with -1, and the window comes back where it was
// closed; the product chosen at start (command line or stored key) keeps its settings, workspace, logs
// and single instance apart from the other's. Every process runs with its own home, data,
// configuration and runtime folders.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// How long a start or a run of the program may take before the test gives up. The waits end at the
// event itself (the process ending, the file appearing); the limit only has to outlast a sanitized
// program on a busy machine.
constexpr int kEventLimit = 240000;

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void startsWritesLogsAndRefusesSecondInstance();
    void missingStyleSheetEndsWithMinusOne();
    void geometryIsRestored();
    void exceptionEndsWithTwoAndOneLogLine();
    void germanLocaleLoadsEveryTranslation();
    void productKeepsItsOwnState_data();
    void productKeepsItsOwnState();
    void unknownProductOnTheCommandLineDoesNotStart_data();
    void unknownProductOnTheCommandLineDoesNotStart();
    void bothProductsRunSideBySide();
    void deviceSelectionOffersSimulatedQueues_data();
    void deviceSelectionOffersSimulatedQueues();

private:
    void stopProcesses();
    QProcess* start(const QString& program, const QStringList& arguments, const QString& locale = "C");
    QString logFolder() const { return m_home->path() + "/data/Corvane/Tintorra/Logger/"; }
    static QRect geometryOf(const QByteArray& output);
    // The "settings", "workspace" and "log" lines of the probe's "--paths".
    static QMap<QString, QString> pathsOf(const QByteArray& output);
    void storeProduct(const QString& word) const;

    std::unique_ptr<QTemporaryDir> m_home;
    QList<QProcess*> m_processes;
};

// Programs a test started are ended before the next test and after the last.
void TestProgram::stopProcesses()
{
    for (QProcess* process : m_processes) {
        process->kill();
        process->waitForFinished(5000);
        delete process;
    }
    m_processes.clear();
}

void TestProgram::cleanupTestCase()
{
    stopProcesses();
}

void TestProgram::init()
{
    stopProcesses();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QDir(m_home->path()).mkpath("run");
    QFile::setPermissions(m_home->path() + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcess* TestProgram::start(const QString& program, const QStringList& arguments, const QString& locale)
{
    auto* process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home->path());
    environment.insert("XDG_DATA_HOME", m_home->path() + "/data");
    environment.insert("XDG_CONFIG_HOME", m_home->path() + "/config");
    environment.insert("XDG_RUNTIME_DIR", m_home->path() + "/run");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", locale);
    environment.insert("LANG", locale);
    // No process of these tests reaches a print server: the client is pointed at a closed port.
    environment.insert("CUPS_SERVER", "127.0.0.1:9");
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    m_processes.append(process);
    return process;
}

QRect TestProgram::geometryOf(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 5 && parts[0] == "geometry")
            return QRect(parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
    }
    return QRect();
}

void TestProgram::startsWritesLogsAndRefusesSecondInstance()
{
    QProcess* first = start(TINTORRA_PROGRAM, {});
    QVERIFY(first->waitForStarted());
    const QStringList logs{"TintorraLogger.txt", "TintorraDisplayLogger.txt", "TintorraLinkLogger.txt",
                           "TintorraScannerLogger.txt", "TintorraMeasurementLogger.txt"};
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logFolder() + logs.last()), kEventLimit);
    for (const QString& log : logs)
        QVERIFY2(QFile::exists(logFolder() + log), qPrintable(log));
    QVERIFY(first->state() == QProcess::Running);

    QProcess* second = start(TINTORRA_PROGRAM, {});
    QVERIFY(second->waitForFinished(kEventLimit));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(first->state() == QProcess::Running);
    first->kill();
    first->waitForFinished(5000);
    // The program's own language needs no translation file, so none is reported missing.
    const QByteArray output = first->readAllStandardOutput();
    QVERIFY2(!output.contains("Could not load"), output.constData());
}

void TestProgram::missingStyleSheetEndsWithMinusOne()
{
    QProcess* probe = start(TINTORRA_PROGRAM_PROBE, {"--style", ":/no-such-style-sheet.qss"});
    QVERIFY(probe->waitForFinished(kEventLimit));
    QCOMPARE(probe->exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe->exitCode(), 255);
}

void TestProgram::geometryIsRestored()
{
    QProcess* first = start(TINTORRA_PROGRAM_PROBE, {"--size", "1234x800", "--quit", "300"});
    QVERIFY(first->waitForFinished(kEventLimit));
    QCOMPARE(first->exitCode(), 0);
    const QRect closed = geometryOf(first->readAllStandardOutput());
    QCOMPARE(closed.size(), QSize(1234, 800));

    // Each later start opens the window where the last one closed it, place and size, not a title bar
    // lower each time.
    for (int run = 2; run <= 3; ++run) {
        QProcess* later = start(TINTORRA_PROGRAM_PROBE, {"--quit", "300"});
        QVERIFY(later->waitForFinished(kEventLimit));
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(geometryOf(later->readAllStandardOutput()), closed);
    }
}

void TestProgram::exceptionEndsWithTwoAndOneLogLine()
{
    QProcess* probe = start(TINTORRA_PROGRAM_PROBE, {"--fail"});
    QVERIFY(probe->waitForFinished(kEventLimit));
    QCOMPARE(probe->exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe->exitCode(), 2);
    QFile log(logFolder() + "TintorraLogger.txt");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QCOMPARE(text.count("ERROR"), 1);
    QVERIFY(text.contains("The probe failed on purpose."));
}

void TestProgram::germanLocaleLoadsEveryTranslation()
{
    QProcess* program = start(TINTORRA_PROGRAM, {}, "de_DE.UTF-8");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logFolder() + "TintorraMeasurementLogger.txt"), kEventLimit);
    program->kill();
    program->waitForFinished(5000);
    const QByteArray output = program->readAllStandardOutput();
    // The product's German file and Qt's own ship beside the program, so none is reported missing.
    QVERIFY2(!output.contains("Could not load"), output.constData());
}

QMap<QString, QString> TestProgram::pathsOf(const QByteArray& output)
{
    QMap<QString, QString> paths;
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromLocal8Bit(line.trimmed());
        const QString key = text.section(' ', 0, 0);
        if (key == "settings" || key == "workspace" || key == "log")
            paths.insert(key, text.section(' ', 1));
    }
    return paths;
}

// The key as the user writes it into the edition's settings store.
void TestProgram::storeProduct(const QString& word) const
{
    QDir().mkpath(m_home->path() + "/config/Corvane");
    QFile store(m_home->path() + "/config/Corvane/Tintorra.conf");
    QVERIFY(store.open(QIODevice::WriteOnly));
    QVERIFY(store.write(QStringLiteral("[Start]\nProduct=%1\n").arg(word).toUtf8()) > 0);
}

void TestProgram::productKeepsItsOwnState_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << QStringList() << QString() << "Tintorra";
    QTest::newRow("--product base") << QStringList{"--product", "base"} << QString() << "Palvix";
    QTest::newRow("--product=base") << QStringList{"--product=base"} << QString() << "Palvix";
    QTest::newRow("--product tintorra") << QStringList{"--product", "tintorra"} << QString() << "Tintorra";
    QTest::newRow("stored base") << QStringList() << "base"
                                 << "Palvix";
    QTest::newRow("command line over stored") << QStringList{"--product", "tintorra"} << "base"
                                              << "Tintorra";
    QTest::newRow("stored unknown") << QStringList() << "deluxe"
                                    << "Tintorra";
}

// Each product's settings store, workspace and logs are its own: nothing one writes is read by the
// other.
void TestProgram::productKeepsItsOwnState()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stored);
    QFETCH(QString, name);
    if (!stored.isEmpty())
        storeProduct(stored);
    QProcess* probe = start(TINTORRA_PROGRAM_PROBE, arguments + QStringList{"--paths", "--quit", "300"});
    QVERIFY(probe->waitForFinished(kEventLimit));
    QCOMPARE(probe->exitCode(), 0);
    const QMap<QString, QString> paths = pathsOf(probe->readAllStandardOutput());
    QCOMPARE(paths.value("settings"), m_home->path() + "/config/Corvane/" + name + ".conf");
    QCOMPARE(paths.value("workspace"), m_home->path() + "/data/Corvane/" + name + "/Workspace/");
    QCOMPARE(paths.value("log"), m_home->path() + "/data/Corvane/" + name + "/Logger/" + name + "Logger.txt");
    const QByteArray errors = probe->readAllStandardError();
    QCOMPARE(errors.contains("The setting Start/Product names the unknown product \"deluxe\""),
             stored == "deluxe");
}

void TestProgram::unknownProductOnTheCommandLineDoesNotStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << QStringList{"--product", "deluxe"}
                             << "Unknown product \"deluxe\" after --product: use base or tintorra.";
    QTest::newRow("missing") << QStringList{"--product"} << "--product needs a product: base or tintorra.";
}

void TestProgram::unknownProductOnTheCommandLineDoesNotStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess* probe = start(TINTORRA_PROGRAM_PROBE, arguments + QStringList{"--quit", "300"});
    QVERIFY(probe->waitForFinished(kEventLimit));
    QCOMPARE(probe->exitCode(), 1);
    QVERIFY(probe->readAllStandardError().contains(message.toUtf8()));
    QVERIFY(!QDir(m_home->path() + "/data/Corvane").exists());
}

// A start of the base product while the edition runs is not taken for a second launch of the edition.
void TestProgram::bothProductsRunSideBySide()
{
    QProcess* edition = start(TINTORRA_PROGRAM, {});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logFolder() + "TintorraMeasurementLogger.txt"), kEventLimit);
    QProcess* base = start(TINTORRA_PROGRAM, {"--product", "base"});
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(m_home->path() + "/data/Corvane/Palvix/Logger/PalvixMeasurementLogger.txt"),
        kEventLimit);
    QVERIFY(base->state() == QProcess::Running);
    QVERIFY(edition->state() == QProcess::Running);
}

void TestProgram::deviceSelectionOffersSimulatedQueues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("base") << QStringList{"--product", "base"};
    QTest::newRow("edition") << QStringList{"--product", "tintorra"};
}

// The simulated world's queues come after the window has filled its device selection; the selection
// offers them all the same, with no print server to list them.
void TestProgram::deviceSelectionOffersSimulatedQueues()
{
    QFETCH(QStringList, arguments);
    const QByteArray scenario = qgetenv("CORVANE_SIM_SCENARIO");
    qunsetenv("CORVANE_SIM_SCENARIO");
    QProcess* probe =
        start(TINTORRA_PROGRAM_PROBE, arguments + QStringList{"--simulation", "--devices", "--quit", "300"});
    if (!scenario.isNull())
        qputenv("CORVANE_SIM_SCENARIO", scenario);
    QVERIFY(probe->waitForFinished(kEventLimit));
    QCOMPARE(probe->exitCode(), 0);
    const QList<QByteArray> lines = probe->readAllStandardOutput().split('\n');
    QVERIFY2(lines.contains("device CMYK"), lines.join('\n').constData());
    QVERIFY2(lines.contains("device Simulated printer (CMYK PostScript)"), lines.join('\n').constData());
    QVERIFY2(lines.contains("device Simulated printer (RGB)"), lines.join('\n').constData());
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"

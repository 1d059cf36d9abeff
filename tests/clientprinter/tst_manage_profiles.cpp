// The colour correction management page with the edition on, against a local
// attribute page and a local printer port: the two lists, sending with the
// overwrite question, deleting, and the retries after errors and time-outs.
#include "ClientPrinterFixtures.h"
#include "LocalAttributeServer.h"
#include "LocalPrinter.h"
#include "ScreenshotSupport.h"
#include "assets/FileUtilities.h"
#include "clientprinter/ManageProfiles.h"
#include "clientprinter/PrintSender.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "quarzel/LinkFixtures.h"
#include "services/WorkflowSettings.h"
#include "support/TemporaryHome.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

// Drives the colour correction page through its own widgets while a local printer port records the
// jobs and a local server answers the page's queries. Before each test, init() resets both and
// builds a new page, so a test starts from an empty job record and a known printer list. Tests
// steer the page by changing the server's fields, then clicking buttons. Results that arrive
// through the event loop are polled with the QTRY macros, while immediate effects are compared
// directly.
class TestManageProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listsBothSides();
    void sendAsksBeforeOverwriting();
    void deleteWaitsForTheNewList();
    void failuresAreAskedAgain_data();
    void failuresAreAskedAgain();
    void saveRefusesBadNames();

private:
    QStringList names(const char* list) const;
    void select(const char* list, const QString& name);
    QString message() const { return page->findChild<QLabel*>("lblMsg")->text(); }
    QPushButton* button(const char* name) const { return page->findChild<QPushButton*>(name); }

    TemporaryHome home;
    ClientPrinterEdition edition;
    QTemporaryDir hotFolder;
    LocalPrinter printer;
    LocalAttributeServer attributes;
    std::unique_ptr<ManageProfiles> page;
};

void TestManageProfiles::initTestCase()
{
    Customization::setInstance(&edition);
    loadProgramStyleForScreenshots();
    // The queue name "Hall" comes back in the texts of the overwrite and delete questions.
    os::PrinterList::injectPrinters({clientPrinterQueue("Hall", "127.0.0.1")});
    QVERIFY(sendToLocalPrinter(printer.port()));
    QVERIFY(enginetest::writePassThroughLink(hotFolder.filePath("Proof.icc"), 4, 17, 1.0, 1.0));
    QVERIFY(enginetest::writePassThroughLink(hotFolder.filePath("Screen.icm"), 3, 9, 1.0, 1.0));
    WorkflowSettings::instance()->setHotFolders({hotFolder.path()});
}

void TestManageProfiles::cleanupTestCase()
{
    // The page is destroyed while the edition is still installed, so its destructor never runs
    // without one.
    page.reset();
    Customization::setInstance(nullptr);
}

void TestManageProfiles::init()
{
    // Tests address jobs by index, so one left from an earlier test would shift hasWholeJob(0) and
    // jobs.first().
    printer.jobs.clear();
    printer.replyPieces = {"true\n"};
    attributes.paths.clear();
    attributes.silent = false;
    attributes.status = 200;
    // "PROOF" differs from the local "proof" only in case, which sets up the overwrite question;
    // "A" has no local counterpart.
    attributes.body = LocalAttributeServer::page({"A"}, {"PROOF"});
    // Built after the server's fields are reset, so even its earliest query meets this test's
    // answer.
    page = std::make_unique<ManageProfiles>();
    page->setTimings({10, 20, 50, 50});
    page->setAttributePort(attributes.port());
    page->show();
}

// The list argument must be the object name of a QListWidget inside the page, because the pointer
// is used unchecked. The widget is read afresh on each call, which lets QTRY_COMPARE poll it.
QStringList TestManageProfiles::names(const char* list) const
{
    QStringList result;
    auto* widget = page->findChild<QListWidget*>(list);
    for (int i = 0; i < widget->count(); ++i)
        result << widget->item(i)->text();
    return result;
}

void TestManageProfiles::select(const char* list, const QString& name)
{
    auto* widget = page->findChild<QListWidget*>(list);
    // With no match, value(0) gives a null pointer and the current item is cleared, so a wrong
    // name shows up later as a button that stays disabled.
    widget->setCurrentItem(widget->findItems(name, Qt::MatchExactly).value(0));
}

void TestManageProfiles::listsBothSides()
{
    QCOMPARE(names("hostTable"), (QStringList{"proof", "screen"}));
    QTRY_COMPARE(names("printerTable"), (QStringList{"A", "PROOF"}));
    QCOMPARE(page->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(attributes.paths.first(), ManageProfiles::attributePath().toLatin1());
    QVERIFY(!button("btnAdd")->isEnabled());
    select("hostTable", "proof");
    QVERIFY(button("btnAdd")->isEnabled());
    // The list shows "proof", but the tool tip keeps the full path with the file's own spelling.
    QCOMPARE(page->findChild<QLabel*>("_hostSelected")->toolTip(), hotFolder.filePath("Proof.icc"));
    QTest::qWait(20);
    keepScreenshot(page.get(), "client-printer-manage-profiles.png");
}

void TestManageProfiles::sendAsksBeforeOverwriting()
{
    // The overwrite question depends on the printer's names, so the click has to wait until they
    // have arrived.
    QTRY_COMPARE(names("printerTable").size(), 2);
    select("hostTable", "proof");
    {
        // The inner scope ends this recorder and its planned Cancel before the next one starts
        // counting from zero.
        os::RecordingMessageBoxAnswerer boxes;
        boxes.planAnswer(QMessageBox::Cancel);
        button("btnAdd")->click();
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().text,
                 QStringLiteral("Color correction Proof already exists on Hall.\nIt will be overwritten."));
        // Gives a job sent despite Cancel time to arrive; without the wait the empty check would
        // prove little.
        QTest::qWait(100);
        QVERIFY(printer.jobs.isEmpty());
    }
    os::RecordingMessageBoxAnswerer boxes;
    const int queries = attributes.paths.size();
    button("btnAdd")->click();
    QTRY_VERIFY(printer.hasWholeJob(0));
    QVERIFY(printer.jobs.first().contains("(init/late/Proof.ps) (w+) file"));
    // The printer's list is asked again once the job was sent.
    QTRY_VERIFY(attributes.paths.size() > queries);

    select("hostTable", "screen");
    button("btnAdd")->click();
    // The count is still the one from "proof": "screen" is not on the printer and goes out without
    // a question.
    QCOMPARE(boxes.requests().size(), 1);
    QTRY_VERIFY(printer.hasWholeJob(1));
    QVERIFY(printer.jobs.at(1).contains("/TransformInputSpace  /dccCMY   \n"));
}

void TestManageProfiles::deleteWaitsForTheNewList()
{
    QTRY_COMPARE(names("printerTable").size(), 2);
    select("printerTable", "A");
    QVERIFY(button("btnDelete")->isEnabled());
    os::RecordingMessageBoxAnswerer boxes;
    // Changed before the click, so a query that follows the deletion already finds "A" gone.
    attributes.body = LocalAttributeServer::page({}, {"PROOF"});
    button("btnDelete")->click();
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("You are about to delete a color correction from Hall!"));
    // No polling here: the row must vanish during the click, before the printer's list is read
    // again.
    QCOMPARE(names("printerTable"), QStringList{"PROOF"});
    QTRY_VERIFY(printer.hasWholeJob(0));
    QVERIFY(printer.jobs.first().contains("<< /name (A) /verbose true >>"));
    select("printerTable", "PROOF");
    QVERIFY(!button("btnDelete")->isEnabled());
    // The next answer equals the list without the deleted name, so deleting is allowed again.
    QTRY_VERIFY(button("btnDelete")->isEnabled());
}

void TestManageProfiles::failuresAreAskedAgain_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("time-out") << true << 200 << "Could not get data from printer... Request timed out.";
    QTest::newRow("server error") << false << 500 << "Error connecting to printer";
    QTest::newRow("malformed page") << false << 200 << "Error connecting to printer";
}

void TestManageProfiles::failuresAreAskedAgain()
{
    QFETCH(bool, silent);
    QFETCH(int, status);
    QFETCH(QString, text);
    // The page from init() may already have received a good list. It goes first, and the paths are
    // cleared after it, so the count below covers only the new page's queries.
    page.reset();
    attributes.paths.clear();
    attributes.silent = silent;
    attributes.status = status;
    // The closing tag does not match its opening one; this decides the "malformed page" row, where
    // the status is 200.
    attributes.body = "<attributes><value type=\"name\">A</valu>";
    page = std::make_unique<ManageProfiles>();
    // The failure's text stays until the next query, 300 ms later.
    page->setTimings({10, 20, 300, 50});
    page->setAttributePort(attributes.port());
    page->show();
    QTRY_COMPARE(message(), text);
    // A second query with no click in between shows that the page retries by itself.
    QTRY_VERIFY(attributes.paths.size() >= 2);
    QCOMPARE(page->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    attributes.silent = false;
    attributes.status = 200;
    attributes.body = LocalAttributeServer::page({}, {});
    QTRY_COMPARE(message(), QStringLiteral("No color corrections found"));
}

void TestManageProfiles::saveRefusesBadNames()
{
    os::RecordingMessageBoxAnswerer boxes;
    select("hostTable", "proof");
    QString proposed;
    QString chosen = hotFolder.filePath("bad#name.ps");
    // The lambda captures chosen by reference, so assigning a new path below redirects the second
    // click without installing another asker.
    page->setSaveFileAsker([&](const QString& name) {
        proposed = name;
        return chosen;
    });
    button("btnSave")->click();
    QCOMPARE(proposed, QStringLiteral("proof"));
    QCOMPARE(boxes.requests().size(), 1);
    QVERIFY(!QFile::exists(chosen));
    chosen = hotFolder.filePath("Office Copy.ps");
    button("btnSave")->click();
    // Still one box: the space in "Office Copy" is accepted, whereas the "#" was refused.
    QCOMPARE(boxes.requests().size(), 1);
    QFile saved(chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved job carries the name chosen for the file, not that of the selected profile.
    QVERIFY(saved.readAll().contains("(init/late/Office Copy.ps)"));
}

QTEST_MAIN(TestManageProfiles)
#include "tst_manage_profiles.moc"

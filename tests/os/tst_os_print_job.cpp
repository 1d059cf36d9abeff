/*
 * Spools print jobs of no, one and two pages to a file and checks that only a job with a page
 * leaves one behind, ending in a trailer with the right count.
 */
#include "os/RawPrintJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestOsPrintJob : public QObject
{
    Q_OBJECT

private slots:
    void aSpooledJobIsKeptOnlyWithAPage_data();
    void aSpooledJobIsKeptOnlyWithAPage();
};

void TestOsPrintJob::aSpooledJobIsKeptOnlyWithAPage_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("every page refused") << 0;
    QTest::newRow("one page") << 1;
    QTest::newRow("two pages") << 2;
}

// A job whose pages were all refused before they started leaves nothing at its spool path, not even
// the header and trailer of an empty job.
void TestOsPrintJob::aSpooledJobIsKeptOnlyWithAPage()
{
    QFETCH(int, pages);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString spool = folder.filePath(QStringLiteral("job.ps"));
    os::RawPrintJob job(QStringLiteral("Proof"),
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    job.setSpoolOnly(spool);
    QVERIFY(job.startDocument(QStringLiteral("Chart")));
    for (int page = 0; page < pages; ++page) {
        QVERIFY(job.startPage());
        QVERIFY(job.endPage());
    }
    // Without a page, endDocument() itself has to report the failure, as startDocument() has
    // already succeeded.
    QCOMPARE(job.endDocument(), pages > 0);
    QCOMPARE(QFile::exists(spool), pages > 0);
    if (pages == 0) {
        QVERIFY2(job.errorString().contains(QStringLiteral("no page")), qPrintable(job.errorString()));
        // Hidden files are listed too, so a temporary file under a dotted name would also be
        // found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    QFile kept(spool);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The page count stands in the trailer: two pages must end with "%%Pages: 2" just before the
    // end mark.
    QVERIFY(kept.readAll().endsWith("%%Trailer\n%%Pages: " + QByteArray::number(pages) + "\n%%EOF\n"));
}

QTEST_GUILESS_MAIN(TestOsPrintJob)
#include "tst_os_print_job.moc"

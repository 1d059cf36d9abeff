#include "printer/chartpages/PrinterListUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPrinterList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theFirstFindIsKept();
    void anEmptySearchIsRepeated();
    void cmykTestReadsTheQueueAfresh();

private:
    void writePpd(const QString& name, const QByteArray& text);

    QScopedPointer<QTemporaryDir> m_folder;
};

void TestPrinterList::init()
{
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
}

void TestPrinterList::writePpd(const QString& name, const QByteArray& text)
{
    QFile file(m_folder->filePath(name + QStringLiteral(".ppd")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestPrinterList::theFirstFindIsKept()
{
    writePpd(QStringLiteral("Proof"),
             "*ColorDevice: True\n*DefaultColorModel: CMYK\n*LanguageLevel: \"3\"\n");
    int searches = 0;
    QStringList names = {QStringLiteral("Office"), QStringLiteral("Proof")};
    PrinterListUtil list(
        [&] {
            ++searches;
            return names;
        },
        os::PrinterList(m_folder->path(), QString()));

    const QVector<PrinterListUtil::Printer> first = list.printers();
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(0).printerName, QStringLiteral("Office"));
    QVERIFY(!first.at(0).isCMYK);
    QCOMPARE(first.at(1).printerName, QStringLiteral("Proof"));
    QVERIFY(first.at(1).isCMYK);
    QVERIFY(first.at(1).isPostScript);

    // A queue added later is not seen: the list is learnt once.
    names.append(QStringLiteral("Later"));
    QCOMPARE(list.printers().size(), 2);
    QCOMPARE(searches, 1);
}

void TestPrinterList::anEmptySearchIsRepeated()
{
    int searches = 0;
    QStringList names;
    PrinterListUtil list(
        [&] {
            ++searches;
            return names;
        },
        os::PrinterList(m_folder->path(), QString()));
    QVERIFY(list.printers().isEmpty());
    names.append(QStringLiteral("Office"));
    QCOMPARE(list.printers().size(), 1);
    QCOMPARE(searches, 2);
}

void TestPrinterList::cmykTestReadsTheQueueAfresh()
{
    PrinterListUtil list([] { return QStringList{QStringLiteral("Proof")}; },
                         os::PrinterList(m_folder->path(), QString()));
    QVERIFY(!list.printers().at(0).isCMYK);
    QVERIFY(!list.isCMYKPrinter(QStringLiteral("Proof")));
    writePpd(QStringLiteral("Proof"), "*ColorDevice: True\n*ColorModel CMYK/Colour: \"\"\n");
    QVERIFY(list.isCMYKPrinter(QStringLiteral("Proof")));
    QVERIFY(!list.isCMYKPrinter(QStringLiteral("Unknown")));
    QVERIFY(!list.isCMYKPrinter(QString()));
}

QTEST_GUILESS_MAIN(TestPrinterList)
#include "tst_printer_list.moc"

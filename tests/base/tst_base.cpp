/*
 * Checks the base layer's exception type and its checked signal/slot helpers. Qt Test fills each
 * data-driven test from the function of the same name ending in _data and runs the test once per
 * row. The connection tests link a small sender to a receiver that appends what it gets to a list,
 * so the list shows whether a link was live at the time of an emit. The failure count is read
 * before each attempt and compared afterwards, so the tests don't depend on earlier failures.
 */
#include "base/CheckedConnect.h"
#include "base/Exception.h"

#include <QtTest>

namespace {

class Sender : public QObject
{
    Q_OBJECT
signals:
    void sgValue(int value);
};

// The class name and slot signature appear in the expected failure texts, so renaming either means
// changing those rows too.
class Receiver : public QObject
{
    Q_OBJECT
public slots:
    void onValue(int value) { values.append(value); }

public:
    QList<int> values;
};

} // namespace

class TestBase : public QObject
{
    Q_OBJECT

private slots:
    void exceptionCarriesUtf8Message_data();
    void exceptionCarriesUtf8Message();
    void checkedConnectWiresAndUnwires();
    void failedConnectionsAreRecorded_data();
    void failedConnectionsAreRecorded();
};

void TestBase::exceptionCarriesUtf8Message_data()
{
    QTest::addColumn<QString>("message");
    // A null QString compares equal to the empty string rebuilt from what(), so this row passes
    // without special handling.
    QTest::newRow("empty") << QString();
    QTest::newRow("english") << QString("No display controller.");
    QTest::newRow("non-ascii") << QString::fromUtf8("Profil „Büro“ – ΔE too large.");
}

void TestBase::exceptionCarriesUtf8Message()
{
    QFETCH(QString, message);
    try {
        throw Exception(message);
    } catch (const std::runtime_error& caught) {
        // The cast succeeds only if the object caught through the base reference is still an
        // Exception.
        const Exception* ours = dynamic_cast<const Exception*>(&caught);
        QVERIFY(ours);
        const Exception copy(*ours);
        QCOMPARE(QString(caught.what()), message);
        QCOMPARE(QString(copy.what()), message);
    }
}

void TestBase::checkedConnectWiresAndUnwires()
{
    Sender sender;
    Receiver receiver;
    const int failuresBefore = failedConnectionCount();
    QVERIFY(checkedConnect(&sender, SIGNAL(sgValue(int)), &receiver, SLOT(onValue(int))));
    emit sender.sgValue(3);
    QVERIFY(checkedDisconnect(&sender, SIGNAL(sgValue(int)), &receiver, SLOT(onValue(int))));
    // The link is gone by now, so 4 must not arrive and the list stays at {3}.
    emit sender.sgValue(4);
    QCOMPARE(receiver.values, QList<int>{3});
    QCOMPARE(failedConnectionCount(), failuresBefore);
}

void TestBase::failedConnectionsAreRecorded_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("expected");
    // SIGNAL and SLOT put a code digit before the signature; the expected text has none, so the
    // recorder has to strip it.
    QTest::newRow("unknown signal") << QByteArray(SIGNAL(sgMissing(int))) << QByteArray(SLOT(onValue(int)))
                                    << "Sender(left) sgMissing(int) -> Receiver(right) onValue(int)";
    QTest::newRow("unknown slot") << QByteArray(SIGNAL(sgValue(int))) << QByteArray(SLOT(onMissing()))
                                  << "Sender(left) sgValue(int) -> Receiver(right) onMissing()";
    // The receiver has an onValue, but Qt looks slots up by full signature, so the name alone
    // doesn't match.
    QTest::newRow("mismatched arguments")
        << QByteArray(SIGNAL(sgValue(int))) << QByteArray(SLOT(onValue(QString)))
        << "Sender(left) sgValue(int) -> Receiver(right) onValue(QString)";
}

void TestBase::failedConnectionsAreRecorded()
{
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, slot);
    QFETCH(QString, expected);
    Sender sender;
    sender.setObjectName("left");
    Receiver receiver;
    receiver.setObjectName("right");
    const int failuresBefore = failedConnectionCount();

    // Qt explains the failure in three lines: the reason, the sender and the receiver.
    for (int line = 0; line < 3; ++line) {
        // Each call covers one message, and an announced message that never comes fails the test,
        // so the count must be exact.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QObject::connect: "));
    }
    QVERIFY(!checkedConnect(&sender, signal.constData(), &receiver, slot.constData()));
    emit sender.sgValue(1);

    QVERIFY(receiver.values.isEmpty());
    QCOMPARE(failedConnectionCount(), failuresBefore + 1);
    QCOMPARE(failedConnections().last(), expected);
}

QTEST_GUILESS_MAIN(TestBase)
#include "tst_base.moc"

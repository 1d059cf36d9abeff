// The single-shot panels' measure delegates and the panel's Save As: which readings each kind of
// patch accepts, and how a reading is saved under a name the user gives.
#include "display/pages/BlackLuminanceMeasureDelegate.h"
#include "display/pages/TintorraDisplayMeasurement.h"
#include "display/pages/WhiteLuminanceMeasureDelegate.h"
#include "display/pages/WhitePatchMeasureDelegate.h"
#include "support/TemporaryHome.h"

#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "widgets/ModalAnswerer.h"

#include <QInputDialog>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Types the name into the name question and answers it, or cancels it.
class NameAnswer : public ModalAnswerer
{
public:
    NameAnswer(const QString& name, bool accept) : m_name(name), m_accept(accept) { install(this); }
    ~NameAnswer() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            input->setTextValue(m_name);
        }
        return m_accept ? QDialog::Accepted : QDialog::Rejected;
    }

private:
    QString m_name;
    bool m_accept;
};

// The dial panel with a reading held and its folder in a temporary place.
class HoldingPanel : public TintorraDisplayMeasurement
{
public:
    explicit HoldingPanel(const QString& folder) : m_folder(folder)
    {
        heldMeasurement().setMeasurementCondition(5);
        heldMeasurement().addColorValue(new KcCT::XYZColorValue(95.047, 100.0, 108.883));
    }
    QString measurementFolder() const override { return m_folder; }
    using TintorraDisplayMeasurement::onSave;

private:
    QString m_folder;
};

} // namespace

class TestDisplayPanels : public QObject
{
    Q_OBJECT

private slots:
    void delegatesJudgeReadings_data();
    void delegatesJudgeReadings();
    void saveAs_data();
    void saveAs();

private:
    TemporaryHome m_home;
};

void TestDisplayPanels::delegatesJudgeReadings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("black 0.4 cd/m2") << "black" << 0.4 << 0.31 << true;
    QTest::newRow("black of exactly 10 refused") << "black" << 10.0 << 0.31 << false;
    QTest::newRow("white of exactly 10 refused") << "white" << 10.0 << 0.31 << false;
    QTest::newRow("white 120 cd/m2") << "white" << 120.0 << 0.31 << true;
    QTest::newRow("white point with chromaticity") << "point" << 120.0 << 0.31 << true;
    QTest::newRow("white point without chromaticity") << "point" << 120.0 << 0.0 << false;
}

void TestDisplayPanels::delegatesJudgeReadings()
{
    QFETCH(QString, kind);
    QFETCH(double, Y);
    QFETCH(double, x);
    QFETCH(bool, accepted);
    std::unique_ptr<DisplayPatchMeasureDelegate> delegate;
    if (kind == "black") {
        delegate = std::make_unique<BlackLuminanceMeasureDelegate>();
    } else if (kind == "white") {
        delegate = std::make_unique<WhiteLuminanceMeasureDelegate>();
    } else {
        delegate = std::make_unique<WhitePatchMeasureDelegate>();
    }
    QCOMPARE(delegate->isWhiteMeasurement(), kind == "point");
    QCOMPARE(delegate->isLuminanceMeasurement(), kind != "point");
    KcCT::YxyColorValue yxy(Y, x, 0.33);
    QCOMPARE(delegate->acceptsMeasurement(&yxy), accepted);
    QVERIFY(!delegate->acceptsMeasurement(nullptr));
}

void TestDisplayPanels::saveAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("overwrite");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("boxes");
    QTest::newRow("a new name") << "Room" << true << false << 0 << true << 0;
    QTest::newRow("cancelled") << "Room" << false << false << 0 << false << 0;
    QTest::newRow("an empty name") << "" << true << false << 0 << false << 0;
    QTest::newRow("a name with a folder in it") << "../Room" << true << false << 0 << false << 1;
    QTest::newRow("an existing file kept") << "Room" << true << true << int(QMessageBox::No) << false << 1;
    QTest::newRow("an existing file replaced")
        << "Room" << true << true << int(QMessageBox::Yes) << true << 1;
}

void TestDisplayPanels::saveAs()
{
    QFETCH(QString, name);
    QFETCH(bool, accept);
    QFETCH(bool, existing);
    QFETCH(int, overwrite);
    QFETCH(bool, saved);
    QFETCH(int, boxes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Room.cxf"));
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    os::RecordingMessageBoxAnswerer boxes_;
    if (overwrite != 0) {
        boxes_.planAnswer(QMessageBox::StandardButton(overwrite));
    }
    NameAnswer answer(name, accept);
    HoldingPanel panel(folder.path() + QLatin1Char('/'));
    BlackLuminanceMeasureDelegate delegate;
    panel.setMeasureDelegate(&delegate);
    QSignalSpy savedSpy(&panel, &DeviceDisplayMeasurementBase::sgSavedMeasurements);
    panel.onSave();
    QCOMPARE(savedSpy.count(), saved ? 1 : 0);
    QCOMPARE(boxes_.requests().size(), boxes);
    QFile file(path);
    if (saved) {
        QCOMPARE(savedSpy.first().first().toString(), path);
        QCOMPARE(panel.savedFileName(), path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("CxF"));
    } else if (existing) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    } else {
        QVERIFY(!file.exists());
    }
}

QTEST_MAIN(TestDisplayPanels)
#include "tst_display_panels.moc"

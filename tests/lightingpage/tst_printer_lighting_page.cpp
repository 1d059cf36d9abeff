// The lighting step's page offscreen: its choices, the record shown, and
// dropped lighting files and text spectra.
#include "lightingpage/LightingParametersModel.h"
#include "lightingpage/LightingParametersView.h"
#include "records/lighting/LightingInfo.h"
#include "support/AmbientReading.h"
#include "support/PictureStyle.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/OculanDeviceController.h"
#include "display/pages/OculanIlluminant.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "widgets/ModalAnswerer.h"

#include "assets/WorkspaceUtilities.h"
#include "cxf/CxfWrapper.h"
#include "profilepages/SpectralCurvePlot.h"
#include "services/Customization.h"
#include "widgets/GlintStyleSliderWidget.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <QtTest>
#include <qwt_text.h>

using namespace KcCT;

namespace {

// The edition with the spectrophotometer the ambient reading needs.
class SpectrophotometerEdition : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

// Names the measurement the panel's Save As asks for.
class NameAnswer : public ModalAnswerer
{
public:
    explicit NameAnswer(const QString& name) : m_name(name) {}
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* input = qobject_cast<QInputDialog*>(dialog))
            input->setTextValue(m_name);
        return QDialog::Accepted;
    }

private:
    QString m_name;
};

void click(QWidget* panel, const char* button)
{
    QTest::mouseClick(panel->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    settleWorld();
}

} // namespace

class TestPrinterLightingPage : public QObject
{
    Q_OBJECT

private slots:
    // A picture for the documentation, in the product's style, when a folder is named for it.
    void initTestCase()
    {
        usePictureStyle(m_pictures);
        // The instrument panel follows the device centre's controllers: the centre must run before a
        // unit is plugged, and the edition must offer the spectrophotometer.
        Customization::setInstance(new SpectrophotometerEdition);
        CorvaneSim::World::instance().setTimeScale(0);
        CorvaneSim::World::instance().reset(5);
        CorvaneDevice::DeviceCenter::distributedCenter();
        WorkflowSettings::instance()->setNeedToClearCalibration(false);
    }

    void init()
    {
        QDir(WorkspaceUtilities::ambientMeasurementsPath()).removeRecursively();
        QDir().mkpath(WorkspaceUtilities::ambientMeasurementsPath());
        m_light = LightingInfo();
        m_model = new LightingParametersModel(CxfWrapper::instance(), &m_light);
        m_page = std::make_unique<LightingParametersView>(m_model);
        m_model->setParent(m_page.get());
        m_page->resize(1000, 600);
        m_page->show();
    }

    void showsTheRecordAndItsChoices()
    {
        auto* cie = combo("cbCieIlluminants");
        QCOMPARE(cie->count(), 12);
        QCOMPARE(cie->itemData(1).toInt(), 3);
        QCOMPARE(cie->currentData().toInt(), 1);
        auto* sources = combo("cbIlluminantType");
        QCOMPARE(sources->count(), 4); // "From Measurement" only once something was measured
        QCOMPARE(sources->currentIndex(), 0);
        QCOMPARE(stack("stackedWidget")->currentWidget()->objectName(), QStringLiteral("ciePage"));
        QCOMPARE(m_page->plot()->curves().size(), 1);
        QVERIFY(!m_page->findChild<QPushButton*>(QStringLiteral("removeMeasurementButton"))->isEnabled());
        if (!m_pictures.isEmpty())
            m_page->grab().save(m_pictures + QStringLiteral("/lighting-step.png"));
    }

    void choosingSourcesSetsTheLight()
    {
        QSignalSpy whites(m_page.get(), &LightingParametersView::sgUpdateWhitePointValues);
        combo("cbCieIlluminants")->setCurrentIndex(2);
        QMetaObject::invokeMethod(m_page.get(), "on_cbIlluminantType_activated", Q_ARG(int, 0));
        QCOMPARE(m_model->cieIlluminant(), 7);
        QMetaObject::invokeMethod(m_page.get(), "on_cbIlluminantType_activated", Q_ARG(int, 1));
        QCOMPARE(m_model->colorTemperature(), 5000.0);
        QCOMPARE(stack("stackedWidget")->currentWidget()->objectName(), QStringLiteral("colorTempPage"));
        QCOMPARE(combo("cbIlluminantType")->currentIndex(), 1);
        QVERIFY(whites.size() >= 2);
    }

    // The temperature slider offers only daylight the engine can make, at both ends.
    void temperatureSliderOffersOnlyDaylight()
    {
        auto* slider = m_page->findChild<GlintStyleSliderWidget*>(QStringLiteral("colorTempTss"));
        QVERIFY(slider);
        QCOMPARE(slider->lowerLimit(), 4000.0f);
        QCOMPARE(slider->upperLimit(), 9500.0f);
        for (float kelvin : {slider->lowerLimit(), slider->upperLimit()}) {
            QMetaObject::invokeMethod(m_page.get(), "on_colorTempTss_dataChanged", Q_ARG(float, kelvin));
            QCOMPARE(m_model->colorTemperature(), double(kelvin));
            QCOMPARE(m_light.spectrum().coordinates().size(), 36);
        }
    }

    // A dropped URL is read as a local file (a path with a space and no
    // leading "file:///" cut), then loaded and named in the title.
    void droppedLightingFileLoads()
    {
        m_model->setColorTemperature(6500);
        // A file already among the assets: no question whether to copy it there.
        const QString path =
            QDir(WorkspaceUtilities::lightingParametersPath()).filePath(QStringLiteral("my booth.lxf"));
        QVERIFY(m_model->saveToFile(path));
        m_model->setCieIlluminant(3);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QSignalSpy refreshed(m_page.get(), &LightingParametersView::sgRefreshAssetView);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_page.get(), &enter);
        QVERIFY(enter.isAccepted());
        QApplication::sendEvent(m_page.get(), &drop);
        QCOMPARE(m_model->colorTemperature(), 6500.0);
        QCOMPARE(refreshed.size(), 1);
        QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("_lightingParametersLabel"))->text(),
                 QStringLiteral("my booth"));
        QCOMPARE(combo("cbIlluminantType")->count(), 5); // the daylight light became the measured spectrum
    }

    // A display settings file or display patch set holds display parameters, no light: dropped on the
    // page it is refused with a box naming what it holds, and the page keeps its light.
    void droppedDisplayFileRefused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("display settings") << "display_settings.lxf";
        QTest::newRow("display patch set") << "display_patch_set.lxf";
    }

    void droppedDisplayFileRefused()
    {
        QFETCH(QString, input);
        const QString path = QDir(WorkspaceUtilities::lightingParametersPath()).filePath(input);
        QDir().mkpath(WorkspaceUtilities::lightingParametersPath());
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(TINTORRA_FUZZ_INPUTS "/regressions/fuzz_lighting_file/") + input,
                            path));
        m_model->setCieIlluminant(3);
        const QString title = m_page->findChild<QLabel*>(QStringLiteral("_lightingParametersLabel"))->text();
        os::RecordingMessageBoxAnswerer boxes;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_page.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_page.get(), &drop);
        QVERIFY(!boxes.requests().isEmpty());
        QCOMPARE(boxes.requests().last().text,
                 QStringLiteral("Failed to load %1 Lighting Settings file.\nThe file holds display profile "
                                "settings, which cannot be used here.")
                     .arg(input));
        QCOMPARE(m_model->cieIlluminant(), 3);
        QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("_lightingParametersLabel"))->text(), title);
    }

    void droppedTextSpectrumIsPlottedWithoutChangingTheLight()
    {
        QStringList values;
        for (int i = 0; i < 36; ++i)
            values << QString::number(50 + i);
        const QString path = m_home.filePath(QStringLiteral("lamp.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(values.join(QLatin1Char(' ')).toUtf8());
        file.close();
        m_page->onLightingParametersDropped(path);
        QCOMPARE(m_page->plot()->curves().size(), 1);
        QCOMPARE(m_page->plot()->title().text(), QStringLiteral("lamp.txt"));
        QCOMPARE(m_model->cieIlluminant(), 1);
    }

    void measuredAmbientBecomesTheLight_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("kept") << "keepMeasurementButton"
                              << "";
        QTest::newRow("saved as a named measurement") << "saveButton"
                                                      << "Booth";
    }

    // "Measure Ambient..." reads the room's light (250 lx) with the spectrophotometer; the kept or saved
    // reading becomes the light, and the panel lets go of the instrument.
    void measuredAmbientBecomesTheLight()
    {
        QFETCH(QString, button);
        QFETCH(QString, savedName);
        CorvaneSim::World& world = CorvaneSim::World::instance();
        world.room().setIlluminance(250);
        // A controller hears only of units plugged after it was made, as the program's start makes
        // them all before any instrument is looked for.
        QVERIFY(CorvaneDevice::DeviceController::controllerForName("Oculan"));
        CorvaneSim::PlugOptions calibrated;
        calibrated.calibrated = true;
        auto* unit = static_cast<CorvaneSim::OculanUnit*>(world.plug(QStringLiteral("Oculan"), calibrated));
        unit->setRevision(QStringLiteral("E"));
        settleWorld();
        QSignalSpy progress(m_page.get(), &LightingParametersView::sgMeasurementInProgress);
        QSignalSpy whites(m_page.get(), &LightingParametersView::sgUpdateWhitePointValues);
        QMetaObject::invokeMethod(m_page.get(), "on_cbIlluminantType_activated", Q_ARG(int, 3));
        OculanIlluminant* panel = m_page->illuminantPanel();
        QVERIFY(panel->isConnected());
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.last().first().toBool(), true);
        // Every choice of a source tells the profile settings to look at the white point again.
        QCOMPARE(whites.size(), 1);
        QCOMPARE(stack("stackedWidget")->currentWidget()->objectName(), QStringLiteral("deviceStatusPage"));
        QCOMPARE(stack("illuminantStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("devicePage"));
        settleWorld();
        if (stack("deviceStackedWidget")->currentWidget()->objectName() == QLatin1String("calibrationPage"))
            click(panel, "calibrateButton");
        click(panel, "measureButton");
        verifyAmbientReading(*panel, 250);
        ColorValue* measured = nullptr;
        QVERIFY(panel->measurement().getColorValue(12, measured));
        const QVector<double> room = world.room().irradiance().spectrum;
        QCOMPARE(measured->coordinates().size(), room.size());
        // The instrument's noise scales the whole spectrum alike.
        const double scale = measured->coordinates().at(20) / room.at(20);
        for (int i = 0; i < room.size(); ++i)
            QVERIFY(qAbs(measured->coordinates().at(i) - scale * room.at(i)) <= 1e-9 * (1 + room.at(i)));
        const QVector<double> kept = measured->coordinates();

        NameAnswer answer(savedName);
        ModalAnswerer::install(&answer);
        click(panel, button.toLatin1().constData());
        ModalAnswerer::install(nullptr);
        QVERIFY(!panel->isConnected());
        QCOMPARE(progress.last().first().toBool(), false);
        QCOMPARE(stack("illuminantStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("illuminantCurvePage"));
        const QVector<double> light = m_light.spectrum().coordinates();
        QCOMPARE(light.size(), kept.size());
        for (int i = 0; i < kept.size(); ++i)
            QVERIFY(qAbs(light.at(i) - kept.at(i)) <= 1e-6 * (1 + kept.at(i)));
        // The panel writes a saved reading once, and the page selects it; a kept one is only held.
        const QStringList files = QDir(WorkspaceUtilities::ambientMeasurementsPath()).entryList(QDir::Files);
        QCOMPARE(files, savedName.isEmpty() ? QStringList() : QStringList{savedName + ".cxf"});
        QCOMPARE(m_model->currentSavedMeasurementName(), savedName);
        QCOMPARE(m_model->hasMeasuredSpectrum(), savedName.isEmpty());
        unit->unplug();
        settleWorld();
    }

private:
    QComboBox* combo(const char* name) const { return m_page->findChild<QComboBox*>(QLatin1String(name)); }
    QStackedWidget* stack(const char* name) const
    {
        return m_page->findChild<QStackedWidget*>(QLatin1String(name));
    }

    TemporaryHome m_home;
    const QString m_pictures = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    LightingInfo m_light;
    LightingParametersModel* m_model = nullptr;
    std::unique_ptr<LightingParametersView> m_page;
};

QTEST_MAIN(TestPrinterLightingPage)
#include "tst_printer_lighting_page.moc"

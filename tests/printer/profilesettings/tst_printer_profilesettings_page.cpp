// The profile-settings page offscreen: what each colour space shows, the
// record filling the controls, the presets and "Use Default", the full black
// switch, the black curve edited with the mouse and the keys, dropped images,
// the measured paper white under the viewing light and the print preview
// through the engine.
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "printer/profilesettings/PrinterProfileSettingsView.h"
#include "support/BlackCurveMouse.h"
#include "support/BrightenedPrint.h"
#include "support/SectionArrow.h"
#include "support/TemporaryHome.h"
#include "ui_ProfileSettingsForm.h"

#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcImage.h"
#include "KcUniString.h"
#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineBlackCurvePresets.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/blackcurve/BlackCurvePicker.h"
#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/measurepages/IlluminationConditionWidget.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/ProductImages.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <qwt_plot_curve.h>

using namespace KcCT;

namespace {

// A spectrum of a slightly warm paper, 380 to 730 nm.
QVector<double> paperSpectrum()
{
    // The step is 10 nm, so 36 samples reach from 380 to 730 nm. Reflectance climbs evenly from
    // 0.80 at the blue end to 0.80 + 0.004 * 35 = 0.94 at the red end, and that slope is what
    // makes the paper warm.
    QVector<double> values;
    for (int i = 0; i < 36; ++i)
        values << 0.80 + 0.004 * i;
    return values;
}

// Pairs the ink amounts a patch was printed with and the spectrum read from it. Both are needed:
// the ink amounts tell paper from inked patches, the spectrum gives the colour.
Patch measuredPatch(const QVector<double>& cmyk, const QVector<double>& spectrum)
{
    Patch patch;
    patch.addTargetColor(CmykColorValue(cmyk));
    // The reading is filed under measurement condition 2, so a test using these patches has to
    // select condition 2 on the chart before asking for a paper white.
    patch.addMeasurement(2, new SpectralColorValue(spectrum, 1));
    return patch;
}

// A TIFF of dark neutrals carrying the sRGB profile, as the preview needs.
QString writeTaggedTiff(const QString& path)
{
    // The preview test compares its results with this size of 24 by 8. The greys run from 20 in
    // the first column to 20 + 4 * 23 = 112 in the last, dark enough for the separation to put
    // black ink in them.
    QImage image(24, 8, QImage::Format_RGB32);
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 8; ++y)
            image.setPixelColor(x, y, QColor(20 + 4 * x, 20 + 4 * x, 20 + 4 * x));
    }
    // An empty path is the failure answer here as well as at the end, so callers need only one
    // isEmpty check before using the file.
    if (!image.save(path, "TIFF"))
        return QString();
    // Kept in a named variable because utf16() points into the string's own buffer, which has to
    // stay alive while the pointer is used.
    const QString profile = ReferenceProfiles::srgbProfilePath();
    KcUniStringRef imagePath = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(path.utf16()));
    KcUniStringRef profilePath = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(profile.utf16()));
    // Starts as a failure, so an embedding call that leaves the status untouched is not mistaken
    // for success.
    int status = -1;
    // Source and destination are the same path: the profile goes into the file just saved. Both
    // strings are released whatever the status says.
    KcImageEmbedProfile(imagePath, profilePath, imagePath, &status);
    KcUniStringRelease(profilePath);
    KcUniStringRelease(imagePath);
    return status == 0 ? path : QString();
}

// The ink a single-ink view shows: its white fades as the ink rises.
double inkOf(const QImage& view)
{
    // Averages 255 - alpha over all pixels, so the result runs from 0 for a fully opaque view to
    // 255 for a fully transparent one. Half the pixels at alpha 255 and half at 155 give 50. The
    // view must hold at least one pixel, as the sum is divided by the pixel count.
    double ink = 0.0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x)
            ink += 255 - qAlpha(view.pixel(x, y));
    }
    return ink / (view.width() * view.height());
}

// Answers every file dialog with the planned path (empty: cancel) and counts the dialogs asked.
class FileAnswer : public ModalAnswerer
{
public:
    // Answering begins with construction and ends with destruction, so the object must live as
    // long as a dialog may still come. The destructor installs nullptr rather than whatever was
    // there before: of two answerers the first has to be gone before the second is made.
    explicit FileAnswer(const QString& path) : m_path(path) { install(this); }
    ~FileAnswer() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // Other dialogs are rejected without being counted, which keeps the count about file
        // dialogs alone.
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files)
            return QDialog::Rejected;
        // Counted before the cancel case is decided, so a cancelled dialog counts as asked too.
        ++asked;
        if (m_path.isEmpty())
            return QDialog::Rejected;
        files->selectFile(m_path);
        return QDialog::Accepted;
    }
    int asked = 0;

private:
    const QString m_path;
};

// Enters a workflow type for one test and leaves it again, also when the test fails.
class WorkflowTypeScope
{
public:
    // The initialisers read the current type and colour space before the body changes them. The
    // destructor puts both back, and it runs even when a failing QVERIFY returns early from the
    // test.
    explicit WorkflowTypeScope(eWorkflowType type)
        : m_previous(WorkflowModel::workflowType()), m_colorSpace(WorkflowModel::colorSpace())
    {
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(1));
    }
    ~WorkflowTypeScope() { WorkflowModel::setWorkflowType(m_previous, m_colorSpace); }

private:
    const eWorkflowType m_previous;
    const TestChartColorSpace m_colorSpace;
};

} // namespace

// Qt Test calls init and cleanup around each test and each row of its data, so no row sees the
// record, chart or page of another. The temporary home, the installed curve presets and the
// profile folder are set up once and shared by the whole run; files written by one test therefore
// stay there for the later ones.
class TestPrinterProfileSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    // Pictures for the documentation, in the product's style, when a folder is named for them.
    void initTestCase()
    {
        // Later tests write their settings, images and measurements into this folder, so nothing
        // can run without it.
        QVERIFY(m_home.isValid());
        ProductImages::registerResources();
        QFile style(Customization::instance()->styleSheetResource());
        // The style is applied only for pictures; an ordinary run keeps the default look.
        if (!m_pictures.isEmpty() && style.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
        EngineBlackCurvePresets::install();
        ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    void init()
    {
        // The record, the chart and the light come first because the model is given their
        // addresses. The page comes last, as it is built on the model.
        m_settings = std::make_unique<ProfileSettingsInfo>();
        m_chart = std::make_unique<TestChartInfo>();
        m_light = ViewingIlluminant(1);
        m_model =
            new PrinterProfileSettingsModel(CxfWrapper::instance(), m_settings.get(), m_chart.get(), &m_obc);
        // The model gets the address of the light, not a light of its own choosing: a test that
        // assigns m_light later changes the light the next white point is computed under.
        m_model->setViewingLight(&m_light);
        m_page = std::make_unique<PrinterProfileSettingsView>(m_model);
        // The page becomes the model's parent and deletes it with itself, which is why m_model is
        // a plain pointer and is not deleted in cleanup.
        m_model->setParent(m_page.get());
        m_form = m_page->form();
    }

    void cleanup()
    {
        // The page goes first since it takes the model with it, and the model still has the
        // addresses of the chart and the record. After this m_model and m_form point at nothing
        // valid until the next init sets them.
        m_page.reset();
        m_chart.reset();
        m_settings.reset();
        // The brightener data is a plain member that outlives the test, so it is emptied by hand
        // instead of being made anew.
        m_obc.clear();
    }

    void sectionsFoldWithTheirIcon_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("body");
        QTest::newRow("separations") << "_separationSettingsButton"
                                     << "_separationSettingsWidget";
        QTest::newRow("perceptual") << "_perceptualRenderingButton"
                                    << "_perceptualRenderingWidget";
        QTest::newRow("tables") << "_tablesButton"
                                << "_tablesWidget";
        QTest::newRow("advanced") << "_advancedSettingsButton"
                                  << "_advancedSettingsWidget";
    }

    // A header click folds its section away with a glide (still shown right after the click) and
    // unfolds it back to its full height; the header shows the state's icon.
    void sectionsFoldWithTheirIcon()
    {
        QFETCH(QString, button);
        QFETCH(QString, body);
        // A CMYK record, because the separation section is shown only from colour space 1 on.
        m_settings->setColorSpace(1);
        m_page->resize(1000, 640);
        m_page->show();
        m_model->onTestChartInfoUpdated();
        auto* header = m_page->findChild<QPushButton*>(button);
        QWidget* section = m_page->findChild<QWidget*>(body);
        const auto iconOf = [](const QString& resource) { return QIcon(resource).pixmap(16, 16).toImage(); };
        // The test does not assume which sections start open. It flips the section from whatever
        // state it finds and then flips it back, so an open one goes closed, open and a closed one
        // open, closed.
        const bool wasOpen = header->isChecked();
        QCOMPARE(section->isVisible(), wasOpen);
        for (bool open : {!wasOpen, wasOpen}) {
            QTest::mouseClick(header, Qt::LeftButton);
            // The section glides: a folding one is still shown right after the click.
            QVERIFY(section->isVisible());
            // The final state is reached only when the glide ends, so it is waited for rather than
            // compared at once.
            QTRY_COMPARE(section->isVisible(), open);
            // A glide may limit the height while it runs. Afterwards the limit has to be gone in
            // both directions, or the section could not grow with its contents later.
            QTRY_COMPARE(section->maximumHeight(), QWIDGETSIZE_MAX);
            QCOMPARE(
                header->icon().pixmap(16, 16).toImage(),
                iconOf(open ? QStringLiteral(":/Expert open.png") : QStringLiteral(":/Expert close.png")));
            // An open section points down, a folded one to the right.
            QVERIFY(open ? SectionArrow::pointsDown(header->icon())
                         : SectionArrow::pointsRight(header->icon()));
        }
    }

    void colourSpaceShowsItsInksAndPage_data()
    {
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("extraInks");
        QTest::addColumn<QString>("cyanSwatch");
        // The colour space number also tells the extra inks: 0 is RGB, 1 is CMYK, and each step
        // above 1 adds one ink, so 3 stands for CMYK and 3 - 1 = 2 more. In RGB the first swatch,
        // otherwise cyan, is red.
        QTest::newRow("RGB") << 0 << "_emptyWidgetPage" << 0
                             << "background-color: rgb(180,0,0); border-radius: 3px;";
        QTest::newRow("CMYK") << 1 << "_previewWidgetPage" << 0
                              << "background-color: rgb(0, 213, 213); border-radius: 3px;";
        QTest::newRow("CMYK+2") << 3 << "_curveWidgetPage" << 2
                                << "background-color: rgb(0, 213, 213); border-radius: 3px;";
    }

    void colourSpaceShowsItsInksAndPage()
    {
        QFETCH(int, colorSpace);
        QFETCH(QString, page);
        QFETCH(int, extraInks);
        QFETCH(QString, cyanSwatch);
        // The record is changed first and the model told afterwards; the page switches its stacked
        // page, swatches and buttons in answer to that call.
        m_settings->setColorSpace(colorSpace);
        m_page->resize(1000, 640);
        m_page->show();
        m_model->onTestChartInfoUpdated();
        QCOMPARE(m_form->_stackedWidget->currentWidget()->objectName(), page);
        QCOMPARE(m_form->_CLabel->styleSheet(), cyanSwatch);
        QCOMPARE(m_form->_KLabel->isVisible(), colorSpace >= 1);
        QCOMPARE(m_form->_separationSettingsWidget->isVisible(), colorSpace >= 1);
        QCOMPARE(m_form->_inkLimitGss->isVisible(), colorSpace >= 1);
        QLabel* swatches[] = {m_form->_5Label, m_form->_6Label, m_form->_7Label, m_form->_8Label};
        QPushButton* buttons[] = {m_form->_cmyk1Button, m_form->_cmyk2Button, m_form->_cmyk3Button,
                                  m_form->_cmyk4Button};
        // With two extra inks the first two swatches and buttons show and the last two stay
        // hidden, so the inks fill the row from the left without a gap.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(swatches[i]->isVisible(), i < extraInks);
            QCOMPARE(buttons[i]->isVisible(), i < extraInks);
        }
        // The button leading back to the black curve has a use only when there is an extra ink to
        // come back from.
        QCOMPARE(m_form->_cmyk0Button->isVisible(), extraInks > 0);
        // The switch to the preview is offered for plain CMYK alone; with extra inks the page
        // stays on the curve.
        QCOMPARE(m_form->_previewButton->isVisible(), colorSpace == 1);
        if (!m_pictures.isEmpty() && colorSpace >= 1) {
            m_page->updateImage(QStringLiteral(TINTORRA_BIN_DIR "/preview-images/Colour Wheel.tif"));
            // Lets the event loop run for a moment so that the layout and the loaded picture have
            // settled before the page is grabbed.
            QTest::qWait(50);
            m_page->grab().save(m_pictures + (colorSpace == 1
                                                  ? QStringLiteral("/profile-settings-step.png")
                                                  : QStringLiteral("/profile-settings-curve.png")));
        }
    }

    void recordFillsTheControlsOnce()
    {
        // Colour space 2 is CMYK with one extra ink, whose limit is 5 * 100 = 500. The ink limit
        // of 450 fits only there; under the CMYK limit of 400 it would be cut.
        m_settings->setColorSpace(2);
        m_settings->setInkLimit(450);
        m_settings->setBlackWidth(35);
        m_settings->setMaxBlack(85);
        m_settings->setBlackStart(20);
        m_settings->setBlackCurveType(6);
        m_settings->setChromaticAdaptation(3);
        // The values that follow differ on purpose from those of the named preset, which would be
        // 90, 90 and 75. Showing the preset's name must not apply its numbers to a loaded record.
        m_settings->setPerceptualType(1);
        m_settings->setContrast(70);
        m_settings->setSaturation(40);
        m_settings->setNeutralizeGray(25);
        m_settings->setSmoothness(65);
        m_settings->setAtoBTableSize(2);
        m_settings->setBtoATableSize(0);
        m_settings->setTableType(2);
        m_settings->setProfileVersion(2);
        m_settings->setBitDepth(8);
        // Counted from here because setting up the page may have filled the controls already. One
        // update has to give one announcement and one fill; a control that answered its own
        // filling by changing the record would raise either count.
        const int fills = m_page->fillCount();
        int announced = 0;
        connect(m_model, &PrinterProfileSettingsModel::sgProfileSettingsUpdated, this,
                [&announced] { ++announced; });
        m_model->onUpdateProfileSettings();
        QCOMPARE(announced, 1);
        QCOMPARE(m_page->fillCount(), fills + 1);
        QCOMPARE(m_form->_inkLimitGss->upperLimit(), 500.0f);
        QCOMPARE(m_form->_inkLimitGss->value(), 450.0f);
        QCOMPARE(m_form->_blackWidthGss->value(), 35.0f);
        QCOMPARE(m_form->_maxBlackNeutralAmountGss->value(), 85.0f);
        QCOMPARE(m_form->_blackStartHueLikenessGss->value(), 20.0f);
        QCOMPARE(m_form->_separationRangeGss->value(), 6.0f);
        QCOMPARE(m_form->_chromeAdaptComboBox->currentIndex(), 3);
        QCOMPARE(m_form->_perceptualRenderingComboBox->currentText(), QStringLiteral("Colorful"));
        // Contrast and saturation are stored from 0 to 100 around a neutral 50 but shown around 0:
        // 70 becomes 70 - 50 = 20, and 40 becomes -10. Neutral grey and smoothness are shown as
        // stored.
        QCOMPARE(m_form->_contrastGss->value(), 20.0f);
        QCOMPARE(m_form->_saturationGss->value(), -10.0f);
        QCOMPARE(m_form->_neutralizeGrayGss->value(), 25.0f);
        QCOMPARE(m_form->_smoothnessGss->value(), 65.0f);
        QCOMPARE(m_form->_aToBTableSizeComboBox->currentText(), QStringLiteral("Large"));
        QCOMPARE(m_form->_bToATableSizeComboBox->currentText(), QStringLiteral("Small"));
        QCOMPARE(m_form->_tableSizeComboBox->currentText(), QStringLiteral("Optimize Size"));
        // The version list starts with version 2, so that is index 0; the bit depth list has 16
        // first and 8 second.
        QCOMPARE(m_form->_versionComboBox->currentIndex(), 0);
        QCOMPARE(m_form->_bitDepthComboBox->currentIndex(), 1);
        // Filling wrote nothing back that the record did not hold.
        QCOMPARE(m_settings->getInkLimit(), 450.0);
        QCOMPARE(m_settings->getProfileVersion(), 2);
        QCOMPARE(m_settings->getChromaticAdaptation(), 3);
    }

    void recordAboveItsLimitIsBuiltAsShown()
    {
        // The cut value has to reach the record and not just the slider: 900 is shown as 300, and
        // a profile built from the record must use the same 300 the user sees.
        m_settings->setInkLimit(900);
        m_model->onUpdateProfileSettings();
        QCOMPARE(m_form->_inkLimitGss->value(), 300.0f);
        QCOMPARE(m_settings->getInkLimit(), 300.0);
    }

    void savedSettingsNameThePageAndAFailureIsTold()
    {
        m_settings->setColorSpace(1);
        os::RecordingMessageBoxAnswerer boxes;
        QSignalSpy rebuilt(m_page.get(), &PrinterProfileSettingsView::sgRebuildAssetView);
        // A successful save names the page after the file without its folder and extension, and
        // asks once for the asset view to be rebuilt so that the new file can appear there.
        QVERIFY(m_page->saveSettingsTo(m_home.filePath(QStringLiteral("Matte Paper.sxf"))));
        QCOMPARE(m_form->_printerProfileSettingsLabel->text(), QStringLiteral("Matte Paper"));
        QCOMPARE(rebuilt.count(), 1);
        QVERIFY(boxes.requests().isEmpty());
        // The folder does not exist, so writing fails. The answer is false with one warning, and
        // the title keeps the last name that was really saved.
        QVERIFY(!m_page->saveSettingsTo(m_home.filePath(QStringLiteral("no such folder/x.sxf"))));
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().icon, QMessageBox::Warning);
        QCOMPARE(m_form->_printerProfileSettingsLabel->text(), QStringLiteral("Matte Paper"));
    }

    void droppedSettingsFileLoadsWithItsTitle()
    {
        m_settings->setColorSpace(1);
        m_settings->setInkLimit(275);
        const QString path = m_home.filePath(QStringLiteral("Fine Art.sxf"));
        // Saved through the model, which leaves the page's title alone. The limit is then moved
        // from 275 to 350, so finding 275 again proves that it came from the file.
        QVERIFY(m_model->saveProfileSettings(path));
        m_settings->setInkLimit(350);
        os::RecordingMessageBoxAnswerer boxes;
        // One planned answer serves both questions the load asks. No keeps the present white point
        // and makes no copy in the assets.
        boxes.planAnswer(QMessageBox::No);
        m_page->onLoadInProfileSettingsPage(path);
        QCOMPARE(m_settings->getInkLimit(), 275.0);
        QCOMPARE(m_form->_printerProfileSettingsLabel->text(), QStringLiteral("Fine Art"));
        QCOMPARE(m_form->_inkLimitGss->value(), 275.0f);
        // A file with another extension is passed over without a word: the count below stays at
        // the two boxes of the first file.
        m_page->onLoadInProfileSettingsPage(m_home.filePath(QStringLiteral("other.txf")));
        // Asked once whether to take the file's paper white and once whether to keep a copy in the assets.
        QCOMPARE(boxes.requests().size(), 2);
        QCOMPARE(boxes.captions().first(), QStringLiteral("White Point"));
    }

    // A display settings file holds display parameters: the page refuses it with a box naming what it
    // holds and keeps its settings and title.
    void droppedDisplaySettingsFileRefused()
    {
        m_settings->setColorSpace(1);
        QVERIFY(m_page->saveSettingsTo(m_home.filePath(QStringLiteral("Matte Paper.sxf"))));
        // Changed after the save, so 275 exists only in memory. A refused file that still reset or
        // overwrote the record would lose it.
        m_settings->setInkLimit(275);
        // A real display settings file is made here: the parameters are turned into text,
        // released, and the text written under the same extension as printer settings. Only the
        // contents can tell the two apart.
        int status = 0;
        KcProfileParamsRef display = KcProfileDisplayParamsCreate(&status);
        const QString text = CxfWrapper::instance()->marshalProfileParamsToCxf(display);
        KcProfileParamsRelease(display);
        const QString path = m_home.filePath(QStringLiteral("Studio.sxf"));
        QVERIFY(CxfWrapper::writeCxfFile(path, text));
        os::RecordingMessageBoxAnswerer boxes;
        boxes.planAnswer(QMessageBox::No);
        m_page->onLoadInProfileSettingsPage(path);
        QVERIFY(!boxes.requests().isEmpty());
        // The refusal is looked for in the last box, since the load may have asked something else
        // before it.
        QCOMPARE(boxes.requests().last().text,
                 QStringLiteral(
                     "Failed to load %1 Profile Settings file.\nThe file holds display profile settings, "
                     "which cannot be used here.")
                     .arg(path));
        QCOMPARE(m_settings->getInkLimit(), 275.0);
        QCOMPARE(m_form->_printerProfileSettingsLabel->text(), QStringLiteral("Matte Paper"));
    }

    void perceptualPresets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("contrast");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("neutralizeGray");
        QTest::newRow("Custom") << 0 << 50.0 << 50.0 << 50.0;
        QTest::newRow("Colorful") << 1 << 90.0 << 90.0 << 75.0;
        QTest::newRow("Saturation") << 2 << 75.0 << 75.0 << 25.0;
    }

    void perceptualPresets()
    {
        QFETCH(int, index);
        QFETCH(double, contrast);
        QFETCH(double, saturation);
        QFETCH(double, neutralizeGray);
        // The slot is called directly, as the combo box emits activated only for a choice made by
        // the user.
        m_page->on__perceptualRenderingComboBox_activated(index);
        QCOMPARE(m_settings->getPerceptualType(), index);
        QCOMPARE(m_settings->getContrast(), contrast);
        QCOMPARE(m_settings->getSaturation(), saturation);
        QCOMPARE(m_settings->getNeutralizeGray(), neutralizeGray);
        // The slider shows the stored contrast less 50, so the 90 of Colorful stands at 40, while
        // neutral grey carries over unchanged.
        QCOMPARE(m_form->_contrastGss->value(), float(contrast - 50));
        QCOMPARE(m_form->_neutralizeGrayGss->value(), float(neutralizeGray));
        // Moving one slider by hand leaves the preset. Slider position 0 is stored as 50, and the
        // type falls back to 0, Custom, because the values no longer belong to a named preset.
        m_page->onContrastDataChanged(0);
        QCOMPARE(m_settings->getContrast(), 50.0);
        QCOMPARE(m_settings->getPerceptualType(), 0);
    }

    void tablePresetsAndTheSwitchToCustom_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("Optimize Quality") << 1 << 2 << 16 << "Large";
        QTest::newRow("Optimize Size") << 2 << 0 << 8 << "Small";
    }

    void tablePresetsAndTheSwitchToCustom()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, depth);
        QFETCH(QString, sizeText);
        // Setting the index in code does not emit activated, so the slot is called as well. Both
        // together match what a user's choice does.
        m_form->_tableSizeComboBox->setCurrentIndex(index);
        m_page->on__tableSizeComboBox_activated(index);
        QCOMPARE(m_settings->getTableType(), index);
        QCOMPARE(m_settings->getAtoBTableSize(), size);
        QCOMPARE(m_settings->getBtoATableSize(), size);
        QCOMPARE(m_settings->getBitDepth(), depth);
        QCOMPARE(m_form->_aToBTableSizeComboBox->currentText(), sizeText);
        QCOMPARE(m_form->_bitDepthComboBox->currentIndex(), depth == 8 ? 1 : 0);
        // Choosing a single table size breaks the preset. Medium is stored as 1, between Small at
        // 0 and Large at 2, and both the combo box and the record go back to the custom entry at
        // 0.
        m_page->on__aToBTableSizeComboBox_activated(QStringLiteral("Medium"));
        QCOMPARE(m_settings->getAtoBTableSize(), 1);
        QCOMPARE(m_form->_tableSizeComboBox->currentIndex(), 0);
        QCOMPARE(m_settings->getTableType(), 0);
    }

    void separationDefaults_data()
    {
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<double>("inkLimit");
        // The default limit is 100 for each ink: three inks give 300, four give 400, and colour
        // space 4, with 4 + 3 = 7 inks, gives 700.
        QTest::newRow("RGB") << 0 << 300.0;
        QTest::newRow("CMYK") << 1 << 400.0;
        QTest::newRow("CMYK+3") << 4 << 700.0;
    }

    void separationDefaults()
    {
        QFETCH(int, colorSpace);
        QFETCH(double, inkLimit);
        m_settings->setColorSpace(colorSpace);
        m_model->onTestChartInfoUpdated();
        // Each value is first moved away from its default, so the checks below can pass only if
        // ticking the box restores it. Full black is switched on for the same reason and has to
        // give way to the computed black.
        m_settings->setInkLimit(250);
        m_settings->setBlackWidth(10);
        m_settings->setBlackCurveType(1);
        m_settings->setBlackStart(60);
        m_settings->setMaxBlack(70);
        m_settings->setUseMaximumBlack(true);
        // A check box reports a change only when its state really changes, so this relies on the
        // box being unticked in the fresh page.
        m_form->_defaultSeparationsCheckBox->setChecked(true);
        QCOMPARE(m_settings->getInkLimit(), inkLimit);
        QCOMPARE(m_settings->getBlackWidth(), 50);
        QCOMPARE(m_settings->getBlackCurveType(), 4);
        QCOMPARE(m_settings->getBlackStart(), 30);
        QCOMPARE(m_settings->getMaxBlack(), 100.0);
        QCOMPARE(m_settings->getUseIntelligentBlack(), true);
        // The defaults are about the black curve, so with extra inks the page selects black again.
        if (colorSpace > 1)
            QVERIFY(m_form->_cmyk0Button->isChecked());
        // The next separation edit leaves the defaults.
        m_page->onBlackWidthDataChanged(40);
        QVERIFY(!m_form->_defaultSeparationsCheckBox->isChecked());
    }

    void advancedDefaults()
    {
        // As with the separations, the controls are moved off their defaults first. Index 0 is
        // version 2, so the 4 expected below can come only from the defaults.
        m_form->_versionComboBox->setCurrentIndex(0);
        m_form->_chromeAdaptComboBox->setCurrentIndex(2);
        m_settings->setSmoothness(80);
        m_form->_defaultAdvancedCheckBox->setChecked(true);
        QCOMPARE(m_settings->getSmoothness(), 50.0);
        QCOMPARE(m_settings->getChromaticAdaptation(), 0);
        QCOMPARE(m_settings->getProfileVersion(), 4);
    }

    void fullBlackHidesTheCurveAndPreview()
    {
        m_settings->setColorSpace(1);
        m_model->onTestChartInfoUpdated();
        QCOMPARE(m_form->_stackedWidget->currentWidget(), m_form->_previewWidgetPage);
        // Full black leaves no curve to choose, so the page shows an empty entry and disables the
        // curve type slider. Unticking has to bring back the page that was shown before and enable
        // the slider again.
        m_form->_maxBlackCheckBox->setChecked(true);
        QCOMPARE(m_form->_stackedWidget->currentWidget(), m_form->_noEntryPage);
        QVERIFY(m_settings->getUseMaximumBlack());
        QVERIFY(!m_form->_separationRangeGss->isEnabled());
        m_form->_maxBlackCheckBox->setChecked(false);
        QCOMPARE(m_form->_stackedWidget->currentWidget(), m_form->_previewWidgetPage);
        QVERIFY(m_form->_separationRangeGss->isEnabled());
    }

    void extraInkShowsItsOwnControls()
    {
        m_settings->setColorSpace(3);
        // Ink 2 gets values of its own, a curve type of 1 and a hue likeness of 42, which must
        // show up in the sliders once its button is chosen.
        m_settings->setExtraInkCurveType(2, 1);
        m_settings->setExtraInkHueLikeness(2, 42);
        m_model->onTestChartInfoUpdated();
        // Attached after the chart update, so the curves drawn while the page was set up are not
        // counted. Choosing an ink has to redraw the curve once.
        QSignalSpy curves(m_model, &PrinterProfileSettingsModel::sgUpdateCurve);
        m_form->_cmyk2Button->setChecked(true);
        QCOMPARE(m_page->selectedInk(), 2);
        QCOMPARE(m_form->_separationsLabel->text(), QStringLiteral("Ink curve:"));
        QCOMPARE(m_page->curvePlot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Ink%"));
        QCOMPARE(m_form->_separationRangeGss->value(), 1.0f);
        QCOMPARE(m_form->_blackStartHueLikenessGss->value(), 42.0f);
        QCOMPARE(curves.count(), 1);
        // One slider serves two fields: the black start while black is selected, the hue likeness
        // while an extra ink is. With ink 2 selected, 55 goes to that ink and the black start
        // stays at its default of 30.
        m_page->onBlackStartHueLikenessDataChanged(55);
        QCOMPARE(m_settings->getExtraInkHueLikeness(2), 55.0);
        QCOMPARE(m_settings->getBlackStart(), 30);
        m_form->_cmyk0Button->setChecked(true);
        QCOMPARE(m_form->_separationsLabel->text(), QStringLiteral("Black curve:"));
        QCOMPARE(m_page->curvePlot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("K%"));
    }

    void curvePointSlotsKeepTheCurvesRoles()
    {
        m_settings->setColorSpace(1);
        m_model->updateCurve(0);
        m_page->onSwitch2CustomMode();
        QCOMPARE(m_settings->getBlackCurveType(), 8);
        // The black start keeps K 0 and moves its slider with it; an inner point takes what it is given.
        m_page->onPointsChanged({{1, 40, 30}});
        QCOMPARE(m_model->customCurvePoints()[1], (BlackCoordinate{0.0, 40.0}));
        QCOMPARE(m_settings->getBlackStart(), 40);
        QCOMPARE(m_form->_blackStartHueLikenessGss->value(), 40.0f);
        m_page->onPointsChanged({{2, 45, 20}});
        QCOMPARE(m_model->customCurvePoints()[2], (BlackCoordinate{20.0, 45.0}));
        const BlackCoordinates before = m_model->customCurvePoints();
        // Point 0 is the paper white. It is fixed, so the whole curve has to come out unchanged.
        m_page->onPointsChanged({{0, 10, 10}});
        QCOMPARE(m_model->customCurvePoints(), before);
        const int count = m_model->customCurvePoints().size();
        // The black start can be moved but not removed, as its slider always needs a point to
        // stand for.
        m_page->onRemovePoint(1);
        QCOMPARE(m_model->customCurvePoints().size(), count);
    }

    void pressAddsAPointWhileThereIsRoom_data()
    {
        QTest::addColumn<int>("curveType");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("added");
        // The six points are those of the custom curve, not of preset 4. The press switches to the
        // custom curve and adds the seventh point there.
        QTest::newRow("preset curve") << 4 << 6 << true;
        QTest::newRow("eleven points") << 8 << 11 << true;
        QTest::newRow("twelve points") << 8 << 12 << false;
    }

    // A press away from every point, between its neighbours' black, adds one there to the custom
    // curve, switching to it, and selects the new point, so that the mouse moving on drags it;
    // twelve points take no more.
    void pressAddsAPointWhileThereIsRoom()
    {
        QFETCH(int, curveType);
        QFETCH(int, points);
        QFETCH(bool, added);
        // Filled before the type is set, so that the first row has its custom points ready while a
        // preset is the curve in use.
        fillCustomCurve(points);
        m_model->setBlackCurveType(curveType);
        QWidget* canvas = showCurveEditor();
        QVERIFY(canvas);
        QCOMPARE(int(m_page->curvePlot()->pointCurve()->dataSize()),
                 m_settings->getBlackCoordinates().size());
        // Canvas positions are whole pixels, so the press rarely hits L 92 and K 80 exactly.
        // Turning the pixel back into plot values gives the point the editor really receives, and
        // that is the one to look for.
        const QPoint press = canvasPoint(92, 80);
        const QPoint wanted = plotPoint(press);
        QTest::mousePress(canvas, Qt::LeftButton, {}, press);
        const BlackCoordinates after = m_settings->getBlackCoordinates();
        // A refused press leaves no such point and the index is -1, which is also what the picker
        // reports when nothing is selected. One comparison below thus covers both outcomes.
        const int index = indexOf(after, wanted);
        QCOMPARE(after.size(), added ? points + 1 : points);
        QCOMPARE(index >= 0, added);
        QCOMPARE(m_settings->getBlackCurveType(), 8);
        QCOMPARE(m_page->curvePicker()->selectedPoint(), index);
        QCOMPARE(int(m_page->curvePlot()->pointCurve()->dataSize()), after.size());
        if (!added)
            return;
        // The button is still down, so this continues the same press as a drag and has to carry
        // the new point along.
        moveTo(canvas, canvasPoint(90, 34));
        const QPoint moved = plotPoint(canvasPoint(90, 34));
        QCOMPARE(m_settings->getBlackCoordinates()[index],
                 (BlackCoordinate{double(moved.y()), double(moved.x())}));
    }

    void takingHoldOfAnInnerPointMakesTheCurveCustom_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("custom");
        QTest::newRow("paper white") << 0 << false;
        QTest::newRow("black start") << 1 << false;
        QTest::newRow("inner point") << 2 << true;
        // -1 stands for the last point, since the number of points in a preset curve is not fixed
        // here.
        QTest::newRow("maximum black") << -1 << false;
    }

    void takingHoldOfAnInnerPointMakesTheCurveCustom()
    {
        QFETCH(int, point);
        QFETCH(bool, custom);
        m_settings->setBlackCurveType(4);
        QWidget* canvas = showCurveEditor();
        QVERIFY(canvas);
        const BlackCoordinates before = m_settings->getBlackCoordinates();
        // With at least four points, the paper white, the black start, the inner point 2 and the
        // last one are four different points.
        QVERIFY(before.size() >= 4);
        const int picked = point < 0 ? before.size() - 1 : point;
        QTest::mousePress(canvas, Qt::LeftButton, {}, canvasPoint(before[picked].L, before[picked].K));
        QCOMPARE(m_page->curvePicker()->selectedPoint(), picked);
        // Only an inner point has a freedom that a preset lacks, so only taking hold of one turns
        // type 4 into the custom type 8. The two ends and the black start can be held without
        // losing the preset.
        QCOMPARE(m_settings->getBlackCurveType(), custom ? 8 : 4);
    }

    void dragMovesAPointByItsRole_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("lowered");
        QTest::newRow("inner point") << 4 << QPointF(70, 30) << -1;
        // Black must not fall as the curve gets darker. Point 5 is pulled down to K 10, below
        // point 4, so point 4 has to come down to the same K.
        QTest::newRow("below an earlier point") << 5 << QPointF(75, 10) << 4;
        QTest::newRow("black start") << 1 << QPointF(40, 40) << -1;
    }

    // The dragged point takes the mouse's place, pulling down the earlier points above it; the
    // black start keeps K 0 and stays where the black start slider puts it.
    void dragMovesAPointByItsRole()
    {
        QFETCH(int, point);
        QFETCH(QPointF, to);
        QFETCH(int, lowered);
        QWidget* canvas = nullptr;
        BlackCoordinates before;
        pressPointOfCustomCurve(point, canvas, before);
        // A failed check inside the helper returns from the helper only. Without this test the
        // code would go on with a missing canvas or an incomplete curve.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_page->curvePicker()->selectedPoint(), point);
        moveTo(canvas, canvasPoint(to.x(), to.y()));
        // The expected place is worked out from the pixel the mouse really reaches, which can
        // differ slightly from the values in the row.
        const QPoint dragged = plotPoint(canvasPoint(to.x(), to.y()));
        const BlackCoordinates after = m_settings->getBlackCoordinates();
        QCOMPARE(after.size(), before.size());
        // For the black start only the sideways part of the drag counts. Its L is compared with
        // the record's black start, which shows that point and slider moved together.
        if (point == 1)
            QCOMPARE(after[1], (BlackCoordinate{0.0, double(m_settings->getBlackStart())}));
        else
            QCOMPARE(after[point], (BlackCoordinate{double(dragged.y()), double(dragged.x())}));
        if (lowered >= 0) {
            // Makes sure the earlier point really was higher before the drag; otherwise the next
            // check could pass without anything having been lowered.
            QVERIFY(before[lowered].K > dragged.y());
            QCOMPARE(after[lowered].K, double(dragged.y()));
        }
        // What the plot offers to pick is the record's curve.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(m_page->curvePlot()->pointCurve()->sample(size_t(i)), QPointF(after[i].L, after[i].K));
    }

    void deleteRemovesTheSelectedInnerPoint_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Delete") << 2 << int(Qt::Key_Delete) << true;
        QTest::newRow("Backspace") << 4 << int(Qt::Key_Backspace) << true;
        QTest::newRow("black start") << 1 << int(Qt::Key_Delete) << false;
        // The helper builds seven points, so index 6 is the last one, the maximum black.
        QTest::newRow("maximum black") << 6 << int(Qt::Key_Delete) << false;
    }

    void deleteRemovesTheSelectedInnerPoint()
    {
        QFETCH(int, point);
        QFETCH(int, key);
        QFETCH(bool, removed);
        QWidget* canvas = nullptr;
        BlackCoordinates before;
        pressPointOfCustomCurve(point, canvas, before);
        if (QTest::currentTestFailed())
            return;
        // The button is let go at the point's own place, so the key arrives after a plain click
        // and not in the middle of a drag.
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvasPoint(before[point].L, before[point].K));
        QTest::keyClick(canvas, Qt::Key(key));
        BlackCoordinates expected = before;
        if (removed)
            expected.removeAt(point);
        QCOMPARE(m_settings->getBlackCoordinates(), expected);
        QCOMPARE(int(m_page->curvePlot()->pointCurve()->dataSize()), expected.size());
        // The removed point's place names no point any more: a second Delete takes nothing.
        QCOMPARE(m_page->curvePicker()->selectedPoint(), removed ? -1 : point);
        // Where the first key removed a point, nothing is selected now. Were the old index kept,
        // the following point would have moved into it and would be deleted next.
        QTest::keyClick(canvas, Qt::Key(key));
        QCOMPARE(m_settings->getBlackCoordinates().size(), expected.size());
    }

    // An extra ink's curve is one of its fixed types: the editor offers no point and adds none.
    void extraInkCurveTakesNoPoints()
    {
        m_settings->setColorSpace(3);
        m_page->resize(1000, 640);
        m_page->show();
        m_model->onTestChartInfoUpdated();
        m_form->_cmyk1Button->setChecked(true);
        // The canvas has its final size only once the window is exposed, and the press position
        // below is computed from that size.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        const BlackCoordinates before = m_settings->getBlackCoordinates();
        const int curveType = m_settings->getBlackCurveType();
        QCOMPARE(int(m_page->curvePlot()->pointCurve()->dataSize()), 0);
        QTest::mousePress(m_page->curvePlot()->canvas(), Qt::LeftButton, {}, canvasPoint(60, 30));
        // The black curve lies behind the ink's curve in the record. A press in the ink's view
        // must not add a point to it or switch its type.
        QCOMPARE(m_settings->getBlackCoordinates(), before);
        QCOMPARE(m_settings->getBlackCurveType(), curveType);
    }

    void droppedImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("customPageShown");
        QTest::addColumn<bool>("refused");
        // The upper-case extension must be taken like the lower-case one, and the name has a space
        // to cover such paths as well.
        QTest::newRow("upper-case TIF") << "image one.TIF" << true << false;
        QTest::newRow("PNG") << "image.png" << true << true;
        // A picture can be dropped only while the page for custom images shows. Otherwise even a
        // PNG is passed over without a box.
        QTest::newRow("while a stock picture shows") << "image.png" << false << false;
    }

    void droppedImages()
    {
        QFETCH(QString, name);
        QFETCH(bool, customPageShown);
        QFETCH(bool, refused);
        m_settings->setColorSpace(1);
        const QString path = m_home.filePath(name);
        // The comparison is case-sensitive and picks out just the first row. The PNG is never
        // written, as its name alone is enough for the outcome.
        if (name.endsWith(QLatin1String("TIF")))
            QVERIFY(!writeTaggedTiff(path).isEmpty());
        m_form->_imageStackedWidget->setCurrentWidget(customPageShown ? m_form->_customImagePage
                                                                      : m_form->_standardImagePage);
        os::RecordingMessageBoxAnswerer boxes;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        m_page->show();
        // Qt delivers a drop only after an accepted drag enter, so both events are sent in that
        // order. The enter is accepted in all three rows, the PNG included; whether the file will
        // do is decided at the drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page.get(), &drop);
        QCOMPARE(boxes.requests().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(
                boxes.requests().first().text.contains(QStringLiteral("Only tiff images are supported.")));
        // A picture that was taken moves the page from the drop area to the picture view and is
        // rendered at once.
        if (customPageShown && !refused) {
            QCOMPARE(m_form->_imageStackedWidget->currentWidget(), m_form->_standardImagePage);
            QVERIFY(!m_page->previewPixmap().isNull());
        }
    }

    // Without a picture the drop page shows and nothing is rendered.
    void noPictureNoPreview()
    {
        m_settings->setColorSpace(1);
        m_form->_imageStackedWidget->setCurrentWidget(m_form->_customImagePage);
        // Both a slider edit and a full update would refresh a preview. Neither may produce one
        // while no picture is loaded.
        m_page->onInkLimitDataChanged(300);
        m_model->onUpdateProfileSettings();
        QVERIFY(m_page->previewPixmap().isNull());
    }

    void paperWhiteOfTheMeasuredChartUnderTheViewingLight()
    {
        m_settings->setColorSpace(1);
        const QVector<double> paper = paperSpectrum();
        // A flat reflectance of 5 percent on the patch with 100 percent black. It stands between
        // the two paper patches, so a white point that took in all the patches would come out far
        // too dark.
        QVector<double> dark(36, 0.05);
        m_chart->setCorePatches({measuredPatch({0, 0, 0, 0}, paper), measuredPatch({0, 0, 0, 100}, dark),
                                 measuredPatch({0, 0, 0, 0}, paper)});
        // The same condition measuredPatch files its readings under; with another one there would
        // be no paper white to find.
        m_chart->setSelectedMeasurementCondition(2);
        Patch white;
        QVERIFY(m_model->takeWhitePointFromMeasurement(white));
        QCOMPARE(m_settings->getWhitePointType(), 0);

        // The expected value is computed apart from the model, from the same spectrum and light.
        // Both paper patches carry this spectrum, so using one of them or their mean gives the
        // same colour.
        MeasuredColorValue measured(2, nullptr);
        measured.addColorValue(new SpectralColorValue(paper, 1));
        LabColorValue expected;
        QVERIFY(measured.labUnder(expected, ViewingIlluminant(1), 0));
        const LabColorValue got = m_settings->getWhitePoint();
        QVERIFY(qAbs(got.L() - expected.L()) < 1e-6);
        QVERIFY(qAbs(got.a() - expected.a()) < 1e-6);
        QVERIFY(qAbs(got.b() - expected.b()) < 1e-6);
        // A warm paper under D50 reads yellowish and light.
        QVERIFY(got.L() > 90 && got.b() > 0);

        // The page shows it in its three labels.
        m_page->onUpdateWhitePointValues();
        // Eight characters wide with two decimals, so 95.5 would show as 95.50 with three spaces
        // before it.
        QCOMPARE(m_form->_Llabel->text(), QStringLiteral("%1").arg(expected.L(), 8, 'f', 2));
        // The page is not shown in this test and nothing on it is visible yet, so the check is for
        // not being hidden explicitly.
        QVERIFY(!m_form->_illuminationWidget->isHidden());
        QCOMPARE(int(m_form->_illuminationWidget->selection()), 2);

        // Under D65 the same paper gives another white.
        m_light = ViewingIlluminant(3);
        QVERIFY(m_model->takeWhitePointFromMeasurement(white));
        QVERIFY2(m_settings->getWhitePoint().b() != expected.b(),
                 qPrintable(QString::number(m_settings->getWhitePoint().b() - expected.b())));
    }

    // A chart printed but not measured yet has no paper white to show, and says nothing about it.
    void unmeasuredChartShowsNoPaperWhite()
    {
        m_settings->setColorSpace(1);
        Patch unmeasured;
        // Only the ink amounts are known and no reading is added, which is the state of a chart
        // between printing and measuring.
        unmeasured.addTargetColor(CmykColorValue(QVector<double>{0, 0, 0, 0}));
        m_chart->setCorePatches({unmeasured});
        m_chart->setSelectedMeasurementCondition(2);
        os::RecordingMessageBoxAnswerer boxes;
        m_page->onUpdateWhitePointValues();
        QVERIFY(boxes.requests().isEmpty());
        QCOMPARE(m_form->_Llabel->text(), QStringLiteral("-"));
    }

    void customWhitePointFromTheSliders()
    {
        // These numbers are exact both as float and as double. The sliders work in float and the
        // record is compared in double, so a value like 95.4 would fail the exact comparison.
        m_form->_LSlider->setData(95.5f);
        m_form->_ASlider->setData(1.5f);
        m_form->_BSlider->setData(-2.0f);
        m_page->onHandleWhitePointSelection(1);
        QCOMPARE(m_settings->getWhitePointType(), 1);
        QCOMPARE(m_settings->getWhitePoint().L(), 95.5);
        QCOMPARE(m_settings->getWhitePoint().b(), -2.0);
        // For a custom white the sliders take the place of the read-only labels.
        QVERIFY(!m_form->_LSlider->isHidden());
        QVERIFY(m_form->_Llabel->isHidden());
    }

    // A cancelled profile dialog goes back to the type before, silently; a display profile is
    // refused with its reason and the dialog comes back.
    void whitePointFromAProfile()
    {
        m_settings->setWhitePointType(1);
        // The combo box is moved first, as a user's choice would do, and then the slot is called.
        // Cancelling has to move the box back to 1, the type still held by the record.
        m_form->_whitePointComboBox->setCurrentIndex(2);
        os::RecordingMessageBoxAnswerer boxes;
        {
            // Braces are needed here, since round brackets around QString() would declare a
            // function. The enclosing block ends this answerer before the next one is installed;
            // its destructor would otherwise switch off the new one.
            FileAnswer cancel{QString()};
            m_page->onHandleWhitePointSelection(2);
            QCOMPARE(cancel.asked, 1);
        }
        QCOMPARE(m_form->_whitePointComboBox->currentIndex(), 1);
        QCOMPARE(m_settings->getWhitePointType(), 1);
        QVERIFY(boxes.requests().isEmpty());

        m_form->_whitePointComboBox->setCurrentIndex(2);
        FileAnswer display(ReferenceProfiles::srgbProfilePath());
        m_page->onHandleWhitePointSelection(2);
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().text,
                 QStringLiteral("Only printer profiles may be used for white point extraction."));
        QCOMPARE(m_settings->getWhitePointType(), 1);
        // The dialog comes back through the event loop after the box is closed, so the second
        // request is waited for. The answerer has to stay alive until then.
        QTRY_COMPARE(display.asked, 2);
    }

    // With brighteners the white of the current and of a saved measurement both come from the
    // corrected measurement; the page names that one condition 3.
    void brightenerCorrectedPaperWhites()
    {
        // Declared first so that it is destroyed last, which restores the workflow type after
        // everything below is done, also when a check returns early.
        const WorkflowTypeScope obcWorkflow(eWorkflowType::PrinterProfileOBC);
        WorkFlow::switchTo(eWorkflowType::PrinterProfileOBC);
        m_settings->setColorSpace(1);
        m_chart->setColorSpace(1);
        m_chart->setCorePatches(brightenedprint::gridPatches());
        TestChartWrapper wrapper;
        // The corrected white needs the grey values worked out from this chart's patches. They are
        // written into the same m_obc the model was given in init.
        QVERIFY(wrapper.generateOBCGrayValues(*m_chart, m_obc));
        m_obc.setN8Index(9);
        m_obc.setN65Index(9);
        m_obc.setN5Index(9);
        m_obc.setN35Index(9);
        os::RecordingMessageBoxAnswerer boxes;
        // The white of the current measurement is taken first and serves as the reference for the
        // saved one.
        m_page->onHandleWhitePointSelection(0);
        QCOMPARE(m_settings->getWhitePointType(), 0);
        const LabColorValue current = m_settings->getWhitePoint();
        QVERIFY2(current.L() > 90, qPrintable(QString::number(current.L())));

        const QString saved = m_home.filePath("brightened.mxf");
        // Saved as the measuring step saves a chart.
        std::unique_ptr<Cxf3MeasurementFile> file(createMeasurementFile(saved, false, 3));
        auto* writer = dynamic_cast<Cxf3MeasurementFile1_1*>(file.get());
        QVERIFY(writer && writer->saveAndWrite(*m_chart, {}));
        FileAnswer answer(saved);
        // Type 3 reads the white from a measurement file, which the answerer supplies in the file
        // dialog.
        m_page->onHandleWhitePointSelection(3);
        QVERIFY2(boxes.requests().isEmpty(), qPrintable(boxes.requests().value(0).text));
        QCOMPARE(m_settings->getWhitePointType(), 3);
        QCOMPARE(m_model->getWhitePointMeasurementCondition(), 3);
        // Saving and reading back must not shift the white: L and b agree with the reference to
        // within 1e-6.
        QVERIFY(qAbs(m_settings->getWhitePoint().L() - current.L()) < 1e-6);
        QVERIFY(qAbs(m_settings->getWhitePoint().b() - current.b()) < 1e-6);
        QCOMPARE(int(m_form->_illuminationWidget->selection()), 3);
        m_page->onUpdateWhitePointValues();
        QVERIFY(boxes.requests().isEmpty());
        QCOMPARE(m_form->_Llabel->text(), QStringLiteral("%1").arg(current.L(), 8, 'f', 2));
    }

    void previewRendersEveryViewAndMaximumBlackShowsMoreK()
    {
        m_settings->setColorSpace(1);
        const QString tiff = writeTaggedTiff(m_home.filePath("neutrals.tif"));
        QVERIFY(!tiff.isEmpty());
        QVERIFY(m_model->loadPreviewImage(tiff));
        m_page->updateImage(tiff);
        for (int view = 0; view <= 4; ++view) {
            // The size handed in differs from the picture's on purpose. Each view has to return an
            // image of the picture's own 24 by 8 pixels.
            QImage image(10, 10, QImage::Format_ARGB32);
            m_model->applyPreview(image, view);
            QCOMPARE(image.size(), QSize(24, 8));
        }
        QImage lightest(10, 10, QImage::Format_ARGB32);
        // Curve types 0 and 7 are compared in view 4 for the same picture, so the difference in
        // ink comes from the curve alone.
        m_model->setBlackCurveType(0);
        m_model->applyPreview(lightest, 4);
        QImage maximum(10, 10, QImage::Format_ARGB32);
        m_model->setBlackCurveType(7);
        m_model->applyPreview(maximum, 4);
        // The margin of 1.0 on the scale from 0 to 255 keeps rounding in single pixels from
        // passing as more black.
        QVERIFY2(inkOf(maximum) > inkOf(lightest) + 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(inkOf(maximum)).arg(inkOf(lightest))));
        m_model->onUpdateProfileSettings();
        QVERIFY(!m_page->previewPixmap().isNull());
        // A shown picture never widens the page.
        m_page->resize(900, 600);
        m_page->show();
        // Read with a picture already shown. If the picture's size fed back into the layout, each
        // refresh would ask for more width, so several refreshes are made before comparing.
        const int needed = m_page->minimumSizeHint().width();
        for (int i = 0; i < 3; ++i)
            m_page->onRefreshPreviewImage();
        QCOMPARE(m_page->minimumSizeHint().width(), needed);
    }

private:
    // A custom curve of seven points in the shown editor, the mouse pressed on one of its points.
    void pressPointOfCustomCurve(int point, QWidget*& canvas, BlackCoordinates& before)
    {
        // The type is set before the editor is shown, so the seven points are what the plot offers
        // to pick.
        m_model->setBlackCurveType(8);
        fillCustomCurve(7);
        canvas = showCurveEditor();
        QVERIFY(canvas);
        before = m_settings->getBlackCoordinates();
        QCOMPARE(before.size(), 7);
        // Only a press is sent. The button stays down, and the caller decides whether a drag or a
        // release follows. Both results are handed back through the reference parameters, because
        // the checks need a function returning void.
        QTest::mousePress(canvas, Qt::LeftButton, {}, canvasPoint(before[point].L, before[point].K));
    }

    // The page on a CMYK chart with its black curve shown, ready for the mouse.
    QWidget* showCurveEditor()
    {
        // The order matters: the colour space has to be in the record before the model announces
        // the chart, and the curve button can be chosen only once the page has switched to CMYK.
        m_settings->setColorSpace(1);
        m_page->resize(1000, 640);
        m_page->show();
        m_model->onTestChartInfoUpdated();
        m_form->_curveButton->setChecked(true);
        // A window that never appears gives nullptr, which the callers check, since positions on a
        // canvas without its final size would miss the points.
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            return nullptr;
        // Brings the plot's scales up to date with the canvas size before positions are turned
        // into pixels.
        m_page->curvePlot()->replot();
        return m_page->curvePlot()->canvas();
    }

    // Inner points added to the custom curve up to the count, from just after the black start on.
    void fillCustomCurve(int points)
    {
        m_model->updateCurve(0);
        // The points rise together, K 1 at L 34, K 6 at L 39 and so on, so none falls below the
        // one before it. The bound on L ends the loop after ten additions at most, even if the
        // count is not reached; callers check the size they need.
        for (int l = 34; l < 80 && m_model->customCurvePoints().size() < points; l += 5)
            m_model->addCurvePoint(l - 33, l);
        m_model->updateCurve(0);
    }

    // Takes L before K, as the plot has L across and K upwards, the reverse of the order in
    // BlackCoordinate.
    QPoint canvasPoint(double l, double k) const
    {
        return BlackCurveMouse(m_page->curvePlot()).canvasPoint(l, k);
    }

    // Returns L as x and K as y in whole numbers, so a position taken through canvasPoint and back
    // may come out slightly different from where it began.
    QPoint plotPoint(const QPoint& canvas) const
    {
        return BlackCurveMouse(m_page->curvePlot()).plotPoint(canvas);
    }

    // Swaps x and y into the K, L order of the curve and returns -1 when no point matches. The
    // comparison is exact, which works for points set by the mouse because those are whole
    // numbers.
    static int indexOf(const BlackCoordinates& points, const QPoint& point)
    {
        return points.indexOf(BlackCoordinate{double(point.y()), double(point.x())});
    }

    void moveTo(QWidget*, const QPoint& position) const
    {
        BlackCurveMouse(m_page->curvePlot()).moveTo(position);
    }

    // Empty when the variable is not set, and then no style is applied and no pictures are saved.
    const QString m_pictures = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    TemporaryHome m_home;
    // Members are destroyed in reverse order, so the page declared further down, with the model it
    // owns, would still go before the light, the chart and the record it works on.
    std::unique_ptr<ProfileSettingsInfo> m_settings;
    std::unique_ptr<TestChartInfo> m_chart;
    OBCInfo m_obc;
    ViewingIlluminant m_light;
    // Owned by the page once init has set the parent.
    PrinterProfileSettingsModel* m_model = nullptr;
    std::unique_ptr<PrinterProfileSettingsView> m_page;
    // Belongs to the page and is valid only as long as the page is.
    Ui::ProfileSettingsForm* m_form = nullptr;
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPrinterProfileSettingsPage)
#include "tst_printer_profilesettings_page.moc"

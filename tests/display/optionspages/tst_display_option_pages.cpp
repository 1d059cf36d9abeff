/*
 * Drives the display profile workflow's target settings, profile settings and patch set pages
 * through their widgets and checks what reaches the records, the settings store, the message boxes
 * and the saved files. Many tests build a model over m_options, build a page over that model, act
 * on a control found by its object name, and then compare record and control. Others run the
 * opposite way: they change the record, call onUpdateView() and read the controls. The workflow
 * type and the Customization instance are set through static calls outside the pages, so tests set
 * them before building a page.
 */
#include "OptionPagesSupport.h"
#include "support/PatientWait.h"

#include "widgets/ModalAnswerer.h"

#include <QFileDialog>
#include <QIcon>
#include <QLayout>

namespace {

// Cancels every file dialog and keeps its caption.
class DialogCaptions : public ModalAnswerer
{
public:
    // Answers at once and leaves the function it is handed uncalled. The caption has to be read
    // here, because the dialog belongs to the caller and is only known for the length of this
    // call.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        captions << dialog->windowTitle();
        return QDialog::Rejected;
    }
    // Captions in the order the dialogs were opened, so comparing the list checks their order and
    // number as well as their wording.
    QStringList captions;
};

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row. The records are members, so they outlive
// the models and pages that each test builds on its stack.
class TestDisplayOptionPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, and hands the temporary home to the suite's shared setup.
    void initTestCase() { startSuite(m_home); }

    // Runs before each test and before each row of a table, not just once per function. It is
    // given the options record alone; m_measurements is not passed along, and
    // measuredDataWarning() counts on finding it without measured data.
    void init() { startCase(m_options); }

    // The native row expects the illuminant index to stay at 2, since choosing Native changes the
    // type and leaves the index alone. Its empty diagram text means that the label is not checked.
    void whiteChoices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("illuminant");
        QTest::addColumn<QString>("diagramWhite");
        // The daylight chromaticities of D50 (0.3457, 0.3585) and D75 (0.2990, 0.3149), as CIE
        // publishes them.
        QTest::newRow("D50") << QStringLiteral("CIE Illuminant D50") << int(WhitePointCieIlluminant) << 0
                             << QStringLiteral("White Point: x: 0.346  y: 0.359");
        // The diagram rounds to three decimals: 0.3149 is shown as 0.315, just as 0.3457 becomes
        // 0.346 for D50.
        QTest::newRow("D75") << QStringLiteral("CIE Illuminant D75") << int(WhitePointCieIlluminant) << 3
                             << QStringLiteral("White Point: x: 0.299  y: 0.315");
        QTest::newRow("native") << QStringLiteral("Native") << int(WhitePointNative) << 2 << QString();
    }

    void whiteChoices()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(int, illuminant);
        QFETCH(QString, diagramWhite);
        // The model is declared before the page because the page works through a pointer to it:
        // locals are destroyed in reverse order, so the page goes first. The other tests keep the
        // same order.
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // The spy has to be attached before the choice, or the signal it counts would already have
        // passed.
        QSignalSpy reset(&model, &DisplayProfileOptionsModel::sgResetProfile);
        choose(&page, "whitePointComboBox", text);
        QCOMPARE(m_options.whitePointType(), type);
        QCOMPARE(m_options.illuminantIndex(), illuminant);
        // One choice must ask for exactly one reset. A count of 2 would mean that the handler ran
        // again while the page updated its own controls.
        QCOMPARE(reset.count(), 1);
        if (!diagramWhite.isEmpty()) {
            QCOMPARE(page.findChild<QLabel*>("lblWhitePoint")->text(), diagramWhite);
        }
        // Choosing a white leaves the target luminance at its 120, so this label reads the same in
        // each row.
        QCOMPARE(page.findChild<QLabel*>("lblLuminance")->text(),
                 QStringLiteral("Luminance: 120.000 cd/m\u00B2"));
    }

    // The choice column is the data stored with a list entry, not the entry's position in the
    // list. Rows without a field name leave the field check out, and their 0.0 is not used.
    void recordedWhiteShown_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("fieldValue");
        QTest::newRow("temperature") << int(WhitePointDaylightTemperature) << 5
                                     << QStringLiteral("colorTempSliderGss") << 6100.0;
        QTest::newRow("u'v'") << int(WhitePointUvPrime) << 7 << QStringLiteral("uGss") << 0.205;
        QTest::newRow("D55") << int(WhitePointCieIlluminant) << 1 << QString() << 0.0;
        QTest::newRow("native") << int(WhitePointNative) << 4 << QString() << 0.0;
    }

    // A refresh selects the white list's entry of the recorded white, when offered, and fills its field.
    void recordedWhiteShown()
    {
        QFETCH(int, type);
        QFETCH(int, choice);
        QFETCH(QString, field);
        QFETCH(double, fieldValue);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // The record is changed behind the page's back, after the page was built, so that the
        // refresh alone can carry the values to the controls. Temperature, u', v' and illuminant
        // are set in each row, whatever the type, which leaves the type to decide what is shown.
        m_options.setWhitePointType(type);
        m_options.setColorTemperature(6100);
        m_options.setWhiteUvPrime({0.205, 0.47});
        m_options.setIlluminantIndex(1);
        page.onUpdateView();
        // The product's list offers neither temperature nor u', v': then nothing stays selected.
        auto* whites = page.findChild<QComboBox*>("whitePointComboBox");
        // findData() gives -1 for an entry the list lacks, and currentIndex() is -1 when nothing
        // is selected, so this one comparison covers both the offered and the missing entries.
        QCOMPARE(whites->currentIndex(), whites->findData(choice));
        if (!field.isEmpty()) {
            // The temperature field holds whole numbers and the u' field holds decimals, so they
            // are different spin box classes. Their common base class has no value(), which is why
            // the number is read as a property.
            auto* box = page.findChild<QAbstractSpinBox*>(field);
            QCOMPARE(box->property("value").toDouble(), fieldValue);
        }
        // Selecting an entry from code can fire the same signal as a user's choice. The refresh
        // must not write the type back through that path.
        QCOMPARE(m_options.whitePointType(), type);
    }

    // The choice column is the number remembered for the list entry: 3 for 100 cd/m², 6 for 160
    // and 8 for Native.
    void luminanceChoices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("luminance");
        QTest::addColumn<int>("choice");
        QTest::newRow("100") << QStringLiteral("100 cd/m\u00B2") << int(LuminanceStandard) << 100.0 << 3;
        QTest::newRow("160") << QStringLiteral("160 cd/m\u00B2 (ISO 3664 condition P2)")
                             << int(LuminanceStandard) << 160.0 << 6;
        // Native fixes no number of its own, so the record keeps the 120 it had, and 120 is also
        // what is remembered.
        QTest::newRow("native") << QStringLiteral("Native") << int(LuminanceNative) << 120.0 << 8;
    }

    // The choice and the luminance it gives are remembered under keys of their own.
    void luminanceChoices()
    {
        QFETCH(QString, text);
        QFETCH(int, source);
        QFETCH(double, luminance);
        QFETCH(int, choice);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "luminanceComboBox", text);
        QCOMPARE(m_options.luminanceSourceType(), source);
        QCOMPARE(m_options.luminance(), luminance);
        QCOMPARE(WorkflowSettings::instance()->lastLuminanceTypeSelected(), choice);
        // The remembered value is a whole number, so the record's double is cut to int for the
        // comparison; the rows use whole luminances and lose nothing by it.
        QCOMPARE(WorkflowSettings::instance()->lastLuminanceValue(), int(luminance));
    }

    // Goes through the two lists on a single page. The ratio moves from 287, taken from a fixed
    // black point, back to -1, which is what the record holds when no ratio is fixed.
    void gammaAndContrastChoices()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "gammaComboBox", QStringLiteral("sRGB"));
        QCOMPARE(m_options.gammaType(), int(GammaSrgb));
        choose(&page, "cbContrastRatio", QStringLiteral("ICC PCS Black point (287:1)"));
        QCOMPARE(m_options.contrastRatioType(), int(ContrastIsoBlackPoint));
        QCOMPARE(m_options.contrastRatio(), 287);
        // Starting from a fixed ratio makes this step count: the 287 has to be cleared, not merely
        // left unset.
        choose(&page, "cbContrastRatio", QStringLiteral("Native"));
        QCOMPARE(m_options.contrastRatio(), -1);
    }

    // The held column is what the record contains before the refresh, and shown is what both
    // record and field must contain after it. For the standard row 2.6 becomes 2.2, while the
    // custom row keeps its 2.6.
    void gammaRefresh_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("shown");
        QTest::addColumn<bool>("fieldVisible");
        QTest::newRow("standard") << int(GammaStandard) << 2.6 << 2.2 << false;
        QTest::newRow("sRGB") << int(GammaSrgb) << 1.8 << 2.2 << false;
        QTest::newRow("custom") << int(GammaCustomCurve) << 2.6 << 2.6 << true;
    }

    // A refresh shows 2.2 for the standard curves whatever the record held, and offers the gamma
    // field only for a custom curve.
    void gammaRefresh()
    {
        QFETCH(int, type);
        QFETCH(double, held);
        QFETCH(double, shown);
        QFETCH(bool, fieldVisible);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // Type and gamma are put into the record without the page knowing, so the two can disagree
        // until the refresh settles them.
        m_options.setGammaType(type);
        m_options.setGamma(held);
        page.onUpdateView();
        QCOMPARE(m_options.gammaType(), type);
        // The refresh corrects the record itself and not just the display, so a gamma left over
        // from a custom curve does not travel on with a standard curve.
        QCOMPARE(m_options.gamma(), shown);
        QCOMPARE(page.findChild<QComboBox*>("gammaComboBox")->currentData().toInt(), type);
        auto* field = page.findChild<QDoubleSpinBox*>("gammaGss");
        QCOMPARE(field->value(), shown);
        // The page is not shown in this test, so isVisible() would be false for each of its
        // widgets. isVisibleTo() asks instead whether the field would appear if the page were
        // shown.
        QCOMPARE(field->isVisibleTo(&page), fieldVisible);
    }

    // Each row lists the complete set of targets that a video standard puts into the record. The
    // gamma type goes with the gamma: the standards with 2.2 use the standard curve, while 2.4,
    // 2.6 and 2.8 need the custom one. A contrast ratio of -1 means that none is fixed.
    void videoStandards_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<double>("gamma");
        QTest::addColumn<int>("gammaType");
        QTest::addColumn<int>("whiteType");
        QTest::addColumn<double>("luminance");
        QTest::addColumn<int>("contrastRatio");
        // A plain string literal streamed into a QString column is converted by Qt Test, so these
        // texts need no wrapper.
        QTest::newRow("DCI P3") << "DCI P3" << 4 << 2.6 << int(GammaCustomCurve) << int(WhitePointXy) << 80.0
                                << -1;
        QTest::newRow("BT709") << "ITU-R Rec. BT709" << 3 << 2.2 << int(GammaStandard)
                               << int(WhitePointCieIlluminant) << 100.0 << -1;
        QTest::newRow("NTSC") << "NTSC" << 9 << 2.2 << int(GammaStandard) << int(WhitePointXy) << 90.0 << 267;
        QTest::newRow("PAL SECAM") << "PAL SECAM" << 10 << 2.8 << int(GammaCustomCurve)
                                   << int(WhitePointCieIlluminant) << 140.0 << 267;
        QTest::newRow("Rec. 2020") << "Rec. 2020" << 6 << 2.4 << int(GammaCustomCurve)
                                   << int(WhitePointCieIlluminant) << 80.0 << -1;
    }

    void videoStandards()
    {
        QFETCH(QString, standard);
        QFETCH(int, colorSpace);
        QFETCH(double, gamma);
        QFETCH(int, gammaType);
        QFETCH(int, whiteType);
        QFETCH(double, luminance);
        QFETCH(int, contrastRatio);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // The video configuration has to be switched on before a standard is chosen, and doing so
        // locks the white point list, since the standard now dictates the white.
        page.findChild<QRadioButton*>(QStringLiteral("videoRadioButton"))->click();
        QVERIFY(!page.findChild<QComboBox*>(QStringLiteral("whitePointComboBox"))->isEnabled());
        choose(&page, "photoVideoCombobox", standard);
        QCOMPARE(m_options.colorSpaceType(), colorSpace);
        QCOMPARE(m_options.gamma(), gamma);
        QCOMPARE(m_options.gammaType(), gammaType);
        QCOMPARE(m_options.whitePointType(), whiteType);
        QCOMPARE(m_options.luminance(), luminance);
        QCOMPARE(m_options.contrastRatio(), contrastRatio);
        // The choice of video is written to the settings store at once, without the page being
        // hidden first. A QSettings object made here sees it because objects for the same store
        // within one process share their values.
        QCOMPARE(QSettings(Customization::instance()->organizationName(),
                           Customization::instance()->applicationName())
                     .value(QStringLiteral("DefaultConfiguration"))
                     .toString(),
                 QStringLiteral("video"));
        // Switching to photo must replace what the standard left behind. After DCI P3, for
        // example, the luminance goes from 80 back to 120 and the gamma from 2.6 back to 2.2.
        page.findChild<QRadioButton*>(QStringLiteral("photoRadioButton"))->click();
        QCOMPARE(m_options.whitePointType(), int(WhitePointCieIlluminant));
        QCOMPARE(m_options.illuminantIndex(), 2);
        QCOMPARE(m_options.luminance(), 120.0);
        QCOMPARE(m_options.gamma(), 2.2);
    }

    // Native luminance and a fixed black point exclude each other. The test meets the conflict
    // from both sides, and each time the later choice is refused with a box and the earlier one
    // stays.
    void interlocks()
    {
        // Stands in for the user at message boxes and keeps their texts. The requests pile up over
        // the whole test, which is why the expected count is 1 after the first conflict and 2
        // after the second.
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "cbContrastRatio", QStringLiteral("Custom Black Point"));
        QCOMPARE(m_options.contrastRatioType(), int(ContrastCustomBlackPoint));
        choose(&page, "luminanceComboBox", QStringLiteral("Native"));
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().last().text,
                 QStringLiteral(
                     "To select Native luminance, \nyou cannot have a contrast ratio with a fixed black "
                     "point."));
        // A refusal has to undo the choice in two places: the record keeps its source type, and
        // the list, which already showed Native, returns to the 120 entry.
        QCOMPARE(m_options.luminanceSourceType(), int(LuminanceStandard));
        QCOMPARE(selectedText(&page, "luminanceComboBox"), QStringLiteral("120 cd/m\u00B2"));

        // With the contrast back at Native the same luminance choice is now allowed. The count of
        // 2 further down also proves that neither this choice nor the next one raised a box.
        choose(&page, "cbContrastRatio", QStringLiteral("Native"));
        choose(&page, "luminanceComboBox", QStringLiteral("Native"));
        choose(&page, "cbContrastRatio", QStringLiteral("Custom Black Point"));
        QCOMPARE(boxes.requests().size(), 2);
        QVERIFY(boxes.requests().last().text.startsWith(QStringLiteral("To select a fixed black point, \n")));
        QCOMPARE(m_options.contrastRatioType(), int(ContrastNative));
        QCOMPARE(selectedText(&page, "cbContrastRatio"), QStringLiteral("Native"));
    }

    // Both ends of the range are accepted. Accepted text stays as it was typed, such as "10",
    // whereas a value the page puts back itself is written with three decimals, "0.300".
    void blackLuminanceField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Black luminance must be between 0.3 and 10.");
        QTest::newRow("0.3") << QStringLiteral("0.3") << true << QStringLiteral("0.3") << QString();
        QTest::newRow("10") << QStringLiteral("10") << true << QStringLiteral("10") << QString();
        // An empty field is no error: the record's own value fills it again and no box appears.
        QTest::newRow("empty takes the record's value")
            << QString() << true << QStringLiteral("0.300") << QString();
        // Rounded to the three decimals of the display this would read 0.300 and look valid. It is
        // refused, so the typed number is what gets compared with the limit, before any rounding.
        QTest::newRow("0.29999") << QStringLiteral("0.29999") << false << QStringLiteral("0.300") << range;
        QTest::newRow("10.0001") << QStringLiteral("10.0001") << false << QStringLiteral("0.300") << range;
        QTest::newRow("no number") << QStringLiteral("dark") << false << QStringLiteral("0.300")
                                   << QStringLiteral("Input is not a valid floating-point number: dark");
    }

    void blackLuminanceField()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // The field belongs to the custom black point, so that entry is chosen before anything is
        // typed.
        choose(&page, "cbContrastRatio", QStringLiteral("Custom Black Point"));
        enterBlackLuminance(&page, text);
        // A box must appear exactly when the input is refused; one comparison covers a missing box
        // and a needless one.
        QCOMPARE(boxes.requests().isEmpty(), accepted);
        if (!accepted)
            QCOMPARE(boxes.requests().first().text, message);
        // After a refusal the record keeps 0.3 in single precision, which widened to double is
        // about 0.000000012 too large. That is more than QCOMPARE tolerates between doubles, so
        // the expected value has to start as 0.3f. Accepted text is read as a double and is
        // compared as one.
        QCOMPARE(m_options.customBlackLuminance(), accepted ? shown.toDouble() : double(0.3f));
        QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("edCustomBlackPointLum"))->text(), shown);
    }

    // Enter checks the field; the end of editing that follows (the focus leaving it) does not
    // check it a second time.
    void blackLuminanceEnterChecksOnce()
    {
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "cbContrastRatio", QStringLiteral("Custom Black Point"));
        auto* edit = page.findChild<QLineEdit*>(QStringLiteral("edCustomBlackPointLum"));
        // 12 lies above the limit of 10, so each check of the field produces one box, and the
        // number of boxes gives the number of checks.
        edit->setText(QStringLiteral("12"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Sent by hand in place of the focus leaving the field. Qt's signals are public members,
        // so a test may emit them on the widget.
        emit edit->editingFinished();
        QCOMPARE(boxes.requests().size(), 1);
        // Skipping the second check must not last beyond the text it was meant for: a new text
        // followed by the end of editing, without Enter, is checked and stored again.
        edit->setText(QStringLiteral("2.5"));
        emit edit->editingFinished();
        QCOMPARE(m_options.customBlackLuminance(), 2.5);
    }

    // The easy-mode workflows name the task; the others show the settings file's name.
    void pageTitles_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<QString>("title");
        QTest::newRow("display") << int(eWorkflowType::DisplayProfile) << "Default Display Settings";
        QTest::newRow("display, easy mode") << int(eWorkflowType::DisplayProfileEasy)
                                            << "Choose your display's target white point and luminance";
        QTest::newRow("projector, easy mode")
            << int(eWorkflowType::ProjectorProfileEasy) << "Choose your projector's target white point";
    }

    void pageTitles()
    {
        QFETCH(int, workflow);
        QFETCH(QString, title);
        // The workflow type is set on the class and not on the page, so it has to be in place
        // before the page is built. The defaults are then taken for the same workflow, to keep
        // record and page in agreement.
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        m_options.setDefaults(workflow);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.onUpdateView();
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("displaySettingsTitleLabel"))->text(), title);
    }

    // Each workflow type offers its own sections of targets.
    void sectionsByWorkflow_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<bool>("luminance");
        QTest::addColumn<bool>("contrast");
        QTest::newRow("display") << int(eWorkflowType::DisplayProfile) << true << true;
        QTest::newRow("display, easy mode") << int(eWorkflowType::DisplayProfileEasy) << true << false;
        QTest::newRow("projector") << int(eWorkflowType::ProjectorProfile) << false << false;
        QTest::newRow("projector, easy mode") << int(eWorkflowType::ProjectorProfileEasy) << false << false;
    }

    // White point and gamma are offered in each of the four workflows, so they are checked without
    // a column of their own; just luminance and contrast vary.
    void sectionsByWorkflow()
    {
        QFETCH(int, workflow);
        QFETCH(bool, luminance);
        QFETCH(bool, contrast);
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        m_options.setDefaults(workflow);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // isVisible() is true only when the parents are visible too, so the page must really be
        // shown before its sections are asked.
        page.show();
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("whitePointWidget"))->isVisible());
        QVERIFY(page.findChild<QWidget*>(QStringLiteral("gammaWidget"))->isVisible());
        QCOMPARE(page.findChild<QWidget*>(QStringLiteral("luminanceControlsWidget"))->isVisible(), luminance);
        QCOMPARE(page.findChild<QWidget*>(QStringLiteral("contrastRatioWidget"))->isVisible(), contrast);
    }

    // Display runs offer flare correction, and ambient light control where the edition shows it;
    // ticking either changes the targets, so the measurement steps lose their ticks.
    void roomLightCorrections_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<bool>("ambientEdition");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("offered");
        const int display = int(eWorkflowType::DisplayProfile);
        const int displayEasy = int(eWorkflowType::DisplayProfileEasy);
        const int projector = int(eWorkflowType::ProjectorProfile);
        const int projectorEasy = int(eWorkflowType::ProjectorProfileEasy);
        QTest::newRow("flare, display") << display << false << "veltrimWidget"
                                        << "chkFlare" << true;
        QTest::newRow("flare, display, easy mode") << displayEasy << false << "veltrimWidget"
                                                   << "chkFlare" << true;
        QTest::newRow("flare, projector") << projector << false << "veltrimWidget"
                                          << "chkFlare" << false;
        QTest::newRow("flare, projector, easy mode") << projectorEasy << false << "veltrimWidget"
                                                     << "chkFlare" << false;
        // Same workflow as the row after it; the edition alone makes the difference between a
        // hidden and an offered section.
        QTest::newRow("ambient light, product") << display << false << "ambientLightControlWidget"
                                                << "chkAmbientLightSmartControl" << false;
        QTest::newRow("ambient light, display") << display << true << "ambientLightControlWidget"
                                                << "chkAmbientLightSmartControl" << true;
        QTest::newRow("ambient light, projector") << projector << true << "ambientLightControlWidget"
                                                  << "chkAmbientLightSmartControl" << false;
    }

    void roomLightCorrections()
    {
        QFETCH(int, workflow);
        QFETCH(bool, ambientEdition);
        QFETCH(QString, section);
        QFETCH(QString, box);
        QFETCH(bool, offered);
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        m_options.setDefaults(workflow);
        // Declared outside the inner block because the pointer stays installed while the page
        // exists. The page is gone at the end of that block, and the instance is withdrawn before
        // the edition itself goes.
        AmbientLightEdition ambient;
        // Null selects the product's own behaviour, which is what the rows without the ambient
        // edition check.
        Customization::setInstance(ambientEdition ? &ambient : nullptr);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            QCOMPARE(page.findChild<QWidget*>(section)->isVisible(), offered);
            if (offered) {
                auto* check = page.findChild<QCheckBox*>(box);
                // Picks the flag in the record that belongs to the box under test, so the same
                // steps serve flare and ambient light.
                const auto recorded = [&] {
                    return box == QLatin1String("chkFlare") ? m_options.useVeltrim()
                                                            : m_options.useCIECAM02();
                };
                // Box and record both have to start out off; otherwise the click below would
                // switch the correction off and the later checks would prove nothing.
                QVERIFY(!check->isChecked() && !recorded());
                QSignalSpy ticks(&page, &DisplayProfileOptionsView::sgWorkflowStepSetGreen);
                check->click();
                QVERIFY(recorded());
                // Compares the complete argument list: the measurement step together with false,
                // which takes its tick away. Signals for other steps may be among those recorded.
                QVERIFY(ticks.contains({QVariant::fromValue(eWorkflowStep::DisplayMeasurement), false}));
                // Now the opposite direction: both flags are cleared in the record and the refresh
                // has to untick the box.
                m_options.setUseVeltrim(false);
                m_options.setUseCIECAM02(false);
                page.onUpdateView();
                QVERIFY(!check->isChecked());
            }
        }
        Customization::setInstance(nullptr);
    }

    // "From Printer Profile" offers the printer profiles of the hot folders by name and shows the
    // ratio taken from the chosen one; without any the page goes back to Native, saying nothing.
    void contrastFromPrinterProfile()
    {
        QTemporaryDir hot;
        QVERIFY(hot.isValid());
        // The folder is still empty here, so the first half finds no profile to offer.
        WorkflowSettings::instance()->setHotFolders({hot.path()});
        os::RecordingMessageBoxAnswerer boxes;
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            choose(&page, "cbContrastRatio", QStringLiteral("From Printer Profile"));
            // The entry is given up again in the record and in the list, and the part of the page
            // that belongs to it stays hidden.
            QCOMPARE(m_options.contrastRatioType(), int(ContrastNative));
            QCOMPARE(selectedText(&page, "cbContrastRatio"), QStringLiteral("Native"));
            QVERIFY(!page.findChild<QWidget*>(QStringLiteral("fromPrinterProfilePage"))->isVisible());
        }
        const QString cmyk = ProfilesDirectory::getInstance()->cmykProfilePath();
        // Both names receive the same profile, so the extracted ratio cannot tell them apart; the
        // checks go by file name. Of the two, Press.icc comes first and is the one taken without
        // being asked for.
        QVERIFY(QFile::copy(cmyk, hot.filePath(QStringLiteral("Press.icc"))));
        QVERIFY(QFile::copy(cmyk, hot.filePath(QStringLiteral("Proof.icc"))));
        {
            // A new model and page are built now that the files are in place, so the second half
            // does not depend on an old list being filled again.
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            choose(&page, "cbContrastRatio", QStringLiteral("From Printer Profile"));
            QCOMPARE(m_options.contrastRatioType(), int(ContrastFromPrinterProfile));
            QCOMPARE(QFileInfo(m_options.profileForContrastRatio()).fileName(), QStringLiteral("Press.icc"));
            // No exact ratio is expected, since it depends on the installed profile. It must be
            // more than 1, and the label has to show the same number as the record.
            QVERIFY(m_options.contrastRatio() > 1);
            QVERIFY(page.findChild<QWidget*>(QStringLiteral("fromPrinterProfilePage"))->isVisible());
            QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblExtractedContrastRatio"))->text(),
                     QString::number(m_options.contrastRatio()));
            choose(&page, "cbProfileContrastRatio", QStringLiteral("Proof.icc"));
            QCOMPARE(QFileInfo(m_options.profileForContrastRatio()).fileName(), QStringLiteral("Proof.icc"));
            // The refresh must find the chosen second entry again and not fall back to the first
            // one.
            page.onUpdateView();
            QCOMPARE(selectedText(&page, "cbProfileContrastRatio"), QStringLiteral("Proof.icc"));
        }
        // Counts for both halves: neither the empty folder nor the two profiles may bring up a
        // box.
        QVERIFY(boxes.requests().isEmpty());
        // The settings object outlives this test while the temporary folder is deleted at its end,
        // so the path is taken out again.
        WorkflowSettings::instance()->setHotFolders({});
    }

    // Saves two choices, wipes the record and gets them back by dropping the file on the page; a
    // file that does not exist then has to be reported.
    void settingsFileThroughThePage()
    {
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "whitePointComboBox", QStringLiteral("CIE Illuminant D50"));
        choose(&page, "luminanceComboBox", QStringLiteral("100 cd/m\u00B2"));
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("Studio.dpxf"));
        QVERIFY(model.save(path));
        // Puts the defaults back so that D50 and 100 cd/m² can only come from the file.
        m_options.setDefaults(1);
        page.onDisplayProfileOptionsDropped(path);
        // The title takes the file's name without its extension.
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("displaySettingsTitleLabel"))->text(),
                 QStringLiteral("Studio"));
        QCOMPARE(selectedText(&page, "whitePointComboBox"), QStringLiteral("CIE Illuminant D50"));
        QCOMPARE(selectedText(&page, "luminanceComboBox"), QStringLiteral("100 cd/m\u00B2"));
        // The path points to no file, so the load fails and the page says so in a box.
        page.onDisplayProfileOptionsDropped(path + QStringLiteral(".gone"));
        QCOMPARE(boxes.requests().last().text, QStringLiteral("Cannot load display settings file."));
    }

    // Changes three settings, saves them, returns to the defaults and loads the file again. Each
    // control has to follow at each stage.
    void profileSettingsPage()
    {
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileSettingsModel model(&m_options);
        DisplayProfileSettingsView page(&model);
        auto* useDefaults = page.findChild<QCheckBox*>(QStringLiteral("useDefaultCheckBox"));
        QVERIFY(useDefaults->isChecked());
        choose(&page, "profileTypeComboBox", QStringLiteral("Table based"));
        // A choice of one's own ends the use of the defaults, in the box and in the record alike.
        QVERIFY(!useDefaults->isChecked());
        QVERIFY(!m_options.useDefaults());
        choose(&page, "chadComboBox", QStringLiteral("CIECAT02"));
        choose(&page, "versionComboBox", QStringLiteral("Version 2"));
        // The extension is in capitals, so saving and loading must both cope with that spelling.
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("Proof.DPSF"));
        QVERIFY(model.saveProfileSettings(path));

        // Ticking the box again restores the defaults: the profile type goes from 0, table based,
        // to 1, matrix based. The load that follows therefore has something to bring back.
        useDefaults->click();
        QCOMPARE(m_options.profileType(), 1);
        QCOMPARE(selectedText(&page, "profileTypeComboBox"), QStringLiteral("Matrix based (default)"));
        page.onLoadInDisplayProfileSettingsPage(path);
        QCOMPARE(selectedText(&page, "profileTypeComboBox"), QStringLiteral("Table based"));
        QCOMPARE(selectedText(&page, "chadComboBox"), QStringLiteral("CIECAT02"));
        QCOMPARE(selectedText(&page, "versionComboBox"), QStringLiteral("Version 2"));
        // Box and record are checked separately because they differ after a load: the box is off,
        // while the record's flag is still on from the click above.
        QVERIFY(!useDefaults->isChecked());
        QVERIFY(m_options.useDefaults());
        QCOMPARE(page.title(), QStringLiteral("Proof"));
    }

    // A file holding printer parameters (a printer settings or lighting file) is refused by either
    // settings page with a box naming what it holds, and the page keeps the options it had.
    void otherKindRefusedKeepsTheOptions_data()
    {
        QTest::addColumn<bool>("profileSettingsPage");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        // The reason follows the general message on a line of its own. It is the same for both
        // pages; just the first line tells them apart.
        const QString holds = QStringLiteral("\n") + printerHeld();
        const QString settings = QStringLiteral("Cannot load display settings file.") + holds;
        const QString profileSettings = QStringLiteral("Cannot load display profile settings file.") + holds;
        QTest::newRow("printer settings, settings page") << false << "printer_settings.dpxf" << settings;
        QTest::newRow("lighting file, settings page") << false << "lighting.dpxf" << settings;
        QTest::newRow("printer settings, profile settings page")
            << true << "printer_settings.dpxf" << profileSettings;
    }

    void otherKindRefusedKeepsTheOptions()
    {
        QFETCH(bool, profileSettingsPage);
        QFETCH(QString, input);
        QFETCH(QString, text);
        const QString path = refusedInput(input);
        os::RecordingMessageBoxAnswerer boxes;
        if (profileSettingsPage) {
            DisplayProfileSettingsModel model(&m_options);
            DisplayProfileSettingsView page(&model);
            // A choice other than the default is made first, since a refused load that fell back
            // to the defaults would otherwise go unnoticed. Table based is 0 in the record and the
            // default is 1.
            choose(&page, "profileTypeComboBox", QStringLiteral("Table based"));
            // Read after the choice, so that any change of title the choice brings is not blamed
            // on the dropped file.
            const QString title = page.title();
            page.onDisplayProfileSettingsDropped(path);
            QCOMPARE(page.title(), title);
            QCOMPARE(selectedText(&page, "profileTypeComboBox"), QStringLiteral("Table based"));
            QCOMPARE(m_options.profileType(), 0);
        } else {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            // D50 has index 0 while the defaults have 2, so a reset caused by the refused file
            // would show.
            choose(&page, "whitePointComboBox", QStringLiteral("CIE Illuminant D50"));
            const int illuminant = m_options.illuminantIndex();
            page.onDisplayProfileOptionsDropped(path);
            QCOMPARE(m_options.illuminantIndex(), illuminant);
            QCOMPARE(selectedText(&page, "whitePointComboBox"), QStringLiteral("CIE Illuminant D50"));
        }
        // last() may not be called on an empty list, so this check has to come before the
        // comparison.
        QVERIFY(!boxes.requests().isEmpty());
        QCOMPARE(boxes.requests().last().text, text);
    }

    // A profile whose CxF data holds printer parameters gives both settings steps no options: refused,
    // named for the page, and the options kept.
    void profileOfPrinterParametersRefused()
    {
        const QString path = refusedInput(QStringLiteral("srgb_with_measurements.icc"));
        // Both values differ from the defaults, which are 1 for the profile type and 2 for the
        // illuminant. A load that reset the record before refusing would be caught by the
        // comparisons below.
        m_options.setProfileType(0);
        m_options.setIlluminantIndex(0);
        DisplayProfileOptionsModel options(&m_options, &m_measurements);
        QVERIFY(!options.loadFromProfile(path));
        // The models show no box themselves; they keep the reason so that a page can put it into
        // its message.
        QCOMPARE(options.loadRefusal(), printerHeld());
        DisplayProfileSettingsModel settings(&m_options);
        QVERIFY(!settings.loadProfileSettingsFromIcc(path));
        QCOMPARE(settings.loadRefusal(), printerHeld());
        QCOMPARE(m_options.profileType(), 0);
        QCOMPARE(m_options.illuminantIndex(), 0);
        // A missing file fails as well but holds nothing to name. The reason kept from the
        // previous load has to be cleared, or it would be reported for the wrong file.
        QVERIFY(!settings.loadProfileSettingsFromIcc(path + QStringLiteral(".gone")));
        QVERIFY(settings.loadRefusal().isEmpty());
    }

    // The initial column is a number of patches, while grid is the number of steps along each of
    // three axes. Small therefore gives 11 + 4 x 4 x 4 = 75 patches, medium 19 + 125 = 144 and
    // large 27 + 343 = 370.
    void patchSetSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("grid");
        QTest::newRow("small") << QStringLiteral("Small") << 11 << 4;
        QTest::newRow("medium") << QStringLiteral("Medium") << 19 << 5;
        QTest::newRow("large") << QStringLiteral("Large") << 27 << 7;
    }

    void patchSetSizes()
    {
        QFETCH(QString, size);
        QFETCH(int, initial);
        QFETCH(int, grid);
        // The grid is measured for table profiles only.
        m_options.setProfileType(0);
        DisplayPatchSetModel model(&m_options, &m_measurements);
        DisplayPatchSetView page(&model);
        choose(&page, "_defaultOptimizationPatchesComboBox", size);
        // Kind 0 holds the initial patches and kind 1 the grid. Label and patch list have to show
        // the sum of the two.
        QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), initial);
        QCOMPARE(m_measurements.getDisplayMeasurements(1).size(), grid * grid * grid);
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("_defaultOptimizationPatchesLabel"))->text(),
                 QString::number(initial + grid * grid * grid));
        QCOMPARE(page.allPatchesModel()->patches().size(), initial + grid * grid * grid);
    }

    // The default patches' section shows itself open while it is and closed once folded; each row of
    // the patch counts opens its own help.
    void patchSetSectionsShowTheirStateAndHelp()
    {
        DisplayPatchSetModel model(&m_options, &m_measurements);
        DisplayPatchSetView page(&model);
        auto* section = page.findChild<QPushButton*>(QStringLiteral("defaultPatchesBtn"));
        // The button's checked state is what stands for the open section, so this also settles
        // which icon state is compared with which picture.
        QVERIFY(section && section->isChecked());
        const QImage open = QIcon(QStringLiteral(":/Expert open.png")).pixmap(16, 16).toImage();
        const QImage closed = QIcon(QStringLiteral(":/Expert close.png")).pixmap(16, 16).toImage();
        // Guards the two comparisons that follow: if both pictures were missing from the resources
        // they would be equal empty images, and a wrong icon could pass.
        QVERIFY(open != closed);
        QCOMPARE(section->icon().pixmap(16, 16, QIcon::Normal, QIcon::On).toImage(), open);
        QCOMPARE(section->icon().pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage(), closed);
        // Object name and expected help topic. Labels and buttons of the same row share a topic,
        // so help opens the same page wherever in the row it is asked for.
        const QList<QPair<const char*, const char*>> topics = {
            {"defaultPatchesBtn", "displaypatchset"},
            {"_defaultOptimizationPatchesLabel", "displaypatchset"},
            {"label_2", "displaypatchset"},
            {"_defaultOptimizationPatchesComboBox", "displaypatchset"},
            {"pushButton_2", "displaypatchesfromspotcolors"},
            {"_lblSpotColorTotal", "displaypatchesfromspotcolors"},
            {"pushButton_3", "patchesfromimage"},
            {"_lblImageColorTotal", "patchesfromimage"}};
        for (const auto& topic : topics) {
            auto* widget = page.findChild<QWidget*>(QLatin1String(topic.first));
            // Names the missing widget in the failure message; without it a renamed object would
            // end in a null pointer on the next line.
            QVERIFY2(widget, topic.first);
            QCOMPARE(widget->whatsThis(), QLatin1String(topic.second));
        }
    }

    // Spot colours and colours of a picture join the store's extra kinds, which the measuring reads
    // after the generated patches.
    void spotAndImageGroupsJoinTheStore()
    {
        DisplayPatchSetModel model(&m_options, &m_measurements);
        DisplayPatchSetView page(&model);
        // A fixed size keeps the screenshots taken at the end comparable between runs.
        page.resize(812, 537);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVector<KcColorRef> colors;
        // Two colours given as L, a and b. Their number comes back as the 2 expected for the spot
        // colour group.
        const double labs[2][3] = {{50, 20, -30}, {70, -10, 40}};
        for (const auto& lab : labs) {
            int status = 0;
            colors.append(KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status));
        }
        QVERIFY(page.spotModel()->loadSpotColors(colors));
        // The references were created here, so they are released here. It happens after the load,
        // because the page needs valid colours while it reads them.
        for (KcColorRef color : colors) {
            KcColorRelease(color);
        }
        QImage picture(200, 100, QImage::Format_RGB32);
        QPainter painter(&picture);
        // The blend of three colours fills the picture with many different shades, enough to draw
        // 20 patches from.
        QLinearGradient sea(0, 0, 200, 100);
        sea.setColorAt(0, Qt::darkBlue);
        sea.setColorAt(0.5, Qt::cyan);
        sea.setColorAt(1, QColor(230, 200, 150));
        painter.fillRect(picture.rect(), sea);
        // The painter must let go of the image before the image is saved.
        painter.end();
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("harbour.png"));
        QVERIFY(picture.save(path));
        // The counts are read directly after this call, so the extraction has to be finished when
        // it returns.
        page.imageModel()->extractPatchesFromImage(path, 20);
        QCOMPARE(m_measurements.getDisplayMeasurements(2).size(), 2);
        QCOMPARE(m_measurements.getDisplayMeasurements(3).size(), 20);
        QCOMPARE(m_options.extractedImageFilePath(), path);
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("_lblSpotColorTotal"))->text(), QStringLiteral("2"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("_lblImageColorTotal"))->text(),
                 QStringLiteral("20"));
        // 22 is 2 spot colours and 20 picture colours on top of the initial patches. The grid,
        // kind 1, has no share in this sum; it is measured for table profiles.
        QCOMPARE(page.allPatchesModel()->patches().size(),
                 m_measurements.getDisplayMeasurements(0).size() + 22);
        for (const char* group : {"_spotBtn", "_imgBtn"}) {
            page.findChild<QPushButton*>(QLatin1String(group))->click();
            // Gives the clicked group time to be laid out and painted before the page is captured.
            QTest::qWait(300);
            keepScreenshot(&page, qstrcmp(group, "_spotBtn") == 0 ? "display-patch-set-spot-group.png"
                                                                  : "display-patch-set-image-group.png");
        }
    }

    // Targets chosen on the three pages are those the measuring's and the profile's engine parameters
    // carry.
    void choicesReachTheProfileParameters()
    {
        // The models of the three steps are built on the same m_options, and that is how a choice
        // on one page gets into the parameters made at the end.
        DisplayProfileOptionsModel options(&m_options, &m_measurements);
        DisplayProfileOptionsView settingsPage(&options);
        choose(&settingsPage, "whitePointComboBox", QStringLiteral("CIE Illuminant D50"));
        choose(&settingsPage, "luminanceComboBox", QStringLiteral("100 cd/m\u00B2"));
        choose(&settingsPage, "gammaComboBox", QStringLiteral("sRGB"));
        DisplayProfileSettingsModel settings(&m_options);
        DisplayProfileSettingsView settingsStep(&settings);
        choose(&settingsStep, "profileTypeComboBox", QStringLiteral("Table based"));
        choose(&settingsStep, "versionComboBox", QStringLiteral("Version 2"));
        choose(&settingsStep, "chadComboBox", QStringLiteral("CIECAT02"));
        DisplayPatchSetModel patchSet(&m_options, &m_measurements);
        DisplayPatchSetView patchPage(&patchSet);
        choose(&patchPage, "_defaultOptimizationPatchesComboBox", QStringLiteral("Medium"));

        // The parameters are created for this caller, who releases them at the end of the test.
        KcProfileParamsRef params = m_options.createDisplayParams(1);
        QVERIFY(params);
        int status = 0;
        // The numbers are the record's own: D50 is 0 and table based is 0. The 19 and 5 further
        // down are the medium row of patchSetSizes_data().
        QCOMPARE(KcProfileDisplayParamsGetWhitePointCIEIlluminant(params, &status), 0);
        QCOMPARE(KcProfileDisplayParamsGetTargetLuminosity(params, &status), 100.0);
        QCOMPARE(KcProfileDisplayParamsGetProfileType(params, &status), 0);
        QCOMPARE(KcProfileDisplayParamsGetProfileVersion(params, &status), 2);
        QCOMPARE(KcProfileDisplayParamsGetChromaticAdaptation(params, &status), 5);
        QCOMPARE(KcProfileDisplayParamsGetNumInitialPatchSet(params, &status), 19);
        QCOMPARE(KcProfileDisplayParamsGetNumIterativeGridPoints(params, &status), 5);
        QCOMPARE(status, 0);
        // The gamma type is checked by reading the parameters into a fresh record. Reading into
        // m_options would prove nothing, as it holds the chosen value already.
        DisplayProfileOptionsInfo readBack;
        QVERIFY(readBack.readFromProfileParams(params, 0));
        QCOMPARE(readBack.gammaType(), int(GammaSrgb));
        KcProfileDisplayParamsRelease(params);
    }

    // A preset brings its colour space's white and gamma; custom x, y primaries reach the record.
    void targetPrimaries()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        {
            DisplayProfileOptionsView product(&model);
            product.show();
            // isHidden() is true for a widget that was itself hidden, so this does not pass merely
            // because some parent is out of sight.
            QVERIFY(product.findChild<RGBPrimariesWidget*>("primariesWidget")->isHidden());
        }
        // The edition must outlive the page built while it is installed, hence the inner block
        // below and the null instance after it.
        PrimariesEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsView page(&model);
            page.show();
            QVERIFY(page.findChild<RGBPrimariesWidget*>("primariesWidget")->isVisible());
            choose(&page, "cbColorSpaces", QStringLiteral("Custom xy..."));
            QCOMPARE(m_options.displayColorSpace()->type(), 7);
            // The custom entry starts out from given primaries, green being x 0.21 and y 0.71. The
            // tolerance allows for rounding in the record, which a QCOMPARE of doubles would
            // reject.
            QVERIFY(qAbs(m_options.greenPrimary().first - 0.21) < 1e-6);
            QVERIFY(qAbs(m_options.greenPrimary().second - 0.71) < 1e-6);
            // Follows the custom entry, so the white, its index and the gamma curve all have to be
            // brought by the preset.
            choose(&page, "cbColorSpaces", QStringLiteral("sRGB"));
            QCOMPARE(m_options.displayColorSpace()->type(), 1);
            QCOMPARE(m_options.whitePointType(), int(WhitePointCieIlluminant));
            QCOMPARE(m_options.illuminantIndex(), 2);
            QCOMPARE(selectedText(&page, "gammaComboBox"), QStringLiteral("sRGB"));
            // Native primaries take the white along with them: the type changes from the
            // illuminant of sRGB to the display's own white.
            choose(&page, "cbColorSpaces", QStringLiteral("Native"));
            QCOMPARE(m_options.whitePointType(), int(WhitePointNative));
        }
        Customization::setInstance(nullptr);
    }

    // "Saved..." takes the first stored white; another can be chosen, and removing one loads a
    // remaining one; with none left the choice goes.
    void rememberedChoices_data()
    {
        // The video column is the stored name and shownVideo is what the list makes of it. An
        // illuminant of -1 leaves that check out. The custom row writes its gamma as double(1.8f)
        // because the record hands back the single precision value and not the stored 1.8.
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("shownVideo");
        QTest::addColumn<QString>("checkedButton");
        QTest::addColumn<int>("illuminant");
        QTest::addColumn<double>("luminance");
        QTest::addColumn<double>("gamma");
        // Only the custom configuration restores the targets one by one; a preset applies itself again.
        QTest::newRow("custom") << "custom"
                                << "NTSC"
                                << "NTSC"
                                << "customRadioButton" << 0 << 100.0 << double(1.8f);
        // The stored D50, 100 cd/m² and 1.8 are passed over in favour of the photo preset's 2, 120
        // and 2.2. The stored standard still appears in the video list, although it is not in
        // force.
        QTest::newRow("photo") << "photo"
                               << "NTSC"
                               << "NTSC"
                               << "photoRadioButton" << 2 << 120.0 << 2.2;
        QTest::newRow("video") << "video"
                               << "PAL SECAM"
                               << "PAL SECAM"
                               << "videoRadioButton" << -1 << 140.0 << 2.8;
        // A stored name that the list does not offer leads to DCI P3, and the targets follow it:
        // 80 cd/m² and 2.6, as in videoStandards_data().
        QTest::newRow("unlisted standard") << "video"
                                           << "SECAM 1967"
                                           << "DCI P3"
                                           << "videoRadioButton" << -1 << 80.0 << 2.6;
    }

    // Fills the store the way an earlier session would have left it, then builds and shows a page
    // and checks which of the values it took over.
    void rememberedChoices()
    {
        QFETCH(QString, configuration);
        QFETCH(QString, video);
        QFETCH(QString, shownVideo);
        QFETCH(QString, checkedButton);
        QFETCH(int, illuminant);
        QFETCH(double, luminance);
        QFETCH(double, gamma);
        // A QSettings object cannot be copied; taking it by value from the function works because
        // C++17 constructs the result directly in this variable.
        QSettings store = productStore();
        store.setValue(QStringLiteral("DefaultConfiguration"), configuration);
        store.setValue(QStringLiteral("VideoSetting"), video);
        // The same targets are stored for each row: D50, the list entry for 100 cd/m², and a
        // custom gamma of 1.8. Differences in the outcome therefore come from the configuration
        // and the video standard alone.
        store.setValue(QStringLiteral("WhitePoint"), 0);
        store.setValue(QStringLiteral("LuminanceSourceType"), int(LuminanceStandard));
        store.setValue(QStringLiteral("LuminanceSelection"), 3);
        store.setValue(QStringLiteral("Luminance"), 100);
        store.setValue(QStringLiteral("Gamma"), 1.8);
        store.setValue(QStringLiteral("GammaType"), int(GammaCustomCurve));
        // Written out before the page exists, so that its own access to the store finds the
        // values.
        store.sync();
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        QVERIFY(page.findChild<QRadioButton*>(checkedButton)->isChecked());
        QCOMPARE(selectedText(&page, "photoVideoCombobox"), shownVideo);
        if (illuminant >= 0) {
            QCOMPARE(m_options.illuminantIndex(), illuminant);
        }
        QCOMPARE(m_options.luminance(), luminance);
        QCOMPARE(m_options.gamma(), gamma);
    }

    void hidingRemembersTheChoices_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<QString>("luminanceText");
        QTest::addColumn<QVariant>("luminance");
        QTest::addColumn<QVariant>("selection");
        QTest::addColumn<QVariant>("whitePoint");
        // The choice and the luminance it gave keep a key each: 160 cd/m² is the seventh entry.
        QTest::newRow("display") << int(eWorkflowType::DisplayProfile)
                                 << QStringLiteral("160 cd/m\u00B2 (ISO 3664 condition P2)") << QVariant(160)
                                 << QVariant(6) << QVariant(0);
        // Native is remembered as selection 8, together with the 120 that the record kept. The two
        // keys are needed because 120 alone could not be told from the entry of the same value.
        QTest::newRow("native luminance") << int(eWorkflowType::DisplayProfile) << QStringLiteral("Native")
                                          << QVariant(120) << QVariant(8) << QVariant(0);
        // A projector's white and luminance are its own and stay out of the store.
        QTest::newRow("projector") << int(eWorkflowType::ProjectorProfile) << QString() << QVariant()
                                   << QVariant() << QVariant();
    }

    // Reading an absent key gives an invalid QVariant, so the projector row's empty values check
    // that those keys were not written at all, and not that they hold zero.
    void hidingRemembersTheChoices()
    {
        QFETCH(int, workflow);
        QFETCH(QString, luminanceText);
        QFETCH(QVariant, luminance);
        QFETCH(QVariant, selection);
        QFETCH(QVariant, whitePoint);
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        m_options.setDefaults(workflow);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        choose(&page, "whitePointComboBox", QStringLiteral("CIE Illuminant D50"));
        // The projector page has no luminance section, so its row brings no text and skips the
        // choice.
        if (!luminanceText.isEmpty()) {
            choose(&page, "luminanceComboBox", luminanceText);
        }
        // Hiding is the moment at which the page writes its choices; the store is opened after it.
        page.hide();
        const QSettings store = productStore();
        QCOMPARE(store.value(QStringLiteral("Luminance")), luminance);
        QCOMPARE(store.value(QStringLiteral("LuminanceSelection")), selection);
        QCOMPARE(store.value(QStringLiteral("WhitePoint")), whitePoint);
        // Gamma is remembered for the projector as well, unlike white and luminance.
        QCOMPARE(store.value(QStringLiteral("Gamma")).toDouble(), m_options.gamma());
        QCOMPARE(store.value(QStringLiteral("Veltrim")).toBool(), false);
    }

    // Leaving the page and coming back keeps what was chosen while the workflow runs.
    void secondShowingKeepsTheTargets()
    {
        // With the custom configuration the page restores its targets one by one from the store,
        // which makes a second restore detectable.
        productStore().setValue(QStringLiteral("DefaultConfiguration"), QStringLiteral("custom"));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        choose(&page, "whitePointComboBox", QStringLiteral("CIE Illuminant D75"));
        choose(&page, "luminanceComboBox", QStringLiteral("100 cd/m\u00B2"));
        page.hide();
        // Changes the store while the page is hidden. If the second showing read it again, the
        // index would turn from 3, D75, to 0.
        productStore().setValue(QStringLiteral("WhitePoint"), 0);
        page.show();
        QCOMPARE(m_options.illuminantIndex(), 3);
        QCOMPARE(m_options.luminance(), 100.0);
        // Being told of the workflow that is already running must not discard the targets either,
        // so the page is hidden and shown once more.
        page.onWorkflowChanged(eWorkflowType::DisplayProfile);
        page.hide();
        page.show();
        QCOMPARE(m_options.illuminantIndex(), 3);
        QCOMPARE(productStore().value(QStringLiteral("LuminanceSourceType")).toInt(), int(LuminanceStandard));
    }

    // The warning comes a moment after the page shows, from one box however often the page is shown.
    void measuredDataWarning()
    {
        // First shows the page without measured data, where no box may come, and then twice with
        // it, where each showing must bring one more.
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        page.show();
        // Waiting is needed to prove an absence: the warning is delayed, so checking straight
        // after show() would pass even if it were on its way.
        QTest::qWait(400);
        QVERIFY(boxes.requests().isEmpty());
        page.hide();
        measureBothSets(m_measurements);
        // In the first round there must be 0 boxes directly after showing and 1 a little later; in
        // the second round 1 and then 2. A warning raised inside show() itself would fail the
        // first check.
        for (int showing = 0; showing < 2; ++showing) {
            page.show();
            QVERIFY(boxes.requests().size() == showing);
            // Returns as soon as the box has come, so the long limit costs time only when the test
            // fails.
            QTRY_VERIFY_WITH_TIMEOUT(boxes.requests().size() == showing + 1, kPatientWaitMs);
            page.hide();
        }
        QCOMPARE(boxes.requests().last().text, QStringLiteral("You currently have measured data."));
    }

    // The same content is saved under both names, so the extension alone decides. Capital letters
    // must not matter.
    void droppedFilesLoad_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("loads");
        QTest::newRow("capital extension") << "Studio.DPXF" << true;
        QTest::newRow("other file") << "Studio.txt" << false;
    }

    void droppedFilesLoad()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, loads);
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        choose(&page, "whitePointComboBox", QStringLiteral("CIE Illuminant D50"));
        const QString path = QDir(m_home.path()).filePath(fileName);
        QVERIFY(model.save(path));
        // Brings the illuminant index back to 2, so that D50, index 0, can only come from the
        // dropped file.
        m_options.setDefaults(1);
        QSignalSpy ticks(&page, &DisplayProfileOptionsView::sgWorkflowStepSetGreen);
        // The events keep a pointer to this object, so it has to live until the drop has been
        // handled.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &enter);
        // The drag is accepted in both rows; the file with the wrong extension is turned away at
        // the drop.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns after the page has handled the event, so the results can be checked
        // without waiting.
        QApplication::sendEvent(&page, &drop);
        QCOMPARE(m_options.illuminantIndex(), loads ? 0 : 2);
        QCOMPARE(!ticks.isEmpty(), loads);
        if (loads) {
            QCOMPARE(ticks.first().at(0).value<eWorkflowStep>(), eWorkflowStep::DisplayProfileOptions);
        }
    }

    // The expected lines are matched literally, down to the number of equal signs, so rewording a
    // log line means changing it here too.
    void targetChangesAreTraced_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("line");
        QTest::newRow("white") << "whitePointComboBox"
                               << "DisplayProfileOptionsView::setWhitePoint ====";
        QTest::newRow("luminance") << "luminanceComboBox"
                                   << "DisplayProfileOptionsView::handleLuminanceSelection ======";
        QTest::newRow("temperature") << "colorTempSliderGss"
                                     << "DisplayProfileOptionsView::on_colorTempSliderGss_dataChanged ======";
        QTest::newRow("x") << "xGss"
                           << "DisplayProfileOptionsView::updateWhiteXy ======";
        QTest::newRow("u'") << "uGss"
                            << "DisplayProfileOptionsView::updateWhiteUv ======";
    }

    // Each change of a target leaves its line in the display log.
    void targetChangesAreTraced()
    {
        QFETCH(QString, control);
        QFETCH(QString, line);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        // The log may already hold this line, from building the page or from earlier tests, so
        // what counts is that its number grows.
        const int before = displayLogText().count(line);
        // Finds out the kind of control by asking for one class after the other; findChild() gives
        // null when the name belongs to a widget of another class. For the temperature, the list
        // lookup fails and the whole number spin box answers.
        if (auto* combo = page.findChild<QComboBox*>(control)) {
            choose(&page, qPrintable(control), combo->itemText(1));
        } else if (auto* whole = page.findChild<QSpinBox*>(control)) {
            whole->setValue(whole->value() + 100);
        } else {
            auto* spin = page.findChild<QDoubleSpinBox*>(control);
            QVERIFY(spin);
            // The value has to really change, since a spin box sends nothing when it is set to the
            // number it already shows.
            spin->setValue(spin->value() + 0.01);
        }
        QVERIFY2(displayLogText().count(line) > before, qPrintable(line));
    }

    // The luminance follows a stored white while the box is ticked and returns to the list with a
    // white that was not measured.
    void luminanceSameAsWhite()
    {
        // The white must be stored before the page is built, because the "Saved..." entry takes
        // its white from there.
        QVERIFY(storeAmbientWhite(QStringLiteral("booth"), 0.3457, 0.3585));
        SameAsWhiteEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            auto* row = page.findChild<QWidget*>(QStringLiteral("sameAsWhiteWidget"));
            auto* box = page.findChild<QCheckBox*>(QStringLiteral("chkSameAsWhite"));
            auto* luminance = page.findChild<QComboBox*>(QStringLiteral("luminanceComboBox"));
            // The row is visible from the start but stays locked until a measured white is chosen.
            QVERIFY(row->isVisible() && !row->isEnabled());
            choose(&page, "whitePointComboBox", QStringLiteral("Saved..."));
            QVERIFY(row->isEnabled());
            box->click();
            // Ticking the box changes the source type as well as the number: the luminance becomes
            // the stored white's 90 and its own list is locked.
            QCOMPARE(m_options.luminanceSourceType(), int(LuminanceWithAmbient));
            QCOMPARE(m_options.luminance(), 90.0);
            QVERIFY(!luminance->isEnabled());
            // A standard illuminant carries no measured luminance, so the link has to be dissolved
            // completely: the source type, the list, the tick and the row all go back.
            choose(&page, "whitePointComboBox", QStringLiteral("CIE Illuminant D65"));
            QCOMPARE(m_options.luminanceSourceType(), int(LuminanceStandard));
            QVERIFY(luminance->isEnabled() && !box->isChecked() && !row->isEnabled());
        }
        Customization::setInstance(nullptr);
    }

    // The limit itself is still fine: 120 gives no warning and 121 does. With native luminance the
    // 200 in the record is no target, so no warning is due.
    void screenProtectionWarning_data()
    {
        QTest::addColumn<int>("luminance");
        QTest::addColumn<bool>("native");
        QTest::addColumn<bool>("warns");
        QTest::newRow("120") << 120 << false << false;
        QTest::newRow("121") << 121 << false << true;
        QTest::newRow("native") << 200 << true << false;
    }

    void screenProtectionWarning()
    {
        QFETCH(int, luminance);
        QFETCH(bool, native);
        QFETCH(bool, warns);
        SameAsWhiteEdition edition;
        Customization::setInstance(&edition);
        {
            DisplayProfileOptionsModel model(&m_options, &m_measurements);
            DisplayProfileOptionsView page(&model);
            page.show();
            // The number is set first even for the native row, so the record holds a high
            // luminance that the warning has to ignore.
            model.setCustomLuminance(luminance);
            if (native) {
                model.setNativeLuminance();
            }
            // The luminance was changed through the model and not through a control, so the page
            // has to be told to look again.
            page.onUpdateView();
            QCOMPARE(page.findChild<QWidget*>(QStringLiteral("luminanceWarningWidget"))->isVisible(), warns);
        }
        Customization::setInstance(nullptr);
    }

    // Stored settings files are offered by name in the plain-style edition's simple display workflow;
    // the remembered one is loaded at showing, a chosen one is loaded and remembered.
    void presetFiles_data()
    {
        QTest::addColumn<bool>("plainStyle");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<double>("luminance");
        QTest::addColumn<QString>("lastPreset");
        // The files are saved in an order that is not alphabetical, so that the expected list
        // shows the page sorting them.
        const QStringList both{QStringLiteral("Studio"), QStringLiteral("Darkroom")};
        const QStringList sorted{QStringLiteral("Darkroom"), QStringLiteral("Studio")};
        // With nothing remembered the page itself writes "Custom" as the last preset, and the
        // luminance stays at the default 120.
        QTest::newRow("no files") << true << QStringList() << QString() << QString() << QStringList() << 120.0
                                  << "Custom";
        QTest::newRow("two files, none remembered")
            << true << both << QString() << QString() << sorted << 120.0 << "Custom";
        QTest::newRow("remembered file reloaded")
            << true << both << "Studio" << QString() << sorted << 100.0 << "Studio";
        QTest::newRow("chosen file loaded and remembered") << true << both << "Studio"
                                                           << "Darkroom" << sorted << 80.0 << "Darkroom";
        // A remembered file that has disappeared is not loaded, and no box mentions it. Its name
        // stays remembered, although the list no longer offers it.
        QTest::newRow("remembered file gone")
            << true << QStringList{QStringLiteral("Darkroom")} << "Studio" << QString()
            << QStringList{QStringLiteral("Darkroom")} << 120.0 << "Studio";
        // Outside the plain-style edition the files and the remembered name are there but have no
        // effect, and the list stays empty.
        QTest::newRow("other editions")
            << false << both << "Studio" << QString() << QStringList() << 120.0 << "Studio";
    }

    void presetFiles()
    {
        QFETCH(bool, plainStyle);
        QFETCH(QStringList, files);
        QFETCH(QString, remembered);
        QFETCH(QString, chosen);
        QFETCH(QStringList, listed);
        QFETCH(double, luminance);
        QFETCH(QString, lastPreset);
        QDir folder(WorkspaceUtilities::displayProfileOptionsPath());
        // The folder is shared by the rows, so files of an earlier row have to go. That removes
        // the folder itself, which the next line creates again.
        folder.removeRecursively();
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfileEasy, TestChartColorSpace(0));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        // Each file gets a luminance of its own, different from the default 120, so the record
        // tells which file was loaded: 100 for Studio and 80 for Darkroom.
        const QMap<QString, int> luminanceOf{{QStringLiteral("Studio"), 100},
                                             {QStringLiteral("Darkroom"), 80}};
        for (const QString& name : files) {
            model.setCustomLuminance(luminanceOf.value(name));
            QVERIFY(model.save(folder.filePath(name + QStringLiteral(".dpxf"))));
        }
        // Saving the files left the last one's luminance in the record; the defaults bring it back
        // to 120 before the page is shown.
        m_options.setDefaults(3);
        if (!remembered.isEmpty()) {
            WorkflowSettings::instance()->setLastPresetSelected(remembered);
        }
        PlainStyleEdition plain;
        Customization::setInstance(plainStyle ? &plain : nullptr);
        {
            os::RecordingMessageBoxAnswerer boxes;
            DisplayProfileOptionsView page(&model);
            page.show();
            if (!chosen.isEmpty()) {
                choose(&page, "presetCombobox", chosen);
            }
            auto* presets = page.findChild<QComboBox*>(QStringLiteral("presetCombobox"));
            QCOMPARE(page.findChild<QWidget*>(QStringLiteral("presetWidget"))->isVisible(), plainStyle);
            QStringList shown;
            for (int i = 0; i < presets->count(); ++i) {
                shown << presets->itemText(i);
            }
            QCOMPARE(shown, listed);
            QCOMPARE(m_options.luminance(), luminance);
            QCOMPARE(WorkflowSettings::instance()->lastPresetSelected(), lastPreset);
            QVERIFY(boxes.requests().isEmpty());
            // Coming back to the page keeps what was chosen since.
            model.setCustomLuminance(90);
            // The 90 set just before matches neither file nor the default, so a reload at the
            // second showing would be noticed.
            page.hide();
            page.show();
            QCOMPARE(m_options.luminance(), 90.0);
        }
        Customization::setInstance(nullptr);
    }

    // The wait cursor covers the reading of a dropped patch set and is gone before the refusal shows.
    void droppedPatchSetLoadsUnderTheWaitCursor()
    {
        os::RecordingMessageBoxAnswerer boxes;
        DisplayPatchSetModel model(&m_options, &m_measurements);
        DisplayPatchSetView page(&model);
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("Set.DPTF"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is not a patch set, so the load has to end in the refusal checked at the
        // end.
        file.write("not a patch set");
        file.close();
        // Filled in from inside the load: the model emits sgAnimateUpdate while it works, and the
        // connected function notes whether a wait cursor is set at that moment. After the call it
        // would be too late to look.
        bool waitingWhileLoading = false;
        connect(&model, &DisplayPatchSetModel::sgAnimateUpdate, this,
                [&waitingWhileLoading] { waitingWhileLoading = QApplication::overrideCursor() != nullptr; });
        page.onDisplayPatchSetDropped(path);
        QVERIFY(waitingWhileLoading);
        // Override cursors form a stack, so a missing restore would leave the wait cursor over the
        // whole application. This must hold for a failed load too.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!boxes.requests().isEmpty());
        QCOMPARE(boxes.requests().last().text, QStringLiteral("Invalid display patch set file"));
    }

    // The tone response section names the curve beside its list and the gamma beside its field, and its
    // help topic is its own.
    void toneResponseRows()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("gammaButton"))->text(),
                 QStringLiteral("Gamma"));
        auto* curve = page.findChild<QLabel*>(QStringLiteral("label_17"));
        QVERIFY(curve);
        QCOMPARE(curve->text(), QStringLiteral("Tone Response Curve:"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("gammaLabel"))->text(), QStringLiteral("Gamma:"));
        // Section, title, labels, list and field must share one topic, so that help is the same
        // wherever in the section it is asked for.
        for (const char* name :
             {"gammaWidget", "gammaButton", "label_17", "gammaComboBox", "gammaLabel", "gammaGss"}) {
            QCOMPARE(page.findChild<QWidget*>(QLatin1String(name))->whatsThis(),
                     QStringLiteral("toneresponsecurve"));
        }
    }

    // The contrast section is titled like the others, beside its list, and its help topic is its own.
    void contrastRatioRows()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        auto* title = page.findChild<QPushButton*>(QStringLiteral("contrastRatioButton"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Contrast Ratio"));
        for (const char* name : {"contrastRatioButton", "cbContrastRatio", "label_11", "contrastRatioGss"}) {
            QCOMPARE(page.findChild<QWidget*>(QLatin1String(name))->whatsThis(),
                     QStringLiteral("contrastratio"));
        }
    }

    // The sections follow each other as the page reads them, the tone response before the contrast, and
    // each closes with its divider, which goes away with its section.
    void sectionsAndDividers()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        auto* gamma = page.findChild<QWidget*>(QStringLiteral("gammaWidget"));
        auto* contrast = page.findChild<QWidget*>(QStringLiteral("contrastRatioWidget"));
        // Positions can be compared only within one layout, so both sections must have the same
        // parent.
        QVERIFY(gamma && contrast && gamma->parentWidget() == contrast->parentWidget());
        QLayout* column = gamma->parentWidget()->layout();
        // indexOf() is -1 for a widget that the layout does not hold, and -1 would count as coming
        // first; hence the check against 0.
        QVERIFY(column->indexOf(gamma) >= 0 && column->indexOf(gamma) < column->indexOf(contrast));
        const QList<QPair<QString, QString>> dividers = {{"customControlWidget", "line_4"},
                                                         {"gammaWidget", "line_9"},
                                                         {"contrastRatioWidget", "line_6"},
                                                         {"veltrimWidget", "line_7"},
                                                         {"ambientLightControlWidget", "line_8"}};
        for (const auto& [section, name] : dividers) {
            // The search starts at the section and not at the page. A divider found this way lies
            // inside its section, which is what makes it disappear together with it.
            auto* line = page.findChild<QWidget*>(section)->findChild<QFrame*>(name);
            QVERIFY2(line, qPrintable(section + " lacks " + name));
            QCOMPARE(line->styleSheet(), QStringLiteral("imageline"));
        }
        // This divider need only exist somewhere on the page; it is tied to no section here.
        QVERIFY(page.findChild<QFrame*>(QStringLiteral("line_5")));
    }

    // The captions are listed in the order of the calls, import before save. An empty list means
    // that neither button may open a dialog.
    void optionFileDialogs_data()
    {
        QTest::addColumn<int>("workflowType");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("captions");
        const int settings = int(eWorkflowStep::DisplayProfileOptions);
        QTest::newRow("display") << 1 << settings
                                 << QStringList{QStringLiteral("Select display settings"),
                                                QStringLiteral("Save file")};
        QTest::newRow("projector") << 2 << settings
                                   << QStringList{QStringLiteral("Select projector settings"),
                                                  QStringLiteral("Save file")};
        QTest::newRow("easy display") << 3 << settings << QStringList();
        QTest::newRow("easy projector") << 4 << settings << QStringList();
        // The workflow would allow it, but the buttons were pressed for a step that is not this
        // page's own.
        QTest::newRow("another step") << 1 << int(eWorkflowStep::DisplayProfileSettings) << QStringList();
    }

    // Option files are imported and saved in the full display and projector workflows only.
    void optionFileDialogs()
    {
        QFETCH(int, workflowType);
        QFETCH(int, step);
        QFETCH(QStringList, captions);
        WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        DisplayProfileOptionsView page(&model);
        DialogCaptions dialogs;
        // The answerer is a local object installed by pointer, so it is taken out again before the
        // function ends.
        ModalAnswerer::install(&dialogs);
        page.onImportButtonPressed(eWorkflowStep(step));
        page.onSaveButtonPressed(eWorkflowStep(step));
        ModalAnswerer::install(nullptr);
        // Clean-up comes before the comparison because a failing QCOMPARE leaves the function at
        // once, which would skip whatever follows it.
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(0));
        QCOMPARE(dialogs.captions, captions);
    }

private:
    // Kept in one place because the refusal tests for the pages and for the profile expect the
    // same sentence.
    static QString printerHeld()
    {
        return QStringLiteral("The file holds printer profile settings, which cannot be used here.");
    }

    // A copy, in the suite's home, of an input the option file harness replays as a file of the other kind.
    QString refusedInput(const QString& name) const
    {
        const QString path = QDir(m_home.path()).filePath(name);
        // QFile::copy() does not overwrite, and two rows ask for the same printer settings file,
        // so a copy left from before has to go first.
        QFile::remove(path);
        // The macro has to be a string literal supplied by the build, since it is joined to the
        // text beside it at compile time. If the copy fails, the path comes back empty.
        return QFile::copy(
                   QStringLiteral(TINTORRA_FUZZ_INPUTS "/regressions/fuzz_display_option_file/") + name, path)
                   ? path
                   : QString();
    }

    // Declared first and therefore destroyed last, after both records.
    TemporaryHome m_home;
    // The record that the models work on through its address; tests read the pages' results from
    // here.
    DisplayProfileOptionsInfo m_options;
    // The patches and their measurements by kind: 0 initial, 1 grid, 2 spot colours, 3 colours
    // from a picture.
    DisplayMeasurementInfo m_measurements;
};

// Provides main() with the application object that widgets need. The .moc file is included below
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestDisplayOptionPages)
#include "tst_display_option_pages.moc"

/*
 * Drives the RGB primaries widget through its named child controls and checks what it shows, what
 * it signals and what it leaves in the workflow settings. Before each test or data row the stored
 * choice is wiped and a fresh widget built, so show() finds either nothing or what that test
 * stored itself. Edits go through helpers that imitate a user: they change the control, then emit
 * the signal that a programmatic change does not send. The edition, the settings singleton and the
 * preferences file are shared by the tests, hence the order of edition first, stored values next,
 * widget last.
 */
#include "display/optionspages/RGBPrimariesWidget.h"
#include "records/display/options/RGBPrimaries.h"
#include "support/TemporaryHome.h"

#include "os/KnownFolders.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/GlintStyleSliderWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// The product hides the primaries; this edition offers every preset.
class PrimariesEdition : public Customization
{
public:
    bool includesPrimaryChoice(int) const override { return true; }
};

// The workflow preferences file as another writer of it sees it.
QSettings preferences()
{
    // Each call opens the file anew and returns a temporary. Its destructor writes pending
    // changes, so a statement such as preferences().setValue(...) has reached the file when it
    // ends.
    return QSettings(os::KnownFolders::workspaceRoot() + QStringLiteral("KcNqG2WorkflowSettings.ini"),
                     QSettings::IniFormat);
}

// Editor object names, red then green then blue. Index i must stay in step with the expected
// values in firstShowUsesTheDefaults().
const char* const kXy[] = {"redxGss", "redyGss", "greenxGss", "greenyGss", "bluexGss", "blueyGss"};
const char* const kUv[] = {"reduGss", "redvGss", "greenuGss", "greenvGss", "blueuGss", "bluevGss"};

} // namespace

class TestRGBPrimariesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        Customization::setInstance(&m_edition);
    }

    // The customization holds a plain pointer to a member of this object, so it is cleared before
    // that member is destroyed.
    void cleanupTestCase() { Customization::setInstance(nullptr); }

    void init()
    {
        // Hiding a widget stores its choice, so without this reset one test's preset and values
        // would turn up in the next one's first show.
        WorkflowSettings::instance()->setLastRGBPrimary(-1);
        preferences().remove(QStringLiteral("LastRGBPrimary_xy"));
        preferences().remove(QStringLiteral("LastRGBPrimary_uv"));
        m_widget = std::make_unique<RGBPrimariesWidget>();
    }

    // The defaults are AdobeRGB's primaries; their u', v' follow from u' = 4x/(-2x+12y+3) and
    // v' = 9y/(-2x+12y+3).
    void firstShowUsesTheDefaults()
    {
        m_widget->show();
        QCOMPARE(combo()->currentIndex(), 0);
        QCOMPARE(m_widget->currentType(), 0);
        QVERIFY(box("chkUseDefaultsXY")->isChecked());
        QVERIFY(box("chkUseDefaultsUV")->isChecked());
        const double xy[] = {0.640, 0.330, 0.210, 0.710, 0.150, 0.060};
        const double uv[] = {0.451, 0.523, 0.076, 0.576, 0.175, 0.158};
        for (int i = 0; i < 6; ++i) {
            // Comparing whole thousandths absorbs float rounding and the three-digit expectations:
            // red gives u' = 2.56 / 5.68 = 0.4507, which becomes 451 on both sides.
            QCOMPARE(qRound(editor(kXy[i])->value() * 1000), qRound(xy[i] * 1000));
            QCOMPARE(qRound(editor(kUv[i])->value() * 1000), qRound(uv[i] * 1000));
        }
        QVERIFY(m_widget->findChild<QStackedWidget*>("customPrimariesStackedWidget")->isHidden());
    }

    void rememberedValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<float>("redX");
        QTest::addColumn<float>("redY");
        // A wrong field count discards the whole string. The stored red x is 0.6, not 0.64, so a
        // string used in part would show.
        QTest::newRow("five fields") << "0.6 0.3 0.3 0.6 0.15" << true << 0.64f << 0.33f;
        QTest::newRow("seven fields") << "0.6 0.3 0.3 0.6 0.15 0.06 1" << true << 0.64f << 0.33f;
        // The count is right, so the set is taken up with the unreadable field as 0. That is far
        // from the default 0.33, hence the clear box.
        QTest::newRow("not a number") << "0.64 x 0.21 0.71 0.15 0.06" << false << 0.64f << 0.0f;
        QTest::newRow("above the limit") << "0.95 0.33 0.21 0.71 0.15 0.06" << false << 0.9f << 0.33f;
    }

    void rememberedValues()
    {
        QFETCH(QString, stored);
        QFETCH(bool, defaults);
        QFETCH(float, redX);
        QFETCH(float, redY);
        // init() has already built the widget, so this value can only take effect if it is read on
        // show().
        preferences().setValue(QStringLiteral("LastRGBPrimary_xy"), stored);
        m_widget->show();
        QCOMPARE(box("chkUseDefaultsXY")->isChecked(), defaults);
        QCOMPARE(editor("redxGss")->value(), redX);
        QCOMPARE(editor("redyGss")->value(), redY);
    }

    // Within 0.001 of its default a value is the default: a clear box becomes checked and applies
    // the exact defaults, a checked box keeps what was typed.
    void editsNearTheDefaults_data()
    {
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<float>("redX");
        // 0.641 and 0.639 are both nominally 0.001 from 0.64, so float rounding decides: 0.641f is
        // about 0.64099997, just inside, and 0.639f about 0.638999999, just outside. Changing the
        // number type or the form of the comparison can flip these rows.
        QTest::newRow("clear, within") << false << "0.641" << true << 0.64f;
        QTest::newRow("checked, within") << true << "0.641" << true << 0.641f;
        QTest::newRow("clear, outside") << false << "0.639" << false << 0.639f;
        QTest::newRow("checked, outside") << true << "0.639" << false << 0.639f;
    }

    void editsNearTheDefaults()
    {
        QFETCH(bool, checkedBefore);
        QFETCH(QString, typed);
        QFETCH(bool, checkedAfter);
        QFETCH(float, redX);
        m_widget->show();
        if (!checkedBefore) {
            // Leaves red x as the sole value off its default. Green y alone would not do, since
            // typing 0.71 again would bring all six back and check the box; with red x at 0.5 the
            // box stays clear until the edit under test.
            type("greenyGss", QStringLiteral("0.5"));
            editor("redxGss")->setData(0.5f);
            type("greenyGss", QStringLiteral("0.71"));
            QVERIFY(!box("chkUseDefaultsXY")->isChecked());
        }
        // Created after the preparation, so it records the signals of the tested edit alone.
        QSignalSpy custom(m_widget.get(), &RGBPrimariesWidget::sgUseCustomColorSpace);
        type("redxGss", typed);
        QCOMPARE(box("chkUseDefaultsXY")->isChecked(), checkedAfter);
        QCOMPARE(editor("redxGss")->value(), redX);
        QVERIFY(!custom.isEmpty());
        QCOMPARE(custom.last().first().toBool(), true);
    }

    // Each u', v' editor is compared with its own default.
    void eachUvEditorHasItsOwnDefault()
    {
        m_widget->show();
        type("greenvGss", QStringLiteral("0.5"));
        QVERIFY(!box("chkUseDefaultsUV")->isChecked());
        // 0.5764 is about 0.0007 from green's v' of 0.5757 but over 0.05 from red's 0.523, so a
        // comparison with the wrong default would leave the box clear.
        type("greenvGss", QStringLiteral("0.5764"));
        QVERIFY(box("chkUseDefaultsUV")->isChecked());
    }

    void readingThePrimaries_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("custom");
        QTest::newRow("Rec. 709") << 3 << false;
        QTest::newRow("custom xy") << 7 << true;
        QTest::newRow("custom u'v'") << 8 << true;
    }

    // Whichever form was entered, both read back; a named preset gives none.
    void readingThePrimaries()
    {
        QFETCH(int, preset);
        QFETCH(bool, custom);
        m_widget->show();
        QSignalSpy emitted(m_widget.get(), &RGBPrimariesWidget::sgUseCustomColorSpace);
        chooseType(preset);
        QCOMPARE(emitted.last().first().toBool(), custom);
        // The -1 values show whether a getter that returns false leaves its arguments untouched.
        double x = -1, y = -1, u = -1, v = -1;
        QCOMPARE(m_widget->redXy(x, y), custom);
        QCOMPARE(m_widget->redUv(u, v), custom);
        QVERIFY(m_widget->greenXy(x, y) == custom && m_widget->blueUv(u, v) == custom);
        if (!custom) {
            QCOMPARE(x, -1.0);
            QCOMPARE(u, -1.0);
            return;
        }
        // The green and blue calls above have overwritten all four variables, so red must be read
        // again.
        m_widget->redXy(x, y);
        m_widget->redUv(u, v);
        QVERIFY(qAbs(x - 0.64) < 0.001 && qAbs(y - 0.33) < 0.001);
        QVERIFY(qAbs(u - 0.451) < 0.001 && qAbs(v - 0.523) < 0.001);
        auto* pages = m_widget->findChild<QStackedWidget*>("customPrimariesStackedWidget");
        QVERIFY(pages->isVisible());
        QCOMPARE(pages->currentIndex(), preset == 7 ? 0 : 1);
    }

    // Hiding remembers the preset and both custom sets, also the one not shown; the next show
    // takes them up and ends by telling whether the preset is custom.
    void choiceRemembered()
    {
        m_widget->show();
        chooseType(8);
        // Blue x belongs to the xy set, while preset 8 shows the u'v' page.
        type("bluexGss", QStringLiteral("0.2"));
        m_widget->hide();
        WorkflowSettings* settings = WorkflowSettings::instance();
        QCOMPARE(settings->lastRGBPrimary(), 8);
        double v[6];
        QVERIFY(settings->lastRGBPrimaryXy(v[0], v[1], v[2], v[3], v[4], v[5]));
        // The values come in the order of kXy, so index 4 is blue x. This is a double comparison:
        // 0.2f merely widened to double would be off by about 3e-9 and fail.
        QCOMPARE(v[4], 0.2);
        QVERIFY(settings->lastRGBPrimaryUv(v[0], v[1], v[2], v[3], v[4], v[5]));
        QVERIFY(qAbs(v[0] - 0.451) < 0.001);

        RGBPrimariesWidget again;
        QSignalSpy emitted(&again, &RGBPrimariesWidget::sgUseCustomColorSpace);
        again.show();
        QCOMPARE(again.currentType(), 8);
        QCOMPARE(again.findChild<GlintStyleSliderWidget*>("bluexGss")->value(), 0.2f);
        QCOMPARE(emitted.last().first().toBool(), true);
        again.hide();
        // Must follow again.hide(), which stores preset 8 and would overwrite the 1.
        settings->setLastRGBPrimary(1);
        emitted.clear();
        again.show();
        QCOMPARE(emitted.last().first().toBool(), false);
    }

    void showsGivenPrimaries()
    {
        RGBPrimaries primaries(8);
        primaries.setPrimaries({0.45, 0.52}, {0.12, 0.56}, {0.17, 0.16});
        m_widget->setFromPrimaries(primaries);
        QCOMPARE(m_widget->currentType(), 8);
        QCOMPARE(combo()->currentText(), QStringLiteral("Custom u'v'..."));
        QCOMPARE(editor("greenuGss")->value(), 0.12f);
        m_widget->switchCustomKind(7);
        QCOMPARE(combo()->currentText(), QStringLiteral("Custom xy..."));
        QCOMPARE(m_widget->currentType(), 7);
    }

private:
    // These lookups depend on the object names given in the widget; a name that matches nothing
    // yields null.
    QComboBox* combo() const { return m_widget->findChild<QComboBox*>("cbColorSpaces"); }
    QCheckBox* box(const char* name) const { return m_widget->findChild<QCheckBox*>(name); }
    GlintStyleSliderWidget* editor(const char* name) const
    {
        return m_widget->findChild<GlintStyleSliderWidget*>(name);
    }

    // Types the value into the editor's field as a user does.
    void type(const char* name, const QString& text)
    {
        auto* edit = editor(name)->findChild<QLineEdit*>("lineEdit");
        QVERIFY(edit);
        edit->setText(text);
        // setText() clears the modified flag, so it is set afterwards; setText() does not emit
        // editingFinished() either.
        edit->setModified(true);
        emit edit->editingFinished();
    }

    void chooseType(int preset)
    {
        // Presets are found by item data, not by position in the list.
        const int index = combo()->findData(preset);
        QVERIFY(index >= 0);
        combo()->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a user's choice. The
        // index is set first so that a slot reading the combo sees the new entry.
        emit combo()->activated(index);
    }

    TemporaryHome m_home;
    PrimariesEdition m_edition;
    // Declared last and therefore destroyed first, while the edition and the home still exist.
    std::unique_ptr<RGBPrimariesWidget> m_widget;
};

QTEST_MAIN(TestRGBPrimariesWidget)
#include "tst_rgb_primaries_widget.moc"

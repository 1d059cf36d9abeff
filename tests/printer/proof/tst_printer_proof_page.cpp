// The colour-target proof's page over its model: the labels and buttons before and after a profile
// choice, drops, the print refusal for extra inks, Save As, and the holes picture after output.
#include "PictureStyle.h"

#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/proof/ReferixProofModel.h"
#include "printer/proof/ReferixProofView.h"
#include "widgets/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The longest the test waits for the page to lay itself out; it goes on as soon as it has.
constexpr int kSignalLimit = 30000;

QString profile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// Answers the save dialog with a planned file, or cancels it when none is planned.
class SaveAnswer : public ModalAnswerer
{
public:
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files || file.isEmpty())
            return QDialog::Rejected;
        files->selectFile(file);
        return QDialog::Accepted;
    }
    QString file;
};

} // namespace

// The pictures the style sheet and the form name, for the page photographed for the documentation;
// resources are named outside any namespace.
static void initStyleImages()
{
    Q_INIT_RESOURCE(tintorra_images);
    Q_INIT_RESOURCE(shellicons);
    Q_INIT_RESOURCE(printerpages);
}

class TestPrinterProofPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
        ModalAnswerer::install(&m_save);
        usePictureStyle(m_pictures);
        if (!m_pictures.isEmpty())
            initStyleImages();
    }
    void cleanupTestCase() { ModalAnswerer::install(nullptr); }

    void init()
    {
        m_save.file.clear();
        m_model = std::make_unique<ReferixProofModel>(CxfWrapper::instance());
        m_page = std::make_unique<ReferixProofView>(m_model.get());
        m_page->resize(1000, 700);
    }
    void cleanup()
    {
        m_page.reset();
        m_model.reset();
    }

    void startsWithoutProfile()
    {
        QSignalSpy buttons(m_page.get(), &ReferixProofView::sgEnableWorkflowButton);
        m_page->show();
        QCOMPARE(label("_titleLabel"), QStringLiteral("Select a profile..."));
        QCOMPARE(label("lblProfileColorSpace"), QStringLiteral("N/A"));
        QVERIFY(!button("_btnPrint")->isEnabled());
        QVERIFY(!button("_btnSaveAs")->isEnabled());
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0), (QList<QVariant>{1, true}));
        QCOMPARE(buttons.at(1), (QList<QVariant>{2, false}));
        QVERIFY(!m_page->shownPicture().isNull());
    }

    void drop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("capital extension") << QStringLiteral("Printer.ICC") << true;
        QTest::newRow("icm") << QStringLiteral("printer.icm") << true;
        QTest::newRow("text file") << QStringLiteral("printer.txt") << false;
    }

    void drop()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        QVERIFY(QFile::copy(profile("cmykPreview.icc"), file));
        m_page->show();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_page.get(), &drop);
        QCOMPARE(m_model->hasActiveProfile(), taken);
        QCOMPARE(button("_btnSaveAs")->isEnabled(), taken);
        QCOMPARE(label("_titleLabel"), taken ? name : QStringLiteral("Select a profile..."));
        QCOMPARE(label("lblProfileColorSpace"), taken ? QStringLiteral("CMYK") : QStringLiteral("N/A"));
    }

    // The page offers the profiles itself, for a product without an asset panel: the program's own
    // CMYK profile among them, and choosing one readies Print and Save As.
    void profileIsChosenOnThePage()
    {
        m_page->show();
        auto* list = m_page->findChild<QComboBox*>(QStringLiteral("cbProofProfile"));
        QVERIFY(list && list->isVisible());
        const int own = list->findData(QFileInfo(profile("CMYK-Profile.icc")).absoluteFilePath());
        QVERIFY(own > 0);
        emit list->activated(own);
        QVERIFY(button("_btnPrint")->isEnabled());
        QVERIFY(button("_btnSaveAs")->isEnabled());
        QCOMPARE(label("_titleLabel"), QStringLiteral("CMYK-Profile.icc"));
        QCOMPARE(list->currentIndex(), own);
    }

    // A profile the charts cannot serve leaves the page without a profile, whatever came before.
    void refusedProfileDisablesOutput()
    {
        m_page->setActiveProfile(profile("sRGB-Profile.icc"));
        QVERIFY(button("_btnPrint")->isEnabled());
        m_page->setActiveProfile(profile("Lab-Profile.icm"));
        QVERIFY(!button("_btnPrint")->isEnabled());
        QVERIFY(!button("_btnSaveAs")->isEnabled());
        QCOMPARE(label("lblProfileColorSpace"), QStringLiteral("N/A"));
    }

    // A path that names no file takes nothing away: the profile chosen before stays, and so do its buttons.
    void missingFileKeepsTheProfileChosenBefore()
    {
        m_page->setActiveProfile(profile("cmykPreview.icc"));
        m_page->setActiveProfile(profile("no such profile.icc"));
        QVERIFY(button("_btnPrint")->isEnabled());
        QVERIFY(button("_btnSaveAs")->isEnabled());
        QCOMPARE(label("_titleLabel"), QStringLiteral("cmykPreview.icc"));
        QCOMPARE(label("lblProfileColorSpace"), QStringLiteral("CMYK"));
        m_page->hide();
        m_page->show();
        QCOMPARE(label("_titleLabel"), QStringLiteral("cmykPreview.icc"));
        QVERIFY(button("_btnPrint")->isEnabled());
    }

    // Extra inks are not printed directly: the page says so and prints nothing; Save As still writes.
    void extraInksArePrintedOnlyFromASavedImage()
    {
        m_page->setActiveProfile(profile("CMYK_1-Profile.icc"));
        {
            os::RecordingMessageBoxAnswerer boxes;
            button("_btnPrint")->click();
            QCOMPARE(boxes.requests().size(), 1);
            QVERIFY(boxes.requests().first().text.startsWith(
                QStringLiteral("Only CMYK and RGB are supported for direct printing.\n")));
        }
        QCOMPARE(m_page->processStep(), ProofStepPreview);
        QTemporaryDir dir;
        m_save.file = dir.filePath(QStringLiteral("proof.tif"));
        button("_btnSaveAs")->click();
        QVERIFY(QFileInfo(m_save.file).size() > 0);
        QCOMPARE(m_page->processStep(), ProofStepOutput);
    }

    // After output the holes picture lies over the chart, 80 % of its width and centred; a cancelled
    // save changes nothing, and the next profile choice takes the holes away.
    void holesLieOverTheChartAfterOutput()
    {
        m_page->show();
        m_page->setActiveProfile(profile("cmykPreview.icc"));
        const QImage plain = m_page->shownPicture().toImage();
        button("_btnSaveAs")->click();
        QCOMPARE(m_page->processStep(), ProofStepPreview);
        QTemporaryDir dir;
        m_save.file = dir.filePath(QStringLiteral("proof.tif"));
        button("_btnSaveAs")->click();
        QCOMPARE(m_page->processStep(), ProofStepOutput);
        const QImage covered = m_page->shownPicture().toImage();
        QCOMPARE(covered.size(), plain.size());
        // The card is dark outside the holes, within 80 % of the width; the edges stay uncovered.
        const int edge = plain.width() / 10 - 2;
        const int y = plain.height() / 2;
        QCOMPARE(covered.pixel(edge, y), plain.pixel(edge, y));
        QCOMPARE(covered.pixel(plain.width() - 1 - edge, y), plain.pixel(plain.width() - 1 - edge, y));
        // 40 of the overlay's 1024 columns in: on the card, left of the first hole.
        const int onCard = plain.width() / 10 + (plain.width() * 8 / 10) * 40 / 1024;
        QVERIFY(qGray(covered.pixel(onCard, y)) < 60);
        m_page->setActiveProfile(profile("sRGB-Profile.icc"));
        QCOMPARE(m_page->processStep(), ProofStepPreview);
    }

    void outOfGamutBoxMarksThePicture()
    {
        m_page->show();
        m_page->setActiveProfile(profile("cmykPreview.icc"));
        const QImage plain = m_page->shownPicture().toImage();
        m_page->findChild<QCheckBox*>(QStringLiteral("_outOfGamutCkb"))->click();
        QVERIFY(m_page->shownPicture().toImage() != plain);
        m_page->findChild<QCheckBox*>(QStringLiteral("_outOfGamutCkb"))->click();
        QCOMPARE(m_page->shownPicture().toImage(), plain);
        if (!m_pictures.isEmpty()) {
            m_page->findChild<QCheckBox*>(QStringLiteral("_outOfGamutCkb"))->click();
            m_page->resize(1024, 640);
            QTest::qWait(200);
            m_page->grab().save(m_pictures + QStringLiteral("/proof-step.png"));
        }
    }

    void chartFitsItsPreview_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1000, 700);
        QTest::newRow("the smallest window's page") << QSize(760, 520);
        QTest::newRow("narrow and tall") << QSize(600, 900);
        QTest::newRow("low") << QSize(900, 420);
    }

    // The chart, with its out-of-gamut marks, lies whole within the preview above its reflection, at
    // any size of the page, and fills it in one direction at least.
    void chartFitsItsPreview()
    {
        QFETCH(QSize, size);
        m_page->resize(size);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        m_page->setActiveProfile(profile("cmykPreview.icc"));
        m_page->findChild<QCheckBox*>(QStringLiteral("_outOfGamutCkb"))->click();
        auto* preview = m_page->findChild<QWidget*>(QStringLiteral("_reflectionContainerWidget"));
        QVERIFY(preview);
        QLabel* chart = nullptr;
        for (QLabel* label : preview->findChildren<QLabel*>()) {
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                chart = label;
        }
        QVERIFY(chart);
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->shownPicture().isNull(), kSignalLimit);
        const QSize room = chart->size();
        const QSize picture = m_page->shownPicture().size();
        const QString shown = QStringLiteral("%1 x %2 in %3 x %4")
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(room.width())
                                  .arg(room.height());
        QVERIFY2(picture.width() <= room.width() && picture.height() <= room.height(), qPrintable(shown));
        // A margin beside the chart, none above and below it.
        QVERIFY2(picture.width() >= room.width() - 32 || picture.height() >= room.height() - 2,
                 qPrintable(shown));
    }

private:
    QString label(const char* name) const { return m_page->findChild<QLabel*>(QLatin1String(name))->text(); }
    QPushButton* button(const char* name) const
    {
        return m_page->findChild<QPushButton*>(QLatin1String(name));
    }

    const QString m_pictures = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    SaveAnswer m_save;
    std::unique_ptr<ReferixProofModel> m_model;
    std::unique_ptr<ReferixProofView> m_page;
};

QTEST_MAIN(TestPrinterProofPage)
#include "tst_printer_proof_page.moc"

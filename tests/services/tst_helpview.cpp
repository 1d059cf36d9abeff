/*
 * Drives real HelpView widgets and reads back their text, visibility and geometry, to check the
 * pane that shows help topics with buttons for matching videos. Small topics are written once into
 * a Help folder of the test environment, and every test and data row then starts with a fresh pane
 * that searches German before English. The pane learns the workflow through a source that reads
 * m_workflowType, so a test sets that field before it calls showTopic. Tests of line breaking and
 * clipping first give the pane a window and a fixed width, since both follow from the width. Tests
 * of the shipped videos, topics and translations read the program's output folder instead.
 */
#include "ServicesTestEnvironment.h"

#include "services/HelpView.h"
#include "services/HowToVideoPlayer.h"
#include "services/WorkflowState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <memory>

class tst_HelpView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void topicShowsProductName();
    void languageFolderComesFirst();
    void missingTopicSaysSo();
    void emptyTopicChangesNothing();
    void buttonsFollowWorkflow_data();
    void buttonsFollowWorkflow();
    void buttonPlaysItsVideo();
    void videoNamesReadWhole_data();
    void videoNamesReadWhole();
    void shippedVideosPlay_data();
    void shippedVideosPlay();
    void shippedTopicsShow();
    void videosHeadingReadsWholeInANarrowPane();
    void headingsKeepTheirWordsWhole_data();
    void headingsKeepTheirWordsWhole();
    void scrollBarShownWhileFittingEndsTheFit();
    void topicQuotesThePage_data();
    void topicQuotesThePage();

private:
    void writeTopic(const QString& folder, const QString& topic, const QByteArray& html);
    QList<int> shownButtons() const;
    QStringList cutNames() const;
    // The pane placed in a holder of the given width, as the window's layout squeezes it.
    void placeInHolder(int width);
    int headingLines() const;

    std::unique_ptr<ServicesTestEnvironment> m_env;
    // Stays empty until placeInHolder makes it. It is declared before m_view so that the view, its
    // child, is destroyed first and is not deleted a second time by the holder.
    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<HelpView> m_view;
    QString m_help;
    // Read each time the installed source is called, so assigning it is enough to change the
    // workflow; init puts it back to -1 so that one test's choice does not reach the next.
    int m_workflowType = -1;
};

void tst_HelpView::initTestCase()
{
    m_env = std::make_unique<ServicesTestEnvironment>();
    m_help = m_env->path() + "/Help/";
    WorkflowState::setSelectedTypeSource([this] { return m_workflowType; });
    // Written in English only, so it is found through the second search path. It names the product
    // in two spellings, and the unknown monitor tag adds no text, which is why the expected text
    // ends in "on .".
    writeTopic("en", "Landing",
               "<html><body><p>Welcome to PALVIX and palvix on <monitor>.</p></body></html>");
    // Printer exists in both languages with different words, so the text shown tells which folder
    // was used.
    writeTopic("en", "Printer", "<html><body><p>English printer help</p></body></html>");
    writeTopic("de", "Printer", "<html><body><p>Deutsche Druckerhilfe</p></body></html>");
    // The heading is one long word, which the heading tests need: a second line can then only mean
    // a break inside the word.
    writeTopic("de", "Settings",
               "<html><body><h3>Bildschirmeinstellungen</h3><p>Der erste Schritt.</p></body></html>");
}

void tst_HelpView::init()
{
    m_workflowType = -1;
    // The view goes before the holder. The other way round, the holder would delete its child and
    // m_view would then delete it again.
    m_view.reset();
    m_holder.reset();
    m_view = std::make_unique<HelpView>();
    m_view->_textEdit->setSearchPaths({m_help + "de/", m_help + "en/", m_help});
}

// A failed check here returns from this helper alone, so the caller carries on, though the failure
// is recorded. The file is closed and its data written out when the QFile goes out of scope.
void tst_HelpView::writeTopic(const QString& folder, const QString& topic, const QByteArray& html)
{
    QVERIFY(QDir().mkpath(m_help + folder));
    QFile file(m_help + folder + "/" + topic + ".htm");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(html);
}

// Gives the numbers, counted from 1, of the buttons that are not hidden. It asks isHidden because
// isVisible is false for every child of a pane that was never shown.
QList<int> tst_HelpView::shownButtons() const
{
    QList<int> shown;
    const QList<QPushButton*> buttons = {m_view->_HelpFileLink1, m_view->_HelpFileLink2,
                                         m_view->_HelpFileLink3, m_view->_HelpFileLink4,
                                         m_view->_HelpFileLink5};
    for (int i = 0; i < buttons.size(); ++i) {
        if (!buttons.at(i)->isHidden()) {
            shown << i + 1;
        }
    }
    return shown;
}

void tst_HelpView::topicShowsProductName()
{
    m_view->showTopic("Landing");
    const QString text = m_view->_textEdit->toPlainText();
    QCOMPARE(text, QString("Welcome to Tintorra and Tintorra on ."));
}

void tst_HelpView::languageFolderComesFirst()
{
    m_view->showTopic("Printer");
    QCOMPARE(m_view->_textEdit->toPlainText(), QString("Deutsche Druckerhilfe"));
}

void tst_HelpView::missingTopicSaysSo()
{
    m_view->showTopic("Nowhere");
    QCOMPARE(m_view->_textEdit->toPlainText(), QString("Topic 'Nowhere' not found."));
}

void tst_HelpView::emptyTopicChangesNothing()
{
    m_workflowType = 1;
    m_view->showTopic("Landing");
    const QList<int> before = shownButtons();
    // Workflow 1 shows buttons 2, 3 and 5 and workflow 15 shows none, so an empty topic that still
    // refreshed the buttons would change the list.
    m_workflowType = 15;
    m_view->showTopic(QString());
    QCOMPARE(shownButtons(), before);
    QVERIFY(m_view->_textEdit->toPlainText().startsWith("Welcome"));
}

void tst_HelpView::buttonsFollowWorkflow_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("display profile") << 1 << QList<int>{2, 3, 5};
    QTest::newRow("projector") << 2 << QList<int>{3, 4};
    QTest::newRow("optimisation") << 7 << QList<int>{1, 3};
    QTest::newRow("printer kind 26") << 26 << QList<int>{1, 3};
    QTest::newRow("data analysis") << 15 << QList<int>{};
    QTest::newRow("scanner") << 16 << QList<int>{};
}

void tst_HelpView::buttonsFollowWorkflow()
{
    QFETCH(int, workflowType);
    QFETCH(QList<int>, shown);
    // No button shows before the first topic, so whatever is seen afterwards comes from the
    // showTopic call.
    QCOMPARE(shownButtons(), QList<int>{});
    m_workflowType = workflowType;
    m_view->showTopic("Landing");
    QCOMPARE(shownButtons(), shown);
    // Without a video the heading goes too.
    QCOMPARE(m_view->widget_2->isHidden(), shown.isEmpty());
}

void tst_HelpView::buttonPlaysItsVideo()
{
    const QString folder = m_env->path() + "/Video";
    QVERIFY(QDir().mkpath(folder));
    m_view->setVideoFolder(folder);
    const QString path = folder + "/projector.gif";
    QImage frame(40, 30, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    // Qt writes no GIF; the reader goes by content, so a PNG stands in for the animation.
    QVERIFY(frame.save(path, "PNG"));
    // Workflow 2 shows buttons 3 and 4; the fourth belongs to projector.gif, so the file has to
    // exist under that name before the click.
    m_workflowType = 2;
    m_view->showTopic("Landing");
    QTest::mouseClick(m_view->_HelpFileLink4, Qt::LeftButton);
    HowToVideoPlayer* player = m_view->videoPlayer();
    QCOMPARE(player->fileName(), path);
    QVERIFY(player->isVisible());
    QCOMPARE(player->size(), QSize(40, 30));
    // Qt delivers the close event even to a pane that was never shown, so this reaches the pane's
    // own handling and the player has to go with it.
    m_view->close();
    QVERIFY(!player->isVisible());
}

// The shown videos whose names are not drawn whole, on their lines, where the style puts a button's
// text inside the pane.
QStringList tst_HelpView::cutNames() const
{
    // Entry i belongs to button i + 1, so this list and the one below must keep the same order.
    const QStringList names{"How to Measure Printer Patches", "How to Setup for Monitor Profiling",
                            "How to Calibrate Tintorra Device", "How to Setup for Projector Profiling",
                            "How to Measure Ambient Light"};
    const QList<QPushButton*> buttons = {m_view->_HelpFileLink1, m_view->_HelpFileLink2,
                                         m_view->_HelpFileLink3, m_view->_HelpFileLink4,
                                         m_view->_HelpFileLink5};
    QStringList cut;
    for (int i = 0; i < buttons.size(); ++i) {
        const QPushButton* button = buttons.at(i);
        // Unlike shownButtons this needs a pane that is on screen; with a hidden pane every button
        // is skipped and the result is empty.
        if (!button->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = QStyleOptionButton::Flat;
        option.text = button->text();
        // Text is drawn within the style's contents rectangle, which is smaller than the button
        // where the style adds margins. Mapped to the pane and clipped to it, the rectangle also
        // loses whatever reaches past the pane's edge.
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect shown =
            QRect(button->mapTo(m_view.get(), room.topLeft()), room.size()).intersected(m_view->rect());
        // Line breaks count here: the width is that of the widest line and the height that of all
        // lines together.
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // simplified() turns the inserted line breaks into single spaces, so a wrapped name equals
        // the plain one, while a lost word or a break inside a word does not.
        if (button->text().simplified() != names.at(i) || needed.width() > shown.width() ||
            needed.height() > shown.height())
            cut << QString("%1 (%2 x %3 px in %4 x %5 px)")
                       .arg(button->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(shown.width())
                       .arg(shown.height());
    }
    return cut;
}

// A push button draws its text on one line; the pane's names break between their words to the width
// their buttons are given, whatever width the pane had before and even when it was resized while hidden,
// and a long name never makes the pane wider than it is given.
void tst_HelpView::videoNamesReadWhole_data()
{
    // The pane is laid out at "before" and then resized to "width", in some rows while hidden, so
    // names wrapped for the old width have to be wrapped anew.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("hiddenMeanwhile");
    QTest::newRow("narrow") << 220 << 220 << false;
    QTest::newRow("shrunk") << 600 << 220 << false;
    QTest::newRow("widened") << 220 << 400 << false;
    QTest::newRow("shrunk while hidden") << 600 << 220 << true;
    QTest::newRow("widened while hidden") << 220 << 400 << true;
}

void tst_HelpView::videoNamesReadWhole()
{
    QFETCH(int, before);
    QFETCH(int, width);
    QFETCH(bool, hiddenMeanwhile);
    m_workflowType = 1;
    m_view->showTopic("Landing");
    m_view->resize(before, 780);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    if (hiddenMeanwhile)
        m_view->hide();
    m_view->resize(width, 780);
    m_view->show();
    // Button 4 is hidden under workflow 1 and appears only now, after the resize, so its name must
    // be wrapped to the present width and not to the one the pane had earlier.
    m_workflowType = 2;
    m_view->showTopic("Landing");
    QStringList cut;
    // Layout may need further turns of the event loop, so the check repeats until nothing is cut;
    // the last list is kept for the failure message.
    QTRY_VERIFY2((cut = cutNames()).isEmpty(), qPrintable(cut.join("; ")));
    QCOMPARE(m_view->width(), width);
    // The projector name has to break at 220 px and stay on one line at 400 px; 300 only separates
    // the two widths the rows use.
    QVERIFY(m_view->_HelpFileLink4->text().contains('\n') == (width < 300));
}

namespace {

// TINTORRA_BIN_DIR has to be a string literal, as it is joined to the next one at compile time.
// The result ends in a slash, so callers append folder names directly.
QString shippedHelp()
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Help/");
}

} // namespace

void tst_HelpView::shippedVideosPlay_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"measureTarget", "tavikBag", "calibrateDevice", "projector", "ambientLight"}) {
        QTest::newRow(file) << QString::fromLatin1(file);
    }
}

void tst_HelpView::shippedVideosPlay()
{
    QFETCH(QString, file);
    QMovie movie(shippedHelp() + "Video/" + file + ".gif");
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 8);
    for (int i = 0; i < movie.frameCount(); ++i) {
        // Jumping decodes the frame, so a damaged later frame fails here even though the movie
        // opened as valid.
        QVERIFY(movie.jumpToFrame(i));
        QCOMPARE(movie.currentImage().size(), QSize(200, 140));
    }
}

void tst_HelpView::shippedTopicsShow()
{
    // Only the English folder is searched, so a topic cannot pass by being found in another
    // language.
    m_view->_textEdit->setSearchPaths({shippedHelp() + "en/"});
    const QStringList topics = QDir(shippedHelp() + "en/").entryList({"*.htm"});
    QVERIFY(!topics.isEmpty());
    for (const QString& topic : topics) {
        m_view->showTopic(QFileInfo(topic).completeBaseName());
        const QString text = m_view->_textEdit->toPlainText();
        // A topic that is not found reads "Topic '...' not found.", which the prefix check
        // catches; the length check catches a page that loads but is nearly empty.
        QVERIFY2(!text.startsWith("Topic '") && text.size() > 40, qPrintable(topic));
    }
}

void tst_HelpView::placeInHolder(int width)
{
    if (!m_holder) {
        m_holder = std::make_unique<QWidget>();
        // The view joins the holder before the holder is shown, because a child added to a visible
        // parent stays hidden until it is shown itself.
        m_view->setParent(m_holder.get());
        m_holder->resize(1000, 600);
        m_holder->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_holder.get()));
    }
    m_view->setGeometry(0, 0, width, 600);
    // Lets posted resize and layout events run before the caller measures anything.
    QCoreApplication::processEvents();
}

int tst_HelpView::headingLines() const
{
    QTextDocument* document = m_view->_textEdit->document();
    // Called for its effect: asking for the size makes the document finish its layout, without
    // which the line count could be out of date.
    document->size();
    // The heading is taken to be the first block, so the topic shown has to begin with it.
    const QTextBlock heading = document->begin();
    return heading.layout() ? heading.layout()->lineCount() : 0;
}

// Squeezed by a narrow window, the pane shows the videos' heading on as many lines as it needs rather
// than cut at its right edge.
void tst_HelpView::videosHeadingReadsWholeInANarrowPane()
{
    m_workflowType = 1;
    m_view->label->setText(QStringLiteral("Passende Videos"));
    // The heading's size in the program's style.
    QFont large = m_view->label->font();
    large.setPixelSize(18);
    large.setBold(true);
    m_view->label->setFont(large);
    m_view->showTopic("Printer");
    placeInHolder(150);
    QLabel* heading = m_view->label;
    QVERIFY(heading->isVisible());
    // A wrapping label is whole when the height its text needs at the present width fits; a label
    // on one line is whole when its natural width fits.
    QTRY_VERIFY2(heading->wordWrap() ? heading->heightForWidth(heading->width()) <= heading->height()
                                     : heading->sizeHint().width() <= heading->width(),
                 qPrintable(QStringLiteral("%1 x %2 px for a text of %3 px")
                                .arg(heading->width())
                                .arg(heading->height())
                                .arg(heading->sizeHint().width())));
}

void tst_HelpView::headingsKeepTheirWordsWhole_data()
{
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("narrow pane") << 600 << 210 << true;
    QTest::newRow("wide pane") << 600 << 600 << false;
    // The heading was made smaller at 210 px and must get its normal size back at 600 px.
    QTest::newRow("widened again") << 210 << 600 << false;
}

// A heading word wider than the pane's text is not broken inside the word: the heading is set smaller
// for as long as the pane is that narrow.
void tst_HelpView::headingsKeepTheirWordsWhole()
{
    QFETCH(int, firstWidth);
    QFETCH(int, width);
    QFETCH(bool, smaller);
    placeInHolder(firstWidth);
    m_view->showTopic("Settings");
    QVERIFY(m_view->_textEdit->toPlainText().startsWith(QStringLiteral("Bildschirmeinstellungen")));
    placeInHolder(width);
    QTRY_COMPARE(headingLines(), 1);
    // Qt's HTML import sizes headings through FontSizeAdjustment, a step relative to the base
    // font. A heading without that property is therefore taken as one the pane has set smaller.
    const QTextCharFormat heading = m_view->_textEdit->document()->begin().begin().fragment().charFormat();
    QCOMPARE(!heading.hasProperty(QTextFormat::FontSizeAdjustment), smaller);
}

// Fitting the topic to a new width can show or hide the scroll bar, which narrows or widens the text
// again: the pane fits the topic to where that leaves it, and does not set the topic again and again.
void tst_HelpView::scrollBarShownWhileFittingEndsTheFit()
{
    placeInHolder(600);
    m_view->showTopic("Settings");
    placeInHolder(210);
    QTRY_COMPARE(headingLines(), 1);
    // Caps the toggling, so that a pane which kept setting its text again would still let the test
    // end, and fail by reaching 20.
    constexpr int kEnough = 20;
    int toggles = 0;
    QTextEdit* text = m_view->_textEdit;
    // Each change of the text shows or hides the scroll bar, as a topic just at the pane's height does.
    connect(text, &QTextEdit::textChanged, this, [text, &toggles] {
        if (toggles >= kEnough)
            return;
        ++toggles;
        text->setVerticalScrollBarPolicy(text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                                             ? Qt::ScrollBarAlwaysOff
                                             : Qt::ScrollBarAlwaysOn);
    });
    placeInHolder(230);
    QVERIFY2(toggles < kEnough, qPrintable(QString::number(toggles)));
    QTRY_COMPARE(headingLines(), 1);
    // The slot writes to the local counter while the text edit lives on until the next init, so
    // the connection is cut here.
    disconnect(text, &QTextEdit::textChanged, this, nullptr);
}

void tst_HelpView::topicQuotesThePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    for (const char* language : {"en", "de"}) {
        const QString tag = QString::fromLatin1(language) + QLatin1Char(' ');
        struct Quote
        {
            const char* topic;
            const char* form;
            const char* label;
        };
        // The form is the translation context and the label the source text; the closing colon
        // belongs to the lookup key and comes off only after translating.
        for (const Quote& quote :
             {Quote{"DisplayMeasurement", "DisplayMeasurementForm", "Start Measurement Process"},
              Quote{"DisplayMeasurement", "DisplayMeasurementForm",
                    "Adjust brightness, contrast, and RGB gains manually:"},
              Quote{"DisplayMeasurement", "DisplayMeasurementForm", "Automatic Display Control (ADC):"},
              Quote{"projDisplayMeasurement", "DisplayProjectorAngleFinderPageView", "Try Again"},
              Quote{"projDisplayMeasurement", "DisplayProjectorAngleFinderPageView",
                    "Continue without adjustments"}})
            QTest::newRow(qPrintable(tag + QString::fromLatin1(quote.label)))
                << QString::fromLatin1(language) << quote.topic << quote.form
                << QString::fromLatin1(quote.label);
    }
}

// Where a topic names a control of its page in bold, it names it as the page reads in that language,
// without the label's closing colon.
void tst_HelpView::topicQuotesThePage()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(QString, form);
    QFETCH(QString, label);
    QTranslator translator;
    if (language != QLatin1String("en"))
        QVERIFY(translator.load("Tintorra_" + language, QStringLiteral(TINTORRA_BIN_DIR "/Translations")));
    // The translator is asked directly without being installed, so only its own file counts. It
    // returns an empty string for a text it does not hold, and for English nothing is loaded, so
    // the source label is used: "Automatic Display Control (ADC):" is then looked for without its
    // colon.
    QString shown = translator.translate(qPrintable(form), qPrintable(label));
    if (shown.isEmpty())
        shown = label;
    if (shown.endsWith(QLatin1Char(':')))
        shown.chop(1);
    QFile file(shippedHelp() + language + "/" + topic + ".htm");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY2(html.contains("<b>" + shown + "</b>"), qPrintable(shown));
}

QTEST_MAIN(tst_HelpView)
#include "tst_helpview.moc"

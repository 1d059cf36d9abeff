#include "services/HelpView.h"

#include "services/Customization.h"
#include "services/HowToVideoPlayer.h"
#include "services/WorkflowState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

const char* const kVideoFiles[] = {"/measureTarget.gif", "/tavikBag.gif", "/calibrateDevice.gif",
                                   "/projector.gif", "/ambientLight.gif"};

} // namespace

HelpView::HelpView(QWidget* parent)
    : QWidget(parent), m_player(std::make_unique<HowToVideoPlayer>()),
      m_videoFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/Help/Video"))
{
    setupUi(this);
    setObjectName(QStringLiteral("_helpView"));
    Customization* customization = Customization::instance();
    QStringList paths;
    customization->helpSearchPaths(paths);
    _textEdit->setSearchPaths(paths);
    if (customization->isClientPrinterEdition()) {
        title->setStyleSheet(QStringLiteral(
            "border-image: url(:/Strale/Branding/diet_logo.png) 0 115 0 1; border-left: 1px transparent; "
            "border-right: 115px transparent; max-height: 67px; min-height: 67px;"));
    }
    for (QPushButton* button : videoButtons()) {
        button->hide();
    }
    m_videoNames =
        QStringList{tr("How to Measure Printer Patches"), tr("How to Setup for Monitor Profiling"),
                    tr("How to Calibrate Tintorra Device"), tr("How to Setup for Projector Profiling"),
                    tr("How to Measure Ambient Light")};
    fitVideoNamesToTheirButtons();
    // In a narrow pane the videos' heading goes on two lines rather than lose its end.
    label->setWordWrap(true);
    _textEdit->viewport()->installEventFilter(this);
    connect(_HelpFileLink1, &QPushButton::clicked, this, &HelpView::onHelp1Clicked);
    connect(_HelpFileLink2, &QPushButton::clicked, this, &HelpView::onHelp2Clicked);
    connect(_HelpFileLink3, &QPushButton::clicked, this, &HelpView::onHelp3Clicked);
    connect(_HelpFileLink4, &QPushButton::clicked, this, &HelpView::onHelp4Clicked);
    connect(_HelpFileLink5, &QPushButton::clicked, this, &HelpView::onHelp5Clicked);
}

HelpView::~HelpView() = default;

QList<QPushButton*> HelpView::videoButtons() const
{
    return {_HelpFileLink1, _HelpFileLink2, _HelpFileLink3, _HelpFileLink4, _HelpFileLink5};
}

namespace {

// The words of a name in lines no wider than the room given; a word wider than the room keeps a line of
// its own.
QString brokenToWidth(const QString& name, const QFontMetrics& metrics, int room)
{
    QStringList lines;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? QString() : lines.last() + QLatin1Char(' ') + word;
        if (!longer.isEmpty() && metrics.horizontalAdvance(longer) <= room)
            lines.last() = longer;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

// The width the button's style leaves its text when the button is the given width wide.
int textRoom(const QPushButton* button, int width)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect.setWidth(width);
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

} // namespace

// A push button draws its text on one line, so in a narrow pane a video's name ran past the pane's edge.
// Each name instead breaks between its words to the width the layout gives its own button; the buttons
// ask the layout for no width of their own beyond their longest word, so a long name never widens the
// pane. Breaking again at every resize of the button itself keeps the lines right whatever order the
// pane and its holders are resized in.
void HelpView::fitVideoNamesToTheirButtons()
{
    const QList<QPushButton*> buttons = videoButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = buttons.at(i);
        QSizePolicy policy = button->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        button->setSizePolicy(policy);
        button->installEventFilter(this);
        fitVideoName(button, i);
    }
}

void HelpView::fitVideoName(QPushButton* button, int index)
{
    const QString& name = m_videoNames.at(index);
    const QFontMetrics metrics = button->fontMetrics();
    int widestWord = 0;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
    const int overhead = button->width() - textRoom(button, button->width());
    button->setMinimumWidth(widestWord + overhead);
    const QString text = brokenToWidth(name, metrics, button->width() - overhead);
    if (button->text() != text)
        button->setText(text);
}

namespace {

// The widest run of a text that a line may not break: lines end at spaces and after hyphens.
qreal widestUnbreakable(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=[-\\x{00AD}])"));
    for (const QString& word : text.split(breaks, Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

void HelpView::showHtml(const QString& html)
{
    m_topicHtml = html;
    m_headingsShrunk = false;
    _textEdit->setHtml(html);
    fitHeadingsToWidth();
}

// A heading's word wider than the pane's text would be broken inside the word; such a heading is set
// small enough for its widest word instead. A wider pane shows the topic's headings at their size again.
void HelpView::fitHeadingsToWidth()
{
    QTextDocument* document = _textEdit->document();
    const qreal width = _textEdit->viewport()->width() - 2 * document->documentMargin();
    // The fragments are changed once all are measured: a new format splits or merges the fragments that a
    // walk over them would go on with.
    struct Shrink
    {
        int start;
        int end;
        QTextCharFormat format;
    };
    QList<Shrink> shrinks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0)
            continue;
        const qreal room = width - format.leftMargin() - format.rightMargin() - format.textIndent();
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            const QFont font = charFormat.font();
            const qreal widest = widestUnbreakable(fragment.text(), font);
            if (room <= 0 || widest <= room)
                continue;
            const qreal scale = room / widest;
            charFormat.clearProperty(QTextFormat::FontSizeAdjustment);
            // Whole half points and pixels, rounded down, so that the glyphs' rounding cannot widen the word
            // past the room again.
            if (font.pointSizeF() > 0)
                charFormat.setFontPointSize(qMax(6.0, std::floor(font.pointSizeF() * scale * 2) / 2));
            else
                charFormat.setProperty(QTextFormat::FontPixelSize, qMax(6, int(font.pixelSize() * scale)));
            shrinks.append({fragment.position(), fragment.position() + fragment.length(), charFormat});
        }
    }
    for (const Shrink& shrink : shrinks) {
        QTextCursor cursor(document);
        cursor.setPosition(shrink.start);
        cursor.setPosition(shrink.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(shrink.format);
        m_headingsShrunk = true;
    }
}

bool HelpView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Setting the topic again can show or hide the scroll bar, which resizes the viewport while the topic
    // is being fitted: that resize only has the headings fitted to the width it leaves, once.
    if (watched == _textEdit->viewport() && type == QEvent::Resize && !m_topicHtml.isEmpty() &&
        !m_fittingTopic) {
        const QScopedValueRollback<bool> fitting(m_fittingTopic, true);
        const int width = _textEdit->viewport()->width();
        if (m_headingsShrunk) {
            const int scrolled = _textEdit->verticalScrollBar()->value();
            showHtml(m_topicHtml);
            _textEdit->verticalScrollBar()->setValue(scrolled);
        } else {
            fitHeadingsToWidth();
        }
        if (_textEdit->viewport()->width() != width)
            fitHeadingsToWidth();
    }
    if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::StyleChange) {
        const int index = videoButtons().indexOf(qobject_cast<QPushButton*>(watched));
        if (index >= 0)
            fitVideoName(videoButtons().at(index), index);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpView::onHelp1Clicked()
{
    playVideo(1);
}

void HelpView::onHelp2Clicked()
{
    playVideo(2);
}

void HelpView::onHelp3Clicked()
{
    playVideo(3);
}

void HelpView::onHelp4Clicked()
{
    playVideo(4);
}

void HelpView::onHelp5Clicked()
{
    playVideo(5);
}

void HelpView::playVideo(int number)
{
    m_player->raise();
    const QString path = videoFolder() + QLatin1String(kVideoFiles[number - 1]);
    const QSize size = QImageReader(path).size();
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QRect rect(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                     size.height());
    m_player->setGeometry(rect);
    m_player->setFixedSize(rect.size().expandedTo(QSize(1, 1)));
    m_player->setFileName(path);
    m_player->show();
    m_player->play();
}

void HelpView::showButtonsFor(int workflowType)
{
    QList<int> shown;
    switch (workflowType) {
    case 1:
    case 3:
        shown = {2, 3, 5};
        break;
    case 2:
    case 4:
        shown = {3, 4};
        break;
    case 7:
    case 25:
    case 26:
        shown = {1, 3};
        break;
    default:
        break;
    }
    const QList<QPushButton*> buttons = videoButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->setVisible(shown.contains(i + 1));
    }
    // A workflow without videos shows no empty "Related Videos" heading.
    if (shown.isEmpty())
        widget_2->hide();
    else if (widget_2->isHidden())
        widget_2->show();
}

// Topics written for the base product name it; the pane shows this product's name.
QString HelpView::productHtml(QString html) const
{
    const Customization* customization = Customization::instance();
    html.replace(QStringLiteral("Palvix"), customization->applicationName(), Qt::CaseInsensitive);
    html.replace(QStringLiteral("<monitor>"),
                 customization->displayPagesSwitch() ? customization->organizationName() : QString(),
                 Qt::CaseInsensitive);
    return html;
}

void HelpView::showTopic(const QString& topic)
{
    if (topic.isEmpty() || !Customization::instance()->showsHelpTopic(topic)) {
        return;
    }
    showButtonsFor(WorkflowState::selectedType());
    _textEdit->setSource(QUrl(topic + QStringLiteral(".htm")));
    const QString html = _textEdit->document()->isEmpty() ? QString() : productHtml(_textEdit->toHtml());
    if (html.isEmpty()) {
        m_topicHtml.clear();
        _textEdit->setText(tr("Topic '%1' not found.").arg(topic));
        return;
    }
    showHtml(html);
}

void HelpView::closeEvent(QCloseEvent* event)
{
    m_player->close();
    QWidget::closeEvent(event);
}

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
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

const char* const kVideoFiles[] = {"/measureTarget.gif", "/tavikBag.gif", "/calibrateDevice.gif",
                                   "/projector.gif", "/ambientLight.gif"};

} // namespace

HelpView::HelpView(QWidget* parent) : QWidget(parent), m_player(std::make_unique<HowToVideoPlayer>())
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
    connect(_HelpFileLink1, &QPushButton::clicked, this, &HelpView::onHelp1Clicked);
    connect(_HelpFileLink2, &QPushButton::clicked, this, &HelpView::onHelp2Clicked);
    connect(_HelpFileLink3, &QPushButton::clicked, this, &HelpView::onHelp3Clicked);
    connect(_HelpFileLink4, &QPushButton::clicked, this, &HelpView::onHelp4Clicked);
    connect(_HelpFileLink5, &QPushButton::clicked, this, &HelpView::onHelp5Clicked);
}

HelpView::~HelpView() = default;

QString HelpView::videoFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help/Video");
}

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

bool HelpView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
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
        _textEdit->setText(tr("Topic '%1' not found.").arg(topic));
        return;
    }
    _textEdit->setHtml(html);
}

void HelpView::closeEvent(QCloseEvent* event)
{
    m_player->close();
    QWidget::closeEvent(event);
}

#include "services/HelpView.h"

#include "services/Customization.h"
#include "services/HowToVideoPlayer.h"
#include "services/WorkflowState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QScreen>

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
    _HelpFileLink1->setText(tr("How to Measure Printer Patches"));
    _HelpFileLink2->setText(tr("How to Setup for Monitor Profiling"));
    _HelpFileLink3->setText(tr("How to Calibrate Tintorra Device"));
    _HelpFileLink4->setText(tr("How to Setup for Projector Profiling"));
    _HelpFileLink5->setText(tr("How to Measure Ambient Light"));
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

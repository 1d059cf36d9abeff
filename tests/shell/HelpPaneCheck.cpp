/*
 * Measures a help pane that is already laid out and describes each fault in a sentence, so an
 * empty list means the pane passed. The checks in faults() are independent and none ends the run
 * early, so one call reports everything at once. Positions are compared in the pane's coordinates,
 * except for the last check of the pane against its window. The two static helpers read a topic's
 * heading from its file and the topic's name from the pane's source.
 */
#include "HelpPaneCheck.h"

#include "PageWalkTestSupport.h"
#include "services/HelpView.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtMath>

namespace {

// The fewest characters of the help text's font one of its lines holds.
constexpr int kReadableChars = 30;

// The ancestor must really be a parent of the widget, directly or further up, because mapTo walks
// up the parent chain.
QRect rectIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// Where the button's style draws its text.
QRect textRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    // initFrom takes over only what every widget has, such as rectangle, state and font; the
    // button's own features and text must be added by hand before the style is asked.
    option.initFrom(button);
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

} // namespace

QString HelpPaneCheck::heading(const QString& topicFile)
{
    QFile file(topicFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Takes the first h3 only, written without attributes and on a single line, because the dot
    // does not match a line break.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<h3>(.*?)</h3>")).match(QString::fromUtf8(file.readAll()));
    // Passing the match through an HTML fragment removes inner tags and resolves entities, so
    // "Paper &amp; Ink" is returned as "Paper & Ink".
    return match.hasMatch() ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText() : QString();
}

QString HelpPaneCheck::shownTopic(const HelpView* pane)
{
    QString file = pane->_textEdit->source().toString();
    // Only this exact ending is cut; a source ending in .html keeps its suffix.
    if (file.endsWith(QStringLiteral(".htm")))
        file.chop(4);
    return file;
}

QStringList HelpPaneCheck::faults() const
{
    QStringList faults;
    if (!m_pane->isVisible())
        faults << QStringLiteral("the help pane is not shown");
    const QTextBrowser* text = m_pane->_textEdit;
    const QRect textRect = rectIn(text, m_pane);
    if (!m_pane->rect().contains(textRect))
        faults << QStringLiteral("the help text reaches out of the pane");
    QList<const QWidget*> videos{m_pane->label};
    for (const QPushButton* button : m_pane->findChildren<QPushButton*>(QRegularExpression("^_HelpFileLink")))
        videos << button;
    for (const QWidget* video : videos) {
        // isVisibleTo asks whether the widget would show along with the pane, so the check also
        // works while the pane itself is hidden. Hidden videos are skipped, as their old geometry
        // means nothing.
        if (video->isVisibleTo(m_pane) && rectIn(video, m_pane).intersects(textRect))
            faults << QStringLiteral("the help text lies over ") + describe(video);
    }
    // The videos' heading reads whole, on as many lines as it needs.
    const QLabel* videosHeading = m_pane->label;
    // A wrapping heading is cut when it needs more height at its present width, a single-line one
    // when it needs more width.
    if (videosHeading->isVisibleTo(m_pane) &&
        (videosHeading->wordWrap()
             ? videosHeading->heightForWidth(videosHeading->width()) > videosHeading->height()
             : videosHeading->sizeHint().width() > videosHeading->width()))
        faults << describe(videosHeading) + QStringLiteral(" shows its text cut: %1 x %2 px")
                                                .arg(videosHeading->width())
                                                .arg(videosHeading->height());
    // The text keeps a width a reader can follow: a line of a few words, and room for the videos'
    // heading's widest word, whatever the page beside it needs.
    const int readable = qMax(videosHeading->minimumSizeHint().width(),
                              text->fontMetrics().averageCharWidth() * kReadableChars);
    // The viewport is measured because it leaves out the frame and scroll bar. With characters of
    // 7 px on average, 30 of them need 210 px, unless the heading's widest word needs more.
    if (text->viewport()->width() < readable)
        faults << QStringLiteral("the help text is %1 px wide where a reader needs %2 px")
                      .arg(text->viewport()->width())
                      .arg(readable);
    // The topic's headings break between words only.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (block.blockFormat().headingLevel() == 0 || !layout)
            continue;
        // The last line is left out, since it ends with the heading itself and not at a break.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // In "Display Setup" broken after "Display ", the line starts at 0 and has length 8,
            // so index 7 is the space and the break is fine. A hyphen or a soft hyphen (U+00AD) is
            // accepted as well.
            const QChar last = block.text().at(line.textStart() + line.textLength() - 1);
            if (!last.isSpace() && last != QLatin1Char('-') && last != QChar(0x00AD))
                faults << QStringLiteral("the heading \"%1\" breaks inside a word after \"%2\" in %3 px")
                              .arg(block.text(), block.text().left(line.textStart() + line.textLength()))
                              .arg(text->viewport()->width());
        }
    }
    // A video's name is a link the user reads whole, on as many lines as it needs, inside the pane.
    const QStringList names{
        HelpView::tr("How to Measure Printer Patches"), HelpView::tr("How to Setup for Monitor Profiling"),
        HelpView::tr("How to Calibrate Tintorra Device"),
        HelpView::tr("How to Setup for Projector Profiling"), HelpView::tr("How to Measure Ambient Light")};
    // Paired with the names by index, so both lists must keep the same order and length.
    const QList<const QPushButton*> buttons{m_pane->_HelpFileLink1, m_pane->_HelpFileLink2,
                                            m_pane->_HelpFileLink3, m_pane->_HelpFileLink4,
                                            m_pane->_HelpFileLink5};
    for (int i = 0; i < buttons.size(); ++i) {
        const QPushButton* button = buttons.at(i);
        if (!button->isVisibleTo(m_pane))
            continue;
        // simplified() turns line breaks into single spaces, so a name wrapped over several lines
        // still matches.
        if (button->text().simplified() != names.at(i))
            faults << describe(button) +
                          QStringLiteral(" shows \"%1\" for \"%2\"").arg(button->text(), names.at(i));
        const QRect room = textRoom(button);
        // Only the part inside the pane counts: a text area 200 px wide starting at x 40 in a pane
        // of 220 px leaves 180 px.
        const QRect shown =
            QRect(button->mapTo(m_pane, room.topLeft()), room.size()).intersected(m_pane->rect());
        // Line breaks in the text add to the height, and the ampersand of a shortcut takes no
        // width.
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > shown.width() || needed.height() > shown.height())
            faults << describe(button) + QStringLiteral(" shows its name cut: %1 x %2 px in %3 x %4 px")
                                             .arg(needed.width())
                                             .arg(needed.height())
                                             .arg(shown.width())
                                             .arg(shown.height());
    }
    const QWidget* window = m_pane->window();
    const QRect paneRect = rectIn(m_pane, window);
    if (!window->rect().contains(paneRect))
        faults << QStringLiteral(
                      "the help pane (%1, %2; %3 x %4 px) reaches past the window's edge (%5 x %6 px)")
                      .arg(paneRect.x())
                      .arg(paneRect.y())
                      .arg(paneRect.width())
                      .arg(paneRect.height())
                      .arg(window->width())
                      .arg(window->height());
    // Rounded up so that a fraction of a pixel still counts as overflow.
    const int textHeight = qCeil(text->document()->size().height());
    const QScrollBar* bar = text->verticalScrollBar();
    // Text higher than its box is a fault only if the bar is switched off or has no range to
    // scroll.
    if (textHeight > text->viewport()->height() &&
        (text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || bar->maximum() <= 0))
        faults << QStringLiteral("the help text is %1 px high in a box of %2 px that does not scroll")
                      .arg(textHeight)
                      .arg(text->viewport()->height());
    return faults;
}

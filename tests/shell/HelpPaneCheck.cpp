#include "HelpPaneCheck.h"

#include "PageWalkTestSupport.h"
#include "services/HelpView.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtMath>

namespace {

QRect rectIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

QString HelpPaneCheck::heading(const QString& topicFile)
{
    QFile file(topicFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<h3>(.*?)</h3>")).match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText() : QString();
}

QStringList HelpPaneCheck::faults() const
{
    QStringList faults;
    const QTextBrowser* text = m_pane->_textEdit;
    const QRect textRect = rectIn(text, m_pane);
    if (!m_pane->rect().contains(textRect))
        faults << QStringLiteral("the help text reaches out of the pane");
    QList<const QWidget*> videos{m_pane->label};
    for (const QPushButton* button : m_pane->findChildren<QPushButton*>(QRegularExpression("^_HelpFileLink")))
        videos << button;
    for (const QWidget* video : videos) {
        if (video->isVisibleTo(m_pane) && rectIn(video, m_pane).intersects(textRect))
            faults << QStringLiteral("the help text lies over ") + describe(video);
    }
    const int textHeight = qCeil(text->document()->size().height());
    const QScrollBar* bar = text->verticalScrollBar();
    if (textHeight > text->viewport()->height() &&
        (text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || bar->maximum() <= 0))
        faults << QStringLiteral("the help text is %1 px high in a box of %2 px that does not scroll")
                      .arg(textHeight)
                      .arg(text->viewport()->height());
    return faults;
}

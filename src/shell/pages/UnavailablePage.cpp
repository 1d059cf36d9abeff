/*
 * Fills a placeholder page with one centred, word-wrapped message that names the page by its
 * title.
 */
#include "shell/pages/UnavailablePage.h"

#include <QLabel>
#include <QVBoxLayout>

UnavailablePage::UnavailablePage(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    setObjectName(QStringLiteral("unavailablePage"));
    setStyleSheet(QStringLiteral("setuppage"));
    auto* layout = new QVBoxLayout(this);
    // message() reads m_title, which the initialiser list has already set.
    auto* label = new QLabel(message(), this);
    label->setObjectName(QStringLiteral("unavailableMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Equal stretches above and below keep the label vertically centred.
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addStretch(1);
}

QString UnavailablePage::message() const
{
    return tr("%1 is not available in this build.").arg(m_title);
}

#pragma once

#include <QString>
#include <QStringList>

class HelpView;

// What the help pane shows, as a reader meets it beside the page.
class HelpPaneCheck
{
public:
    explicit HelpPaneCheck(const HelpView* pane) : m_pane(pane) {}

    // The text of a topic file's heading, as the pane shows it.
    static QString heading(const QString& topicFile);
    // The topic the pane was last given, read from the file it loads; empty before the first.
    static QString shownTopic(const HelpView* pane);
    // The pane lies within its window; its text lies within the pane, clear of the videos' heading and
    // buttons, keeps a width a reader can follow, and a text longer than its box can be scrolled to its
    // end; the videos' heading and each shown video's name are drawn whole inside the pane, and the
    // topic's headings break between words.
    QStringList faults() const;

private:
    const HelpView* m_pane;
};

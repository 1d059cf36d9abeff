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
    // The pane lies within its window; its text lies within the pane, clear of the videos' heading and
    // buttons, and a text longer than its box can be scrolled to its end; each shown video's name is
    // drawn whole inside the pane.
    QStringList faults() const;

private:
    const HelpView* m_pane;
};

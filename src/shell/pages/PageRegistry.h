#pragma once

#include "workflow/WorkflowTypes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The step pages of the main window, one entry per step. An entry without a maker stands for a page
// whose subsystem has not landed: the registry then shows an UnavailablePage with the page's title.
// Pages are made on first use and belong to the parent they are made with.
class PageRegistry
{
public:
    // Page-data actions of a step: the save button, the load button and the settings label.
    struct Actions
    {
        bool save = false;
        bool load = false;
        bool settingsLabel = false;
    };
    using Maker = std::function<QWidget*(QWidget* parent)>;
    struct Entry
    {
        eWorkflowStep step;
        const char* title;
        // Unset keeps the actions the main window chose for the workflow kind.
        bool hasActions;
        Actions actions;
        Maker maker;
    };

    explicit PageRegistry(QList<Entry> entries = catalogue());

    // Every step page of the program, in step order (defined in PageCatalogue.cpp).
    static QList<Entry> catalogue();

    bool hasStep(eWorkflowStep step) const;
    const Entry* entry(eWorkflowStep step) const;
    // The translated title; empty for a step without a page.
    QString title(eWorkflowStep step) const;
    // The page of the step, made with `parent` on first use; null for a step without a page.
    QWidget* page(eWorkflowStep step, QWidget* parent);
    // True when the step's subsystem is missing from this build.
    bool isUnavailable(eWorkflowStep step) const;
    QList<QWidget*> madePages() const;

private:
    QList<Entry> m_entries;
    QHash<int, QPointer<QWidget>> m_pages;
};

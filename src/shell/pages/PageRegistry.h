#pragma once

#include "workflow/WorkflowTypes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class ModelFactory;
class QWidget;

// The step pages of the main window, one entry per step. An entry without a maker stands for a page
// whose subsystem has not landed: the registry then shows an UnavailablePage with the page's title.
// Pages are made on first use, when their step is shown or one of the objects they publish is asked
// for, and belong to the parent they are made with; the window is told of each page made.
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
    // Makes the page with its parent; the models come from the printer page-model factory.
    using Maker = std::function<QWidget*(QWidget* parent, ModelFactory* models)>;
    struct Entry
    {
        eWorkflowStep step;
        const char* title;
        // Unset keeps the actions the main window chose for the workflow kind.
        bool hasActions;
        Actions actions;
        Maker maker;
    };

    // The chart pages that the Tavik and client-printer kinds show on their printer steps (5 and 42),
    // one page per kind and chart rather than per step, and the print QA kind's own pages of the
    // patch-set and chart steps (6 and 7).
    enum class ChartPage
    {
        TavikFirstChart,
        TavikSecondChart,
        ClientCalibrationChart,
        ClientFirstChart,
        ClientSecondChart,
        PrinterQAWedge,
        PrinterQAWedgeChart
    };
    struct ChartEntry
    {
        ChartPage kind;
        const char* title;
        Maker maker;
    };

    // An object a step's page publishes for the window's wiring, by its name.
    struct Publisher
    {
        const char* name;
        eWorkflowStep step;
    };
    struct ChartPublisher
    {
        const char* name;
        ChartPage kind;
    };
    using PageMade = std::function<void(QWidget* page)>;

    explicit PageRegistry(ModelFactory* models, QList<Entry> entries = catalogue(),
                          QList<ChartEntry> chartEntries = chartCatalogue(),
                          QList<Publisher> publishers = PageRegistry::publishers(),
                          QList<ChartPublisher> chartPublishers = PageRegistry::chartPublishers());

    // Every step page of the program, in step order (defined in PageCatalogue.cpp).
    static QList<Entry> catalogue();
    // The chart pages (defined in ChartPageCatalogue.cpp).
    static QList<ChartEntry> chartCatalogue();
    // The objects the pages publish (defined in PagePublishers.cpp).
    static QList<Publisher> publishers();
    static QList<ChartPublisher> chartPublishers();

    // Called with every page the registry makes, once, before the page is handed out.
    void setPageMade(PageMade pageMade) { m_pageMade = std::move(pageMade); }

    const Entry* entry(eWorkflowStep step) const;
    // The translated title; empty for a step without a page.
    QString title(eWorkflowStep step) const;
    // The page of the step, made with `parent` on first use; null for a step without a page.
    QWidget* page(eWorkflowStep step, QWidget* parent);
    // The page of the step when it has been made; null otherwise, and nothing is made.
    QWidget* madePage(eWorkflowStep step) const;
    // The chart page of that kind, made with `parent` on first use and told the step it shows.
    QWidget* chartPage(ChartPage kind, eWorkflowStep step, QWidget* parent);
    // Whether a page not made yet publishes an object of that name.
    bool publishesLater(const QString& name) const;
    // Makes, hidden, the pages not made yet that publish an object of that name.
    void makePagesPublishing(const QString& name, QWidget* parent);
    QList<QWidget*> madePages() const;

private:
    const ChartEntry* chartEntry(ChartPage kind) const;
    // The chart page of that kind, made with `parent` on first use.
    QWidget* madeChartPage(ChartPage kind, QWidget* parent);
    void announce(QWidget* page);

    ModelFactory* m_models;
    QList<Entry> m_entries;
    QList<ChartEntry> m_chartEntries;
    QList<Publisher> m_publishers;
    QList<ChartPublisher> m_chartPublishers;
    PageMade m_pageMade;
    QHash<int, QPointer<QWidget>> m_pages;
    QHash<int, QPointer<QWidget>> m_chartPages;
};

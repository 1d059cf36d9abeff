#include "shell/pages/PageRegistry.h"

#include "shell/pages/UnavailablePage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

PageRegistry::PageRegistry(ModelFactory* models, QList<Entry> entries, QList<ChartEntry> chartEntries,
                           QList<Publisher> publishers, QList<ChartPublisher> chartPublishers)
    : m_models(models), m_entries(std::move(entries)), m_chartEntries(std::move(chartEntries)),
      m_publishers(std::move(publishers)), m_chartPublishers(std::move(chartPublishers))
{
}

const PageRegistry::Entry* PageRegistry::entry(eWorkflowStep step) const
{
    for (const Entry& candidate : m_entries) {
        if (candidate.step == step)
            return &candidate;
    }
    return nullptr;
}

const PageRegistry::ChartEntry* PageRegistry::chartEntry(ChartPage kind) const
{
    for (const ChartEntry& candidate : m_chartEntries) {
        if (candidate.kind == kind)
            return &candidate;
    }
    return nullptr;
}

QString PageRegistry::title(eWorkflowStep step) const
{
    const Entry* found = entry(step);
    return found ? QCoreApplication::translate("MainFrame", found->title) : QString();
}

QWidget* PageRegistry::page(eWorkflowStep step, QWidget* parent)
{
    const Entry* found = entry(step);
    if (!found)
        return nullptr;
    if (QWidget* made = m_pages.value(toInt(step)))
        return made;
    QWidget* made = found->maker ? found->maker(parent, m_models) : new UnavailablePage(title(step), parent);
    if (!made)
        return nullptr;
    // One maker may hand out a page it made for another step (the printer measuring host serves
    // both charts' steps); the window hears of each page once.
    const bool fresh = !madePages().contains(made);
    m_pages[toInt(step)] = made;
    if (fresh)
        announce(made);
    return made;
}

QWidget* PageRegistry::madePage(eWorkflowStep step) const
{
    return m_pages.value(toInt(step));
}

QWidget* PageRegistry::chartPage(ChartPage kind, eWorkflowStep step, QWidget* parent)
{
    QWidget* made = madeChartPage(kind, parent);
    // A chart page serves both printer steps and lays itself out for the one it is told.
    if (made && made->metaObject()->indexOfMethod("setWorkflowStep(eWorkflowStep)") >= 0)
        QMetaObject::invokeMethod(made, "setWorkflowStep", Qt::DirectConnection, Q_ARG(eWorkflowStep, step));
    return made;
}

QWidget* PageRegistry::madeChartPage(ChartPage kind, QWidget* parent)
{
    const ChartEntry* found = chartEntry(kind);
    if (!found)
        return nullptr;
    if (QWidget* made = m_chartPages.value(static_cast<int>(kind)))
        return made;
    QWidget* made = found->maker
                        ? found->maker(parent, m_models)
                        : new UnavailablePage(QCoreApplication::translate("MainFrame", found->title), parent);
    if (!made)
        return nullptr;
    m_chartPages[static_cast<int>(kind)] = made;
    announce(made);
    return made;
}

// The page is in its slot before the window hears of it, so that a lookup made while the window wires
// it finds the page made. It waits hidden until its step shows it.
void PageRegistry::announce(QWidget* page)
{
    page->hide();
    if (m_pageMade)
        m_pageMade(page);
}

bool PageRegistry::publishesLater(const QString& name) const
{
    for (const Publisher& publisher : m_publishers) {
        if (name == QLatin1String(publisher.name) && entry(publisher.step) &&
            !m_pages.value(toInt(publisher.step)))
            return true;
    }
    for (const ChartPublisher& publisher : m_chartPublishers) {
        if (name == QLatin1String(publisher.name) && chartEntry(publisher.kind) &&
            !m_chartPages.value(static_cast<int>(publisher.kind)))
            return true;
    }
    return false;
}

void PageRegistry::makePagesPublishing(const QString& name, QWidget* parent)
{
    for (const Publisher& publisher : m_publishers) {
        if (name == QLatin1String(publisher.name))
            page(publisher.step, parent);
    }
    for (const ChartPublisher& publisher : m_chartPublishers) {
        if (name == QLatin1String(publisher.name))
            madeChartPage(publisher.kind, parent);
    }
}

// One page may serve several steps (the measuring host shows both charts), so each is listed once.
QList<QWidget*> PageRegistry::madePages() const
{
    QList<QWidget*> pages;
    const auto add = [&pages](const QPointer<QWidget>& page) {
        if (page && !pages.contains(page.data()))
            pages.append(page);
    };
    for (const QPointer<QWidget>& page : m_pages)
        add(page);
    for (const QPointer<QWidget>& page : m_chartPages)
        add(page);
    return pages;
}

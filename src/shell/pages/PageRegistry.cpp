#include "shell/pages/PageRegistry.h"

#include "shell/pages/UnavailablePage.h"

#include <QCoreApplication>
#include <QWidget>

PageRegistry::PageRegistry(ModelFactory* models, QList<Entry> entries)
    : m_models(models), m_entries(std::move(entries))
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
    QPointer<QWidget>& slot = m_pages[toInt(step)];
    if (!slot)
        slot = found->maker ? found->maker(parent, m_models) : new UnavailablePage(title(step), parent);
    return slot;
}

QList<QWidget*> PageRegistry::madePages() const
{
    QList<QWidget*> pages;
    for (const QPointer<QWidget>& page : m_pages) {
        if (page)
            pages.append(page);
    }
    return pages;
}

#include "shell/pages/PageRegistry.h"

#include "shell/pages/UnavailablePage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

PageRegistry::PageRegistry(ModelFactory* models, QList<Entry> entries, QList<ChartEntry> chartEntries)
    : m_models(models), m_entries(std::move(entries)), m_chartEntries(std::move(chartEntries))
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

QWidget* PageRegistry::chartPage(ChartPage kind, eWorkflowStep step, QWidget* parent)
{
    for (const ChartEntry& candidate : m_chartEntries) {
        if (candidate.kind != kind)
            continue;
        QPointer<QWidget>& slot = m_chartPages[static_cast<int>(kind)];
        if (!slot) {
            const QString title = QCoreApplication::translate("MainFrame", candidate.title);
            slot = candidate.maker ? candidate.maker(parent, m_models) : new UnavailablePage(title, parent);
        }
        // A chart page serves both printer steps and lays itself out for the one it is told.
        if (slot->metaObject()->indexOfMethod("setWorkflowStep(eWorkflowStep)") >= 0)
            QMetaObject::invokeMethod(slot, "setWorkflowStep", Qt::DirectConnection,
                                      Q_ARG(eWorkflowStep, step));
        return slot;
    }
    return nullptr;
}

void PageRegistry::makeAvailablePages(QWidget* parent)
{
    for (const Entry& candidate : m_entries) {
        if (candidate.maker && !m_pages.value(toInt(candidate.step)))
            page(candidate.step, parent)->hide();
    }
    for (const ChartEntry& candidate : m_chartEntries) {
        QPointer<QWidget>& slot = m_chartPages[static_cast<int>(candidate.kind)];
        if (candidate.maker && !slot) {
            slot = candidate.maker(parent, m_models);
            slot->hide();
        }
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

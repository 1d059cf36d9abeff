#pragma once

// Roads walked one after another in one program session, as people work: what each road shows the user
// (page titles, proposed profile names, the printed charts, the patch counter, the names the file
// dialogs propose, the boxes asked) is gathered road by road, and a road fails when it shows what an
// earlier road made, changes a file an earlier road made without the user choosing it, or counts its
// patches against a total that changes. Home between the roads may ask only about what is unsaved.
#include "RoadFileDialogs.h"
#include "RoadSteps.h"
#include "os/ProcessMemory.h"

#include <QDateTime>
#include <QRegularExpression>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <functional>

namespace road {

// The program's own data resident, in MB.
inline double residentDataMB()
{
    return double(os::ProcessMemory::residentDataBytes()) / (1024.0 * 1024.0);
}

// The heap's blocks still in use, in MB: data above them is freed memory the heap keeps.
inline double heapInUseMB()
{
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

// The program's resident memory, as the system counts it.
inline void printMemory(const QString& when)
{
    // Beside the whole, the program's own data: the pages of the libraries it ran (the software
    // rasteriser's, on a virtual screen) count in the whole, though the system may drop them.
    std::printf("memory: %s: %.1f MB (data %.1f MB, heap in use %.1f MB)\n", qPrintable(when),
                double(os::ProcessMemory::residentBytes()) / (1024.0 * 1024.0), residentDataMB(),
                heapInUseMB());
    std::fflush(stdout);
}

// What one road showed, sampled as a user glances at the window.
struct RoadSeen
{
    QString name;
    QStringList titles;
    QStringList profileNames;
    QStringList sheets;
    QStringList counters;
    // What the panel's log noted during the road: the operator's moves among it.
    QString panelLog;
    // The status texts the profile page showed before its Create was clicked.
    QStringList statusesBeforeCreate;
};

class SessionWatch : public QObject
{
public:
    // The folders the roads' profiles come into.
    SessionWatch(MainFrame& window, const QStringList& folders) : m_window(window), m_folders(folders)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { sample(); });
        m_timer.start(100);
    }

    // A road begins from the landing page: the files made so far are noted with their times.
    void begin(const QString& road)
    {
        m_seen = RoadSeen{road, {}, {}, {}, {}, {}, {}};
        // The road's own records: a session of many roads holds one road's, the notices in the room
        // they had. What the walker kept of earlier roads would stay among the blocks each road frees,
        // in the heap the session is measured in.
        panelLog.resize(0);
        boxesAsked.clear();
        boxParents.clear();
        boxPlaces.clear();
        typedNames.clear();
        proposedNames.clear();
        m_before = files();
        overwriteConfirmed = false;
        std::printf("session: road %s begins\n", qPrintable(road));
        std::fflush(stdout);
    }

    // The road walked: what it showed must be its own. `earlierFileItUses`, when given, is the one file
    // of an earlier road the road works on by the user's choice (the profile an optimization improves).
    bool end(const QString& earlierFileItUses = QString())
    {
        sample();
        m_seen.panelLog = panelLog;
        bool own = true;
        const QStringList shown = m_seen.titles + m_seen.profileNames + m_seen.sheets + proposedNames;
        for (auto made = m_made.cbegin(); made != m_made.cend(); ++made) {
            const QString stem = QFileInfo(made.key()).completeBaseName();
            if (made.key() == earlierFileItUses || stem.size() < 4 || madeByAnEarlierWalk(made.key()))
                continue;
            // The name whole: a free name made from it ("…_1_2" beside "…_1") names another file.
            const QRegularExpression names(QRegularExpression::escape(stem) + QStringLiteral("(?!\\w)"));
            for (const QString& text : shown)
                if (names.match(text).hasMatch())
                    own = fail(QStringLiteral("%1 road shows \"%2\", which names %3 of the %4 road")
                                   .arg(m_seen.name, text, made.key(), made.value()));
        }
        const QHash<QString, QDateTime> now = files();
        for (auto file = m_before.cbegin(); file != m_before.cend(); ++file)
            if (now.value(file.key()) != file.value() && file.key() != earlierFileItUses)
                own = fail(QStringLiteral("%1 road changed %2, which the %3 road made")
                               .arg(m_seen.name, file.key(), m_made.value(file.key())));
        for (auto file = now.cbegin(); file != now.cend(); ++file)
            if (!m_before.contains(file.key()))
                m_made.insert(file.key(), m_seen.name);
        own = overwritesOnlyWhatWasChosen(earlierFileItUses) && own;
        return countsAgainstOneTotal() && own;
    }

    // The user goes home: on the workflow's last step with its Next, which leads there, elsewhere with
    // the window's Home. The boxes asked on the way, each as its text.
    QStringList goHome()
    {
        const int before = boxesAsked.size();
        WorkflowView* steps = m_window.workflowView();
        auto* home = qobject_cast<QWidget*>(m_window.wiringObject(QStringLiteral("homeButton")));
        if (steps && !steps->canGoForward())
            next(m_window);
        else if (home && home->isVisible())
            QTest::mouseClick(home, Qt::LeftButton);
        else
            m_window.onHomeButtonClicked();
        // A question is asked at once; the answerer looks at the screen three times a second.
        waitFor([this] { return WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage; },
                stepTimeoutMs);
        QTest::qWait(1200);
        return boxesAsked.mid(before);
    }

    // Home after a road that left nothing unsaved asks nothing.
    bool homeAsksNothing()
    {
        const QStringList asked = goHome();
        if (!asked.isEmpty())
            return fail(QStringLiteral("Home after the %1 road, which left nothing unsaved, asked: %2")
                            .arg(m_seen.name, asked.join(QStringLiteral("; "))));
        if (WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage)
            return fail(QStringLiteral("Home after the %1 road did not lead to the landing page (%2)")
                            .arg(m_seen.name, pageSeen(m_window)));
        return true;
    }

    const RoadSeen& seen() const { return m_seen; }
    // The files the roads made, each with the road that made it.
    QHash<QString, QString> made() const { return m_made; }

private:
    void sample()
    {
        note(m_seen.titles, m_window.currentTitle());
        for (auto* field : m_window.findChildren<QLineEdit*>(QStringLiteral("profileNameLineEdit")))
            if (field->isVisible())
                note(m_seen.profileNames, field->text());
        note(m_seen.sheets, panelText("sheetLabel"));
        noteSuccessBeforeAnyProfile();
        static const QRegularExpression counter(QStringLiteral("Processing patch \\d+ of \\d+"));
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                forEachShownLabel(top, [this](QLabel* label) {
                    const QRegularExpressionMatch match = counter.match(label->text());
                    if (match.hasMatch())
                        note(m_seen.counters, match.captured());
                });
    }

    // A profile page that says it made the profile while no profile of the road has come yet shows what
    // an earlier road made.
    void noteSuccessBeforeAnyProfile()
    {
        QWidget* page = m_window.currentPage();
        if (!page)
            return;
        forEachShownLabel(page, [this](QLabel* label) {
            if (label->objectName().startsWith(QLatin1String("lblProfileCreated")) &&
                !label->text().isEmpty() && files() == m_before)
                note(m_seen.statusesBeforeCreate, label->text());
        });
    }

    static void note(QStringList& list, const QString& text)
    {
        if (!text.isEmpty() && (list.isEmpty() || list.last() != text))
            list << text;
    }

    QHash<QString, QDateTime> files() const
    {
        QHash<QString, QDateTime> found;
        for (const QString& folder : m_folders)
            for (const QFileInfo& file :
                 QDir(folder).entryInfoList({QStringLiteral("*.icc"), QStringLiteral("*.icm")}, QDir::Files))
                found.insert(file.fileName(), file.lastModified());
        return found;
    }

    // A road walked again makes what its earlier walk made from the same chart, whose title names its
    // profile as before: the page may propose that name again and ask before it overwrites the file.
    bool madeByAnEarlierWalk(const QString& file) const { return m_made.value(file) == m_seen.name; }

    // An overwrite question is asked only about a file the user named or chose, or that an earlier walk
    // of the road made.
    bool overwritesOnlyWhatWasChosen(const QString& chosen) const
    {
        QStringList named = typedNames;
        if (!chosen.isEmpty())
            named << chosen;
        for (auto made = m_made.cbegin(); made != m_made.cend(); ++made)
            if (madeByAnEarlierWalk(made.key()))
                named << made.key();
        bool fine = true;
        for (const QString& box : boxesAsked) {
            if (!asksToOverwrite(box))
                continue;
            const bool asked = std::any_of(named.cbegin(), named.cend(), [&box](const QString& name) {
                return box.contains(QFileInfo(name).completeBaseName());
            });
            if (!asked)
                fine = fail(QStringLiteral("%1 road asks about overwriting a file the user did not name: %2")
                                .arg(m_seen.name, box));
        }
        return fine;
    }

    // Every "Processing patch n of total" of the road names one total, which no count exceeds.
    bool countsAgainstOneTotal() const
    {
        static const QRegularExpression numbers(QStringLiteral("(\\d+) of (\\d+)"));
        int total = -1;
        for (const QString& counter : m_seen.counters) {
            const QRegularExpressionMatch match = numbers.match(counter);
            const int of = match.captured(2).toInt();
            if ((total >= 0 && of != total) || match.captured(1).toInt() > of)
                return fail(QStringLiteral("%1 road counts its patches against changing totals: %2")
                                .arg(m_seen.name, m_seen.counters.join(QStringLiteral(", "))));
            total = of;
        }
        if (!m_seen.counters.isEmpty())
            std::printf("session: %s road counted %s\n", qPrintable(m_seen.name),
                        qPrintable(m_seen.counters.last()));
        return true;
    }

    MainFrame& m_window;
    QStringList m_folders;
    QTimer m_timer;
    RoadSeen m_seen;
    QHash<QString, QDateTime> m_before;
    QHash<QString, QString> m_made;
};

} // namespace road

#pragma once

#include "colour/Patch.h"

#include <QString>
#include <QThread>

// Computes the second chart of the two-chart printer workflows on a worker
// thread. It works on its own copy of the measured first chart (or on a
// profile) and touches no shared record: the creator takes the targets from
// secondChart() in its finish slot, on its own thread.
class CreateSecondChartThread : public QThread
{
    Q_OBJECT

public:
    // rgb chooses the RGB target for a first chart without a profile.
    CreateSecondChartThread(const KcCT::PatchList_t& measuredCore, bool rgb);

    // When set, the second chart is computed from this profile instead.
    void setProfilePath(const QString& path) { m_profilePath = path; }
    QString profilePath() const { return m_profilePath; }
    // The targets once the finish signal reported success.
    const KcCT::PatchList_t& secondChart() const { return m_secondChart; }

signals:
    // Emitted once, as the last action of run(), on the worker thread.
    void sgSecondChartThreadFinished(bool result);

protected:
    void run() override;

private:
    KcCT::PatchList_t m_measuredCore;
    bool m_rgb;
    QString m_profilePath;
    KcCT::PatchList_t m_secondChart;
};

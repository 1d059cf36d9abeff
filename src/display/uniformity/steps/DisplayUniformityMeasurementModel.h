#pragma once

#include "records/display/measurement/DisplayInfo.h"

#include <QObject>

class DisplayUniformityInfo;
namespace KcCT {
class Patch;
}

// The uniformity Measurement step's model over the shared uniformity record, and the way the
// sequence, the display profile steps and the results page reach that record.
class DisplayUniformityMeasurementModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayUniformityMeasurementModel(DisplayUniformityInfo* record, QObject* parent = nullptr);

    Q_INVOKABLE void reset();
    void prepareMeasurement();
    Q_SLOT void selectDisplay(const DisplayInfo& di);
    void rebuildGrid(int mode);
    // The old file version holds a 3 x 3 grid and nothing else.
    static bool checkUniformityMeasurementCount(const QList<KcCT::Patch>& patches);
    DisplayUniformityInfo* record() const { return m_record; }

public slots:
    void onMeasurementsDone(bool success);

signals:
    void sgUpdateView();
    void sgDisplayUniformityMeasurements(const DisplayUniformityInfo& record);

private:
    DisplayUniformityInfo* m_record;
};

#pragma once

#include "printer/printing/SaveTestChart.h"

#include <functional>

// Saves the chart of a print-QA control wedge: the ready-made wedge charts are compiled in and
// copied, each under its own format's extension (a wedge without the asked format is refused);
// the one wedge laid out like any chart is written through the model.
class ControlWedgeSaveTestChart : public SaveTestChart
{
    Q_OBJECT

public:
    // The current control wedge type, asked at each call.
    using WedgeType = std::function<int()>;

    ControlWedgeSaveTestChart(TestChartModel* model, WedgeType wedgeType, QObject* parent = nullptr);

    QString fileFilter() const override;
    bool saveImages(const QString& fileName, int format) override;

    // Makes the compiled-in wedge charts and their preview pictures readable.
    static void registerResources();
    // The compiled-in files of a wedge type in a format, in page order; empty when it has none.
    static QStringList wedgeResources(int type, int format);

private:
    WedgeType m_wedgeType;
};

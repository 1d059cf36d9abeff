// What the measuring page runs over the simulated instruments share: the chart environment of the
// Measurement step, the world's clock run out, pictures for the documentation when a folder is
// named for them, and the product's style for those pictures.
#pragma once

#include "CorvaneSim.h"
#include "records/charts/ChartEnvironment.h"
#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

// Resources are initialised outside any namespace.
inline void initMeasuringPageStyle()
{
    Q_INIT_RESOURCE(tintorra_style);
}

namespace MeasuringPageRun {

class StepEnvironment : public ChartEnvironment
{
public:
    int workflowStep() const override { return 8; }
};

inline void settle()
{
    CorvaneSim::World::instance().settle();
}

// Lets every timer the page set for at most the given time fire. QTest::qWait may return once its time is
// up without a last turn of the event loop, which on a busy machine leaves a timer due at its end unfired.
inline void letTimersFire(int milliseconds)
{
    QTest::qWait(milliseconds);
    QCoreApplication::processEvents();
}

inline void keepPicture(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

// Pictures for the documentation show the product's style.
inline void useStyleForPictures()
{
    initMeasuringPageStyle();
    QFile style(Customization::instance()->styleSheetResource());
    if (!qEnvironmentVariableIsEmpty("TINTORRA_SCREENSHOTS") && style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
}

} // namespace MeasuringPageRun

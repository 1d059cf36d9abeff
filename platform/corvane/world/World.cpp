// The one simulated world of the process: displays, room light, a reflective sample and the units.
#include "CorvaneSim.h"
#include "Scenario.h"
#include "WorldHooks.h"
#include "os/GammaTables.h"
#include "src/Center.h"
#include "src/PluginPublications.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace CorvaneSim {

namespace {

constexpr double luminanceNoiseSigma = 0.002;
// A unit reads a 9 x 9-pixel disc under its aperture.
constexpr int apertureRadius = 4;

QColor averageDisc(const QImage& image)
{
    double sum[3] = {0, 0, 0};
    int count = 0;
    QPoint centre(image.width() / 2, image.height() / 2);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QPoint d = QPoint(x, y) - centre;
            if (d.x() * d.x() + d.y() * d.y() > apertureRadius * apertureRadius + apertureRadius)
                continue;
            QColor pixel = image.pixelColor(x, y);
            sum[0] += pixel.redF();
            sum[1] += pixel.greenF();
            sum[2] += pixel.blueF();
            ++count;
        }
    }
    if (count == 0)
        return Qt::black;
    return QColor::fromRgbF(sum[0] / count, sum[1] / count, sum[2] / count);
}

} // namespace

World::World() : m_random(1)
{
    bool ok = false;
    double scale = qEnvironmentVariable("TINTORRA_TIME_SCALE").toDouble(&ok);
    if (ok && scale >= 0)
        m_timeScale = scale;
}

World& World::instance()
{
    static World* world = new World;
    return *world;
}

void World::reset(unsigned seed)
{
    // The centre must exist first, or its creation would plug the start-up units afterwards.
    corvane::Center* center = corvane::Center::instance();
    ++m_generation;
    m_units.clear();
    m_usbDevices.clear();
    corvane::PluginPublications::instance().discardEverything();
    if (center)
        center->discardEverything();
    m_timers = 0;
    m_displays.clear();
    os::GammaTables::reset();
    m_room = Room();
    m_sample = Sample();
    m_screenSource = nullptr;
    m_random.seed(seed);
}

void World::settle()
{
    corvane::Center* center = corvane::Center::instance();
    QElapsedTimer clock;
    clock.start();
    int quietPasses = 0;
    // Two quiet passes in a row: a queued send becomes a unit's timer only on the next pass.
    while (quietPasses < 2 && clock.elapsed() < 120000) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        bool busy = m_timers > 0 || (center && center->hasPendingEvents());
        quietPasses = busy ? 0 : quietPasses + 1;
        if (m_timers > 0 && m_timeScale > 0) {
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
}

bool World::loadScenario(const QString& path, QString* error)
{
    Scenario scenario;
    QString reason;
    if (!scenario.read(path, reason)) {
        KcLogWithLevel(kKcLogError, "scenario %s refused: %s\n", path.toUtf8().constData(),
                       reason.toUtf8().constData());
        if (error)
            *error = reason;
        m_refusedScenario = path + QStringLiteral(": ") + reason;
        return false;
    }
    m_refusedScenario.clear();
    scenario.apply(*this);
    return true;
}

Display& World::display(int id)
{
    auto& display = m_displays[id];
    if (!display)
        display = std::make_unique<Display>();
    return *display;
}

Unit* World::plug(const QString& model, const PlugOptions& options)
{
    QString serial = options.serialNumber.isEmpty() ? QString::number(m_nextSerial++) : options.serialNumber;
    std::unique_ptr<Unit> unit;
    if (DialUnit::isModel(model))
        unit = std::make_unique<DialUnit>(*this, model, serial);
    else if (model == QLatin1String("Oculan"))
        unit = std::make_unique<OculanUnit>(*this, model, serial);
    else if (model == QLatin1String("Vistrel3"))
        unit = std::make_unique<LumettoUnit>(*this, model, serial);
    else if (model == QLatin1String("Tablix"))
        unit = std::make_unique<TablixUnit>(*this, model, serial);
    else if (model == QLatin1String("NqScandor"))
        unit = std::make_unique<ScandorUnit>(*this, model, serial);
    else
        unit = std::make_unique<Unit>(*this, model, serial);
    Unit* plugged = unit.get();
    m_units.push_back(std::move(unit));
    plugged->start(options);
    return plugged;
}

std::vector<Unit*> World::units() const
{
    std::vector<Unit*> list;
    for (auto& unit : m_units)
        if (unit->plugged())
            list.push_back(unit.get());
    return list;
}

int World::scaled(int milliseconds) const
{
    // A scale from the environment is not bounded: a time past what an int holds waits that long.
    const double scaled = std::round(milliseconds * m_timeScale);
    return scaled < double(std::numeric_limits<int>::max()) ? int(scaled) : std::numeric_limits<int>::max();
}

double World::luminanceNoise()
{
    std::normal_distribution<double> noise(0.0, luminanceNoiseSigma);
    return 1.0 + noise(m_random);
}

int World::displayForProjector()
{
    for (auto& entry : m_displays)
        if (entry.second->projector())
            return entry.first;
    return 0;
}

// The top-most visible window under the point shows what the unit reads: full-screen windows that
// stay on top first, then the active window, then the rest.
QColor World::paintedColour(int display, QPoint point) const
{
    if (m_screenSource)
        return m_screenSource(display, point);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return Qt::black;
    std::vector<QWidget*> candidates;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !widget->isMinimized() && widget->frameGeometry().contains(point))
            candidates.push_back(widget);
    auto rank = [](QWidget* widget) {
        if (widget->isFullScreen() && (widget->windowFlags() & Qt::WindowStaysOnTopHint))
            return 0;
        return widget == QApplication::activeWindow() ? 1 : 2;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
    if (candidates.empty())
        return Qt::black;
    QWidget* widget = candidates.front();
    QPoint local = widget->mapFromGlobal(point);
    QRect aperture(local - QPoint(apertureRadius, apertureRadius),
                   QSize(2 * apertureRadius + 1, 2 * apertureRadius + 1));
    return averageDisc(widget->grab(aperture).toImage());
}

namespace {

// A table of zeros is the ramp a virtual X server starts with before any program loads one; it drives
// no output, so the monitor shows the signal as it comes, as it does on a server with a real table.
bool isUnsetTable(const os::GammaRamp& ramp)
{
    for (const QVector<quint16>* channel : {&ramp.red, &ramp.green, &ramp.blue})
        for (quint16 level : *channel)
            if (level != 0)
                return false;
    return true;
}

// The video-card table comes from the operating-system layer, where the engine loads it.
Display::Table currentTable(int display)
{
    os::GammaRamp ramp = os::GammaTables::current(display);
    if (isUnsetTable(ramp))
        ramp = os::GammaRamp::identity();
    Display::Table table;
    const QVector<quint16>* channels[3] = {&ramp.red, &ramp.green, &ramp.blue};
    for (int c = 0; c < 3; ++c)
        for (quint16 level : *channels[c])
            table[c].append(level / 65535.0);
    return table;
}

} // namespace

Light World::measureScreen(const Unit& unit, bool projector)
{
    int id = projector ? displayForProjector() : unit.screenDisplay();
    return measureScreenAt(id, unit.screenPoint(), unit.placedOnScreen());
}

Light World::measureScreenAt(int id, QPoint point, bool placed)
{
    QRect geometry(0, 0, 1, 1);
    auto screens = QGuiApplication::screens();
    if (id >= 0 && id < screens.size())
        geometry = screens[id]->geometry();
    else if (!screens.isEmpty())
        geometry = screens.front()->geometry();
    if (!placed)
        point = geometry.center();
    QPointF position((point.x() - geometry.left()) / double(std::max(1, geometry.width())),
                     (point.y() - geometry.top()) / double(std::max(1, geometry.height())));
    Display& model = display(id);
    Light light = model.emitted(paintedColour(id, point), position, currentTable(id),
                                m_room.reflected(model.reflectance()));
    double noise = luminanceNoise();
    light.xyz = {light.xyz.x * noise, light.xyz.y * noise, light.xyz.z * noise};
    for (double& value : light.spectrum)
        value *= noise;
    return light;
}

} // namespace CorvaneSim

namespace corvane::world {

// The program starts with one dial instrument of its own, uncalibrated, dial at the surface, unless
// the user switched the simulation off or the environment names no scenario.
void centerCreated()
{
    QString scenario = qEnvironmentVariable("CORVANE_SIM_SCENARIO");
    if (scenario == QLatin1String("none"))
        return;
    // The older colorimeters run in plug-in processes of their own, started from beside the program.
    const QString programFolder = QCoreApplication::applicationDirPath();
    CorvaneSim::World::instance().startPluginHost(programFolder + QStringLiteral("/plugins"),
                                                  programFolder + QStringLiteral("/corvane-plugin-host"));
    if (!QSettings().value(QStringLiteral("Devices/SimulatedInstruments"), true).toBool())
        return;
    // A scenario that cannot be used is logged, and the program starts with the default instead.
    if (!scenario.isEmpty() && CorvaneSim::World::instance().loadScenario(scenario))
        return;
    CorvaneSim::World::instance().plug(QStringLiteral("Tintorra"));
}

} // namespace corvane::world

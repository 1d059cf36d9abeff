#include "SimulatedOperator.h"

#include "PanelActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

using namespace CorvaneSim;

namespace {

constexpr int attemptsPerStrip = 3;

QString text(KcStringRef string)
{
    return string ? QString::fromUtf8(KcStringGetCString(string)) : QString();
}

bool onScreen(PanelActions::Place place)
{
    return place == PanelActions::Place::Display || place == PanelActions::Place::Projector;
}

// The program's pages of the dial instruments mark the position the dial should be turned to in their
// picture; the position is kept as a property of the picture's widget.
const char* const markedPositionProperty = "markedDialPosition";

// The position a shown page marks, as a person reads it off the screen; empty when none shows.
QString markedDialPosition()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant marked = widget->property(markedPositionProperty);
        if (marked.isValid() && widget->isVisible())
            return PanelActions::dialPositions().value(marked.toInt());
    }
    return QString();
}

// A page that asks for the instrument at a point of the screen marks that point, in global
// coordinates, and says how many readings of the instrument's button it waits for.
const char* const markedScreenPointProperty = "markedScreenPoint";
const char* const buttonReadingsProperty = "buttonReadingsAwaited";

// The page property a person reads off the screen, from the shown page that sets it.
QVariant shownPageRequest(const char* property)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant value = widget->property(property);
        if (value.isValid() && widget->isVisible())
            return value;
    }
    return QVariant();
}

// The marked point as part of a situation's fingerprint: each cell's mark is a situation of its own.
QString markText(const QVariant& mark)
{
    return mark.isValid() ? QStringLiteral("%1,%2").arg(mark.toPoint().x()).arg(mark.toPoint().y())
                          : QStringLiteral("-");
}

// A box that asks the person to make sure the instrument rests flat on the display and to confirm it
// says so in this property.
const char* const restingFlatQuestionProperty = "asksInstrumentRestingFlat";

// The shown question about the instrument resting flat; null when none shows.
QMessageBox* restingFlatQuestion()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->property(restingFlatQuestionProperty).toBool() ? box : nullptr;
}

// The brightness step asks the user to turn the monitor until its white reaches a luminance, in cd/m2.
const char* const askedLuminanceProperty = "askedWhiteLuminance";

// A measuring page says which strip of which sheet page it reads next, for the instruments of one family:
// "<family>|<page>|<strip>", with "|<n>" after it once the page has turned n readings away, the family
// alone while it awaits nothing.
const char* const awaitedStripProperty = "awaitedStrip";

// What the measuring pages of a family ask: whether any page of the family says, and the strip the shown
// one awaits.
struct StripAsk
{
    bool published = false;
    bool asks = false;
    int page = 0;
    int strip = 0;
    // How many readings the page has turned away.
    int turnedAway = 0;
};

StripAsk stripAsked(const QString& family)
{
    StripAsk ask;
    for (QWidget* widget : QApplication::allWidgets()) {
        const QStringList parts = widget->property(awaitedStripProperty).toString().split(QLatin1Char('|'));
        if (parts.first() != family)
            continue;
        ask.published = true;
        if (widget->isVisible() && parts.size() >= 3) {
            ask.asks = true;
            ask.page = parts.at(1).toInt();
            ask.strip = parts.at(2).toInt();
            ask.turnedAway = parts.value(3).toInt();
            return ask;
        }
    }
    return ask;
}

// A page that holds its reading while it asks the user something says so in this property; the strip
// it awaits is asked again once it lets go.
const char* const readingHeldProperty = "readingHeld";

bool watchedProperty(const QByteArray& name)
{
    return name == awaitedStripProperty || name == readingHeldProperty || name == markedPositionProperty ||
           name == markedScreenPointProperty || name == buttonReadingsProperty ||
           name == askedLuminanceProperty;
}

} // namespace

SimulatedOperator::SimulatedOperator(PanelActions& actions, DeviceWatch& watch, QObject* parent)
    : QObject(parent), m_actions(actions)
{
    connect(&watch, &DeviceWatch::sgResponse, this, &SimulatedOperator::onResponse);
    connect(&watch, &DeviceWatch::sgNotice, this, &SimulatedOperator::schedule);
    connect(&actions, &PanelActions::sgSheetLaid, this, &SimulatedOperator::onSheetLaid);
    connect(&actions, &PanelActions::sgChanged, this, &SimulatedOperator::schedule);
    // The person also looks again when a page shows a mark or moves it.
    qApp->installEventFilter(this);
    // The person sits down at instruments the program may have readied already: the notices and
    // answers of that went by before anyone watched, and none may follow until the person acts.
    schedule();
}

void SimulatedOperator::setFollowing(bool following)
{
    if (following == m_following)
        return;
    m_following = following;
    if (following) {
        m_done.clear();
        m_lastRead.clear();
        m_retakes.clear();
        for (auto& entry : m_progress)
            entry.second.attempts = 0;
    }
    emit sgFollowingChanged(following);
    if (following)
        schedule();
}

void SimulatedOperator::stop(const QString& reason)
{
    if (!m_following)
        return;
    m_following = false;
    emit sgStopped(reason);
    emit sgFollowingChanged(false);
}

// The program's home page asks nothing of the instruments: what the last workflow's pages asked, and
// the projector it used, count no more; the next workflow's pages say what they want.
const char* const asksNothingProperty = "asksNothingOfInstruments";

bool SimulatedOperator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->property(asksNothingProperty).toBool()) {
        m_requests.clear();
        m_done.clear();
        m_projectorInUse = false;
        m_sheetsAtHome = m_sheets;
    }
    const bool marked =
        (event->type() == QEvent::DynamicPropertyChange &&
         watchedProperty(static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName())) ||
        (event->type() == QEvent::Show && (!watched->property(awaitedStripProperty).toString().isEmpty() ||
                                           watched->property(markedPositionProperty).isValid() ||
                                           watched->property(markedScreenPointProperty).isValid() ||
                                           watched->property(restingFlatQuestionProperty).isValid() ||
                                           watched->property(askedLuminanceProperty).isValid()));
    // A measuring page shown again asks anew, also for a strip read before it went away.
    if (event->type() == QEvent::Show && !watched->property(awaitedStripProperty).toString().isEmpty())
        m_lastRead.clear();
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == markedScreenPointProperty &&
        !watched->property(markedScreenPointProperty).isValid())
        ++m_marksWithdrawn;
    if (marked)
        schedule();
    return QObject::eventFilter(watched, event);
}

void SimulatedOperator::onResponse(const DeviceWatch::Response& response)
{
    if (response.fromHardware && response.command == QLatin1String("Measure"))
        finishSlide(response.path, response.code == 0);
    if (DeviceWatch::sentByController(response)) {
        Request& request = m_requests[response.path];
        request.command = response.command;
        request.code = response.code;
        request.serial = ++m_serial;
        if (response.command == QLatin1String("SetMode"))
            request.mode = response.arguments.value(QStringLiteral("Mode"));
    }
    schedule();
}

void SimulatedOperator::onSheetLaid(bool fresh)
{
    m_progress.clear();
    m_sheetDry = !fresh;
    m_sheetSerial = m_serial;
    ++m_sheets;
    if (fresh) {
        World& world = World::instance();
        world.timerStarted();
        QTimer::singleShot(world.scaled(dryingMilliseconds), this, [this, sheet = m_sheets] {
            World::instance().timerEnded();
            m_sheetDry = m_sheetDry || sheet == m_sheets;
            schedule();
        });
    }
    schedule();
}

// One look at the instruments a reaction time after the last thing that happened.
void SimulatedOperator::schedule()
{
    if (!m_following || m_scheduled)
        return;
    m_scheduled = true;
    World& world = World::instance();
    world.timerStarted();
    QTimer::singleShot(world.scaled(reactionMilliseconds), this, [this] {
        World::instance().timerEnded();
        m_scheduled = false;
        if (m_following)
            considerAll();
    });
}

void SimulatedOperator::considerAll()
{
    // The person who laid the instrument on the display confirms that it rests flat there.
    if (QMessageBox* question = restingFlatQuestion())
        if (QAbstractButton* ok = question->button(QMessageBox::Ok))
            ok->click();
    // The projector is the screen in use from the moment an instrument is laid at it until one is laid on
    // the display again, as a person moving from the projector's workflow to the display's does.
    for (Unit* unit : World::instance().units()) {
        const PanelActions::Place place = m_actions.placement(*unit).place;
        if (place == PanelActions::Place::Projector)
            m_projectorInUse = true;
        else if (place == PanelActions::Place::Display)
            m_projectorInUse = false;
    }
    turnTheMonitorAsAsked();
    for (Unit* unit : World::instance().units())
        if (m_following)
            consider(*unit);
}

// The page asks for the monitor's white at a luminance: the person turns the brightness there, once for
// each luminance asked.
void SimulatedOperator::turnTheMonitorAsAsked()
{
    const QVariant asked = shownPageRequest(askedLuminanceProperty);
    if (!asked.isValid() || asked.toDouble() <= 0.0)
        return;
    const QString key = QStringLiteral("monitor|%1").arg(asked.toDouble());
    if (m_done.contains(key) || qAbs(PanelActions::monitorBrightness() - asked.toDouble()) < 0.5)
        return;
    m_done.insert(key);
    m_actions.setMonitorBrightness(asked.toDouble());
}

OperatorSituation SimulatedOperator::situation(const Unit& unit) const
{
    OperatorSituation s;
    s.family = PanelActions::family(unit);
    auto request = m_requests.find(unit.path());
    if (request != m_requests.end()) {
        s.request = request->second.command;
        s.wantedMode = request->second.mode;
        s.requestCode = request->second.code;
    }
    s.calibration = KcDeviceGetCalibrationStatus(unit.device());
    s.autoCalibrates =
        unit.attribute(QStringLiteral("AutoCalibratesOnButtonPress")).toString() == QLatin1String("true");
    if (auto* dial = dynamic_cast<const DialUnit*>(&unit)) {
        s.dialPosition = dial->dialPosition();
        s.markedDialPosition = markedDialPosition();
    }
    s.mode = text(KcDeviceGetMode(unit.device()));
    s.projector = World::instance().display(0).projector() || m_projectorInUse;
    const PanelActions::Placement placement = m_actions.placement(unit);
    s.onScreen = onScreen(placement.place);
    const QVariant mark = shownPageRequest(markedScreenPointProperty);
    s.screenMarked = mark.isValid();
    s.onScreenMark = s.screenMarked && placement.place == PanelActions::Place::Display &&
                     unit.placedOnScreen() && unit.screenPoint() == mark.toPoint();
    s.buttonReadingsAwaited = shownPageRequest(buttonReadingsProperty).toInt();
    s.atProjector = placement.place == PanelActions::Place::Projector;
    s.onTile = placement.place == PanelActions::Place::Tile;
    s.inRoomLight = placement.place == PanelActions::Place::RoomLight;
    s.sheetAvailable = m_actions.sheet().has_value();
    auto progress = m_progress.find(unit.path());
    const int page = progress == m_progress.end() ? 0 : progress->second.page;
    // Laid on an earlier sheet, the instrument would read that sheet's patches.
    auto laid = m_laidOnSheet.find(unit.path());
    s.sheetUnder = placement.place == PanelActions::Place::Sheet && placement.page == page &&
                   laid != m_laidOnSheet.end() && laid->second == m_sheets;
    // A sheet printed in an earlier workflow is read in this one only once its controller asks for a mode.
    const bool sheetOfAnEarlierWorkflow =
        m_sheets == m_sheetsAtHome && (request == m_requests.end() || request->second.mode.isEmpty());
    s.stripWaiting = stripWaiting(unit) && !sheetOfAnEarlierWorkflow;
    s.sheetNewer = request == m_requests.end() || request->second.serial <= m_sheetSerial;
    return s;
}

bool SimulatedOperator::stripWaiting(const Unit& unit) const
{
    const auto& sheet = m_actions.sheet();
    if (!sheet || !m_sheetDry)
        return false;
    auto progress = m_progress.find(unit.path());
    const Progress p = progress == m_progress.end() ? Progress() : progress->second;
    const StripAsk ask = stripAsked(PanelActions::family(unit));
    if (ask.published && (!ask.asks || QPoint(p.page, p.strip) != QPoint(ask.page, ask.strip)))
        return false;
    if (p.sliding || p.attempts >= attemptsPerStrip || p.page >= sheet->pageCount())
        return false;
    const bool columns = PanelActions::family(unit) == QLatin1String("Dial");
    return p.strip < PanelActions::strips(*sheet, p.page, columns).size();
}

// The situation and the step together: the same step in the same situation is never taken twice. A
// later sheet is another situation, also where the controller asked nothing new for it.
QString SimulatedOperator::fingerprint(const Unit& unit, const OperatorStep& step) const
{
    const OperatorSituation s = situation(unit);
    auto request = m_requests.find(unit.path());
    auto progress = m_progress.find(unit.path());
    const Progress p = progress == m_progress.end() ? Progress() : progress->second;
    return QStringList{unit.path(),
                       QString::number(m_sheets),
                       QString::number(request == m_requests.end() ? 0 : request->second.serial),
                       QString::number(int(step.act)),
                       step.position,
                       QString::number(s.calibration),
                       s.dialPosition,
                       s.mode,
                       QString::number(int(m_actions.placement(unit).place)),
                       QString::number(p.page),
                       QString::number(p.strip),
                       QString::number(p.attempts),
                       QString::number(int(p.backward)),
                       QString::number(m_stripsRead.value(unit.path())),
                       markText(shownPageRequest(markedScreenPointProperty)),
                       QString::number(m_marksWithdrawn),
                       QString::number(int(s.onScreenMark)),
                       QString::number(s.buttonReadingsAwaited),
                       QStringLiteral("%1,%2").arg(unit.screenPoint().x()).arg(unit.screenPoint().y())}
        .join(QLatin1Char('|'));
}

void SimulatedOperator::consider(Unit& unit)
{
    moveOnFromAReadPage(unit);
    followTheShownPage(unit);
    if (!m_following)
        return;
    const OperatorStep step = OperatorRules::decide(situation(unit));
    if (step.act == OperatorAct::Wait)
        return;
    const QString key = fingerprint(unit, step);
    if (m_done.contains(key))
        return;
    m_done.insert(key);
    act(unit, step);
}

// The strip the shown measuring page asks for is the one the person slides next, whatever was slid
// while another page showed or before the page went back to an earlier strip. A page that still asks
// for the strip just read has not taken it yet: the person waits for it to move on, unless the page
// has turned that reading away since (it says why and asks for the strip again), when the person reads
// the strip once more from its start, whatever the instrument's mode was when it was slid.
void SimulatedOperator::followTheShownPage(const Unit& unit)
{
    const StripAsk ask = stripAsked(PanelActions::family(unit));
    Progress& progress = m_progress[unit.path()];
    if (!ask.asks || progress.sliding)
        return;
    const QPoint asked(ask.page, ask.strip);
    auto last = m_lastRead.find(unit.path());
    const bool justRead = last != m_lastRead.end() && last->second.strip == asked;
    if (justRead && last->second.turnedAway != ask.turnedAway) {
        m_lastRead.erase(last);
        std::pair<QPoint, int>& retakes = m_retakes[unit.path()];
        if (retakes.first != asked)
            retakes = {asked, 0};
        if (++retakes.second >= attemptsPerStrip) {
            stop(tr("the page did not take strip %1 of page %2 in %3 slides")
                     .arg(ask.strip + 1)
                     .arg(ask.page + 1)
                     .arg(attemptsPerStrip));
            return;
        }
        progress = Progress{ask.page, ask.strip};
        return;
    }
    if (!justRead && QPoint(progress.page, progress.strip) != asked)
        progress = Progress{ask.page, ask.strip};
}

// The strip reader lets a page of this sheet out once it has read it: the next page goes in next.
void SimulatedOperator::moveOnFromAReadPage(const Unit& unit)
{
    const auto* reader = dynamic_cast<const ScandorUnit*>(&unit);
    const PanelActions::Placement placement = m_actions.placement(unit);
    auto laid = m_laidOnSheet.find(unit.path());
    if (!reader || reader->holdsSheet() || placement.place != PanelActions::Place::Sheet ||
        laid == m_laidOnSheet.end() || laid->second != m_sheets)
        return;
    Progress& progress = m_progress[unit.path()];
    if (progress.page == placement.page)
        progress = Progress{placement.page + 1};
}

void SimulatedOperator::act(Unit& unit, const OperatorStep& step)
{
    switch (step.act) {
    case OperatorAct::TurnDial:
        m_actions.turnDial(&unit, step.position);
        break;
    case OperatorAct::PressButton:
        m_actions.pressButton(&unit);
        break;
    case OperatorAct::PlaceOnDisplay:
        m_actions.placeOnDisplay(&unit);
        break;
    case OperatorAct::PlaceOnScreenMark:
        m_actions.placeOnDisplayAt(&unit, shownPageRequest(markedScreenPointProperty).toPoint());
        break;
    case OperatorAct::PlaceAtProjector:
        m_actions.placeAtProjector(&unit);
        break;
    case OperatorAct::PlaceOnTile:
        m_actions.placeOnTile(&unit);
        break;
    case OperatorAct::PlaceInRoomLight:
        m_actions.placeInRoomLight(&unit);
        break;
    case OperatorAct::PlaceOnSheet:
        m_actions.placeOnSheet(&unit, m_progress[unit.path()].page);
        m_laidOnSheet[unit.path()] = m_sheets;
        break;
    case OperatorAct::SlideNextStrip:
        slideNext(unit, m_progress[unit.path()]);
        break;
    case OperatorAct::Wait:
        return;
    }
    // What the person did may itself make the next step possible (the sheet under the instrument).
    schedule();
}

void SimulatedOperator::slideNext(Unit& unit, Progress& progress)
{
    const bool columns = PanelActions::family(unit) == QLatin1String("Dial");
    const QVector<int> strips = PanelActions::strips(*m_actions.sheet(), progress.page, columns);
    progress.faultedSlide = m_actions.faultArmed(unit);
    progress.turnedAwayBefore = stripAsked(PanelActions::family(unit)).turnedAway;
    progress.sliding = true;
    m_actions.slide(&unit, strips.at(progress.strip), !progress.backward);
}

// A slide's reading came back: the next strip, the next page after the last strip of one, or the
// same strip again after a failed or faulted read.
void SimulatedOperator::finishSlide(const QString& path, bool read)
{
    auto found = m_progress.find(path);
    if (found == m_progress.end() || !found->second.sliding)
        return;
    Progress& progress = found->second;
    progress.sliding = false;
    if (!read || progress.faultedSlide) {
        if (++progress.attempts >= attemptsPerStrip)
            stop(tr("strip %1 of page %2 was not read in %3 slides")
                     .arg(progress.strip + 1)
                     .arg(progress.page + 1)
                     .arg(attemptsPerStrip));
        return;
    }
    progress.attempts = 0;
    m_stripsRead[path] += 1;
    m_lastRead[path] = ReadStrip{QPoint(progress.page, progress.strip), progress.turnedAwayBefore};
    Unit* unit = PanelActions::unitAt(path);
    const auto& sheet = m_actions.sheet();
    if (!unit || !sheet)
        return;
    // The dual scan reads the strip once more on the way back before the next strip.
    progress.backward = !progress.backward &&
                        text(KcDeviceGetMode(unit->device())) == QLatin1String("ScanningReflectanceDual");
    if (progress.backward)
        return;
    const bool columns = PanelActions::family(*unit) == QLatin1String("Dial");
    if (++progress.strip >= PanelActions::strips(*sheet, progress.page, columns).size()) {
        ++progress.page;
        progress.strip = 0;
    }
}

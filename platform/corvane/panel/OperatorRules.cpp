#include "OperatorRules.h"

#include <QStringList>

namespace {

const QString emission = QStringLiteral("SingleEmission");
const QString ambient = QStringLiteral("SingleAmbientLight");
const QString whiteTile = QStringLiteral("WhiteTile");
const QString substrate = QStringLiteral("Substrate");
const QString projector = QStringLiteral("Projector");

bool scanningMode(const QString& mode)
{
    return mode.startsWith(QLatin1String("Scanning"));
}

bool reflectiveMode(const QString& mode)
{
    return scanningMode(mode) || mode.startsWith(QLatin1String("SingleReflectance"));
}

OperatorStep turn(const QString& position)
{
    return {OperatorAct::TurnDial, position};
}

// On the sheet, while a strip waits: the sheet under the instrument first, then the next strip.
OperatorStep onSheet(const OperatorSituation& s)
{
    if (!s.sheetAvailable || !s.stripWaiting)
        return {};
    if (!s.sheetUnder)
        return {OperatorAct::PlaceOnSheet, {}};
    return scanningMode(s.mode) ? OperatorStep{OperatorAct::SlideNextStrip, {}} : OperatorStep{};
}

// The measuring position the program's page marks is the one its request needs: the controller's
// mode alone does not tell a projector from a display. Without a mark, at a projector the dial stays
// at its lens for whatever is not the room's light or the paper.
QString dialPositionFor(const OperatorSituation& s)
{
    if (!s.markedDialPosition.isEmpty() && s.markedDialPosition != whiteTile)
        return s.markedDialPosition;
    if (s.wantedMode == ambient)
        return QStringLiteral("Ambient");
    if (s.projector && !reflectiveMode(s.wantedMode))
        return projector;
    return substrate;
}

// A page that marks where on the screen to measure: the instrument goes onto the mark, and its button
// is pressed for each reading the page waits for.
OperatorStep onMarkedScreen(const OperatorSituation& s)
{
    if (s.screenMarked && !s.onScreenMark)
        return {OperatorAct::PlaceOnScreenMark, {}};
    // Still set for paper, the button would read the paper's light, not the screen's: the person waits
    // until the program has set the instrument for the screen it asks to be read.
    if (s.buttonReadingsAwaited > 0 && !reflectiveMode(s.mode))
        return {OperatorAct::PressButton, {}};
    return {};
}

// The dial instruments: calibrated on the white tile by the button, then the dial turned to the
// position that offers the mode the controller asked for; for the projector position the instrument is
// laid at the projector with its dial turned there.
OperatorStep dial(const OperatorSituation& s)
{
    if (s.calibration == -1)
        return {};
    if (s.calibration != 1) {
        if (s.dialPosition != whiteTile)
            return turn(whiteTile);
        return s.autoCalibrates ? OperatorStep{OperatorAct::PressButton, {}} : OperatorStep{};
    }
    const QString position = dialPositionFor(s);
    if (position == projector && !s.atProjector)
        return {OperatorAct::PlaceAtProjector, {}};
    if (s.dialPosition != position)
        return turn(position);
    if (s.wantedMode == emission && position == substrate && (s.screenMarked || s.buttonReadingsAwaited > 0))
        return onMarkedScreen(s);
    if (s.wantedMode == emission && !s.onScreen && position == substrate)
        return {OperatorAct::PlaceOnDisplay, {}};
    if (reflectiveMode(s.wantedMode))
        return onSheet(s);
    return {};
}

// A controller that readies the button of an uncalibrated dial instrument has its page ask for the dial at
// the calibration position; the calibration itself starts when the user asks for it there. The button
// stays readied whatever the controller sends next, so the readied button, not the last command, counts.
OperatorStep dialReadied(const OperatorSituation& s)
{
    const bool readied = s.request == QLatin1String("SetAttribute") || s.autoCalibrates;
    if (!readied || s.calibration != 0 || s.dialPosition == whiteTile)
        return {};
    return turn(whiteTile);
}

// The hand-held spectrophotometer: calibrated on its tile, then on the screen, in the room's
// light or on the sheet.
OperatorStep spectrophotometer(const OperatorSituation& s)
{
    if (s.calibration == -1)
        return {};
    if (s.calibration != 1) {
        if (!s.onTile)
            return {OperatorAct::PlaceOnTile, {}};
        return s.autoCalibrates ? OperatorStep{OperatorAct::PressButton, {}} : OperatorStep{};
    }
    if (s.wantedMode == emission && s.screenMarked && !s.projector)
        return s.onScreenMark ? OperatorStep{} : OperatorStep{OperatorAct::PlaceOnScreenMark, {}};
    if (s.wantedMode == emission)
        return s.onScreen
                   ? OperatorStep{}
                   : OperatorStep{s.projector ? OperatorAct::PlaceAtProjector : OperatorAct::PlaceOnDisplay,
                                  {}};
    if (s.wantedMode == ambient)
        return s.inRoomLight ? OperatorStep{} : OperatorStep{OperatorAct::PlaceInRoomLight, {}};
    if (reflectiveMode(s.wantedMode))
        return onSheet(s);
    return {};
}

// The colorimeter: its diffuser over the lens for the room's light, off it on the screen.
OperatorStep colorimeter(const OperatorSituation& s)
{
    if (s.wantedMode == ambient)
        return s.inRoomLight ? OperatorStep{} : OperatorStep{OperatorAct::PlaceInRoomLight, {}};
    if ((s.wantedMode == emission || s.request == QLatin1String("Measure")) && s.screenMarked)
        return s.onScreenMark ? OperatorStep{} : OperatorStep{OperatorAct::PlaceOnScreenMark, {}};
    if (s.wantedMode == emission || s.request == QLatin1String("Measure"))
        return s.onScreen ? OperatorStep{} : OperatorStep{OperatorAct::PlaceOnDisplay, {}};
    return {};
}

// The chart table and the strip reader read the sheet themselves once it lies in them. Their
// controllers wait for the paper and send nothing until it is in: a dry sheet that waits to be read,
// newer than the controller's last request, is laid in unasked, as a person feeds the printed chart.
OperatorStep sheetReader(const OperatorSituation& s)
{
    const bool wanted = !s.request.isEmpty() || (s.stripWaiting && s.sheetNewer);
    if (!wanted || !s.sheetAvailable || s.sheetUnder)
        return {};
    return {OperatorAct::PlaceOnSheet, {}};
}

} // namespace

namespace OperatorRules {

OperatorStep decide(const OperatorSituation& situation)
{
    // A dry printed sheet newer than what the controller asked for is measured next, by scanning.
    OperatorSituation s = situation;
    if (s.stripWaiting && (s.wantedMode.isEmpty() || s.sheetNewer))
        s.wantedMode = QStringLiteral("ScanningReflectance");
    // A page that marks the dial's position or where on the screen to measure, or a run that asks for
    // a reading, asks for readings in the mode the instrument is in, also where its controller found
    // nothing to ask (the mode was set in an earlier workflow, whose requests the operator forgot at
    // Home).
    const bool marked =
        !s.markedDialPosition.isEmpty() && (s.markedDialPosition != whiteTile || s.calibration != 1);
    const bool readingAsked = s.request == QLatin1String("Measure");
    if (s.wantedMode.isEmpty() && (s.screenMarked || s.buttonReadingsAwaited > 0 || readingAsked || marked))
        s.wantedMode = s.mode;
    // A hand-held instrument waits until its controller asks for a mode or a calibration; a page that
    // marks the dial's position asks for it itself, also before its controller has asked anything.
    const bool asked = !s.wantedMode.isEmpty() || s.request == QLatin1String("Calibrate") ||
                       s.request == QLatin1String("ClearCalibration");
    if (s.family == QLatin1String("Dial"))
        return asked || marked ? dial(s) : dialReadied(s);
    if (s.family == QLatin1String("Oculan"))
        return asked ? spectrophotometer(s) : OperatorStep{};
    if (s.family == QLatin1String("Lumetto"))
        return colorimeter(s);
    if (s.family == QLatin1String("Tablix") || s.family == QLatin1String("Scandor"))
        return sheetReader(s);
    return {};
}

} // namespace OperatorRules

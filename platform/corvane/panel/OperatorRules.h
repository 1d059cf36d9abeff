#pragma once

#include <QString>

// What the simulated operator sees of one instrument and of what its controller last asked for.
struct OperatorSituation
{
    QString family;
    // The last command a controller sent the unit, with the mode it asked for and the answer.
    QString request;
    QString wantedMode;
    int requestCode = 0;
    int calibration = 0;
    bool autoCalibrates = true;
    QString dialPosition;
    QString mode;
    bool projector = false;
    // The dial position the program's page marks as the one to turn to, empty where none shows.
    QString markedDialPosition;
    bool onScreen = false;
    // A page marks the point of the screen to lay the instrument on (the uniformity page's ring), and
    // whether the instrument lies there.
    bool screenMarked = false;
    bool onScreenMark = false;
    // Readings a page waits for from the instrument's own button.
    int buttonReadingsAwaited = 0;
    bool atProjector = false;
    bool onTile = false;
    bool inRoomLight = false;
    bool sheetAvailable = false;
    bool sheetUnder = false;
    // A strip of the sheet waits for its slide: the sheet is dry and not read to its end.
    bool stripWaiting = false;
    // That sheet came after the controller's last request: it is what the person measures next.
    bool sheetNewer = false;
};

enum class OperatorAct
{
    Wait,
    TurnDial,
    PressButton,
    PlaceOnDisplay,
    PlaceOnScreenMark,
    PlaceAtProjector,
    PlaceOnTile,
    PlaceInRoomLight,
    PlaceOnSheet,
    SlideNextStrip
};

struct OperatorStep
{
    OperatorAct act = OperatorAct::Wait;
    // The dial position of a turn.
    QString position;
    bool operator==(const OperatorStep& other) const
    {
        return act == other.act && position == other.position;
    }
};

// What a person following the program's instructions does next with an instrument.
namespace OperatorRules {
OperatorStep decide(const OperatorSituation& situation);
}

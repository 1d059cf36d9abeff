#pragma once

class QLabel;
class QString;

// Where an indicator's thumb sits and which sign it shows for a level: the
// signed deviation of a monitor control, positive when there is too much.
namespace QualityLevel {

enum class Sign
{
    TurnUp,
    TurnDown,
    Ok
};

constexpr double kSingleBarDeadBand = 0.1;
constexpr double kRgbDeadBand = 0.02;

double clamped(double level);
// Up below the dead band, down above it, the check mark inside it (its edges included).
Sign signFor(double level, double deadBand);
// The thumb's top edge: level 1 at the top, 0 in the middle, -1 at the bottom.
int thumbTop(double level, int backgroundHeight, int thumbHeight);
// The label of an arrow or check-mark picture, aligned right beside its bar.
QLabel* signLabel(const QString& picture);

} // namespace QualityLevel

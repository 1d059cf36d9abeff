/*
 * Maps a level to a thumb position and a turn sign, and builds the label that carries a sign's
 * picture.
 */
#include "display/pages/QualityLevel.h"

#include <QLabel>

#include <algorithm>

namespace QualityLevel {

double clamped(double level)
{
    return std::clamp(level, -1.0, 1.0);
}

Sign signFor(double level, double deadBand)
{
    if (level < -deadBand) {
        return Sign::TurnUp;
    }
    return level > deadBand ? Sign::TurnDown : Sign::Ok;
}

int thumbTop(double level, int backgroundHeight, int thumbHeight)
{
    // Heights of 200 and 20 give a half travel of 90, so level 0.5 puts the top edge at 45 and
    // level -1 at 180.
    const int half = (backgroundHeight - thumbHeight) / 2;
    return int(half * (1.0 - clamped(level)));
}

QLabel* signLabel(const QString& picture)
{
    auto* label = new QLabel;
    label->setPixmap(QPixmap(picture));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace QualityLevel

/*
 * Pairs the target colours with the measured ones forwards and backwards, and also one reading
 * later when there is an extra one, and adds up the colour distances of each pairing. A pass is
 * refused and logged as soon as one patch fits neither direction, or at the end when the sums are
 * too large. Otherwise the pairing with the smallest sum names the order.
 */
#include "printer/measurement/MeasurementOrder.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <cmath>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Straight-line distance in 8-bit RGB, from 0 for equal colours to about 441.7 between black and
// white.
double distance(const QColor& a, const QColor& b)
{
    const double r = a.red() - b.red();
    const double g = a.green() - b.green();
    const double bl = a.blue() - b.blue();
    return std::sqrt(r * r + g * g + bl * bl);
}

QString number(double value)
{
    return QString::number(value, 'g');
}

void logPair(const QColor& target, const QColor& measured)
{
    mainLog()->debug(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Target : R[%1]\tG[%2]\tB[%3] --- Measured : R[%4]\tG[%5]\tB[%6]")
                         .arg(target.red())
                         .arg(target.green())
                         .arg(target.blue())
                         .arg(measured.red())
                         .arg(measured.green())
                         .arg(measured.blue()));
}

void logPatchRefusal(int index, double forward, double backward, double limit, bool shifted)
{
    const QString text =
        shifted ? QStringLiteral("MeasureOrder_Invalid at PatchIndex[%1]: deltaForward_shifted:[%2] - "
                                 "deltaBackward_shifted[%3] - magicNumber[%4]")
                : QStringLiteral("MeasureOrder_Invalid at PatchIndex[%1]: deltaForward:[%2] - "
                                 "deltaBackward[%3] - magicNumber[%4]");
    mainLog()->error(TINTORRA_LOG_LOCATION,
                     text.arg(index).arg(number(forward), number(backward), number(limit)));
}

// Running totals over the patches; overLimit grows by the limit per patch, so it ends as n times
// the limit.
struct Sums
{
    double forward = 0.0;
    double forwardShifted = 0.0;
    double backward = 0.0;
    double backwardShifted = 0.0;
    double overLimit = 0.0;
};

// Ties go to the earlier test: forward, then reversed, then forward shifted. Sums of 40 forwards
// and 40 backwards give forward.
int smallestShifted(const Sums& s)
{
    if (s.forward <= s.backward && s.forward <= s.backwardShifted && s.forward <= s.forwardShifted)
        return kMeasureOrderForward;
    if (s.backward <= s.forward && s.backward <= s.backwardShifted && s.backward <= s.forwardShifted)
        return kMeasureOrderReversed;
    if (s.forwardShifted <= s.forward && s.forwardShifted <= s.backwardShifted &&
        s.forwardShifted <= s.backward)
        return kMeasureOrderForwardShifted;
    return kMeasureOrderReversedShifted;
}

} // namespace

int checkMeasurementOrder(const QList<QColor>& targets, const QList<QColor>& measured, double tolerance)
{
    const int n = targets.size();
    if (measured.size() != n && measured.size() != n + 1) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Data set does not match."));
        return kMeasureOrderInvalid;
    }
    const bool shifted = measured.size() == n + 1;
    // A single patch cannot show a direction, so forward is returned without comparing any colour.
    if (n < 2)
        return kMeasureOrderForward;
    // A tolerance of 0.25 gives a limit of 96.
    const double limit = 384.0 * tolerance;
    Sums sums;
    for (int i = 0; i < n; ++i) {
        // With 5 targets, target 0 meets readings 0 and 4; with a sixth reading it also meets 1
        // and 5.
        const int j = n - 1 - i;
        const double dF = distance(targets[i], measured[i]);
        sums.forward += dF;
        const double dB = distance(targets[i], measured[j]);
        sums.backward += dB;
        if (shifted) {
            const double dFS = distance(targets[i], measured[i + 1]);
            const double dBS = distance(targets[i], measured[j + 1]);
            sums.forwardShifted += dFS;
            sums.backwardShifted += dBS;
            // With an extra reading, only the shifted distances can refuse a patch. One direction
            // within the limit is enough.
            if (dFS > limit && dBS > limit) {
                logPatchRefusal(i, dFS, dBS, limit, true);
                logPair(targets[i], measured[i + 1]);
                return kMeasureOrderInvalid;
            }
        } else if (dF > limit && dB > limit) {
            logPatchRefusal(i, dF, dB, limit, false);
            logPair(targets[i], measured[i]);
            return kMeasureOrderInvalid;
        }
        sums.overLimit += limit;
    }
    // Catches passes whose patches fit by turns in different directions. With a limit of 96,
    // distances of 10 and 200 forwards and 200 and 10 backwards pass patch by patch, but both sums
    // are 210, above 192.
    if (sums.forward > sums.overLimit && sums.backward > sums.overLimit) {
        if (!shifted) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("MeasureOrder_Invalid: deltaForward_sum:[%1] - deltaBackward_sum[%2] - "
                               "list_overLimit_sum[%3]")
                    .arg(number(sums.forward), number(sums.backward), number(sums.overLimit)));
            return kMeasureOrderInvalid;
        }
        // A pass with an extra reading is refused only if the shifted sums are too large as well.
        if (sums.forwardShifted > sums.overLimit && sums.backwardShifted > sums.overLimit) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("MeasureOrder_Invalid: deltaForwardShift_sum:[%1] - "
                               "deltaBackwardShift_sum[%2] - list_overLimit_sum[%3]")
                    .arg(number(sums.forwardShifted), number(sums.backwardShifted), number(sums.overLimit)));
            return kMeasureOrderInvalid;
        }
    }
    // Equal sums count as forward.
    if (!shifted)
        return sums.backward < sums.forward ? kMeasureOrderReversed : kMeasureOrderForward;
    return smallestShifted(sums);
}

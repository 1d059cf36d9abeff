/*
 * Searches for a shift in a* that gives a visible but small colour difference, and lays out a grid
 * of neighbouring colours for a given step.
 */
#include "clientprinter/SpotFlower.h"

#include <QDebug>

namespace {

constexpr int kMaxPasses = 100;
constexpr double kLowest = 3.0;
constexpr double kHighest = 4.0;

} // namespace

double SpotFlower::step(const KcCT::LabColorValue& colour, const Difference& difference)
{
    const Difference measure =
        difference ? difference : [](const KcCT::LabColorValue& a, const KcCT::LabColorValue& b) {
            return a.deltaE(4, b);
        };
    KcCT::LabColorValue shifted(colour);
    double previous = 2.0;
    double step = 3.0;
    bool overshot = false;
    double distance = 0.0;
    // The distance starts at 0, so the first pass moves a* up by 2 + 3 = 5 before anything is
    // measured. If that overshoots, previous becomes 5 - 3 = 2 and step 3, and a* moves back by 3.
    // Both limits count as inside the band.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (distance < kLowest) {
            const double next = overshot ? step / 2.0 + previous : previous + step;
            previous = step;
            step = next;
            shifted.seta(shifted.a() + step);
        } else if (distance > kHighest) {
            previous = step - previous;
            step -= previous;
            overshot = true;
            shifted.seta(shifted.a() - step);
        } else {
            break;
        }
        distance = measure(colour, shifted);
        qDebug() << "spot flower a*" << shifted.a() << "step" << step << "difference" << distance;
    }
    return step;
}

QList<KcCT::LabColorValue> SpotFlower::variations(const KcCT::LabColorValue& colour, double step)
{
    QList<KcCT::LabColorValue> flower;
    for (int i = 0; i < 9; ++i) {
        KcCT::LabColorValue entry(colour);
        // Integer division gives the row: entry 5 is row 1, column 2, so a* stays and b* grows by
        // one step.
        entry.seta(colour.a() + (i / 3 - 1) * step);
        entry.setb(colour.b() + (i % 3 - 1) * step);
        flower.append(entry);
    }
    return flower;
}

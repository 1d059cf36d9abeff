#pragma once

#include <QColor>
#include <QList>

// The order in which one pass of an instrument read a row or column of the
// chart, told apart on 8-bit display colours.
enum MeasurementOrderCode
{
    kMeasureOrderForward = 0,
    kMeasureOrderReversed = 1,
    kMeasureOrderForwardShifted = 2,
    kMeasureOrderReversedShifted = 3,
    kMeasureOrderInvalid = 4
};

// Which order explains the measured colours of one pass best against the row's
// target colours (n targets, n or n + 1 measured; the extra one read first), or
// kMeasureOrderInvalid when the pass does not belong to the row. The per-patch
// limit is 384 x tolerance on the RGB distance; a tolerance of 1.16 or more
// rejects nothing and only decides the order. Reasons for a refusal go to the
// main log.
int checkMeasurementOrder(const QList<QColor>& targets, const QList<QColor>& measured, double tolerance);

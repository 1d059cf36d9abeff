/*
 * Builds the generator's QObject base and gives it a fixed name.
 */
#include "printer/charts/TestChartWrapper.h"

TestChartWrapper::TestChartWrapper(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("testChartWrapper"));
}

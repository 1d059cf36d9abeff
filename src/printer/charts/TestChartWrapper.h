#pragma once

#include <QObject>

// The chart generator the printer pages share: it lays charts out and generates their patch sets
// through the colour engine. The program makes one at start-up and hands it to the printer page-model
// factory, which passes it to the chart and patch-set models.
class TestChartWrapper : public QObject
{
    Q_OBJECT
public:
    explicit TestChartWrapper(QObject* parent = nullptr);
};

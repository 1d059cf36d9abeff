#pragma once

#include <QObject>

// A shared printer record that is no QObject of its own, held so that the
// page-model factory can own it beside the others.
template <class Record> class RecordHolder : public QObject
{
public:
    Record record;
};

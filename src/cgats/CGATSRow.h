#pragma once

#include <QString>

// One data row of a CGATS file: its numbers by column (NaN where a column
// holds text) and the texts of its sample id and sample name.
struct CGATSRow
{
    int number = 0; // 1-based, for messages
    const double* values = nullptr;
    QString sampleId;
    QString sampleName;

    double value(int column) const { return values[column]; }
};

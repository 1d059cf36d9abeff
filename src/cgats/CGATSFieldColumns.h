#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Where each value of a data row stands, found by the names of the data-format
// line, so that files with their columns in any order read alike. -1 marks a
// field the file does not have; a group is either complete or absent.
struct CGATSFieldColumns
{
    int sampleId = -1;
    int sampleName = -1;
    QVector<int> device; // 3 to 8 columns in channel order
    QVector<int> xyz;    // X, Y, Z
    QVector<int> xyY;    // x, y, Y
    int labL = -1;
    QVector<int> labAB;    // a*, b*
    QVector<int> lchCH;    // C*, h
    QVector<int> spectrum; // 36 (380-730 nm) or 31 (400-700 nm), by wavelength
    int fieldCount = 0;    // names in the data-format line

    // Reads the names of a data-format line; false with error naming the first
    // field a partly present group lacks.
    bool read(const QStringList& names, QString& error);
    // The columns that hold numbers, each once.
    QVector<int> numericColumns() const;
};

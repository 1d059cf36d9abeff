#pragma once

#include "CalibrationReader.h"
#include "CalibrationWriter.h"

namespace calibrane {

// Schema "1.0" of the calibration body: profile, colour space with its
// targets, contrast and brightness, colour matrix and the six tables.
class CalibrationWriterV1 : public CalibrationWriter
{
public:
    using CalibrationWriter::CalibrationWriter;

protected:
    void write(QXmlStreamWriter& writer) override;
    QString schema() const override { return "1.0"; }
};

class CalibrationReaderV1 : public CalibrationReader
{
public:
    using CalibrationReader::CalibrationReader;

protected:
    bool parse(QXmlStreamReader& reader) override;
};

} // namespace calibrane

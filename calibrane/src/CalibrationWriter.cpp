/*
 * Builds the whole file as a string, scrambles it from the root element on and passes the result
 * to a checked file writer. save() fixes the order: two readable header instructions, then the
 * body from the concrete write(). Failures that save() detects become a log entry and false, while
 * factory() throws.
 */
#include "CalibrationWriter.h"

#include "CalException.h"
#include "CalibrationFileV1.h"
#include "CalibrationState.h"
#include "CalibrationText.h"
#include "Logger.h"

#include "os/CheckedFileWriter.h"

#include <QXmlStreamWriter>

namespace calibrane {

CalibrationWriter* CalibrationWriter::factory(CalibrationState* state, const QString& schema)
{
    if (!state || schema != "1.0") {
        throw CalException("CalibrationWriter::factory() failed.");
    }
    return new CalibrationWriterV1(state);
}

bool CalibrationWriter::save(const QString& path)
{
    Logger* logger = Logger::instance();
    try {
        QString text;
        QXmlStreamWriter writer(&text);
        logger->message(QString("Saving calibration to file '%1'...").arg(path));
        os::CheckedFileWriter file(path);
        if (!file.open()) {
            throw CalException(QString("Could not open calibration file '%1'.").arg(path));
        }
        writer.writeProcessingInstruction("calibration_qavrin", QString("schema=\"%1\"").arg(schema()));
        writer.writeProcessingInstruction(
            "display_identifier",
            QString("id=\"%1\"").arg(QString(m_state->displayIdentifier()).remove(QChar(0x22)).remove("?>")));
        write(writer);
        // Puts a line break between adjacent tags. The one after the last ?> matters, because the
        // reader skips three characters there.
        text.replace("><", ">\n<");
        // The search is case-sensitive, so the lower-case calibration_qavrin of the header does
        // not match.
        const int split = text.indexOf("<Calibration");
        QString body = text.mid(split);
        CalibrationText::scramble(body);
        // The commit is tried after a successful write, as || stops at the first failure.
        if (!file.write((text.left(split) + body).toUtf8()) || !file.commit()) {
            throw CalException(
                QString("Could not write calibration file '%1': %2").arg(path, file.errorString()));
        }
        logger->message("Calibration saved.");
        return true;
    } catch (const CalException& e) {
        logger->error(CAL_LOCATION, e.message());
        logger->message("Calibration not saved.");
        return false;
    }
}

} // namespace calibrane

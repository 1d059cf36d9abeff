/*
 * Opens a calibration file in two stages: factory() uses the readable header to choose a reader,
 * and load() on that reader unscrambles the body and hands it to parse(). The helpers report
 * trouble by throwing CalException; the header check, load() and open() catch it, log it and
 * return false, while factory() throws to its caller. During parse(), state() points at a
 * temporary that load() has set up.
 */
#include "CalibrationReader.h"

#include "CalException.h"
#include "CalibrationFileV1.h"
#include "CalibrationState.h"
#include "CalibrationText.h"
#include "Logger.h"

#include <QFile>
#include <QXmlStreamReader>

namespace calibrane {

namespace {

const QString kVariant = "calibration_qavrin";
const QString kIdentifier = "display_identifier";

QString parameter(const QString& data, const QString& name)
{
    // Expects a single pair: schema="1.0" splits into the name and the quoted value, and the
    // quotes are removed from the part after the name.
    const QStringList parts = data.trimmed().split('=');
    const int at = parts.indexOf(name);
    if (at < 0 || at + 1 >= parts.size()) {
        throw CalException(QString("Calibration file does not contain '%1' information.").arg(name));
    }
    return QString(parts[at + 1]).remove('"');
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CalException(QString("Could not open calibration file '%1'.").arg(path));
    }
    return QString::fromUtf8(file.readAll());
}

// The header as it stands and the body unscrambled.
QString unscrambledText(const QString& text)
{
    // The last ?> closes the header, since base64 text contains no question mark.
    const int end = text.lastIndexOf("?>");
    if (end < 0) {
        throw CalException("Calibration file header not found.");
    }
    // Skips the two characters of ?> and the line break that the writer puts after them; the same
    // three characters stay with the header in the result.
    QString body = text.mid(end + 3);
    if (!CalibrationText::unscramble(body)) {
        throw CalException("Calibration file body is damaged.");
    }
    return text.left(end + 3) + body;
}

} // namespace

bool CalibrationReader::readCalibrationHeader(const QString& path, QString& variant, QString& schema,
                                              QString& identifier)
{
    Logger* logger = Logger::instance();
    try {
        logger->message(QString("Check version of file '%1'...").arg(path));
        QXmlStreamReader reader(readAll(path));
        bool variantSeen = false;
        bool identifierSeen = false;
        // Stops once both instructions are seen, before the parser reaches the scrambled text,
        // which is not XML and would raise an error.
        while (!reader.atEnd() && !(variantSeen && identifierSeen)) {
            if (reader.readNext() != QXmlStreamReader::ProcessingInstruction) {
                continue;
            }
            const QString target = reader.processingInstructionTarget().trimmed().toString();
            const QString data = reader.processingInstructionData().toString();
            if (target == kVariant) {
                variant = target;
                schema = parameter(data, "schema");
                variantSeen = true;
            } else if (target == kIdentifier) {
                identifier = parameter(data, "id");
                identifierSeen = true;
            } else {
                throw CalException(QString("Unknown processing instruction '%1'.").arg(target));
            }
        }
        if (reader.hasError() && !(variantSeen && identifierSeen)) {
            throw CalException("Error parsing calibration file.");
        }
        if (!variantSeen || !identifierSeen) {
            throw CalException("Calibration file header not found.");
        }
        return true;
    } catch (const CalException& e) {
        logger->error(CAL_LOCATION, e.message());
        logger->message("Error reading calibration header.");
        return false;
    }
}

CalibrationReader* CalibrationReader::factory(const QString& path, const QString& identifier)
{
    QString variant, schema, fileIdentifier;
    const bool read = readCalibrationHeader(path, variant, schema, fileIdentifier);
    // An empty identifier accepts a file from any display.
    const bool sameDisplay = identifier.isEmpty() || identifier == fileIdentifier;
    if (read && sameDisplay && variant == kVariant && schema == "1.0") {
        // The caller owns the new reader, which is given no parent.
        return new CalibrationReaderV1(path);
    }
    throw CalException(QString("No reader selected: variant='%1' schema='%2', identifier='%3'.")
                           .arg(variant, schema, fileIdentifier));
}

bool CalibrationReader::load(CalibrationState* state)
{
    Logger* logger = Logger::instance();
    try {
        logger->message(QString("Loading calibration from file '%1'...").arg(m_path));
        const QString text = unscrambledText(readAll(m_path));
        // Parsed into a fresh state first, so a damaged file changes nothing.
        CalibrationState parsed;
        // parse() works through state(), so the pointer must aim at the temporary before parsing
        // starts.
        m_state = &parsed;
        QXmlStreamReader reader(text);
        if (!parse(reader)) {
            throw CalException(QString("Error parsing calibration file '%1'.").arg(m_path));
        }
        // parse() fills in neither the identifier nor the path; without these copies the move
        // below would wipe the target's own.
        parsed.setDisplayIdentifier(state->displayIdentifier());
        parsed.setCalibrationPath(state->calibrationPath());
        *state = std::move(parsed);
        // The temporary is about to go out of scope, so the pointer is aimed at the caller's state
        // instead.
        m_state = state;
        logger->message("Calibration loaded.");
        return true;
    } catch (const CalException& e) {
        logger->error(CAL_LOCATION, e.message());
        logger->message("Calibration not loaded.");
        // The temporary may already be gone after a throw, so its address must not be kept.
        m_state = nullptr;
        return false;
    }
}

bool CalibrationReader::open(QString& content)
{
    Logger* logger = Logger::instance();
    try {
        logger->message(QString("Opening calibration from file '%1'...").arg(m_path));
        // A throw comes before the assignment, so a failure leaves content as it was.
        content = unscrambledText(readAll(m_path));
        return true;
    } catch (const CalException& e) {
        logger->error(CAL_LOCATION, e.message());
        return false;
    }
}

} // namespace calibrane

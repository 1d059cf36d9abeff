/*
 * Keeps QA trend results in an XML file per display key, with no state between calls. Changes
 * follow one path: readDocument loads the file into a Document, the entry list is altered, and
 * writeDocument writes the whole text back. The result of readDocument steers this: addMeasurement
 * may start a missing file, while a refused one is not rewritten. Entries stay text on that path,
 * so one that cannot be plotted survives a rewrite; readMeasurements turns them into numbers and
 * can report those it leaves out.
 */
#include "display/qa/trends/DisplayQATrendingFile.h"

#include "assets/WorkspaceUtilities.h"
#include "os/CheckedFileWriter.h"

#include <QFile>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const QString kRoot = QStringLiteral("Trending");
const QString kEntry = QStringLiteral("Measurement");
const QString kTime = QStringLiteral("MeasurementTime");
const QString kValue = QStringLiteral("AverageDeltaE");

struct Entry
{
    QString time;
    QString value;
};

// What a trend file holds. A file whose content does not parse, or has no Trending root, is
// refused: rewriting it would lose whatever it holds.
struct Document
{
    QString version = QStringLiteral("1.0");
    QString encoding = QStringLiteral("ISO-8859-1");
    QVector<Entry> entries;
};

// Missing is kept apart from Refused because adding to a missing file creates it, while adding to
// a refused one must fail.
enum class Read
{
    Missing,
    Refused,
    Parsed
};

Read readDocument(const QString& path, Document& document)
{
    QFile file(path);
    if (!file.exists())
        return Read::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return Read::Refused;
    const QByteArray content = file.readAll();
    // A file that is empty or holds just white space counts as a document without entries, so it
    // can be added to; the XML reader would report it as an error.
    if (content.trimmed().isEmpty())
        return Read::Parsed;
    QXmlStreamReader reader(content);
    bool rooted = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument()) {
            // Version and encoding are carried over to the rewrite; a file that declares neither
            // gets the defaults of Document.
            if (!reader.documentVersion().isEmpty())
                document.version = reader.documentVersion().toString();
            if (!reader.documentEncoding().isEmpty())
                document.encoding = reader.documentEncoding().toString();
        } else if (reader.isStartElement()) {
            if (!rooted && reader.name() != kRoot)
                return Read::Refused;
            rooted = true;
            // Measurement elements count at any depth. A missing attribute gives empty text, which
            // refusal later rejects.
            if (reader.name() == kEntry) {
                const QXmlStreamAttributes attributes = reader.attributes();
                document.entries.append(
                    {attributes.value(kTime).toString(), attributes.value(kValue).toString()});
            }
        }
    }
    // An error late in the file refuses it although the document already holds the entries before
    // that point, so callers must test the result before using the document.
    return !reader.hasError() && rooted ? Read::Parsed : Read::Refused;
}

QString escaped(const QString& text)
{
    // HTML escaping must come first: done after the loop, it would also escape the ampersands of
    // the numeric references made there. As an example, é with code 233 becomes a reference to
    // 233.
    QString out = text.toHtmlEscaped();
    QString latin;
    for (const QChar c : out)
        latin += c.unicode() < 0x80 ? QString(c) : QStringLiteral("&#%1;").arg(c.unicode());
    return latin;
}

// Four blanks per level, one element per line, entries in the short empty-element form.
QByteArray serialised(const Document& document)
{
    QString text = QStringLiteral("<?xml version=\"%1\" encoding=\"%2\"?>\n")
                       .arg(escaped(document.version), escaped(document.encoding));
    if (document.entries.isEmpty())
        return (text + QStringLiteral("<%1/>\n").arg(kRoot)).toLatin1();
    text += QStringLiteral("<%1>\n").arg(kRoot);
    for (const Entry& entry : document.entries) {
        // All five texts go into one arg call, which fills the places in a single pass, so a
        // percent sign with a digit inside an entry is not taken for a placeholder.
        text += QStringLiteral("    <%1 %2=\"%3\" %4=\"%5\"/>\n")
                    .arg(kEntry, kTime, escaped(entry.time), kValue, escaped(entry.value));
    }
    text += QStringLiteral("</%1>\n").arg(kRoot);
    // After escaped, the text is plain ASCII, so toLatin1 loses nothing.
    return text.toLatin1();
}

// Used both to write and to parse times. With the year first and zero-padded fields, text order is
// time order, so the map from readMeasurements runs chronologically.
const QString kTimeFormat = QStringLiteral("yyyy MM dd - HH:mm:ss");

// Why an entry cannot be plotted, or empty when it can; the value goes to `value`.
QString refusal(const Entry& entry, double& value)
{
    if (!QDateTime::fromString(entry.time, kTimeFormat).isValid())
        return QStringLiteral("the time is not a date");
    bool number = false;
    value = entry.value.toDouble(&number);
    if (!number || !std::isfinite(value))
        return QStringLiteral("the average delta E \"%1\" is not a finite number").arg(entry.value);
    return QString();
}

bool writeDocument(const QString& path, const Document& document)
{
    return os::CheckedFileWriter::writeFile(path, serialised(document));
}

} // namespace

QString DisplayQATrendingFile::encodedKey(const QString& displayKey)
{
    QString out;
    for (const char byte : displayKey.toUtf8()) {
        // Bytes above 0x7F can be negative as char; the cast keeps them in 128 to 255, so they
        // give two hex digits.
        const auto c = static_cast<unsigned char>(byte);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        // A slash becomes %2F and ö, two bytes in UTF-8, becomes %C3%B6. The percent sign is
        // encoded as well, as %25, so an encoded key cannot collide with a literal one.
        out += plain ? QString(QChar(c)) : QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString DisplayQATrendingFile::filePath(const QString& displayKey)
{
    return WorkspaceUtilities::displayQATrendingPath() + QStringLiteral("%1.xml").arg(encodedKey(displayKey));
}

QString DisplayQATrendingFile::displayKey(const QString& hardwareId, const QString& displayName)
{
    return hardwareId.isEmpty() ? displayName : hardwareId;
}

QString DisplayQATrendingFile::timeText(const QDateTime& when)
{
    return when.toString(kTimeFormat);
}

QString DisplayQATrendingFile::deltaEText(double averageDeltaE)
{
    // Rounds to two decimals: 1.237 is filed as 1.24, and that is what readMeasurements returns.
    return QString::number(averageDeltaE, 'f', 2);
}

bool DisplayQATrendingFile::addMeasurement(const QString& displayKey, double averageDeltaE)
{
    return addMeasurement(displayKey, averageDeltaE, QDateTime::currentDateTime());
}

bool DisplayQATrendingFile::addMeasurement(const QString& displayKey, double averageDeltaE,
                                           const QDateTime& when)
{
    const QString path = filePath(displayKey);
    Document document;
    if (readDocument(path, document) == Read::Refused)
        return false;
    document.entries.append({timeText(when), deltaEText(averageDeltaE)});
    return writeDocument(path, document);
}

bool DisplayQATrendingFile::removeDate(const QString& displayKey, const QString& datePrefix)
{
    const QString path = filePath(displayKey);
    Document document;
    if (readDocument(path, document) != Read::Parsed)
        return false;
    const int before = document.entries.size();
    document.entries.erase(std::remove_if(document.entries.begin(), document.entries.end(),
                                          [&](const Entry& e) { return e.time.startsWith(datePrefix); }),
                           document.entries.end());
    // Without a match the file is not rewritten. Removing the last entry leaves a file with an
    // empty root, unlike removeFile.
    return document.entries.size() != before && writeDocument(path, document);
}

QMap<QString, double> DisplayQATrendingFile::readMeasurements(const QString& displayKey, QStringList* refused)
{
    Document document;
    QMap<QString, double> values;
    if (readDocument(filePath(displayKey), document) != Read::Parsed)
        return values;
    for (int i = 0; i < document.entries.size(); ++i) {
        const Entry& entry = document.entries.at(i);
        double value = 0;
        const QString reason = refusal(entry, value);
        if (reason.isEmpty())
            values.insert(entry.time, value);
        else if (refused)
            refused->append(QStringLiteral("Entry %1 (time \"%2\"): %3").arg(i + 1).arg(entry.time, reason));
    }
    return values;
}

bool DisplayQATrendingFile::removeFile(const QString& displayKey)
{
    QFile file(filePath(displayKey));
    return file.exists() && file.remove();
}

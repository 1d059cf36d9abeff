/*
 * Reads CGATS chart and measurement files into patches and holds helpers for writing them. A load
 * opens the text, gathers the header lines up to BEGIN_DATA, resolves the columns, checks the row
 * count, and parses all rows before it builds any patch. load goes on to lay out the chart and
 * settle the calibration standard, while loadPatches and readReference stop at the patches.
 * Members such as m_headerLines, m_lastError and the two percent flags carry state from step to
 * step, so the steps must run in this order on one object.
 */
#include "cgats/CGATSFile.h"

#include "base/Exception.h"
#include "cgats/CGATSLoadQuestions.h"
#include "cgats/CGATSText.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/LchColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "widgets/OverrideCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

using namespace KcCT;

namespace {

const QRegularExpression& whiteSpace()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}

QString unquoted(QString text)
{
    text.remove(QLatin1Char('"'));
    return text;
}

// The pointer refers into the given list, so it is good only while that list lives unchanged. The
// match is by prefix: a longer keyword that begins alike is found too.
const QString* firstLineStartingWith(const QStringList& lines, const QString& keyword)
{
    for (const QString& line : lines) {
        if (line.startsWith(keyword))
            return &line;
    }
    return nullptr;
}

struct Token
{
    const char* begin;
    int length;
};

// Splits a row at runs of blanks and tabs; a double-quoted text is one token.
void tokenize(const char* text, int size, QVector<Token>& tokens)
{
    tokens.clear();
    int i = 0;
    while (i < size) {
        while (i < size && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= size)
            break;
        // The quotes are left out of the token, so "" gives a token of length 0 that still counts
        // as a column. A missing closing quote takes the rest of the row.
        if (text[i] == '"') {
            const int start = ++i;
            while (i < size && text[i] != '"')
                ++i;
            tokens.append({text + start, i - start});
            ++i;
            continue;
        }
        const int start = i;
        while (i < size && text[i] != ' ' && text[i] != '\t')
            ++i;
        tokens.append({text + start, i - start});
    }
}

// Accepts a number only if the whole token is used up. Either decimal sign works, whatever the
// locale: "1,5" gives 1.5, while "1,234.5" becomes "1.234.5" and is refused. Infinities,
// not-a-number and tokens of 64 bytes or more are refused as well.
bool toNumber(const Token& token, double& out)
{
    char buffer[64];
    if (token.length <= 0 || token.length >= int(sizeof buffer))
        return false;
    const char* begin = token.begin;
    int length = token.length;
    // std::from_chars does not take a leading plus sign.
    if (*begin == '+') {
        ++begin;
        --length;
    }
    for (int i = 0; i < length; ++i)
        buffer[i] = begin[i] == ',' ? '.' : begin[i];
    const auto result = std::from_chars(buffer, buffer + length, out);
    return result.ec == std::errc() && result.ptr == buffer + length && std::isfinite(out);
}

QString shortText(const Token& token)
{
    const QString text = QString::fromUtf8(token.begin, qMin(token.length, 40));
    return token.length > 40 ? text + QStringLiteral("...") : text;
}

bool isBlankOrComment(const CGATSText& text, int line)
{
    const char* data = text.data(line);
    const int size = text.length(line);
    for (int i = 0; i < size; ++i) {
        if (data[i] == '#')
            return true;
        if (data[i] != ' ' && data[i] != '\t')
            return false;
    }
    return true;
}

int deviceColorSpaceOfCount(int count)
{
    switch (count) {
    case 3:
        return kKcColorSpaceRGB;
    case 4:
        return kKcColorSpaceCMYK;
    case 5:
        return kKcColorSpaceCMYKPlus1;
    case 6:
        return kKcColorSpaceCMYKPlus2;
    case 7:
        return kKcColorSpaceCMYKPlus3;
    case 8:
        return kKcColorSpaceCMYKPlus4;
    default:
        return -1;
    }
}

} // namespace

CGATSFile::CGATSFile() = default;

CGATSFile::~CGATSFile() = default;

const QMap<int, QString>& CGATSFile::calibrationStandardNames()
{
    static const QMap<int, QString> names = {
        {0, QStringLiteral("unknown")}, {1, QStringLiteral("KcGA")}, {2, QStringLiteral("OSDI")},
        {3, QStringLiteral("KcDI")},    {4, QStringLiteral("NIST")}, {5, QStringLiteral("Reference")}};
    return names;
}

const QMap<int, QString>& CGATSFile::conditionSuffixes()
{
    static const QMap<int, QString> suffixes = {
        {0, QStringLiteral("_M0")}, {1, QStringLiteral("_M1")}, {2, QStringLiteral("_M2")}};
    return suffixes;
}

// Condition 1 turns /a/chart.v2.txt into /a/chart.v2_M1.txt. A condition outside the suffix table
// adds nothing, and a path without an extension gets txt.
QString CGATSFile::conditionFilePath(const QString& path, int condition)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().isEmpty() ? QStringLiteral("txt") : info.suffix();
    return info.absolutePath() + QDir::separator() + info.completeBaseName() +
           conditionSuffixes().value(condition) + QLatin1Char('.') + extension;
}

int CGATSFile::channelCount(int chartColorSpace)
{
    return chartColorSpace >= 0 && chartColorSpace <= 5 ? chartColorSpace + 3 : 0;
}

QString CGATSFile::locationCode(int column, int row, int columns)
{
    QByteArray code;
    appendLocationCode(code, column, row, columns);
    return QString::fromLatin1(code);
}

// Column letters run A to Z, then a leading number counts further rounds: column 0 is A, 26 is 2A,
// 27 is 2B. With row 4, column 27 gives 2B5. Columns wrap at the given count, which must not be 0
// because it divides.
void CGATSFile::appendLocationCode(QByteArray& out, int column, int row, int columns)
{
    const int k = column % columns;
    char code[32];
    char* p = code;
    if (k >= 26)
        p = std::to_chars(p, code + sizeof code, k / 26 + 1).ptr;
    *p++ = char('A' + k % 26);
    p = std::to_chars(p, code + sizeof code, row + 1).ptr;
    out.append(code, int(p - code));
}

void CGATSFile::appendInteger(QByteArray& out, int value)
{
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end++ = '\t';
    out.append(digits, int(end - digits));
}

namespace {

// value with a fixed number of decimals into digits; its length.
int formatFixed(char* digits, std::size_t room, double value, int decimals, bool periodSeparator)
{
    static const double scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    int length = 0;
    // Below 1e9 with at most 9 decimals the scaled value stays within about 1e18 and fits 64 bits.
    // Larger values and not-a-number fail this test and take the general formatter.
    if (decimals >= 0 && decimals <= 9 && std::fabs(value) < 1e9) {
        // Digits from the rounded integer: the common case, without the general formatter.
        auto n = std::uint64_t(std::nearbyint(std::fabs(value) * scales[decimals]));
        // A value that rounds to nothing loses its sign: -0.001 with 2 decimals is written 0.00,
        // not -0.00.
        const bool negative = std::signbit(value) && n > 0;
        char reversed[32];
        int count = 0;
        // Digits come out last first. For -1.5 with 2 decimals n is 150, the buffer gets 0, 5, the
        // separator, 1 and the minus, and copying it backwards gives -1.50.
        for (int i = 0; i < decimals; ++i, n /= 10)
            reversed[count++] = char('0' + n % 10);
        if (decimals > 0)
            reversed[count++] = periodSeparator ? '.' : ',';
        do {
            reversed[count++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        if (negative)
            reversed[count++] = '-';
        while (count > 0)
            digits[length++] = reversed[--count];
    } else {
        const auto result = std::to_chars(digits, digits + room, value, std::chars_format::fixed, decimals);
        length = result.ec == std::errc() ? int(result.ptr - digits) : 0;
        if (!periodSeparator)
            std::replace(digits, digits + length, '.', ',');
    }
    return length;
}

// The most characters a number is written with, below kCompactRoom with its tab.
constexpr std::size_t kLongestNumber = 400;

// A value of 0 or more rounded to the nearest integer, ties to even, as nearbyint rounds in the
// default mode but without the library call: from 2^52 on, doubles are whole and the sum rounds.
double roundedWhole(double value)
{
    constexpr double kWhole = 4503599627370496.0;
    // Between 2^52 and 2^53 neighbouring doubles are 1 apart, so the sum cannot keep a fraction
    // and the subtraction returns the rounded whole: 2.5 gives 2, 3.5 gives 4.
    return value < kWhole ? (value + kWhole) - kWhole : value;
}

} // namespace

// Right-aligns the number in the width and ends it with a tab. A number longer than the width is
// written in full. The width must stay below 448, the size of field, since the padding and the tab
// are written there.
void CGATSFile::appendFixed(QByteArray& out, double value, int decimals, int width, bool periodSeparator)
{
    char digits[400];
    const int length = formatFixed(digits, sizeof digits, value, decimals, periodSeparator);
    char field[448];
    const int pad = qMax(0, width - length);
    std::memset(field, ' ', size_t(pad));
    std::memcpy(field + pad, digits, size_t(length));
    field[pad + length] = '\t';
    out.append(field, pad + length + 1);
}

void CGATSFile::appendCompact(QByteArray& out, double value, int decimals, bool periodSeparator)
{
    char field[kCompactRoom];
    out.append(field, int(writeCompact(field, value, decimals, periodSeparator) - field));
}

// Writes without trailing zeros and returns the place after the tab. The buffer must have
// kCompactRoom characters even for a short number, because the fast path copies a fixed block of
// 32.
char* CGATSFile::writeCompact(char* to, double value, int decimals, bool periodSeparator)
{
    static const double scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const char separator = periodSeparator ? '.' : ',';
    // Written as a negated comparison so that not-a-number, which fails every such comparison,
    // takes this path too.
    if (decimals < 0 || decimals > 9 || !(std::fabs(value) < 1e9)) {
        int length = formatFixed(to, kLongestNumber, value, decimals, periodSeparator);
        if (std::find(to, to + length, separator) != to + length) {
            while (length > 0 && to[length - 1] == '0')
                --length;
            if (length > 0 && to[length - 1] == separator)
                --length;
        }
        to[length++] = '\t';
        return to + length;
    }
    // Written from the rounded integer backwards, trailing zeros dropped before any digit is made:
    // a large chart writes hundreds of thousands of numbers.
    auto n = std::uint64_t(roundedWhole(std::fabs(value) * scales[decimals]));
    const bool negative = std::signbit(value) && n > 0;
    int kept = decimals;
    // 12.50 with 2 decimals starts as 1250 and becomes 125 with one decimal kept, written 12.5.
    // For 100 the loop ends at 100 with none kept, so whole-number zeros stay.
    while (kept > 0 && n % 10 == 0) {
        n /= 10;
        --kept;
    }
    // Made backwards in the first half, copied as one block of the half's size, which never reads
    // past the field and which the compiler does in a few moves.
    constexpr int kHalf = 32;
    char field[2 * kHalf];
    char* const end = field + kHalf;
    char* p = end;
    *--p = '\t';
    for (int i = 0; i < kept; ++i, n /= 10)
        *--p = char('0' + n % 10);
    if (kept > 0)
        *--p = separator;
    do {
        *--p = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (negative)
        *--p = '-';
    std::memcpy(to, p, kHalf);
    return to + (end - p);
}

// A spectrum takes precedence and is converted for the given illuminant and observer; a stored Lab
// value is returned as it is, whatever those two say. False means that there is no measurement for
// the condition, or one with neither form. A failed conversion throws instead of falling back to
// the stored Lab.
bool CGATSFile::rowLab(const Patch& patch, int condition, int illuminant, int observer, LabColorValue& lab,
                       SpectralColorValue*& spectrum)
{
    spectrum = nullptr;
    MeasuredColorValue* measurement = nullptr;
    if (!patch.measuredColor(condition, measurement))
        return false;
    ColorValue* value = nullptr;
    if (measurement->getColorValue(kKcColorSpaceSpectral, value) && value->asSpectral(spectrum)) {
        if (!spectrum->convertTo(lab, illuminant, observer))
            throw Exception(QStringLiteral("%1 -> writeCGATSFieldData() : error converting to Lab")
                                .arg(TINTORRA_LOG_LOCATION));
        return true;
    }
    LabColorValue* stored = nullptr;
    if (measurement->getColorValue(kKcColorSpaceLab, value) && value->asLab(stored)) {
        lab = *stored;
        return true;
    }
    return false;
}

// -1 stands for both a missing and an unreadable number; the checks on fields and sets take it as
// not stated and pass.
int CGATSFile::intKeywordValue(const QStringList& headerLines, const QString& keyword)
{
    bool ok = false;
    const int value = keywordValue(headerLines, keyword).toInt(&ok);
    return ok ? value : -1;
}

// Takes only the first word after the keyword, so a quoted value with a blank in it is cut there:
// KEY "ab cd" gives ab.
QString CGATSFile::keywordValue(const QStringList& headerLines, const QString& keyword)
{
    const QString* line = firstLineStartingWith(headerLines, keyword);
    if (!line)
        return QString();
    const QStringList parts = line->split(whiteSpace());
    return parts.size() < 2 ? QString() : unquoted(parts.at(1));
}

// PLUS_1_COLOR is 12 characters long, so the rest of the line is the value, blanks and quotes
// included; readHeader strips those.
QString CGATSFile::extraInkValue(const QStringList& headerLines, const QString& keyword)
{
    const QString* line = firstLineStartingWith(headerLines, keyword);
    return line ? line->mid(12) : QString();
}

int CGATSFile::instrumentType(const QStringList& headerLines)
{
    const QString* line = firstLineStartingWith(headerLines, QStringLiteral("INSTRUMENTATION"));
    if (!line)
        return 0;
    // The longer names are tested before the shorter ones they contain; the other way round,
    // Oculan 2 would give 0 and Tablix 2 would give 2.
    if (line->contains(QLatin1String("Oculan 2")))
        return 1;
    if (line->contains(QLatin1String("Oculan")) ||
        line->contains(QLatin1String("pexal"), Qt::CaseInsensitive))
        return 0;
    if (line->contains(QLatin1String("Scandor"), Qt::CaseInsensitive))
        return 5;
    if (line->contains(QLatin1String("Tablix 2"), Qt::CaseInsensitive))
        return 3;
    if (line->contains(QLatin1String("Tablix"), Qt::CaseInsensitive))
        return 2;
    return 0;
}

// Looks for a text like "Serial number 1234" in the instrument line first. Failing that, the last
// header line is taken as a bare number, which gives 0 when it holds anything else.
int CGATSFile::serialNumber(const QStringList& headerLines)
{
    static const QRegularExpression serial(QStringLiteral("Serial number\\s+(-?\\d+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString* line = firstLineStartingWith(headerLines, QStringLiteral("INSTRUMENTATION"));
    if (line) {
        const QRegularExpressionMatch match = serial.match(*line);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    if (headerLines.isEmpty())
        return 0;
    return unquoted(headerLines.last()).trimmed().toInt();
}

// The first source or filter line decides, even when it names no known filter and gives -1;
// askAndReadBody then asks the user if the file has measurement columns.
int CGATSFile::measurementCondition(const QStringList& headerLines)
{
    for (const QString& line : headerLines) {
        const bool source = line.startsWith(QLatin1String("MEASUREMENT_SOURCE"));
        if (!source && !line.startsWith(QLatin1String("FILTER")))
            continue;
        auto has = [&line](const char* word) {
            return line.contains(QLatin1String(word), Qt::CaseInsensitive);
        };
        if (source)
            return has("Filter=no") ? 0 : has("Filter=D50") ? 1 : has("Filter=UVcut") ? 2 : -1;
        return has("no") ? 0 : has("D50") ? 1 : has("UV") ? 2 : -1;
    }
    return -1;
}

// A DEVCALSTD line without a known name does not end the search, as a later one may still supply
// it. When none does the result is 0, the same index as an explicit "unknown".
int CGATSFile::readCalibrationStandard(const QStringList& headerLines)
{
    const QMap<int, QString>& names = calibrationStandardNames();
    for (const QString& line : headerLines) {
        if (!line.startsWith(QLatin1String("DEVCALSTD")))
            continue;
        // The name may stand anywhere in the value, quoted, padded or with words around it.
        const QString value = line.mid(int(qstrlen("DEVCALSTD")));
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            if (value.contains(it.value(), Qt::CaseInsensitive))
                return it.key();
        }
    }
    return 0;
}

// A file with bare carriage returns as line ends arrives as one long line. Keywords that belong on
// separate lines then meet in the first line, which is what this test looks for; openText gives
// such a file its own result code.
bool CGATSFile::isSingleLineFile(const QString& firstLine)
{
    auto has = [&firstLine](const char* word) { return firstLine.contains(QLatin1String(word)); };
    return (has("BEGIN_DATA_FORMAT") && has("END_DATA_FORMAT") && has("BEGIN_DATA")) ||
           (has("DESCRIPTOR") && has("CREATED") && has("INSTRUMENTATION"));
}

bool CGATSFile::readHeader(const CGATSText& text, CGATSHeaderInfo& header)
{
    m_headerLines.clear();
    if (text.count() == 0) {
        fail(tr("The file is empty."));
        return false;
    }
    if (isSingleLineFile(text.text(0)))
        return false;
    m_headerLines.append(text.text(0));
    for (int line = 1; line < text.count(); ++line) {
        // BEGIN_DATA is also the start of BEGIN_DATA_FORMAT, so that line has to be ruled out or
        // the header would end before its column names.
        if (text.startsWith(line, "BEGIN_DATA") && !text.startsWith(line, "BEGIN_DATA_FORMAT"))
            break;
        m_headerLines.append(text.text(line));
    }
    header.rowLength = intKeywordValue(m_headerLines, QStringLiteral("VELMROWLENGTH"));
    header.numberOfFields = intKeywordValue(m_headerLines, QStringLiteral("NUMBER_OF_FIELDS"));
    header.numberOfStrips = intKeywordValue(m_headerLines, QStringLiteral("NumberOfStrips"));
    header.numberOfSets = intKeywordValue(m_headerLines, QStringLiteral("NUMBER_OF_SETS"));
    header.measurementDevice = instrumentType(m_headerLines);
    header.serialNumber = serialNumber(m_headerLines);
    header.calibrationStandard = readCalibrationStandard(m_headerLines);
    header.measurementCondition = measurementCondition(m_headerLines);
    header.readGapToPatchRatio(m_headerLines);
    header.readStripLayout(m_headerLines);
    for (int n = 1; n <= 4; ++n) {
        const QString ink =
            unquoted(extraInkValue(m_headerLines, QStringLiteral("PLUS_%1_COLOR").arg(n))).trimmed();
        if (!ink.isEmpty())
            header.extraInkColors.append(ink);
    }
    return parseDataFormat(m_headerLines, header);
}

bool CGATSFile::parseDataFormat(const QStringList& headerLines, CGATSHeaderInfo& header)
{
    int start = -1;
    for (int i = 0; i < headerLines.size() && start < 0; ++i) {
        if (headerLines.at(i).startsWith(QLatin1String("BEGIN_DATA_FORMAT")))
            start = i;
    }
    if (start < 0 || start == headerLines.size() - 1) {
        fail(tr("The file has no data format."));
        return false;
    }
    // The names usually stand on one line; some files spread them up to END_DATA_FORMAT.
    QStringList names;
    QString fieldLine;
    for (int i = start + 1; i < headerLines.size(); ++i) {
        const QString& line = headerLines.at(i);
        if (line.trimmed().startsWith(QLatin1String("END_DATA_FORMAT")))
            break;
        fieldLine += line + QLatin1Char(' ');
        names += unquoted(line).split(whiteSpace(), Qt::SkipEmptyParts);
        // When no END_DATA_FORMAT follows, the names are taken from the first line alone;
        // otherwise reading on would take later header lines for field names.
        if (i == start + 1 &&
            !headerLines.mid(start + 2).join(QLatin1Char('\n')).contains(QLatin1String("END_DATA_FORMAT")))
            break;
    }
    QString error;
    CGATSFieldColumns& c = header.columns;
    if (!c.read(names, error)) {
        fail(error);
        return false;
    }
    if (header.numberOfFields >= 0 && header.numberOfFields != c.fieldCount) {
        fail(tr("NUMBER_OF_FIELDS is %1, but the data format names %2 fields.")
                 .arg(header.numberOfFields)
                 .arg(c.fieldCount));
        return false;
    }
    auto has = [&fieldLine](const char* word) { return fieldLine.contains(QLatin1String(word)); };
    // Flags already set by the caller are kept, whereas the device flag, colour space and chart
    // type are always taken from this file.
    header.hasSampleId = header.hasSampleId || c.sampleId >= 0;
    header.hasSampleName = header.hasSampleName || c.sampleName >= 0;
    header.hasXYZ = header.hasXYZ || !c.xyz.isEmpty();
    header.hasxyY = header.hasxyY || !c.xyY.isEmpty();
    header.hasStdDev =
        header.hasStdDev || (has("STDEV_X") && has("STDEV_Y") && has("STDEV_Z") && has("STDEV_DE"));
    header.hasDeviceValues = !c.device.isEmpty();
    // 3 device columns give colour space 0 and 8 give 5, the reverse of channelCount; -1 marks a
    // file without device values.
    header.colorSpace = header.hasDeviceValues ? c.device.size() - 3 : -1;
    header.testChartType = header.hasDeviceValues ? header.colorSpace + 13 : -1;
    header.hasLab = header.hasLab || !c.labAB.isEmpty();
    header.hasLch = header.hasLch || !c.lchCH.isEmpty();
    if (!c.spectrum.isEmpty()) {
        header.hasSpectrum = true;
        header.spectrum380To730 = c.spectrum.size() == 36;
    }
    header.hasDensity =
        header.hasDensity || (has("D_VIS") && has("D_RED") && has("D_GREEN") && has("D_BLUE"));
    header.hasDensityType = header.hasDensityType || has("D_TYPE");
    return true;
}

int CGATSFile::expectedFieldCount(const CGATSHeaderInfo& header) const
{
    int count = (header.hasSampleId ? 1 : 0) + (header.hasSampleName ? 1 : 0) + (header.hasXYZ ? 3 : 0) +
                (header.hasxyY ? 3 : 0) + (header.hasDeviceValues ? channelCount(header.colorSpace) : 0);
    // Lab and LCh share the LAB_L column, so both together take 5 columns and not 6.
    if (header.hasLab && header.hasLch)
        count += 5;
    else
        count += (header.hasLab ? 3 : 0) + (header.hasLch ? 3 : 0);
    if (header.hasSpectrum)
        count += header.spectrum380To730 ? 36 : 31;
    return count + (header.hasDensity ? 4 : 0) + (header.hasDensityType ? 1 : 0);
}

// last is exclusive: the END_DATA line, or the end of the text when there is none. Too few rows
// without END_DATA are reported as a file that ends early, any other mismatch by naming both
// counts. With NUMBER_OF_SETS 100 and 80 rows, the missing END_DATA line picks the first message.
// Blank and comment lines do not count as rows.
bool CGATSFile::dataBlockEnd(const CGATSText& text, const CGATSHeaderInfo& header, int first, int& last)
{
    last = text.count();
    bool ended = false;
    for (int line = first; line < text.count(); ++line) {
        if (text.startsWith(line, "END_DATA")) {
            last = line;
            ended = true;
            break;
        }
    }
    int rows = 0;
    for (int line = first; line < last; ++line)
        rows += isBlankOrComment(text, line) ? 0 : 1;
    if (header.numberOfSets >= 0 && rows < header.numberOfSets && !ended) {
        fail(
            QStringLiteral("The file ends after %1 of its %2 data rows.").arg(rows).arg(header.numberOfSets));
        return false;
    }
    if (header.numberOfSets >= 0 && rows != header.numberOfSets) {
        fail(
            tr("NUMBER_OF_SETS is %1, but the data block holds %2 rows.").arg(header.numberOfSets).arg(rows));
        return false;
    }
    return true;
}

bool CGATSFile::readData(const CGATSText& text, CGATSHeaderInfo& header, PatchList_t& patches)
{
    for (int line = 0; line < text.count(); ++line) {
        if (text.contains(line, "BEGIN_DATA") && !text.contains(line, "BEGIN_DATA_FORMAT"))
            return readRowsFrom(text, header, line + 1, patches);
    }
    fail(tr("The file has no BEGIN_DATA line."));
    return false;
}

bool CGATSFile::readRowsFrom(const CGATSText& text, const CGATSHeaderInfo& header, int first,
                             PatchList_t& patches)
{
    int last = 0;
    if (!dataBlockEnd(text, header, first, last))
        return false;
    m_pageCounter = 0;
    // Set again for each block, since parseMeasurementRow only ever clears it: one row without a
    // usable sample name turns it off for the whole block.
    m_locationsFromSampleNames = true;
    if (!parseRows(text, header, first, last, patches))
        return false;
    // Locations are all or nothing. Rows parsed before the first unusable name already carry one,
    // and these are taken back here.
    if (!m_locationsFromSampleNames)
        resetLocations(patches);
    return true;
}

// Works in two passes: every row is first split and its numbers checked, and only then are patches
// built. A bad number anywhere thus leaves the list as it was, while a failure in the second pass
// leaves the rows built before it.
bool CGATSFile::parseRows(const CGATSText& text, const CGATSHeaderInfo& header, int first, int last,
                          PatchList_t& patches)
{
    const CGATSFieldColumns& c = header.columns;
    const int width = c.fieldCount;
    if (width == 0) {
        fail(tr("The data format names no fields."));
        return false;
    }
    const QVector<int> numeric = c.numericColumns();
    QVector<double> values;
    values.reserve((last - first) * width);
    QVector<int> rowLines;
    QVector<Token> tokens;
    QStringList ids;
    QStringList names;
    for (int line = first; line < last; ++line) {
        if (isBlankOrComment(text, line))
            continue;
        const int number = rowLines.size() + 1;
        tokenize(text.data(line), text.length(line), tokens);
        if (tokens.size() != width) {
            fail(tr("Data row %1 has %2 values, but the data format names %3 fields.")
                     .arg(number)
                     .arg(tokens.size())
                     .arg(width));
            return false;
        }
        const int base = values.size();
        values.resize(base + width);
        // Columns that are not read as numbers stay not-a-number, so a text column cannot pass for
        // a measured 0.
        std::fill(values.begin() + base, values.end(), std::numeric_limits<double>::quiet_NaN());
        for (int column : numeric) {
            if (!toNumber(tokens.at(column), values[base + column])) {
                fail(tr("Data row %1, field %2: \"%3\" is not a number.")
                         .arg(number)
                         .arg(column + 1)
                         .arg(shortText(tokens.at(column))));
                return false;
            }
        }
        ids.append(c.sampleId >= 0
                       ? QString::fromUtf8(tokens.at(c.sampleId).begin, tokens.at(c.sampleId).length)
                       : QString());
        names.append(c.sampleName >= 0
                         ? QString::fromUtf8(tokens.at(c.sampleName).begin, tokens.at(c.sampleName).length)
                         : QString());
        rowLines.append(line);
    }
    // One scale for the whole block, so that no row keeps values of the other one.
    const int rows = rowLines.size();
    m_xyzInPercent = false;
    m_spectrumInPercent = false;
    for (int row = 0; row < rows; ++row) {
        const double* v = values.constData() + row * width;
        // One XYZ value above 1.0 marks the whole block as 0 to 100, so a row with 0.4 beside a
        // row with 85 is read as 0.4 and not as 40.
        for (int column : c.xyz)
            m_xyzInPercent = m_xyzInPercent || v[column] > 1.0;
        // The limit lies above 1.0 because fluorescent paper can reflect a little more than that;
        // 1.08 is still read as a fraction, 85 as percent.
        for (int column : c.spectrum)
            m_spectrumInPercent = m_spectrumInPercent || v[column] > 2.0;
    }
    patches.reserve(patches.size() + rows);
    for (int row = 0; row < rows; ++row) {
        // Points into values, which no longer grows at this stage; adding to it could move the
        // numbers away from under the row.
        CGATSRow data{row + 1, values.constData() + row * width, ids.at(row), names.at(row)};
        patches.append(Patch());
        Patch& patch = patches.last();
        if (!parseDataLine(data, header, patch)) {
            // Takes the half-filled patch back. The general message is used only if the row parser
            // left none, a test that works because openText has cleared the old one.
            patches.removeLast();
            if (m_lastError.isEmpty())
                fail(tr("Data row %1 cannot be read.").arg(row + 1));
            return false;
        }
        patch.setIndex(row);
    }
    return true;
}

// Fills the patch from one checked row, relying on the two scale flags that parseRows has settled
// for the whole block.
bool CGATSFile::parseMeasurementRow(const CGATSRow& row, const CGATSHeaderInfo& header, Patch& patch)
{
    const CGATSFieldColumns& c = header.columns;
    if (c.sampleId >= 0)
        patch.location().setSampleId(row.sampleId.toInt());
    if (c.sampleName >= 0) {
        PatchLocation location;
        if (parseSampleName(patch.location().sampleId(), row.sampleName, location) &&
            m_locationsFromSampleNames)
            patch.location() = location;
        else
            m_locationsFromSampleNames = false;
        // Set after the assignment above, which replaces the whole location.
        patch.location().setSampleName(row.sampleName);
    } else {
        m_locationsFromSampleNames = false;
    }
    if (!c.device.isEmpty()) {
        QVector<double> device;
        for (int column : c.device)
            device.append(row.value(column));
        ColorValue* target = ColorValue::create(deviceColorSpaceOfCount(device.size()));
        if (!target || !target->setCoordinates(device)) {
            delete target;
            fail(tr("Data row %1: the device values cannot be taken.").arg(row.number));
            return false;
        }
        patch.addTargetColor(target);
    }
    // Created after the last early return, so the end of the function is the one place that must
    // hand it on or delete it.
    auto* measurement = new MeasuredColorValue(header.measurementCondition, nullptr);
    // The colour values hold XYZ on the 0-100 scale (white Y = 100).
    const double xyzScale = m_xyzInPercent ? 1.0 : 100.0;
    XYZColorValue* xyz = nullptr;
    if (!c.xyz.isEmpty()) {
        xyz = new XYZColorValue(row.value(c.xyz[0]) * xyzScale, row.value(c.xyz[1]) * xyzScale,
                                row.value(c.xyz[2]) * xyzScale);
        measurement->addColorValue(xyz);
    }
    // The columns are held as x, y, Y, while this constructor is given Y first.
    if (!c.xyY.isEmpty())
        measurement->addColorValue(
            new YxyColorValue(row.value(c.xyY[2]), row.value(c.xyY[0]), row.value(c.xyY[1])));
    // Lab is stored when any source gives it: the file's own columns first, then XYZ, then LCh.
    // labL is valid wherever it is used, because the column reader refuses Lab or LCh without
    // LAB_L.
    auto* lab = new LabColorValue();
    bool haveLab = false;
    if (!c.labAB.isEmpty()) {
        *lab = LabColorValue(row.value(c.labL), row.value(c.labAB[0]), row.value(c.labAB[1]), 1, 0);
        haveLab = true;
    } else if (xyz) {
        haveLab = xyz->convertTo(*lab, 1, 0);
    } else if (!c.lchCH.isEmpty()) {
        haveLab = LchColorValue(row.value(c.labL), row.value(c.lchCH[0]), row.value(c.lchCH[1]), 1, 0)
                      .convertTo(*lab);
    }
    if (haveLab)
        measurement->addColorValue(lab);
    else
        delete lab;
    if (!c.spectrum.isEmpty()) {
        const double scale = m_spectrumInPercent ? 0.01 : 1.0;
        QVector<double> spectrum;
        spectrum.reserve(36);
        for (int column : c.spectrum)
            spectrum.append(row.value(column) * scale);
        auto* spectral = c.spectrum.size() == 36
                             ? new SpectralColorValue(spectrum, header.calibrationStandard)
                             : new SpectralColorValue(spectrum, SpectralRange(31, 400.0, 10.0),
                                                      header.calibrationStandard);
        // A 31-band spectrum is read out in the engine's range and stored back in it before the
        // measurement gets it.
        if (c.spectrum.size() != 36) {
            QVector<double> resampled;
            spectral->coordinates(SpectralColorValue::engineRange(), resampled);
            spectral->setCoordinates(resampled, SpectralColorValue::engineRange(),
                                     header.calibrationStandard);
        }
        measurement->addColorValue(spectral);
    }
    // A file with device values alone leaves its patches without measurements, and load then skips
    // the calibration question.
    if (measurement->colorValues().isEmpty())
        delete measurement;
    else
        patch.addMeasuredColor(measurement);
    return true;
}

// Starting from a fresh location drops page, row and column and keeps only what the file itself
// gave.
void CGATSFile::resetLocations(PatchList_t& patches) const
{
    for (Patch& patch : patches) {
        PatchLocation location;
        location.setSampleId(patch.location().sampleId());
        location.setSampleName(patch.location().sampleName());
        patch.location() = location;
    }
}

// The question comes before the rows are read, since each measurement is created with the
// condition in the header, and before the wait cursor, so the user does not answer under it. Files
// without measurement columns raise no question.
int CGATSFile::askAndReadBody(const CGATSText& text, CGATSHeaderInfo& header, PatchList_t& patches)
{
    if (header.measurementCondition == -1 && header.hasMeasurementColumns())
        header.measurementCondition = CGATSLoadQuestions::current()->askMeasurementCondition();
    std::optional<OverrideCursor> wait;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        wait.emplace(Qt::WaitCursor);
    return readData(text, header, patches) ? kLoaded : kError;
}

// Every load path begins here, so an error left by an earlier file is gone before later steps test
// for one.
int CGATSFile::openText(const QString& path, CGATSText& text)
{
    m_lastError.clear();
    if (!text.open(path)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
        return kError;
    }
    return text.count() > 0 && isSingleLineFile(text.text(0)) ? kCarriageReturnsOnly : kLoaded;
}

int CGATSFile::loadPatches(const QString& path, CGATSHeaderInfo& header, PatchList_t& patches)
{
    CGATSText text;
    const int opened = openText(path, text);
    if (opened != kLoaded)
        return opened;
    if (!readHeader(text, header))
        return kError;
    return askAndReadBody(text, header, patches);
}

// Unlike loadPatches it asks no question, so a file that names no filter keeps condition -1, and
// it treats an empty patch list as an error.
int CGATSFile::readReference(const QString& path, PatchList_t& patches)
{
    CGATSText text;
    const int opened = openText(path, text);
    if (opened != kLoaded)
        return opened;
    CGATSHeaderInfo header;
    if (!readHeader(text, header)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS header."));
        return kError;
    }
    if (!readData(text, header, patches)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS body."));
        return kError;
    }
    if (patches.isEmpty()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CGATS file does not contain patch data."));
        return kError;
    }
    return kLoaded;
}

// Codes from openText and layOut are passed on unchanged, and kDeclined means that
// convertCalibrationStandard returned false. A given header is filled in place, so the caller sees
// what was read even when a later step fails.
int CGATSFile::load(const QString& path, TestChartInfo& chart, CGATSHeaderInfo* given)
{
    CGATSText text;
    const int opened = openText(path, text);
    if (opened != kLoaded)
        return opened;
    CGATSHeaderInfo local;
    CGATSHeaderInfo& header = given ? *given : local;
    if (!readHeader(text, header)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS header."));
        return kError;
    }
    PatchList_t patches;
    if (askAndReadBody(text, header, patches) != kLoaded) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS body."));
        return kError;
    }
    if (patches.isEmpty()) {
        fail(tr("CGATS file does not contain patch data."));
        logError(TINTORRA_LOG_LOCATION, m_lastError);
        return kError;
    }
    chart.setTestChartType(header.testChartType);
    chart.setColorSpace(header.colorSpace);
    const int layout = layOut(chart, header, patches);
    if (layout != 0) {
        fail(tr("The strip-reader chart of the file does not fit its patch count."));
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("error in paginate() or rotate()"));
        return layout;
    }
    if (patches.first().measurements().size() > 0) {
        // The standard proposed as target; the question may change it, and none is asked if the
        // file already has this one.
        int standard = 1;
        if (!convertCalibrationStandard(header.calibrationStandard, standard, patches))
            return kDeclined;
        header.calibrationStandard = standard;
        chart.setMeasurementCalibration(standard, ChartEnvironment::current()->workflowType());
        chart.setTargetCalibration(standard);
    }
    // Reached only past the last early return, so this function does not clear the old patches for
    // a load that fails or is declined.
    chart.clearPatches();
    chart.setPatches(patches, PatchCollection::Core);
    for (int n = 1; n <= header.extraInkColors.size(); ++n) {
        PlusNColor ink = TestChartInfo::extraInkColorFromString(header.extraInkColors.at(n - 1));
        ink.setChannel(n);
        chart.setExtraInkColor(n, ink);
    }
    chart.setTitle(QFileInfo(path).completeBaseName());
    chart.setSelectedMeasurementCondition(header.measurementCondition);
    chart.setMeasurementDeviceSerialNumber(header.serialNumber);
    return kLoaded;
}

int CGATSFile::loadReference(const QString& path, PatchList_t& patches)
{
    Q_UNUSED(path)
    Q_UNUSED(patches)
    return kError;
}

// Asks for the target standard and converts the spectra to it. Whether there are spectra is judged
// by the first patch. Without them, or with -1 as the answer, the values stay as they are and the
// result is still true.
bool CGATSFile::convertCalibrationStandard(int source, int& target, PatchList_t& patches)
{
    if (source == target)
        return true;
    const Patch& first = patches.first();
    bool spectral = false;
    for (const MeasuredColorValue* measurement : first.measurements()) {
        ColorValue* value = nullptr;
        spectral = spectral || measurement->getColorValue(kKcColorSpaceSpectral, value);
    }
    if (!CGATSLoadQuestions::current()->askCalibrationStandard(target, source, spectral))
        return false;
    if (target == -1 || !spectral)
        return true;
    for (Patch& patch : patches) {
        for (MeasuredColorValue* measurement : patch.measurements()) {
            ColorValue* value = nullptr;
            SpectralColorValue* spectrum = nullptr;
            if (!measurement->getColorValue(kKcColorSpaceSpectral, value) || !value->asSpectral(spectrum))
                return false;
            spectrum->setCalibrationStandard(source);
            spectrum->convertCalibration(target);
        }
    }
    return true;
}

// Gives the names CGATSFieldColumns looks up, so a written file can be read back: 3 values give
// RGB, 4 give CMYK, 6 give 6CLR_1 to 6CLR_6. A count outside 3 to 8 gives false and adds no names.
bool CGATSFile::deviceFieldNames(const Patch& first, QList<QByteArray>& names)
{
    ColorValue* target = nullptr;
    const int count = first.firstTargetColor(target) ? target->coordinates().size() : 0;
    if (count < 3 || count > 8)
        return false;
    if (count == 3) {
        names << "RGB_R"
              << "RGB_G"
              << "RGB_B";
    } else if (count == 4) {
        names << "CMYK_C"
              << "CMYK_M"
              << "CMYK_Y"
              << "CMYK_K";
    } else {
        for (int i = 1; i <= count; ++i)
            names << QByteArray::number(count) + "CLR_" + QByteArray::number(i);
    }
    return true;
}

// The count comes from the same list as the names, so it passes the check in parseDataFormat. The
// tab after the last name adds no field, because empty parts are skipped on reading.
void CGATSFile::writeDataFormat(QByteArray& out, const QList<QByteArray>& names)
{
    out += "\nNUMBER_OF_FIELDS\t" + QByteArray::number(names.size()) + "\nBEGIN_DATA_FORMAT\n";
    for (const QByteArray& name : names)
        out += name + '\t';
    out += "\nEND_DATA_FORMAT\n\n";
}

QByteArray CGATSFile::quoted(const QString& text)
{
    return '"' + text.toUtf8() + '"';
}

// -1 in any of the three means that the patch has no full place on a page.
bool CGATSFile::isLocated(const PatchLocation& location)
{
    return location.page() != -1 && location.row() != -1 && location.column() != -1;
}

// Rounds to two decimals either way: 12.5 is written as 12.5 when compact, and as 12.50 padded to
// 8 characters otherwise. Without a target colour nothing is written and the result is false.
bool CGATSFile::writeDeviceValues(QByteArray& out, const Patch& patch, bool periodSeparator, bool compact)
{
    ColorValue* target = nullptr;
    if (!patch.firstTargetColor(target))
        return false;
    for (double value : target->coordinates()) {
        if (compact)
            appendCompact(out, value, 2, periodSeparator);
        else
            appendFixed(out, value, 2, 8, periodSeparator);
    }
    return true;
}

// An index outside the table, such as -1, writes nothing and gives false. readCalibrationStandard
// passes over the KEYWORD line, which does not begin with DEVCALSTD, and finds the name in the
// second line.
bool CGATSFile::writeCalibrationStandard(QByteArray& out, int standard) const
{
    const auto& names = calibrationStandardNames();
    if (!names.contains(standard))
        return false;
    out += "KEYWORD\t\"DEVCALSTD\"\nDEVCALSTD\t\"" + names.value(standard).toUtf8() + "\"\n";
    return true;
}

// Works on a copy because replace changes the array in place; 1.50 becomes 1,50 when the comma is
// wanted.
void CGATSFile::writeValue(QByteArray& out, const QByteArray& text, bool periodSeparator)
{
    QByteArray number = text;
    out += (periodSeparator ? number : number.replace('.', ',')) + '\t';
}

bool CGATSFile::writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    return os::CheckedFileWriter::writeFile(path, bytes, reason);
}

// Keeps the message for later steps and logs it; logError alone leaves m_lastError as it was.
void CGATSFile::fail(const QString& message)
{
    m_lastError = message;
    logError(TINTORRA_LOG_LOCATION, message);
}

void CGATSFile::logError(const QString& location, const QString& message) const
{
    loggerForFile(Customization::mainLogFileName())->error(location, message);
}

void CGATSFile::logInfo(const QString& message) const
{
    loggerForFile(Customization::mainLogFileName())->info(message);
}

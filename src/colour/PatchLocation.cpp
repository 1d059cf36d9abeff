/*
 * Carries a patch's place on its chart inside an engine colour, as a name/value map, and reads it
 * back. Writing and reading share one set of keys, and all five values travel as text: numbers go
 * out in decimal and are parsed on the way in. The point set with setPosition() is not among them,
 * so it does not pass through a colour.
 */
#include "colour/PatchLocation.h"

#include "colour/ColourLog.h"

namespace KcCT {

namespace {

// Engine strings of the location map, made once and kept for the process.
KcUniStringRef engineText(const QString& text)
{
    // No length is passed, so the engine depends on the terminating zero that QString::utf16()
    // puts after the text.
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(text.utf16()));
}

struct LocationKeys
{
    KcUniStringRef map = engineText(QStringLiteral("Location"));
    KcUniStringRef row = engineText(QStringLiteral("Row"));
    KcUniStringRef column = engineText(QStringLiteral("Column"));
    KcUniStringRef page = engineText(QStringLiteral("Page"));
    KcUniStringRef sampleId = engineText(QStringLiteral("SampleID"));
    KcUniStringRef sampleName = engineText(QStringLiteral("SampleName"));
};

const LocationKeys& keys()
{
    static const LocationKeys k;
    return k;
}

QString readText(KcNameValueMapRef map, KcUniStringRef key)
{
    int status = 0;
    KcUniStringRef value = KcNameValueMapGetValue(map, key, &status);
    if (!value)
        return QString();
    // QString::fromUtf16() copies the characters, so the buffer can be released before the text is
    // returned.
    KcUniChar* data = KcUniStringCopyCStringData(value);
    const QString text = data ? QString::fromUtf16(data) : QString();
    KcUniCStringRelease(data);
    KcUniStringRelease(value);
    return text;
}

// Missing or empty text gives -1, the unset mark, while text that is no number gives 0, because
// toInt() returns 0 when it fails: "12" becomes 12 and "A" becomes 0.
int readNumber(KcNameValueMapRef map, KcUniStringRef key)
{
    const QString text = readText(map, key);
    return text.isEmpty() ? -1 : text.toInt(nullptr, 10);
}

bool addValue(KcNameValueMapRef map, KcUniStringRef key, const QString& text, int& status)
{
    KcUniStringRef value = engineText(text);
    status = 0;
    KcNameValueMapAddValue(map, key, value, &status);
    KcUniStringRelease(value);
    return status == 0;
}

} // namespace

PatchLocation::PatchLocation(KcColorRef colour)
{
    read(colour);
}

PatchLocation& PatchLocation::operator=(KcColorRef colour)
{
    read(colour);
    return *this;
}

// Clears the position too, which read() leaves alone.
void PatchLocation::reset()
{
    *this = PatchLocation();
}

// A colour without the map changes nothing and still gives true, so assigning one keeps the old
// location. When the map exists, its entries replace all five fields, and a missing number becomes
// -1.
bool PatchLocation::read(KcColorRef colour)
{
    int status = 0;
    KcNameValueMapRef map = KcColorGetUserMap(colour, keys().map, &status);
    if (!map)
        return true;
    const QString name = readText(map, keys().sampleName);
    m_row = readNumber(map, keys().row);
    m_column = readNumber(map, keys().column);
    m_page = readNumber(map, keys().page);
    m_sampleId = readNumber(map, keys().sampleId);
    m_sampleName = name;
    // The engine hands out a new reference to the map.
    KcNameValueMapRelease(map);
    return true;
}

// An incomplete location is skipped without an error: page 1, row 3 and column -1 writes nothing
// and returns true. The sample ID does not count for this and is written even when unset, as "-1",
// which reads back as -1.
bool PatchLocation::addLocation(KcColorRef colour) const
{
    if (m_page == -1 || m_row == -1 || m_column == -1)
        return true;
    int status = 0;
    KcNameValueMapRef existing = KcColorGetUserMap(colour, keys().map, &status);
    if (status == 0)
        KcNameValueMapRelease(existing);
    status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (status != 0 || !map) {
        KCCT_ERROR(QStringLiteral("PatchLocation::addLocation(): KcNameValueMapCreate() failed. Error=%1.")
                       .arg(status));
        KcNameValueMapRelease(map);
        return false;
    }
    // Captures the status by reference, so it logs the code of the add that just failed, and
    // releases the half-filled map on each of these returns.
    const auto fail = [&](const QString& text) {
        KCCT_ERROR(text.arg(status));
        KcNameValueMapRelease(map);
        return false;
    };
    if (!addValue(map, keys().row, QStringLiteral("%1").arg(m_row), status))
        return fail(
            QStringLiteral("PatchLocation::addLocation(): KcNameValueMapAddValue(row) failed. Error=%1."));
    if (!addValue(map, keys().column, QStringLiteral("%1").arg(m_column), status))
        return fail(
            QStringLiteral("PatchLocation::addLocation(): KcNameValueMapAddValue(column) failed. Error=%1."));
    if (!addValue(map, keys().page, QStringLiteral("%1").arg(m_page), status))
        return fail(
            QStringLiteral("PatchLocation::addLocation(): KcNameValueMapAddValue(page) failed. Error=%1."));
    if (!addValue(map, keys().sampleId, QStringLiteral("%1").arg(m_sampleId), status))
        return fail(QStringLiteral(
            "PatchLocation::addLocation(): KcNameValueMapAddValue(sampleID) failed. Error=%1."));
    if (!addValue(map, keys().sampleName, m_sampleName, status))
        return fail(QStringLiteral("PatchLocation::addLocation(): KcNameValueMapAddValue(sampleName) failed. "
                                   "Error=%1."));
    status = 0;
    KcColorAddUserMap(colour, keys().map, map, &status);
    KcNameValueMapRelease(map);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("PatchLocation::addLocation(): KcColorAddUserMap() failed. Error=%1.")
                       .arg(status));
        return false;
    }
    return true;
}

} // namespace KcCT

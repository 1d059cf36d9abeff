/*
 * Gives the CxF tests their common steps: text, colours and XML go in through small builders, and
 * what the library hands back is copied into Qt or standard containers so that it can be compared
 * by value. Handles made by the builders belong to the test, which has to release them, while the
 * readers free only what they fetched themselves. The test class at the end declares the cases,
 * and its slot names decide how QtTest runs them.
 */
#pragma once

#include "CxfCoreOrder.h"
#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "quarzel/EngineText.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <lcms2.h>

// What the CxF engine tests share: the string and colour handles they make and read back,
// the documents they write, and the test class whose cases two files hold.
namespace cxftest {

using enginetest::nameValueMap;

// The same namespace is spelled out again in coreDocument, so the two have to change together.
inline const QString kCore = QStringLiteral("http://colorexchangeformat.com/CxF3-core");

// No length is passed, so the text ends at its first null character. The caller releases the
// result, as addGroup does.
inline KcUniStringRef str(const QString& text)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(text.utf16()));
}

// Leaves the handle itself to the caller and frees just the copied characters. A null handle gives
// a null QString, which compares equal to an empty one.
inline QString qstr(KcUniStringRef s)
{
    if (!s) {
        return {};
    }
    KcUniChar* data = KcUniStringCopyCStringData(s);
    const QString text = QString::fromUtf16(data);
    KcUniCStringRelease(data);
    return text;
}

// The status is dropped here, so a caller sees no more than the returned handle.
inline KcColorRef color(int space, std::vector<double> values)
{
    int status = 0;
    KcColorRef c = KcColorCreate(values.data(), int(values.size()), space, 0, &status);
    return c;
}

inline std::vector<double> coordinates(KcColorRef c)
{
    // The count comes first because the second call writes straight into the vector's storage.
    int status = 0;
    std::vector<double> values(std::size_t(KcColorGetNumberOfCoordinates(c, &status)));
    KcColorGetCoordinates(c, values.data(), &status);
    return values;
}

// A rising ramp, so swapped or shifted bands show up: count 3 and offset 0.1 give 0.1, 0.113 and
// 0.126.
inline std::vector<double> spectrum(int count, double offset)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(0.013 * i + offset);
    }
    return values;
}

// The QMap sorts by name, so comparisons don't depend on the order in which the library lists the
// names.
inline QMap<QString, QString> entries(KcNameValueMapRef m)
{
    QMap<QString, QString> result;
    int status = 0;
    int count = 0;
    KcUniStringRef* names = KcNameValueMapGetNames(m, &count, &status);
    for (int i = 0; i < count; ++i) {
        KcUniStringRef value = KcNameValueMapGetValue(m, names[i], &status);
        result.insert(qstr(names[i]), qstr(value));
        KcUniStringRelease(value);
    }
    KcReleaseStringArray(names, count);
    return result;
}

inline QByteArray written(KcStreamHandle doc)
{
    const char* text = nullptr;
    int length = 0;
    // Starts as a failure, so a call that never sets the status isn't taken for a success.
    int status = -1;
    if (!KcCxf3WriteStream(doc, &text, &length, &status) || status != 0) {
        return {};
    }
    // Copies the bytes, so the result doesn't depend on the document's buffer. Empty bytes also
    // stand for a failed write.
    return QByteArray(text, length);
}

inline KcColorRef* groupColors(KcStreamHandle doc, const QString& group, int& count, int& status)
{
    KcUniStringRef g = str(group);
    KcColorRef* colors = KcCxf3GetColors(doc, g, &count, &status);
    KcUniStringRelease(g);
    return colors;
}

inline void addGroup(KcStreamHandle doc, const QString& group, const std::vector<KcColorRef>& colors)
{
    int status = -1;
    KcUniStringRef g = str(group);
    KcUniStringRef error = KcCxf3AddColors(doc, g, colors.data(), int(colors.size()), nullptr, &status);
    // A failed QCOMPARE returns from this helper only; the calling test has to check for the
    // failure itself if it must stop.
    QCOMPARE(status, 0);
    QCOMPARE(qstr(error), QString());
    KcUniStringRelease(error);
    KcUniStringRelease(g);
}

// The vector still holds the old handle values afterwards, so they mustn't be used again.
inline void release(const std::vector<KcColorRef>& colors)
{
    for (KcColorRef c : colors) {
        KcColorRelease(c);
    }
}

// The classification the suite applies to version information.
inline int classify(const QString& creator, const QString& application, const QString& version)
{
    // 0 has two sources: a foreign creator, whatever else is given, and a known application with a
    // version other than 1.1.0, such as 1.2.0.
    if (creator != QLatin1String("Corvane - Quarzel")) {
        return 0;
    }
    if (application != QLatin1String("Tintorra") && application != QLatin1String("Palvix")) {
        return 2;
    }
    return version == QLatin1String("1.1.0") ? 3 : 0;
}

// The array needs at least as many entries as expected; further ones go unnoticed, so the caller
// compares the counts. Coordinates must match exactly, since vectors are compared with ==, without
// the tolerance QCOMPARE has for single doubles.
inline void compareColors(KcColorRef* actual, const std::vector<KcColorRef>& expected)
{
    int status = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(KcColorGetColorSpace(actual[i], &status), KcColorGetColorSpace(expected[i], &status));
        QCOMPARE(coordinates(actual[i]), coordinates(expected[i]));
    }
}

// A CxF3 document of the given resources, in the core namespace.
inline QByteArray coreDocument(const QByteArray& resources)
{
    // The resources are pasted in unescaped and must be well-formed, using the cc and tt prefixes
    // bound here.
    return "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\" xmlns:tt=\"urn:tintorra:cxf:1\">"
           "<cc:Resources>" +
           resources + "</cc:Resources></cc:CxF>";
}

inline QByteArray oneObject(const QByteArray& object)
{
    return coreDocument("<cc:ObjectCollection>" + object + "</cc:ObjectCollection>");
}

inline QString lastError()
{
    return QString::fromUtf8(KcGetLastErrorText());
}

} // namespace cxftest

// Lets test data tables hold such vectors as a column. It specialises a Qt template and so stands
// outside the namespace.
Q_DECLARE_METATYPE(std::vector<double>)

class TestQuarzelCxf : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in this order. A slot ending in _data isn't a case: it fills
    // the rows for the slot of the same name without the ending, so both must be renamed together.
    void documentRoundTrip();
    void writtenLayout();
    void foreignDocument();
    void versionInformation_data();
    void versionInformation();
    void refusedText_data();
    void refusedText();
    void deepSpecificationRefused();
    void outsideDocumentKeepsWhatItCanRead_data();
    void outsideDocumentKeepsWhatItCanRead();
    void standardRgbKeptThroughReadAndWrite();
    void earlierDocumentsRewrittenValid_data();
    void earlierDocumentsRewrittenValid();
    void emptyDocumentRewrittenValid();
    void integerAttributesRefused_data();
    void integerAttributesRefused();
    void outOfRangeNumbersRefused_data();
    void outOfRangeNumbersRefused();
    void measuredColourWithHalfARangeRead_data();
    void measuredColourWithHalfARangeRead();
    void mixedForeignObjectsSplit();
    void everyWrittenColourKindIsSchemaValid_data();
    void everyWrittenColourKindIsSchemaValid();
    void outsideElementsNamedOnWriteBack_data();
    void outsideElementsNamedOnWriteBack();
    void outsideGeometryKeptOnWriteBack_data();
    void outsideGeometryKeptOnWriteBack();
    void ambientPair_data();
    void ambientPair();
    void measurementSets();
    void printerParams();
    void marshalRoundTrip();
    void processParamsSelectGroups();
    void patchDataWithAttributes();
    void obcDataPair();
    void printerQAPair();
    void measurementPairs();
    void unevenGroupsRefused_data();
    void unevenGroupsRefused();
    void profileParamsPair();
    void displayParamsPair_data();
    void displayParamsPair();
    void unmarshalledParamsOfEitherKind_data();
    void unmarshalledParamsOfEitherKind();
    void colorArrayBytes();
    void profileStream();
    void badHandles();

private:
    // Kept out of the slots so that QtTest doesn't run it as a case.
    KcStreamHandle sampleDocument();
};

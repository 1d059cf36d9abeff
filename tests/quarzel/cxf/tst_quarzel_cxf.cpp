// CxF3 documents, printer parameters and the marshal pairs at the C boundary.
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

namespace {

using enginetest::nameValueMap;

const QString kCore = QStringLiteral("http://colorexchangeformat.com/CxF3-core");

KcUniStringRef str(const QString& text)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(text.utf16()));
}

QString qstr(KcUniStringRef s)
{
    if (!s) {
        return {};
    }
    KcUniChar* data = KcUniStringCopyCStringData(s);
    const QString text = QString::fromUtf16(data);
    KcUniCStringRelease(data);
    return text;
}

KcColorRef color(int space, std::vector<double> values)
{
    int status = 0;
    KcColorRef c = KcColorCreate(values.data(), int(values.size()), space, 0, &status);
    return c;
}

std::vector<double> coordinates(KcColorRef c)
{
    int status = 0;
    std::vector<double> values(std::size_t(KcColorGetNumberOfCoordinates(c, &status)));
    KcColorGetCoordinates(c, values.data(), &status);
    return values;
}

std::vector<double> spectrum(int count, double offset)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(0.013 * i + offset);
    }
    return values;
}

QMap<QString, QString> entries(KcNameValueMapRef m)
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

QByteArray written(KcStreamHandle doc)
{
    const char* text = nullptr;
    int length = 0;
    int status = -1;
    if (!KcCxf3WriteStream(doc, &text, &length, &status) || status != 0) {
        return {};
    }
    return QByteArray(text, length);
}

KcColorRef* groupColors(KcStreamHandle doc, const QString& group, int& count, int& status)
{
    KcUniStringRef g = str(group);
    KcColorRef* colors = KcCxf3GetColors(doc, g, &count, &status);
    KcUniStringRelease(g);
    return colors;
}

void addGroup(KcStreamHandle doc, const QString& group, const std::vector<KcColorRef>& colors)
{
    int status = -1;
    KcUniStringRef g = str(group);
    KcUniStringRef error = KcCxf3AddColors(doc, g, colors.data(), int(colors.size()), nullptr, &status);
    QCOMPARE(status, 0);
    QCOMPARE(qstr(error), QString());
    KcUniStringRelease(error);
    KcUniStringRelease(g);
}

void release(const std::vector<KcColorRef>& colors)
{
    for (KcColorRef c : colors) {
        KcColorRelease(c);
    }
}

// The classification the suite applies to version information.
int classify(const QString& creator, const QString& application, const QString& version)
{
    if (creator != QLatin1String("Corvane - Quarzel")) {
        return 0;
    }
    if (application != QLatin1String("Tintorra") && application != QLatin1String("Palvix")) {
        return 2;
    }
    return version == QLatin1String("1.1.0") ? 3 : 0;
}

void compareColors(KcColorRef* actual, const std::vector<KcColorRef>& expected)
{
    int status = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(KcColorGetColorSpace(actual[i], &status), KcColorGetColorSpace(expected[i], &status));
        QCOMPARE(coordinates(actual[i]), coordinates(expected[i]));
    }
}

// A CxF3 document of the given resources, in the core namespace.
QByteArray coreDocument(const QByteArray& resources)
{
    return "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\" xmlns:tt=\"urn:tintorra:cxf:1\">"
           "<cc:Resources>" +
           resources + "</cc:Resources></cc:CxF>";
}

QByteArray oneObject(const QByteArray& object)
{
    return coreDocument("<cc:ObjectCollection>" + object + "</cc:ObjectCollection>");
}

QString lastError()
{
    return QString::fromUtf8(KcGetLastErrorText());
}

} // namespace

class TestQuarzelCxf : public QObject
{
    Q_OBJECT

private slots:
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
    void mixedForeignObjectsSplit();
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
    void profileParamsPair();
    void displayParamsPair_data();
    void displayParamsPair();
    void colorArrayBytes();
    void profileStream();
    void badHandles();

private:
    KcStreamHandle sampleDocument();
};

KcStreamHandle TestQuarzelCxf::sampleDocument()
{
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    std::vector<KcColorRef> targets{color(9, {0, 10.5, 20.25, 100}), color(14, {1, 2, 3, 4, 55.5, 66}),
                                    color(5, {255, 128, 0})};
    KcNameValueMapRef location = nameValueMap({{"Row", "1"}, {"Column", "A"}});
    KcUniStringRef locationName = str(QStringLiteral("Location"));
    KcColorAddUserMap(targets[0], locationName, location, &status);
    KcUniStringRelease(locationName);
    KcNameValueMapRelease(location);
    addGroup(doc, QStringLiteral("Target"), targets);

    KcColorRef reflective = color(12, spectrum(36, 0.05));
    KcColorRef emissive = color(12, spectrum(31, 0.5));
    KcColorSetEmmisive(emissive, 1, &status);
    KcColorRef fiveNm = color(12, spectrum(8, 0.2));
    KcColorSetSpectralParams(fiveNm, 420, 5, &status);
    std::vector<KcColorRef> measured{reflective,
                                     emissive,
                                     fiveNm,
                                     color(1, {52.5, -3.25, 12}),
                                     color(0, {41.2, 43.9, 30.1}),
                                     color(17, {60, 20, 359.5})};
    addGroup(doc, QStringLiteral("Measurement"), measured);
    KcNameValueMapRef attributes = nameValueMap({{"ChartName", "Chart <1> & \"two\""}, {"Version", "8"}});
    KcCxf3AddCustomAttributes(doc, attributes, &status);
    KcNameValueMapRelease(attributes);
    release(targets);
    release(measured);
    return doc;
}

void TestQuarzelCxf::documentRoundTrip()
{
    KcStreamHandle doc = sampleDocument();
    const QByteArray text = written(doc);
    QVERIFY(!text.isEmpty());
    int status = -1;
    KcStreamHandle copy = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(copy, text.constData(), &status));
    QCOMPARE(status, 0);

    int count = 0;
    KcUniStringRef* names = KcCxf3GetQuarzelColorGroupNames(copy, &count, &status);
    QCOMPARE(count, 2);
    QCOMPARE(qstr(names[0]), QStringLiteral("Target"));
    QCOMPARE(qstr(names[1]), QStringLiteral("Measurement"));
    KcReleaseStringArray(names, count);

    for (const QString& group : {QStringLiteral("Target"), QStringLiteral("Measurement")}) {
        int before = 0;
        int after = 0;
        KcColorRef* original = groupColors(doc, group, before, status);
        KcColorRef* read = groupColors(copy, group, after, status);
        QCOMPARE(after, before);
        compareColors(read, std::vector<KcColorRef>(original, original + before));
        for (int i = 0; i < before; ++i) {
            double start[2], end[2], interval[2];
            if (KcColorGetColorSpace(original[i], &status) != 12) {
                continue;
            }
            KcColorGetSpectralParams(original[i], &start[0], &end[0], &interval[0], &status);
            KcColorGetSpectralParams(read[i], &start[1], &end[1], &interval[1], &status);
            QCOMPARE(start[1], start[0]);
            QCOMPARE(interval[1], interval[0]);
        }
        KcReleaseChart(original, before);
        KcReleaseChart(read, after);
    }

    KcColorRef* targets = groupColors(copy, QStringLiteral("Target"), count, status);
    KcUniStringRef locationName = str(QStringLiteral("Location"));
    KcNameValueMapRef location = KcColorGetUserMap(targets[0], locationName, &status);
    QCOMPARE(status, 0);
    QCOMPARE(entries(location), (QMap<QString, QString>{{"Row", "1"}, {"Column", "A"}}));
    KcNameValueMapRelease(location);
    KcUniStringRelease(locationName);
    KcReleaseChart(targets, count);

    KcNameValueMapRef attributes = KcNameValueMapCreate(&status);
    KcCxf3GetCustomAttributes(copy, attributes, &status);
    QCOMPARE(entries(attributes),
             (QMap<QString, QString>{{"ChartName", "Chart <1> & \"two\""}, {"Version", "8"}}));
    KcNameValueMapRelease(attributes);

    int spaceCount = 0;
    KcUniStringRef measurement = str(QStringLiteral("Measurement"));
    int* spaces = KcCxf3GetColorSpacesForGroupID(copy, measurement, &spaceCount, &status);
    QCOMPARE(QList<int>(spaces, spaces + spaceCount), (QList<int>{12, 1, 0, 17}));
    std::free(spaces);
    KcUniStringRelease(measurement);
    // A second write of the read document gives the same objects again.
    QCOMPARE(written(copy).count("<cc:Object "), text.count("<cc:Object "));
    KcCxf3CloseStream(copy, &status);
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::writtenLayout()
{
    KcStreamHandle doc = sampleDocument();
    const QByteArray text = written(doc);
    QXmlStreamReader xml(text);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("CxF"));
    QCOMPARE(xml.namespaceUri().toString(), kCore);
    QSet<QString> specifications;
    QStringList references;
    QSet<QString> ids;
    QString creator;
    int objects = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("ColorSpecification") && xml.namespaceUri() == kCore) {
            specifications.insert(attributes.value("Id").toString());
        } else if (attributes.hasAttribute("ColorSpecification")) {
            references << attributes.value("ColorSpecification").toString();
        }
        if (xml.name() == QLatin1String("Object")) {
            ++objects;
            QVERIFY(attributes.hasAttribute("ObjectType"));
            QVERIFY(attributes.hasAttribute("Name"));
            const QString id = attributes.value("Id").toString();
            QVERIFY(!id.isEmpty() && !ids.contains(id));
            ids.insert(id);
        }
        if (xml.name() == QLatin1String("Creator")) {
            creator = xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(objects, 9);
    QCOMPARE(creator, QStringLiteral("Corvane - Quarzel"));
    QCOMPARE(references.size(), 9);
    for (const QString& reference : references) {
        QVERIFY2(specifications.contains(reference), qPrintable(reference));
    }
    QVERIFY(text.contains("<cc:ReflectanceSpectrum"));
    QVERIFY(text.contains("<cc:EmissiveSpectrum"));
    QVERIFY(text.contains("<cc:DeviceColorValues>"));
    QVERIFY(text.contains("Increment=\"5\""));
    QCOMPARE(cxfcore::schemaFault(text), QString());
    int status = 0;
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::foreignDocument()
{
    // A file of another writer: default namespace, a byte-order mark, two
    // colour values in one object and the wavelength step only in the
    // measurement specification.
    const QByteArray text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<CxF xmlns=\"http://colorexchangeformat.com/CxF3-core\" xmlns:x=\"urn:other\">"
        "<FileInformation><Creator>Swatch Tool</Creator><Description>Spot set</Description>"
        "</FileInformation><Resources><ObjectCollection>"
        "<Object ObjectType=\"Standard\" Name=\"Warm Red\" Id=\"s1\"><x:Note>kept out</x:Note>"
        "<ColorValues><ColorCIELab ColorSpecification=\"CS2\"><L>51.5</L><A>68</A><B>45.2</B>"
        "</ColorCIELab><ReflectanceSpectrum ColorSpecification=\"CS1\" StartWL=\"400\">"
        "0.05 0.06\n 0.07\t0.08</ReflectanceSpectrum></ColorValues></Object>"
        "<Object ObjectType=\"Standard\" Name=\"Empty\" Id=\"s2\"/>"
        "</ObjectCollection><ColorSpecificationCollection>"
        "<ColorSpecification Id=\"CS1\"><MeasurementSpec><MeasurementType>Spectrum_Reflectance"
        "</MeasurementType><WavelengthRange StartWL=\"400\" Increment=\"20\"/></MeasurementSpec>"
        "</ColorSpecification><ColorSpecification Id=\"CS2\"><TristimulusSpec><Illuminant>D50"
        "</Illuminant><Observer>2_Degree</Observer></TristimulusSpec></ColorSpecification>"
        "</ColorSpecificationCollection></Resources></CxF>";
    int status = -1;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, text.constData(), &status));
    int count = 0;
    KcColorRef* colors = groupColors(doc, QStringLiteral("Standard"), count, status);
    // The object without colour values is no sample.
    QCOMPARE(count, 1);
    QCOMPARE(coordinates(colors[0]), (std::vector<double>{51.5, 68, 45.2}));
    KcReleaseChart(colors, count);
    KcUniStringRef group = str(QStringLiteral("Standard"));
    KcColorRef* spectra = KcCxf3GetColorsByColorSpace(doc, group, 12, &count, &status);
    QCOMPARE(count, 1);
    QCOMPARE(coordinates(spectra[0]), (std::vector<double>{0.05, 0.06, 0.07, 0.08}));
    double start = 0;
    double end = 0;
    double interval = 0;
    KcColorGetSpectralParams(spectra[0], &start, &end, &interval, &status);
    QCOMPARE(start, 400.0);
    QCOMPARE(interval, 20.0);
    QCOMPARE(end, 460.0);
    KcReleaseChart(spectra, count);
    KcUniStringRelease(group);

    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    QVERIFY(KcCxf3GetFileVersionOnly(text.constData(), &creator, &application, nullptr, &status));
    QCOMPARE(qstr(creator), QStringLiteral("Swatch Tool"));
    QCOMPARE(classify(qstr(creator), qstr(application), QString()), 0);
    KcUniStringRelease(creator);
    KcUniStringRelease(application);
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::versionInformation_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("classified");

    const QByteArray foreign =
        "<?xml version=\"1.0\"?><cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
        "<cc:FileInformation><cc:Creator>Corvane - Quarzel</cc:Creator>"
        "<cc:Tag Name=\"Application\" Value=\"Prism Studio\"/>"
        "<cc:Tag Name=\"ApplicationVersion\" Value=\"1.0\"/></cc:FileInformation>"
        "<cc:Resources/></cc:CxF>";
    QTest::newRow("1.0 file of another application") << foreign << true << "Prism Studio"
                                                     << "1.0" << 2;
    QTest::newRow("no file information")
        << QByteArray(
               "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:Resources/></cc:CxF>")
        << false << ""
        << "" << 0;
    QTest::newRow("not XML") << QByteArray("CGATS.17") << false << ""
                             << "" << 0;
}

void TestQuarzelCxf::versionInformation()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, answered);
    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    KcUniStringRef version = nullptr;
    int status = -1;
    QCOMPARE(KcCxf3GetFileVersionOnly(text.constData(), &creator, &application, &version, &status), answered);
    QCOMPARE(status == 0, answered);
    if (answered) {
        QTEST(qstr(application), "application");
        QTEST(qstr(version), "version");
        QTEST(classify(qstr(creator), qstr(application), qstr(version)), "classified");
    }
    KcUniStringRelease(creator);
    KcUniStringRelease(application);
    KcUniStringRelease(version);

    // A document stamped by the suite reads back with the engine's creator.
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcUniStringRef app = str(QStringLiteral("Tintorra"));
    KcUniStringRef number = str(QStringLiteral("1.1.0"));
    KcCxf3SetAppVersion(doc, app, number, &status);
    const QByteArray stamped = written(doc);
    QVERIFY(KcCxf3GetFileVersionOnly(stamped.constData(), &creator, &application, &version, &status));
    QCOMPARE(classify(qstr(creator), qstr(application), qstr(version)), 3);
    for (KcUniStringRef s : {creator, application, version, app, number}) {
        KcUniStringRelease(s);
    }
    KcCxf3CloseStream(doc, &status);
}

namespace {

QByteArray labObject(const QByteArray& name)
{
    return "<cc:Object ObjectType=\"T\" Name=\"" + name + "\" Id=\"" + name +
           "\"><cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate><cc:ColorValues>"
           "<cc:ColorCIELab ColorSpecification=\"x\"><cc:L>50</cc:L><cc:A>1</cc:A><cc:B>2</cc:B>"
           "</cc:ColorCIELab></cc:ColorValues></cc:Object>";
}

QStringList skippedObjects(KcStreamHandle doc)
{
    int count = 0;
    int status = 0;
    KcUniStringRef* notes = KcCxf3GetSkippedObjects(doc, &count, &status);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << qstr(notes[i]);
    }
    KcReleaseStringArray(notes, count);
    return texts;
}

} // namespace

void TestQuarzelCxf::outsideDocumentKeepsWhatItCanRead_data()
{
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QStringList>("notes");
    const QByteArray single = "<cc:ReflectanceSpectrum ColorSpecification=\"x\" StartWL=\"380\">0.5"
                              "</cc:ReflectanceSpectrum>";
    const QString oneValue = QStringLiteral("its spectrum has 1 value(s), a range needs two");
    QTest::newRow("single-value spectra")
        << labObject("a") + "<cc:Object ObjectType=\"T\" Name=\"b\" Id=\"b\"><cc:ColorValues>" + single +
               "</cc:ColorValues></cc:Object><cc:Object ObjectType=\"T\" Name=\"c\" Id=\"c\"><cc:ColorValues>"
               "<cc:ColorCIELab ColorSpecification=\"x\"><cc:L>40</cc:L><cc:A>0</cc:A><cc:B>0</cc:B>"
               "</cc:ColorCIELab>" +
               single + "</cc:ColorValues></cc:Object>"
        << 2
        << QStringList{QStringLiteral("Object \"b\" (b) skipped: %1.").arg(oneValue),
                       QStringLiteral("Object \"c\" (c) kept in part: %1.").arg(oneValue)};
    QTest::newRow("spectrum at irregular wavelengths")
        << labObject("a") +
               "<cc:Object ObjectType=\"T\" Name=\"d\" Id=\"d\"><cc:ColorValues>"
               "<cc:CustomSpectrum ColorSpecification=\"x\"><cc:Value Wavelength=\"400\">0.1</cc:Value>"
               "<cc:Value Wavelength=\"405\">0.2</cc:Value><cc:Value Wavelength=\"417\">0.3</cc:Value>"
               "</cc:CustomSpectrum></cc:ColorValues></cc:Object>"
        << 1
        << QStringList{
               QStringLiteral("Object \"d\" (d) skipped: CustomSpectrum is not a colour the suite holds.")};
    QTest::newRow("object without colours")
        << labObject("a") + "<cc:Object ObjectType=\"T\" Name=\"e\" Id=\"e\"/>" << 1
        << QStringList{QStringLiteral("Object \"e\" (e) skipped: it holds no colour values.")};
    QTest::newRow("all readable") << labObject("a") + labObject("f") << 2 << QStringList{};
}

// A schema-valid document of another writer loses only what the suite cannot
// hold, and each object left out is named with the reason.
void TestQuarzelCxf::outsideDocumentKeepsWhatItCanRead()
{
    QFETCH(QByteArray, objects);
    QFETCH(int, kept);
    QFETCH(QStringList, notes);
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, oneObject(objects).constData(), &status));
    int count = 0;
    KcColorRef* colors = groupColors(doc, QStringLiteral("T"), count, status);
    QCOMPARE(count, kept);
    QCOMPARE(coordinates(colors[0]), (std::vector<double>{50, 1, 2}));
    KcReleaseChart(colors, count);
    QCOMPARE(skippedObjects(doc), notes);
    QCOMPARE(cxfcore::schemaFault(written(doc)), QString());
    KcCxf3CloseStream(doc, &status);
}

// Standard RGB values stay colorimetric values of their object, on import
// and when the document is written again.
void TestQuarzelCxf::standardRgbKeptThroughReadAndWrite()
{
    const QByteArray object =
        "<cc:Object ObjectType=\"Swatch\" Name=\"Red\" Id=\"r1\"><cc:CreationDate>2024-05-01T10:00:00Z"
        "</cc:CreationDate><cc:ColorValues><cc:ColorCIELab ColorSpecification=\"x\"><cc:L>54</cc:L>"
        "<cc:A>80</cc:A><cc:B>67</cc:B></cc:ColorCIELab><cc:ColorSRGB "
        "ColorSpecification=\"x\"><cc:R>255</cc:R>"
        "<cc:G>0</cc:G><cc:B>0</cc:B></cc:ColorSRGB></cc:ColorValues></cc:Object>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, oneObject(object).constData(), &status));
    KcUniStringRef group = str(QStringLiteral("Swatch"));
    int count = 0;
    KcColorRef* rgb = KcCxf3GetColorsByColorSpace(doc, group, 5, &count, &status);
    QCOMPARE(count, 1);
    QCOMPARE(coordinates(rgb[0]), (std::vector<double>{255, 0, 0}));
    KcReleaseChart(rgb, count);
    KcUniStringRelease(group);
    const QByteArray text = written(doc);
    QCOMPARE(cxfcore::schemaFault(text), QString());
    QVERIFY(text.contains("<cc:ColorSRGB ColorSpecification=\"x\">"));
    QVERIFY(!text.contains("DeviceColorValues"));
    QVERIFY(text.contains("<cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate>"));
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::earlierDocumentsRewrittenValid_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("no filter, earlier name") << QByteArray("None") << 1 << QByteArray("Filter_None");
    QTest::newRow("UV cut, earlier name") << QByteArray("UVCut") << 2 << QByteArray("Filter_UVExcluded");
    QTest::newRow("daylight, earlier name") << QByteArray("Daylight") << 5 << QByteArray("Filter_UVD65");
    QTest::newRow("schema name") << QByteArray("Filter_UVExcluded") << 2 << QByteArray("Filter_UVExcluded");
}

// Files of earlier releases: the custom resources inside the resources, the
// method "E308", the filters' earlier names and no object dates. They read
// as before and are written back valid.
void TestQuarzelCxf::earlierDocumentsRewrittenValid()
{
    QFETCH(QByteArray, filter);
    QFETCH(int, code);
    QFETCH(QByteArray, written);
    const QByteArray text =
        "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\" xmlns:tt=\"urn:tintorra:cxf:1\">"
        "<cc:FileInformation><cc:Creator>Corvane - Quarzel</cc:Creator>"
        "<cc:CreationDate>2020-01-01T00:00:00Z</cc:CreationDate><cc:Description/></cc:FileInformation>"
        "<cc:Resources><cc:ObjectCollection><cc:Object ObjectType=\"M2_Measurement\" Name=\"p1\" Id=\"o1\">"
        "<cc:ColorValues><cc:ReflectanceSpectrum ColorSpecification=\"M2\" StartWL=\"400\">0.1 0.2 0.3"
        "</cc:ReflectanceSpectrum></cc:ColorValues></cc:Object></cc:ObjectCollection>"
        "<cc:ColorSpecificationCollection><cc:ColorSpecification Id=\"M2\"><cc:TristimulusSpec>"
        "<cc:Illuminant>D50</cc:Illuminant><cc:Observer>2_Degree</cc:Observer><cc:Method>E308</cc:Method>"
        "</cc:TristimulusSpec><cc:MeasurementSpec><cc:MeasurementType>Spectrum_Reflectance</"
        "cc:MeasurementType>"
        "<cc:GeometryChoice><cc:SingleAngle><cc:IlluminationAngle>45</cc:IlluminationAngle>"
        "<cc:MeasurementAngle>0</cc:MeasurementAngle></cc:SingleAngle></cc:GeometryChoice>"
        "<cc:WavelengthRange StartWL=\"400\" Increment=\"10\"/><cc:Device><cc:DeviceFilter>" +
        filter +
        "</cc:DeviceFilter><cc:DeviceIllumination>M2_UVExcluded</cc:DeviceIllumination></cc:Device>"
        "</cc:MeasurementSpec></cc:ColorSpecification></cc:ColorSpecificationCollection>"
        "<cc:CustomResources><tt:Attributes><tt:Attr Name=\"Kept\" Value=\"yes\"/></tt:Attributes>"
        "</cc:CustomResources></cc:Resources></cc:CxF>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, text.constData(), &status));
    KcUniStringRef id = str(QStringLiteral("M2"));
    int read = 0;
    QVERIFY(KcCxf3GetMeasurementFilterType(doc, id, &read, &status));
    QCOMPARE(read, code);
    KcUniStringRelease(id);
    KcNameValueMapRef attributes = KcNameValueMapCreate(&status);
    KcCxf3GetCustomAttributes(doc, attributes, &status);
    QCOMPARE(entries(attributes).value(QStringLiteral("Kept")), QStringLiteral("yes"));
    KcNameValueMapRelease(attributes);
    const QByteArray rewritten = ::written(doc);
    QCOMPARE(cxfcore::schemaFault(rewritten), QString());
    QVERIFY(rewritten.contains("<cc:DeviceFilter>" + written + "</cc:DeviceFilter>"));
    QVERIFY(rewritten.contains("<cc:Method>unknown</cc:Method>"));
    QVERIFY(rewritten.contains("</cc:Resources>\n <cc:CustomResources>"));

    // What it held reads back from the rewritten text.
    KcStreamHandle again = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(again, rewritten.constData(), &status));
    attributes = KcNameValueMapCreate(&status);
    KcCxf3GetCustomAttributes(again, attributes, &status);
    QCOMPARE(entries(attributes).value(QStringLiteral("Kept")), QStringLiteral("yes"));
    KcNameValueMapRelease(attributes);
    KcCxf3CloseStream(again, &status);
    KcCxf3CloseStream(doc, &status);
}

// A document without objects has no collections to write, not empty ones.
void TestQuarzelCxf::emptyDocumentRewrittenValid()
{
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, coreDocument("").constData(), &status));
    const QByteArray text = written(doc);
    QCOMPARE(cxfcore::schemaFault(text), QString());
    QVERIFY(!text.contains("Collection"));
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::refusedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("not XML") << QByteArray("not a document");
    QTest::newRow("unclosed") << QByteArray("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">");
    QTest::newRow("other root") << QByteArray(
        "<cc:Palette xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>");
    QTest::newRow("other namespace") << QByteArray("<CxF xmlns=\"urn:elsewhere\"/>");
    QTest::newRow("bad number") << QByteArray(
        "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:Resources>"
        "<cc:ObjectCollection><cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues>"
        "<cc:ColorCIELab ColorSpecification=\"x\"><cc:L>fifty</cc:L><cc:A>0</cc:A><cc:B>0</cc:B>"
        "</cc:ColorCIELab></cc:ColorValues></cc:Object></cc:ObjectCollection></cc:Resources></cc:CxF>");
    const QByteArray lab = "<cc:ColorValues><cc:ColorCIELab ColorSpecification=\"x\"><cc:L>50</cc:L>"
                           "<cc:A>0</cc:A><cc:B>0</cc:B></cc:ColorCIELab></cc:ColorValues>";
    QTest::newRow("truncated")
        << oneObject("<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\">" + lab).left(180);
    QTest::newRow("object without ObjectType")
        << oneObject("<cc:Object Name=\"a\" Id=\"a\">" + lab + "</cc:Object>");
    QTest::newRow("object without Id")
        << oneObject("<cc:Object ObjectType=\"T\" Name=\"a\">" + lab + "</cc:Object>");
    QTest::newRow("colour without ColorSpecification") << oneObject(
        "<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues><cc:ColorCIELab>"
        "<cc:L>50</cc:L><cc:A>0</cc:A><cc:B>0</cc:B></cc:ColorCIELab></cc:ColorValues></cc:Object>");
    QTest::newRow("Lab without B") << oneObject(
        "<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues><cc:ColorCIELab "
        "ColorSpecification=\"x\"><cc:L>50</cc:L><cc:A>0</cc:A></cc:ColorCIELab></cc:ColorValues>"
        "</cc:Object>");
    QTest::newRow("not a finite number")
        << oneObject("<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues>"
                     "<cc:ReflectanceSpectrum ColorSpecification=\"x\" StartWL=\"380\">0.5 nan 0.4"
                     "</cc:ReflectanceSpectrum></cc:ColorValues></cc:Object>");
    QTest::newRow("specification without Id") << coreDocument(
        "<cc:ColorSpecificationCollection><cc:ColorSpecification/></cc:ColorSpecificationCollection>");
    QFile nested(QStringLiteral(TINTORRA_FIXTURES "/cxf/nested-specification.cxf"));
    QVERIFY(nested.open(QIODevice::ReadOnly));
    QTest::newRow("nested specification fixture") << nested.readAll();
    QFile integer(QStringLiteral(TINTORRA_FIXTURES "/cxf/integer-attribute.cxf"));
    QVERIFY(integer.open(QIODevice::ReadOnly));
    QTest::newRow("integer attribute fixture") << integer.readAll();
}

void TestQuarzelCxf::deepSpecificationRefused()
{
    // 50 000 nested Device elements (850 KB) once ran the reader out of stack.
    QByteArray deep = "<cc:ColorSpecificationCollection><cc:ColorSpecification Id=\"s\">";
    for (int i = 0; i < 50000; ++i) {
        deep += "<cc:Device>";
    }
    for (int i = 0; i < 50000; ++i) {
        deep += "</cc:Device>";
    }
    deep += "</cc:ColorSpecification></cc:ColorSpecificationCollection>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(!KcCxf3ReadStream(doc, coreDocument(deep).constData(), &status));
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    QVERIFY2(lastError().contains(QLatin1String("nested deeper")), qPrintable(lastError()));
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::integerAttributesRefused_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QString>("attribute");
    // These once went through int(double), which is undefined behaviour.
    QTest::newRow("exponent") << QByteArray("TableSizeAToB=\"1e10\"") << "TableSizeAToB";
    QTest::newRow("nan") << QByteArray("Version=\"nan\"") << "Version";
    QTest::newRow("large negative") << QByteArray("ColorSpace=\"-1e12\"") << "ColorSpace";
    QTest::newRow("beyond int") << QByteArray("TableBitDepth=\"99999999999\"") << "TableBitDepth";
    QTest::newRow("out of range") << QByteArray("TableSizeBToA=\"400\"") << "TableSizeBToA";
    QTest::newRow("display grid") << QByteArray("") << "GridPoints";
}

void TestQuarzelCxf::integerAttributesRefused()
{
    QFETCH(QByteArray, params);
    QFETCH(QString, attribute);
    const QByteArray resources =
        params.isEmpty()
            ? QByteArray("<cc:CustomResources><tt:DisplayParams Kind=\"display\" "
                         "GridPoints=\"2147483648\"/></cc:CustomResources>")
            : "<cc:CustomResources><tt:ProfileParams Kind=\"printer\" " + params + "/></cc:CustomResources>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(!KcCxf3ReadStream(doc, coreDocument(resources).constData(), &status));
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    QVERIFY2(lastError().contains(attribute), qPrintable(lastError()));
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::ambientPair_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("size");
    QTest::newRow("Yxy reading") << 4 << 3;
    QTest::newRow("emissive spectrum") << 12 << 36;
}

void TestQuarzelCxf::ambientPair()
{
    QFETCH(int, space);
    QFETCH(int, size);
    int status = 0;
    KcColorRef reading = space == 4 ? color(4, {182.5, 0.3457, 0.3585}) : color(12, spectrum(size, 0.4));
    if (space == 12) {
        KcColorSetEmmisive(reading, 1, &status);
    }
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcNameValueMapRef attributes = nameValueMap({{"VekA_Luminance", "182.5"}, {"Lux", "573.3"}});
    KcProfileDisplayParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRelease(attributes);
    KcUniStringRef text = KcAmbientDataMarshalToCxf3(1, &reading, params, nullptr, &status);
    QCOMPARE(status, 0);
    QVERIFY(text);
    QCOMPARE(cxfcore::schemaFault(qstr(text).toUtf8()), QString());
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcColorRef* colors = nullptr;
    int count = 0;
    KcProfileParamsRef read = nullptr;
    KcAmbientDataUnmarshalFromCxf3(doc, text, &colors, &count, &read, nullptr, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 1);
    QCOMPARE(KcColorGetColorSpace(colors[0], &status), space);
    QCOMPARE(coordinates(colors[0]), coordinates(reading));
    QVERIFY(read);
    QCOMPARE(entries(KcProfileDisplayParamsGetCustomAttributes(read, &status)),
             (QMap<QString, QString>{{"VekA_Luminance", "182.5"}, {"Lux", "573.3"}}));
    KcReleaseChart(colors, count);
    KcProfileDisplayParamsRelease(read);
    KcProfileDisplayParamsRelease(params);
    KcUniStringRelease(text);
    KcColorRelease(reading);
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::mixedForeignObjectsSplit()
{
    // Other tools keep a patch's device value and its measurement in one
    // object: the device values stay in the group, the spectra and Lab values
    // move to groups of their own, one colour per patch in each.
    QFile file(QStringLiteral(TINTORRA_FIXTURES "/cxf/foreign-chart.cxf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY2(KcCxf3ReadStream(doc, text.constData(), &status), qPrintable(lastError()));
    int count = 0;
    KcUniStringRef* names = KcCxf3GetQuarzelColorGroupNames(doc, &count, &status);
    QStringList groups;
    for (int i = 0; i < count; ++i) {
        groups << qstr(names[i]);
    }
    KcReleaseStringArray(names, count);
    QCOMPARE(groups, (QStringList{"Patch", "Patch_spec", "Patch_Lab"}));
    KcColorRef* device = groupColors(doc, QStringLiteral("Patch"), count, status);
    QCOMPARE(count, 3);
    QCOMPARE(KcColorGetColorSpace(device[0], &status), 9);
    QCOMPARE(coordinates(device[2]), (std::vector<double>{0, 0, 0, 100}));
    KcReleaseChart(device, count);
    KcColorRef* spectra = groupColors(doc, QStringLiteral("Patch_spec"), count, status);
    QCOMPARE(count, 3);
    double start = 0, end = 0, interval = 0;
    KcColorGetSpectralParams(spectra[1], &start, &end, &interval, &status);
    QCOMPARE(start, 400.0);
    QCOMPARE(interval, 10.0);
    QCOMPARE(end, 700.0);
    KcReleaseChart(spectra, count);
    KcUniStringRef spec = str(QStringLiteral("Patch_spec"));
    KcUniStringRef id = KcCxf3GetMeasurementID(doc, spec, &status);
    QCOMPARE(qstr(id), QStringLiteral("CS_M0"));
    int illumination = -1;
    QVERIFY(KcCxf3GetMeasurementIllumination(doc, id, &illumination, &status));
    QCOMPARE(illumination, 0);
    KcUniStringRelease(id);
    KcUniStringRelease(spec);
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::refusedText()
{
    QFETCH(QByteArray, text);
    KcStreamHandle doc = sampleDocument();
    int status = 0;
    QVERIFY(!KcCxf3ReadStream(doc, text.constData(), &status));
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    // The earlier content survives a refused text.
    int count = 0;
    KcColorRef* targets = groupColors(doc, QStringLiteral("Target"), count, status);
    QCOMPARE(count, 3);
    KcReleaseChart(targets, count);
    KcCxf3CloseStream(doc, &status);
}

void TestQuarzelCxf::measurementSets()
{
    int status = -1;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    std::vector<KcColorRef> targets{color(13, {10, 20, 30, 40, 50}), color(13, {0, 0, 0, 0, 100})};
    addGroup(doc, QStringLiteral("Target"), targets);
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcUniStringRef ink = str(QStringLiteral("Violet"));
    KcProfilePrinterParamsSetExtraColorNames(params, &ink, 1, &status);
    KcUniStringRef target = str(QStringLiteral("Target"));
    KcCxf3AddSpotColorNames(doc, target, params, &status);
    QCOMPARE(status, 0);

    KcUniStringRef id = str(QStringLiteral("M2_Measurement_spec"));
    KcUniStringRef group = str(QStringLiteral("M2_Measurement"));
    std::vector<KcColorRef> m2{color(12, spectrum(36, 0.8)), color(12, spectrum(36, 0.05))};
    KcUniStringRef error = nullptr;
    QVERIFY(!KcCxf3AddMeasuredColors(doc, group, id, m2.data(), 2, &error, &status));
    QCOMPARE(status, int(PR_COLORSPEC_ID_NOT_FOUND));
    QVERIFY(!qstr(error).isEmpty());
    KcCxf3AddMeasurementCondition(doc, id, &status);
    QVERIFY(KcCxf3AddMeasuredColors(doc, group, id, m2.data(), 2, &error, &status));
    KcCxf3SetMeasurementIllumination(doc, id, 2, &status);
    KcCxf3SetMeasurementFilterType(doc, id, 2, &status);
    KcCxf3SetMeasurementType(doc, id, 1, 1, &status);
    KcUniStringRef osdi = str(QStringLiteral("OSDI"));
    KcCxf3SetCalibrationStandard(doc, group, 2, osdi, &status);
    KcCxf3SetCalibrationStandard(doc, target, 1, nullptr, &status);
    QCOMPARE(status, 0);
    const QByteArray text = written(doc);
    QVERIFY(text.contains("<cc:SpotColorName>Violet</cc:SpotColorName>"));
    QVERIFY(text.contains("<cc:DeviceIllumination>M2_UVExcluded</cc:DeviceIllumination>"));
    KcCxf3CloseStream(doc, &status);

    // Measurement sets carry the ColorSpecification's deeper parts (calibration
    // standard, device), which must keep the schema's order too.
    QCOMPARE(cxfcore::schemaFault(text), QString());
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(reader, text.constData(), &status));
    KcUniStringRef readId = KcCxf3GetMeasurementID(reader, group, &status);
    QCOMPARE(qstr(readId), QStringLiteral("M2_Measurement_spec"));
    KcUniStringRef readGroup = nullptr;
    QVERIFY(KcCxf3GetColorGroupForMeasurement(reader, id, &readGroup, &status));
    QCOMPARE(qstr(readGroup), QStringLiteral("M2_Measurement"));
    KcColorRef* measured = nullptr;
    int count = 0;
    QVERIFY(KcCxf3GetColorsByMeasurementID(reader, id, &measured, &count, &status));
    QCOMPARE(count, 2);
    compareColors(measured, m2);
    KcReleaseChart(measured, count);
    int code = -1;
    QVERIFY(KcCxf3GetMeasurementIllumination(reader, id, &code, &status));
    QCOMPARE(code, 2);
    QVERIFY(KcCxf3GetMeasurementFilterType(reader, id, &code, &status));
    QCOMPARE(code, 2);
    const QList<QPair<KcUniStringRef, QString>> standards{{group, QStringLiteral("OSDI")},
                                                          {target, QStringLiteral("KcGA")}};
    for (const auto& [name, expected] : standards) {
        KcUniStringRef standard = KcCxf3GetCalibrationStandard(reader, name, &status);
        QCOMPARE(qstr(standard), expected);
        KcUniStringRelease(standard);
    }
    KcUniStringRef unknown = str(QStringLiteral("M0_Measurement_spec"));
    QVERIFY(!KcCxf3GetColorsByMeasurementID(reader, unknown, &measured, &count, &status));
    QCOMPARE(status, int(PR_COLORSPEC_ID_NOT_FOUND));
    for (KcUniStringRef s : {ink, target, id, group, error, osdi, readId, readGroup, unknown}) {
        KcUniStringRelease(s);
    }
    KcProfilePrinterParamsRelease(params);
    KcCxf3CloseStream(reader, &status);
    release(targets);
    release(m2);
}

void TestQuarzelCxf::printerParams()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    QCOMPARE(KcProfilePrinterParamsGetProfileVersion(params, &status), 4);
    QCOMPARE(KcProfilePrinterParamsGetColorSpace(params, &status), 9);
    QCOMPARE(KcProfilePrinterParamsGetNeutralizeGray(params, &status), 50.0);
    QCOMPARE(KcProfilePrinterParamsGetTableBitDepth(params, &status), 16);
    QCOMPARE(KcProfilePrinterParamsGetTableSizeBToAEnum(params, &status), 5);
    QCOMPARE(KcProfilePrinterParamsGetChromaticAdaptation(params, &status), 2);

    KcProfilePrinterParamsSetSaturation(params, 101, &status);
    QCOMPARE(status, int(PR_OUT_OF_RANGE));
    KcProfilePrinterParamsSetTableBitDepth(params, 12, &status);
    QCOMPARE(status, int(PR_OUT_OF_RANGE));
    QCOMPARE(KcProfilePrinterParamsGetTableBitDepth(params, &status), 16);
    KcProfilePrinterParamsSetExtraColorNames(params, nullptr, 5, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    QVERIFY(!KcProfilePrinterParamsGetOBCParams(params, &status));
    QCOMPARE(status, int(PR_ID_NOT_FOUND));

    // The attribute map is kept by reference: later entries show through.
    KcNameValueMapRef attributes = nameValueMap({{"A", "1"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRef later = nameValueMap({{"B", "2"}});
    KcNameValueMapAppend(attributes, later, &status);
    QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(params, &status)),
             (QMap<QString, QString>{{"A", "1"}, {"B", "2"}}));
    KcNameValueMapRelease(later);
    KcNameValueMapRelease(attributes);

    // Grey patches go in with M2 before M0 and come out with M0 before M2.
    KcProfileOBCParamsRef obc = KcProfileOBCParamsCreate(&status);
    KcColorRef target = color(9, {10, 10, 10, 0});
    KcColorRef m2 = color(1, {80, 0, 2});
    KcColorRef m0 = color(1, {81, 1, -4});
    KcProfileOBCParamsSetGrayPatches(obc, &target, &m2, &m0, 1, &status);
    QCOMPARE(status, 0);
    KcColorRelease(target);
    KcColorRelease(m2);
    KcColorRelease(m0);
    KcProfilePrinterParamsSetOBCParams(params, obc, &status);
    KcProfileOBCParamsRelease(obc);
    KcProfileOBCParamsRef kept = KcProfilePrinterParamsGetOBCParams(params, &status);
    KcColorRef* targets = nullptr;
    KcColorRef* outM0 = nullptr;
    KcColorRef* outM2 = nullptr;
    int count = 0;
    KcProfileOBCParamsGetGrayPatches(kept, &targets, &outM0, &outM2, &count, &status);
    QCOMPARE(count, 1);
    QCOMPARE(coordinates(outM0[0]), (std::vector<double>{81, 1, -4}));
    QCOMPARE(coordinates(outM2[0]), (std::vector<double>{80, 0, 2}));
    KcProfilePrinterParamsRelease(params);
}

void TestQuarzelCxf::marshalRoundTrip()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetColorSpace(params, 14, &status);
    KcProfilePrinterParamsSetProfileVersion(params, 2, &status);
    KcProfilePrinterParamsSetContrast(params, 62.5, &status);
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, 3, &status);
    KcProfilePrinterParamsSetChromaticAdaptation(params, 5, &status);
    KcProfilePrinterParamsSetEnableCxfData(params, true, &status);
    KcUniStringRef inks[] = {str(QStringLiteral("Orange")), str(QStringLiteral("Green"))};
    KcProfilePrinterParamsSetExtraColorNames(params, inks, 2, &status);
    KcUniStringRelease(inks[0]);
    KcUniStringRelease(inks[1]);
    KcNameValueMapRef attributes = nameValueMap({{"ChartName", "IT8"}, {"PatchCount", "2"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRelease(attributes);

    KcProfileOBCParamsRef obc = KcProfileOBCParamsCreate(&status);
    std::vector<KcColorRef> grayTargets{color(9, {0, 0, 0, 20}), color(9, {0, 0, 0, 60})};
    std::vector<KcColorRef> grayM2{color(12, spectrum(36, 0.3)), color(12, spectrum(36, 0.1))};
    std::vector<KcColorRef> grayM0{color(12, spectrum(36, 0.35)), color(12, spectrum(36, 0.15))};
    KcProfileOBCParamsSetGrayPatches(obc, grayTargets.data(), grayM2.data(), grayM0.data(), 2, &status);
    std::vector<KcColorRef> targets{color(14, {100, 0, 0, 0, 0, 0}), color(14, {0, 0, 0, 0, 100, 50})};
    std::vector<KcColorRef> m0{color(12, spectrum(36, 0.4)), color(12, spectrum(36, 0.6))};
    std::vector<KcColorRef> m2{color(12, spectrum(36, 0.38)), color(12, spectrum(36, 0.58))};
    KcProfileOBCParamsSetMeasuredUVSpectrals(obc, m0.data(), m2.data(), 2, &status);
    KcNameValueMapRef obcAttributes = nameValueMap({{"TitleString", "Matte"}, {"N8Index", "3"}});
    KcProfileOBCParamsSetOBCCustomAttributes(obc, obcAttributes, &status);
    KcNameValueMapRelease(obcAttributes);
    KcProfilePrinterParamsSetOBCParams(params, obc, &status);
    KcProfileOBCParamsRelease(obc);

    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcUniStringRef error = KcUniStringCreateFromWide(L"");
    QVERIFY(KcCxf3AddData(doc, 2, m2.data(), targets.data(), params, &error, &status));
    QCOMPARE(status, 0);
    const QByteArray text = written(doc);
    QVERIFY(text.contains("<cc:SpotColorName>Orange</cc:SpotColorName>"));
    KcCxf3CloseStream(doc, &status);
    KcProfilePrinterParamsRelease(params);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcUniStringRef source = str(QString::fromUtf8(text));
    KcColorRef* outM2 = nullptr;
    KcColorRef* outTargets = nullptr;
    KcProfileParamsRef outParams = nullptr;
    int count = 0;
    KcDataUnmarshalFromCxf3(reader, source, &outM2, &outTargets, &count, &outParams, &error, nullptr,
                            &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 2);
    compareColors(outTargets, targets);
    compareColors(outM2, m2);
    QCOMPARE(KcProfilePrinterParamsGetColorSpace(outParams, &status), 14);
    QCOMPARE(KcProfilePrinterParamsGetProfileVersion(outParams, &status), 2);
    QCOMPARE(KcProfilePrinterParamsGetContrast(outParams, &status), 62.5);
    QCOMPARE(KcProfilePrinterParamsGetTableSizeAToBEnum(outParams, &status), 3);
    QCOMPARE(KcProfilePrinterParamsGetChromaticAdaptation(outParams, &status), 5);
    QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(outParams, &status)),
             (QMap<QString, QString>{
                 {"ChartName", "IT8"}, {"PatchCount", "2"}, {"TitleString", "Matte"}, {"N8Index", "3"}}));

    KcProfileOBCParamsRef outObc = KcProfilePrinterParamsGetOBCParams(outParams, &status);
    QCOMPARE(status, 0);
    KcColorRef* gTargets = nullptr;
    KcColorRef* gM0 = nullptr;
    KcColorRef* gM2 = nullptr;
    int grayCount = 0;
    KcProfileOBCParamsGetGrayPatches(outObc, &gTargets, &gM0, &gM2, &grayCount, &status);
    QCOMPARE(grayCount, 2);
    compareColors(gTargets, grayTargets);
    compareColors(gM0, grayM0);
    compareColors(gM2, grayM2);
    KcColorRef* uvM0 = nullptr;
    KcColorRef* uvM2 = nullptr;
    int uvCount = -1;
    KcProfileOBCParamsGetMeasuredUVSpectrals(outObc, &uvM0, &uvM2, &uvCount, &status);
    QCOMPARE(uvCount, 2);
    compareColors(uvM0, m0);
    compareColors(uvM2, m2);

    // Parameters the caller made are filled from the same document.
    KcProfileParamsRef filled = KcProfilePrinterParamsCreate(&status);
    KcCxf3GetDisplayProfileParams(reader, filled, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcProfilePrinterParamsGetContrast(filled, &status), 62.5);
    QVERIFY(KcProfilePrinterParamsGetOBCParams(filled, &status));
    KcProfilePrinterParamsRelease(filled);

    KcReleaseChart(outM2, count);
    KcReleaseChart(outTargets, count);
    KcProfilePrinterParamsRelease(outParams);
    KcUniStringRelease(source);
    KcUniStringRelease(error);
    KcCxf3CloseStream(reader, &status);
    for (const auto* list : {&grayTargets, &grayM0, &grayM2, &targets, &m0, &m2}) {
        release(*list);
    }
}

void TestQuarzelCxf::processParamsSelectGroups()
{
    // The suite's own measurement files name their groups per condition.
    int status = -1;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    std::vector<KcColorRef> targets{color(9, {0, 0, 0, 0}), color(9, {0, 0, 0, 100})};
    std::vector<KcColorRef> m2{color(1, {95, 0, 2}), color(1, {10, 0, 0})};
    std::vector<KcColorRef> m1{color(1, {94, 1, 1}), color(1, {11, 0, 0})};
    std::vector<KcColorRef> gray{color(9, {0, 0, 0, 50})};
    std::vector<KcColorRef> grayM0{color(1, {55, 2, -6})};
    std::vector<KcColorRef> grayM2{color(1, {54, 1, 1})};
    addGroup(doc, QStringLiteral("Target"), targets);
    addGroup(doc, QStringLiteral("M1_Measurement"), m1);
    addGroup(doc, QStringLiteral("M2_Measurement"), m2);
    addGroup(doc, QStringLiteral("GrayTarget"), gray);
    addGroup(doc, QStringLiteral("M0_Gray"), grayM0);
    addGroup(doc, QStringLiteral("M2_Gray"), grayM2);
    KcNameValueMapRef attributes = nameValueMap({{"GlossLevel", "2"}});
    KcCxf3AddCustomAttributes(doc, attributes, &status);
    KcNameValueMapRelease(attributes);
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);

    KcCxf3ProcessFileParamsRef process = KcCxf3ProcessFileParamsCreate(&status);
    KcNameValueMapRef names = nameValueMap({{"M2MeasurementsObjectType", "M2_Measurement"},
                                            {"OBCGrayValuesObjectType", "GrayTarget"},
                                            {"GrayUVIncludeObjectType", "M0_Gray"},
                                            {"OBCGrayUVExcludeObjectType", "M2_Gray"}});
    KcCxf3ProcessFileParamsSetColorGroupNames(process, names, &status);
    QCOMPARE(status, 0);
    KcNameValueMapRelease(names);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcColorRef* outM2 = nullptr;
    KcProfileParamsRef params = nullptr;
    int count = 0;
    KcDataUnmarshalFromCxf3(reader, text, &outM2, nullptr, &count, &params, nullptr, process, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 2);
    compareColors(outM2, m2);
    KcProfileOBCParamsRef obc = KcProfilePrinterParamsGetOBCParams(params, &status);
    QCOMPARE(status, 0);
    KcColorRef* gTargets = nullptr;
    KcColorRef* gM0 = nullptr;
    KcColorRef* gM2 = nullptr;
    int grayCount = 0;
    KcProfileOBCParamsGetGrayPatches(obc, &gTargets, &gM0, &gM2, &grayCount, &status);
    QCOMPARE(grayCount, 1);
    compareColors(gM0, grayM0);
    compareColors(gM2, grayM2);
    QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(params, &status)).value("GlossLevel"),
             QStringLiteral("2"));
    KcReleaseChart(outM2, count);
    KcProfilePrinterParamsRelease(params);

    // Without process parameters nothing names the grey groups.
    KcDataUnmarshalFromCxf3(reader, text, nullptr, nullptr, &count, &params, nullptr, nullptr, &status);
    QCOMPARE(status, 0);
    QVERIFY(!KcProfilePrinterParamsGetOBCParams(params, &status));
    KcProfilePrinterParamsRelease(params);
    KcCxf3ProcessFileParamsRelease(process);
    KcCxf3CloseStream(reader, &status);
    KcUniStringRelease(text);
    for (const auto* list : {&targets, &m1, &m2, &gray, &grayM0, &grayM2}) {
        release(*list);
    }
}

void TestQuarzelCxf::patchDataWithAttributes()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcNameValueMapRef attributes = nameValueMap({{"PatchSetName", "Core 1617"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRelease(attributes);
    std::vector<KcColorRef> targets{color(5, {255, 0, 0}), color(5, {0, 0, 255})};
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3AddData(doc, 2, nullptr, targets.data(), params, nullptr, &status));
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);
    KcProfilePrinterParamsRelease(params);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcNameValueMapRef read = KcNameValueMapCreate(&status);
    KcColorRef* outTargets = nullptr;
    int count = 0;
    KcUniStringRef error = KcUniStringCreateFromWide(L"");
    KcPatchDataWithCustomAttributesUnmarshalFromCxf3(reader, text, &outTargets, &count, nullptr, read, &error,
                                                     &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 2);
    compareColors(outTargets, targets);
    QCOMPARE(entries(read).value("PatchSetName"), QStringLiteral("Core 1617"));
    KcReleaseChart(outTargets, count);

    // A broken text answers the reason through the error string.
    KcUniStringRef broken = str(QStringLiteral("<cc:CxF"));
    KcPatchDataWithCustomAttributesUnmarshalFromCxf3(reader, broken, &outTargets, &count, nullptr, read,
                                                     &error, &status);
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    QVERIFY(qstr(error).contains(QStringLiteral("refused")));
    KcUniStringRelease(broken);
    KcUniStringRelease(error);
    KcNameValueMapRelease(read);
    KcUniStringRelease(text);
    KcCxf3CloseStream(reader, &status);
    release(targets);
}

void TestQuarzelCxf::obcDataPair()
{
    int status = -1;
    std::vector<KcColorRef> inks{color(9, {100, 0, 0, 0}), color(9, {0, 100, 0, 0}), color(9, {0, 0, 0, 0})};
    std::vector<KcColorRef> m0{color(12, spectrum(36, 0.2)), color(12, spectrum(36, 0.3)),
                               color(12, spectrum(36, 0.9))};
    std::vector<KcColorRef> m2{color(12, spectrum(36, 0.19)), color(12, spectrum(36, 0.29)),
                               color(12, spectrum(36, 0.85))};
    std::vector<KcColorRef> grays{color(9, {0, 0, 0, 40})};
    std::vector<KcColorRef> grayM0{color(12, spectrum(36, 0.5))};
    std::vector<KcColorRef> grayM2{color(12, spectrum(36, 0.48))};
    KcNameValueMapRef attributes = nameValueMap({{"GrayChartType", "1"}});
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3AddOBCData(doc, 3, inks.data(), m0.data(), m2.data(), 1, grays.data(), grayM0.data(),
                             grayM2.data(), nullptr, attributes, nullptr, &status));
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcNameValueMapRef read = KcNameValueMapCreate(&status);
    int count = 0;
    int grayCount = 0;
    KcColorRef* out[6] = {};
    KcOBCDataUnMarshalFromCxf3(reader, text, &count, &out[0], &out[1], &out[2], &grayCount, &out[3], &out[4],
                               &out[5], read, nullptr, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 3);
    QCOMPARE(grayCount, 1);
    compareColors(out[0], inks);
    compareColors(out[1], m0);
    compareColors(out[2], m2);
    compareColors(out[3], grays);
    compareColors(out[4], grayM0);
    compareColors(out[5], grayM2);
    QCOMPARE(entries(read), (QMap<QString, QString>{{"GrayChartType", "1"}}));
    for (int i = 0; i < 6; ++i) {
        KcReleaseChart(out[i], i < 3 ? count : grayCount);
    }
    // Measurements are handed out by the targets' count: a text whose
    // UV-included group holds one colour more is refused, handing out nothing.
    KcStreamHandle uneven = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3AddOBCData(uneven, 3, inks.data(), m0.data(), m2.data(), 1, grays.data(), grayM0.data(),
                             grayM2.data(), nullptr, nullptr, nullptr, &status));
    addGroup(uneven, QStringLiteral("UVMeasurement"), {m0.front()});
    KcUniStringRef unevenText = str(QString::fromUtf8(written(uneven)));
    KcCxf3CloseStream(uneven, &status);
    KcStreamHandle unevenReader = KcCxf3OpenStream(&status);
    KcOBCDataUnMarshalFromCxf3(unevenReader, unevenText, &count, &out[0], &out[1], &out[2], &grayCount,
                               &out[3], &out[4], &out[5], nullptr, nullptr, &status);
    QCOMPARE(status, int(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH));
    for (KcColorRef* colors : out) {
        QVERIFY(!colors);
    }
    KcCxf3CloseStream(unevenReader, &status);
    KcUniStringRelease(unevenText);
    // A missing array is refused before anything is stored.
    KcStreamHandle empty = KcCxf3OpenStream(&status);
    QVERIFY(!KcCxf3AddOBCData(empty, 3, inks.data(), nullptr, m2.data(), 1, grays.data(), grayM0.data(),
                              grayM2.data(), nullptr, nullptr, nullptr, &status));
    QCOMPARE(status, int(PR_INVALID_PTR));
    int groups = -1;
    QVERIFY(!KcCxf3GetQuarzelColorGroupNames(empty, &groups, &status));
    QCOMPARE(groups, 0);
    KcCxf3CloseStream(empty, &status);
    KcCxf3CloseStream(reader, &status);
    KcNameValueMapRelease(read);
    KcNameValueMapRelease(attributes);
    KcUniStringRelease(text);
    for (const auto* list : {&inks, &m0, &m2, &grays, &grayM0, &grayM2}) {
        release(*list);
    }
}

void TestQuarzelCxf::printerQAPair()
{
    int status = -1;
    std::vector<KcColorRef> wedge{color(9, {50, 40, 40, 0}), color(9, {0, 0, 0, 100})};
    std::vector<KcColorRef> wedgeM2{color(1, {55, 1, 1}), color(1, {12, 0, 0})};
    std::vector<KcColorRef> reference{color(9, {50, 40, 40, 0})};
    std::vector<KcColorRef> referenceM2{color(1, {54.5, 1.5, 0.5})};
    for (const bool withReference : {true, false}) {
        KcUniStringRef text = KcPrinterQAWorkflowMarshalToCxf3(
            2, wedge.data(), wedgeM2.data(), withReference ? 1 : 0,
            withReference ? reference.data() : nullptr, withReference ? referenceM2.data() : nullptr, nullptr,
            nullptr, &status);
        QCOMPARE(status, 0);
        QVERIFY(text);
        KcStreamHandle reader = KcCxf3OpenStream(&status);
        int wedgeCount = 0;
        int referenceCount = -1;
        KcColorRef* out[4] = {};
        KcPrinterQAWorkflowUnMarshalFromCxf3(reader, text, &wedgeCount, &out[0], &out[1], &referenceCount,
                                             &out[2], &out[3], nullptr, nullptr, &status);
        QCOMPARE(status, 0);
        QCOMPARE(wedgeCount, 2);
        compareColors(out[0], wedge);
        compareColors(out[1], wedgeM2);
        QCOMPARE(referenceCount, withReference ? 1 : 0);
        QCOMPARE(out[2] != nullptr, withReference);
        if (withReference) {
            compareColors(out[3], referenceM2);
        }
        KcReleaseChart(out[0], wedgeCount);
        KcReleaseChart(out[1], wedgeCount);
        KcReleaseChart(out[2], referenceCount);
        KcReleaseChart(out[3], referenceCount);
        KcCxf3CloseStream(reader, &status);
        KcUniStringRelease(text);
    }
    for (const auto* list : {&wedge, &wedgeM2, &reference, &referenceM2}) {
        release(*list);
    }
}

void TestQuarzelCxf::measurementPairs()
{
    int status = -1;
    std::vector<KcColorRef> targets{color(5, {10, 20, 30}), color(5, {200, 100, 0})};
    std::vector<KcColorRef> m0{color(12, spectrum(31, 0.1)), color(12, spectrum(31, 0.7))};
    std::vector<KcColorRef> m2{color(12, spectrum(31, 0.09)), color(12, spectrum(31, 0.66))};
    KcNameValueMapRef attributes = nameValueMap({{"WorkflowType", "8"}});

    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3AddMeasurementDataWithCustomAttributes(doc, 2, m2.data(), targets.data(), nullptr,
                                                         attributes, nullptr, &status));
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcNameValueMapRef read = KcNameValueMapCreate(&status);
    KcColorRef* outM2 = nullptr;
    KcColorRef* outTargets = nullptr;
    int count = 0;
    KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3(reader, text, &outM2, &outTargets, &count, nullptr,
                                                           read, nullptr, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 2);
    compareColors(outTargets, targets);
    compareColors(outM2, m2);
    QCOMPARE(entries(read), (QMap<QString, QString>{{"WorkflowType", "8"}}));
    KcReleaseChart(outM2, count);
    KcReleaseChart(outTargets, count);
    KcUniStringRelease(text);

    // The UV pair reads back through the ordinary group queries.
    KcStreamHandle uv = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3AddUvInclUvExclData(uv, 2, targets.data(), m0.data(), m2.data(), nullptr, attributes,
                                      nullptr, &status));
    QVERIFY(KcCxf3ReadStream(reader, written(uv).constData(), &status));
    KcCxf3CloseStream(uv, &status);
    const QList<QPair<QString, std::vector<KcColorRef>*>> groups{{QStringLiteral("Target"), &targets},
                                                                 {QStringLiteral("UVMeasurement"), &m0},
                                                                 {QStringLiteral("VISMeasurement"), &m2}};
    for (const auto& [group, expected] : groups) {
        KcColorRef* found = groupColors(reader, group, count, status);
        QCOMPARE(count, 2);
        compareColors(found, *expected);
        KcReleaseChart(found, count);
    }
    KcCxf3CloseStream(reader, &status);
    KcNameValueMapRelease(read);
    KcNameValueMapRelease(attributes);
    for (const auto* list : {&targets, &m0, &m2}) {
        release(*list);
    }
}

void TestQuarzelCxf::profileParamsPair()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetSmoothness(params, 12.5, &status);
    KcProfilePrinterParamsSetTableBitDepth(params, 8, &status);
    KcUniStringRef error = nullptr;
    KcUniStringRef text = KcMarshalProfileParamsToCxf3(params, &error, &status);
    QCOMPARE(status, 0);
    KcProfilePrinterParamsRelease(params);
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcProfileParamsRef read = KcUnmarshalProfileParamsFromCxf3(reader, text, &error, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcProfilePrinterParamsGetSmoothness(read, &status), 12.5);
    QCOMPARE(KcProfilePrinterParamsGetTableBitDepth(read, &status), 8);
    KcProfilePrinterParamsRelease(read);
    KcUniStringRelease(text);

    // A text without parameters answers no parameters and the reason.
    KcUniStringRef bare =
        str(QStringLiteral("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>"));
    QVERIFY(!KcUnmarshalProfileParamsFromCxf3(reader, bare, &error, &status));
    QCOMPARE(status, int(PR_CXF_NO_DATA));
    QVERIFY(!qstr(error).isEmpty());
    KcUniStringRelease(bare);
    KcUniStringRelease(error);
    KcCxf3CloseStream(reader, &status);
}

void TestQuarzelCxf::displayParamsPair_data()
{
    QTest::addColumn<int>("whiteType");
    QTest::addColumn<int>("gammaType");
    QTest::newRow("daylight white, custom curve") << 5 << 1;
    QTest::newRow("Yxy white, sRGB curve") << 3 << 2;
    QTest::newRow("measured white, gamma value") << 6 << 0;
    QTest::newRow("native white, native curve") << 1 << 3;
}

void TestQuarzelCxf::displayParamsPair()
{
    QFETCH(int, whiteType);
    QFETCH(int, gammaType);
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetAmbient(params, 64, &status);
    KcProfileDisplayParamsSetTargetLuminosity(params, 160, &status);
    KcProfileDisplayParamsSetUseCIECAM02(params, true, &status);
    KcProfileDisplayParamsSetProfileType(params, 0, &status);
    KcProfileDisplayParamsSetCustomGamma(params, 2.4, 0.95, 0.05, 0.08, 0.04, &status);
    KcProfileDisplayParamsSetWhiteYxy(params, 150, 0.31, 0.33, 3, &status);
    KcProfileDisplayParamsSetWhitePointDaylightTemp(params, 5500, &status);
    KcColorRef white = color(12, spectrum(36, 0.4));
    KcColorSetEmmisive(white, 1, &status);
    KcUniStringRef name = str(QStringLiteral("Panel white"));
    KcProfileDisplayParamsSetMeasuredLuminance(params, name, white, 151.5, &status);
    KcProfileDisplayParamsSetLuminanceType(params, 1, &status);
    if (whiteType == 3) {
        KcProfileDisplayParamsSetWhiteYxy(params, 150, 0.31, 0.33, 3, &status);
    } else if (whiteType == 6) {
        KcProfileDisplayParamsSetMeasuredWhitePoint(params, name, white, &status);
    } else if (whiteType == 1) {
        KcProfileDisplayParamsSetNativeWhitePoint(params, &status);
    }
    if (gammaType == 0) {
        KcProfileDisplayParamsSetGamma(params, 1.8, &status);
    } else if (gammaType == 2) {
        KcProfileDisplayParamsSetSRGBGamma(params, &status);
    } else if (gammaType == 3) {
        KcProfileDisplayParamsSetNativeGamma(params, &status);
    }
    KcNameValueMapRef attributes = nameValueMap({{"Luminance_Measurement_Mode", "1"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    QCOMPARE(status, 0);

    KcUniStringRef text = KcMarshalProfileParamsToCxf3(params, nullptr, &status);
    QCOMPARE(status, 0);
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcProfileParamsRef read = KcUnmarshalProfileParamsFromCxf3(reader, text, nullptr, &status);
    QCOMPARE(status, 0);
    // Parameters a caller made are filled from the same document.
    KcProfileParamsRef filled = KcProfileDisplayParamsCreate(&status);
    KcCxf3GetDisplayProfileParams(reader, filled, &status);
    QCOMPARE(status, 0);
    for (KcProfileParamsRef p : {read, filled}) {
        QCOMPARE(KcProfileDisplayParamsGetWhitePointType(p, &status), whiteType);
        QCOMPARE(KcProfileDisplayParamsGetGammaType(p, &status), gammaType);
        QCOMPARE(KcProfileDisplayParamsGetAmbient(p, &status), 64.0);
        QCOMPARE(KcProfileDisplayParamsGetTargetLuminosity(p, &status), 160.0);
        QCOMPARE(KcProfileDisplayParamsGetLuminanceType(p, &status), 1);
        QCOMPARE(KcProfileDisplayParamsGetWhitePointDaylightTemp(p, &status), 5500);
        QCOMPARE(KcProfileDisplayParamsGetProfileType(p, &status), 0);
        QVERIFY(KcProfileDisplayParamsGetUseCIECAM02(p, &status));
        double curve[5] = {};
        KcProfileDisplayParamsGetCustomGamma(p, &curve[0], &curve[1], &curve[2], &curve[3], &curve[4],
                                             &status);
        QCOMPARE(curve[0], 2.4);
        QCOMPARE(curve[4], 0.04);
        double yxy[3] = {};
        KcProfileDisplayParamsGetWhiteYxy(p, &yxy[0], &yxy[1], &yxy[2], &status);
        QCOMPARE(yxy[1], 0.31);
        KcUniStringRef measuredName = nullptr;
        KcColorRef measured = nullptr;
        double luminance = 0;
        KcProfileDisplayParamsGetMeasuredLuminance(p, &measuredName, &measured, &luminance, &status);
        QCOMPARE(qstr(measuredName), QStringLiteral("Panel white"));
        QCOMPARE(luminance, 151.5);
        QCOMPARE(coordinates(measured), coordinates(white));
        QVERIFY(KcColorGetColorSpace(measured, &status) == 12);
        KcUniStringRelease(measuredName);
        KcColorRelease(measured);
        QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(p, &status)),
                 (QMap<QString, QString>{{"Luminance_Measurement_Mode", "1"}}));
    }
    // Printer parameters find no printer data in a display document.
    KcProfileParamsRef printer = KcProfilePrinterParamsCreate(&status);
    KcCxf3GetDisplayProfileParams(reader, printer, &status);
    QCOMPARE(status, int(PR_CXF_NO_DATA));
    for (KcProfileParamsRef p : {params, read, filled}) {
        KcProfileDisplayParamsRelease(p);
    }
    KcProfilePrinterParamsRelease(printer);
    KcCxf3CloseStream(reader, &status);
    KcNameValueMapRelease(attributes);
    KcUniStringRelease(text);
    KcUniStringRelease(name);
    KcColorRelease(white);
}

void TestQuarzelCxf::colorArrayBytes()
{
    std::vector<KcColorRef> colors{color(5, {1, 2, 3}), color(12, spectrum(31, 0.25)), color(1, {40, -5, 5})};
    int status = -1;
    int length = 0;
    void* bytes = KcColorArrayCopyData(colors.data(), 3, &length, &status);
    QCOMPARE(status, 0);
    QVERIFY(length > 0);
    int count = 0;
    KcColorRef* read = KcColorArrayCreateWithData(bytes, length, &count, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 3);
    compareColors(read, colors);
    KcReleaseChart(read, count);
    // A cut-off text is refused, not read in part.
    QVERIFY(!KcColorArrayCreateWithData(bytes, length / 2, &count, &status));
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    QCOMPARE(count, 0);
    std::free(bytes);
    release(colors);
}

void TestQuarzelCxf::profileStream()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("with-cxf.icc"));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(file).constData()));
    cmsCloseProfile(srgb);
    KcUniStringRef path = str(file);

    int status = -1;
    QVERIFY(!KcCxf3ProfileOpenStream(path, &status));
    QCOMPARE(status, int(PR_CXF_NO_DATA));

    KcStreamHandle doc = sampleDocument();
    KcUniStringRef app = str(QStringLiteral("Prism Studio"));
    KcUniStringRef number = str(QStringLiteral("1.0"));
    KcCxf3SetAppVersion(doc, app, number, &status);
    const QString text = QString::fromUtf8(written(doc));
    KcCxf3CloseStream(doc, &status);
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(path, &status);
    KcUniStringRef cxf = str(text);
    KcEditableICCProfileSetCxfData(editable, cxf, &status);
    KcEditableICCProfileSaveToPath(editable, path, &status);
    QCOMPARE(status, 0);
    KcEditableICCProfileRelease(editable);

    KcStreamHandle stream = KcCxf3ProfileOpenStream(path, &status);
    QCOMPARE(status, 0);
    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    KcUniStringRef version = nullptr;
    QVERIFY(KcCxf3ProfileGetVersionInfo(stream, &creator, &application, &version, &status));
    QCOMPARE(classify(qstr(creator), qstr(application), qstr(version)), 2);
    KcUniStringRef stored = nullptr;
    QVERIFY(KcCxf3ProfileGetCxfData(stream, &stored, &status));
    QCOMPARE(qstr(stored), text);
    int count = 0;
    KcColorRef* targets = groupColors(stream, QStringLiteral("Target"), count, status);
    QCOMPARE(count, 3);
    KcReleaseChart(targets, count);
    for (KcUniStringRef s : {creator, application, version, stored, app, number, cxf, path}) {
        KcUniStringRelease(s);
    }
    KcCxf3CloseStream(stream, &status);
}

void TestQuarzelCxf::badHandles()
{
    int status = 0;
    KcNameValueMapRef wrongKind = KcNameValueMapCreate(&status);
    const auto asDocument = reinterpret_cast<KcStreamHandle>(wrongKind);
    int count = 7;
    QVERIFY(!KcCxf3GetQuarzelColorGroupNames(nullptr, &count, &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    QCOMPARE(count, 0);
    QVERIFY(!KcCxf3ReadStream(asDocument, "<x/>", &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    const char* text = nullptr;
    QVERIFY(!KcCxf3WriteStream(asDocument, &text, nullptr, &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    KcProfilePrinterParamsGetContrast(reinterpret_cast<KcProfileParamsRef>(wrongKind), &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    KcProfileOBCParamsSetGrayPatches(nullptr, nullptr, nullptr, nullptr, 0, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    KcColorRef* out = nullptr;
    KcDataUnmarshalFromCxf3(asDocument, nullptr, &out, &out, &count, nullptr, nullptr, nullptr, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    QVERIFY(!out);

    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(!groupColors(doc, QStringLiteral("Absent"), count, status));
    QCOMPARE(status, int(PR_COLORGROUP_ID_NOT_FOUND));
    // u'v' has no CxF3 element.
    KcColorRef yxy = color(19, {0.2, 0.47});
    KcUniStringRef group = str(QStringLiteral("Odd"));
    KcUniStringRef error = KcCxf3AddColors(doc, group, &yxy, 1, nullptr, &status);
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    QVERIFY(!qstr(error).isEmpty());
    KcUniStringRelease(error);
    KcUniStringRelease(group);
    KcColorRelease(yxy);
    KcCxf3CloseStream(doc, &status);
    KcCxf3CloseStream(nullptr, &status);
    KcProfilePrinterParamsRelease(nullptr);
    KcProfileOBCParamsRelease(nullptr);
    KcCxf3ProcessFileParamsRelease(nullptr);
    KcNameValueMapRelease(wrongKind);
}

QTEST_GUILESS_MAIN(TestQuarzelCxf)
#include "tst_quarzel_cxf.moc"

/*
 * Drives the engine's CxF3 functions through their C interface and checks what a document keeps,
 * rewrites or refuses. In most tests a text or a built document goes into a stream handle, getters
 * such as groupColors look at what it holds, and written() turns it back into text for a schema
 * check, a search or a second read. The methods ending in _data supply the rows that the method of
 * the same base name fetches by column name, so names and types in both have to agree.
 * sampleDocument supplies the content that several tests share, and their expected counts rest on
 * it. Strings, colours, maps and streams are engine objects, which the tests release themselves
 * after use.
 */
#include "TestQuarzelCxf.h"

#include "core/Handle.h"
#include "cxf/CxfDocument.h"

using namespace cxftest;

// Builds a document of nine colours, three in the group Target and six in Measurement, and hands
// it to the caller, who has to close it. The counts are repeated as plain numbers elsewhere:
// writtenLayout expects nine objects, refusedText and profileStream expect three targets, so a
// colour added here changes those tests too.
KcStreamHandle TestQuarzelCxf::sampleDocument()
{
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // The number of values has to fit the colour space. Spaces above 12 stand for CMYK with extra
    // inks, so space 14 is 12 + 2 and takes 4 + 2 = 6 values.
    std::vector<KcColorRef> targets{color(9, {0, 10.5, 20.25, 100}), color(14, {1, 2, 3, 4, 55.5, 66}),
                                    color(5, {255, 128, 0})};
    KcNameValueMapRef location = nameValueMap({{"Row", "1"}, {"Column", "A"}});
    KcUniStringRef locationName = str(QStringLiteral("Location"));
    // The map is attached before the colours go into the document, since addGroup below hands over
    // the colours as they are at that time. documentRoundTrip looks for Row and Column on the
    // first target after reading the text back.
    KcColorAddUserMap(targets[0], locationName, location, &status);
    KcUniStringRelease(locationName);
    KcNameValueMapRelease(location);
    addGroup(doc, QStringLiteral("Target"), targets);

    // Three spectra share space 12 and differ in how they are described: this one keeps the range
    // that color() gives it, the next is marked emissive and the third gets a range of its own.
    KcColorRef reflective = color(12, spectrum(36, 0.05));
    KcColorRef emissive = color(12, spectrum(31, 0.5));
    // The flag alone separates an emissive spectrum from a reflectance spectrum, as both use space
    // 12. writtenLayout searches for one element of each kind.
    KcColorSetEmmisive(emissive, 1, &status);
    KcColorRef fiveNm = color(12, spectrum(8, 0.2));
    // Eight samples from 400 nm in steps of 5 nm end at 400 + 7 * 5 = 435 nm. This is the colour
    // behind the check for Increment="5" in writtenLayout.
    KcColorSetSpectralParams(fiveNm, 400, 5, &status);
    // The order matters to documentRoundTrip, which expects the group's colour spaces in order of
    // first appearance: 12, 12, 12, 1, 0, 17 becomes 12, 1, 0, 17.
    std::vector<KcColorRef> measured{reflective,
                                     emissive,
                                     fiveNm,
                                     color(1, {52.5, -3.25, 12}),
                                     color(0, {41.2, 43.9, 30.1}),
                                     color(17, {60, 20, 359.5})};
    addGroup(doc, QStringLiteral("Measurement"), measured);
    // The value holds an angle bracket, an ampersand and quotation marks, which have to be escaped
    // in XML on writing and come back unchanged on reading.
    KcNameValueMapRef attributes = nameValueMap({{"ChartName", "Chart <1> & \"two\""}, {"Version", "8"}});
    KcCxf3AddCustomAttributes(doc, attributes, &status);
    KcNameValueMapRelease(attributes);
    // The document goes on holding its colours after these releases: callers still find all of
    // them through the returned handle.
    release(targets);
    release(measured);
    return doc;
}

// Writes the sample, reads the text into a second stream and compares both documents group by
// group, then checks what hangs on the colours and on the document: a user map, the custom
// attributes and the list of colour spaces.
void TestQuarzelCxf::documentRoundTrip()
{
    KcStreamHandle doc = sampleDocument();
    const QByteArray text = written(doc);
    QVERIFY(!text.isEmpty());
    // Starts at a value other than zero, so that the comparison with 0 below cannot pass on the
    // variable's own starting value.
    int status = -1;
    KcStreamHandle copy = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(copy, text.constData(), &status));
    QCOMPARE(status, 0);

    int count = 0;
    // The group names come back in the order in which the groups were added, not sorted:
    // Measurement would otherwise stand before Target.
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
        // Has to stay ahead of the comparisons below, because the loop indexes both arrays up to
        // before. QCOMPARE leaves the method when the counts differ, so read is not indexed past
        // its end.
        QCOMPARE(after, before);
        compareColors(read, std::vector<KcColorRef>(original, original + before));
        for (int i = 0; i < before; ++i) {
            // Slot 0 holds the range from the source document and slot 1 the one from the copy.
            double start[2], end[2], interval[2];
            // Only spectra have a wavelength range to compare, so the other colour spaces are
            // passed over.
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
    // This getter returns a map that the test then owns and releases. KcCxf3GetCustomAttributes
    // further down works the other way round and fills a map the caller has created.
    KcNameValueMapRef location = KcColorGetUserMap(targets[0], locationName, &status);
    QCOMPARE(status, 0);
    // QMap orders its entries by key, so the comparison does not depend on the order in which the
    // attributes stand in the text.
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
    // The answer is a plain int array and is given back with std::free, unlike the arrays of
    // strings and colours, which have release functions of their own. Each space is listed once,
    // so six colours give four entries.
    int* spaces = KcCxf3GetColorSpacesForGroupID(copy, measurement, &spaceCount, &status);
    QCOMPARE(QList<int>(spaces, spaces + spaceCount), (QList<int>{12, 1, 0, 17}));
    std::free(spaces);
    KcUniStringRelease(measurement);
    // A second write of the read document gives the same objects again.
    QCOMPARE(written(copy).count("<cc:Object "), text.count("<cc:Object "));
    KcCxf3CloseStream(copy, &status);
    KcCxf3CloseStream(doc, &status);
}

// Walks the written XML once and gathers identifiers and references on the way, then checks that
// each reference has its specification. The text searches at the end cover the element kinds that
// the sample is built to produce.
void TestQuarzelCxf::writtenLayout()
{
    KcStreamHandle doc = sampleDocument();
    const QByteArray text = written(doc);
    QXmlStreamReader xml(text);
    // Moves to the root element, whose name and namespace are checked before the loop goes on to
    // its descendants.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("CxF"));
    QCOMPARE(xml.namespaceUri().toString(), kCore);
    // References and specifications are collected separately and matched after the walk, so it
    // does not matter which of the two comes first in the text.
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
        // The same name serves two purposes: as an element it defines a specification, as an
        // attribute it refers to one. The element is tested first and recorded by its Id.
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
            // An Id has to be present and unique over the whole document, not just within its
            // group, which is why the set is shared by all objects.
            QVERIFY(!id.isEmpty() && !ids.contains(id));
            ids.insert(id);
        }
        if (xml.name() == QLatin1String("Creator")) {
            // readElementText moves the reader on to the end tag of the element. It therefore
            // comes last in the loop body, after the name and attributes of the current element
            // have been used.
            creator = xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so the loop can end early on broken text. Checking
    // the error first gives the real cause instead of a wrong object count below.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Three targets and six measured colours make nine objects. The nine references counted below
    // follow from one colour value in each object.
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
    // schemaFault answers with an empty string when it finds nothing to object to. Comparing the
    // strings, and not just testing for emptiness, puts the text of a fault into the test's
    // output.
    QCOMPARE(cxfcore::schemaFault(text), QString());
    int status = 0;
    KcCxf3CloseStream(doc, &status);
}

// Reads an object that holds a Lab value and a spectrum together. The plain group query gives the
// Lab value, while the spectrum is reached by asking for space 12.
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
    // count is set by this call and is checked before colors[0] is used.
    KcColorRef* colors = groupColors(doc, QStringLiteral("Standard"), count, status);
    // The object without colour values is no sample.
    QCOMPARE(count, 1);
    QCOMPARE(coordinates(colors[0]), (std::vector<double>{51.5, 68, 45.2}));
    KcReleaseChart(colors, count);
    KcUniStringRef group = str(QStringLiteral("Standard"));
    // Asks the same group for its spectra, which the plain query above did not return. Space 12 is
    // the number for spectral colours throughout these tests.
    KcColorRef* spectra = KcCxf3GetColorsByColorSpace(doc, group, 12, &count, &status);
    QCOMPARE(count, 1);
    // The four values are separated by a space, a line break with a space, and a tab in the text,
    // so this also covers splitting at mixed white space.
    QCOMPARE(coordinates(spectra[0]), (std::vector<double>{0.05, 0.06, 0.07, 0.08}));
    double start = 0;
    double end = 0;
    double interval = 0;
    KcColorGetSpectralParams(spectra[0], &start, &end, &interval, &status);
    // The start is given both on the spectrum and in CS1, while the step of 20 nm is given in CS1
    // alone. Four values then end at 400 + 3 * 20 = 460 nm, which shows that the specification the
    // spectrum refers to was looked up.
    QCOMPARE(start, 400.0);
    QCOMPARE(interval, 20.0);
    QCOMPARE(end, 460.0);
    KcReleaseChart(spectra, count);
    KcUniStringRelease(group);

    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    // Works on the text alone, without a stream handle. A null pointer stands in for the version
    // output, which this check has no use for.
    QVERIFY(KcCxf3GetFileVersionOnly(text.constData(), &creator, &application, nullptr, &status));
    QCOMPARE(qstr(creator), QStringLiteral("Swatch Tool"));
    // Class 0 is the answer for a creator other than the engine. The engine's own creator gives 2
    // or 3 in versionInformation, depending on the application.
    QCOMPARE(classify(qstr(creator), qstr(application), QString()), 0);
    KcUniStringRelease(creator);
    KcUniStringRelease(application);
    KcCxf3CloseStream(doc, &status);
}

// Rows for reading the creator and application from a text. The last three columns are compared
// only when answered is true, so the rows that are not answered carry empty strings and 0 as
// fillers.
void TestQuarzelCxf::versionInformation_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("classified");

    // The creator is the one the engine writes into its own documents, so the application has to
    // be told from the two Tag elements and not from the creator.
    const QByteArray foreign =
        "<?xml version=\"1.0\"?><cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
        "<cc:FileInformation><cc:Creator>Corvane - Quarzel</cc:Creator>"
        "<cc:Tag Name=\"Application\" Value=\"Prism Studio\"/>"
        "<cc:Tag Name=\"ApplicationVersion\" Value=\"1.0\"/></cc:FileInformation>"
        "<cc:Resources/></cc:CxF>";
    QTest::newRow("1.0 file of another application") << foreign << true << "Prism Studio"
                                                     << "1.0" << 2;
    // Well-formed and with the right root, but there is nothing to report, so the call has to
    // answer false just as it does for text that is not XML.
    QTest::newRow("no file information")
        << QByteArray(
               "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:Resources/></cc:CxF>")
        << false << ""
        << "" << 0;
    QTest::newRow("not XML") << QByteArray("CGATS.17") << false << ""
                             << "" << 0;
}

// Checks the answer for the row's text, then stamps a new document with an application and a
// version and reads both back from the written text.
void TestQuarzelCxf::versionInformation()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, answered);
    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    KcUniStringRef version = nullptr;
    int status = -1;
    QCOMPARE(KcCxf3GetFileVersionOnly(text.constData(), &creator, &application, &version, &status), answered);
    // Ties the status to the return value: zero goes with an answer and anything else with none.
    // The starting value of -1 keeps a call that leaves the status alone from passing as answered.
    QCOMPARE(status == 0, answered);
    if (answered) {
        QTEST(qstr(application), "application");
        QTEST(qstr(version), "version");
        QTEST(classify(qstr(creator), qstr(application), qstr(version)), "classified");
    }
    // These are released here because the second query below stores new strings in the same three
    // variables. The loop at the end then releases those new ones.
    KcUniStringRelease(creator);
    KcUniStringRelease(application);
    KcUniStringRelease(version);

    // A document stamped by the suite reads back with the engine's creator.
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcUniStringRef app = str(QStringLiteral("Tintorra"));
    KcUniStringRef number = str(QStringLiteral("1.1.0"));
    // The stamp has to be set before the document is written, since the query afterwards looks
    // only at the text.
    KcCxf3SetAppVersion(doc, app, number, &status);
    const QByteArray stamped = written(doc);
    QVERIFY(KcCxf3GetFileVersionOnly(stamped.constData(), &creator, &application, &version, &status));
    // The application Tintorra gives class 3, where the row with Prism Studio gives 2 although
    // both have the engine's creator.
    QCOMPARE(classify(qstr(creator), qstr(application), qstr(version)), 3);
    for (KcUniStringRef s : {creator, application, version, app, number}) {
        KcUniStringRelease(s);
    }
    KcCxf3CloseStream(doc, &status);
}

namespace {

// Gives an object of type T with the Lab value 50, 1, 2 and uses the name as its Id as well, so
// two objects in one text need different names. outsideDocumentKeepsWhatItCanRead expects these
// values in the first colour, so its rows begin with such an object.
QByteArray labObject(const QByteArray& name)
{
    return "<cc:Object ObjectType=\"T\" Name=\"" + name + "\" Id=\"" + name +
           "\"><cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate><cc:ColorValues>"
           "<cc:ColorCIELab ColorSpecification=\"x\"><cc:L>50</cc:L><cc:A>1</cc:A><cc:B>2</cc:B>"
           "</cc:ColorCIELab></cc:ColorValues></cc:Object>";
}

// Copies the engine's notes into Qt strings and releases the array, so the caller has nothing to
// free. The order of the notes is kept, and a count of zero gives an empty list.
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

// Each row adds its objects after a readable one. kept is the number of colours expected in group
// T, and notes is the whole list of messages in document order.
void TestQuarzelCxf::outsideDocumentKeepsWhatItCanRead_data()
{
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QStringList>("notes");
    // One value gives no second wavelength, so no start, end and step can be formed from it. The
    // two objects of the first row both use this spectrum.
    const QByteArray single = "<cc:ReflectanceSpectrum ColorSpecification=\"x\" StartWL=\"380\">0.5"
                              "</cc:ReflectanceSpectrum>";
    const QString oneValue = QStringLiteral("its spectrum has 1 value(s), a range needs two");
    // Object b has only the bad spectrum and is dropped, while c also has a Lab value and stays
    // with that. Together with a this makes two colours kept and two notes, one saying skipped and
    // one saying kept in part.
    QTest::newRow("single-value spectra")
        << labObject("a") + "<cc:Object ObjectType=\"T\" Name=\"b\" Id=\"b\"><cc:ColorValues>" + single +
               "</cc:ColorValues></cc:Object><cc:Object ObjectType=\"T\" Name=\"c\" Id=\"c\"><cc:ColorValues>"
               "<cc:ColorCIELab ColorSpecification=\"x\"><cc:L>40</cc:L><cc:A>0</cc:A><cc:B>0</cc:B>"
               "</cc:ColorCIELab>" +
               single + "</cc:ColorValues></cc:Object>"
        << 2
        << QStringList{QStringLiteral("Object \"b\" (b) skipped: %1.").arg(oneValue),
                       QStringLiteral("Object \"c\" (c) kept in part: %1.").arg(oneValue)};
    // The wavelengths 400, 405 and 417 lie 5 and 12 nm apart, so no single step describes them.
    // The object has no other colour and is left out.
    QTest::newRow("spectrum at irregular wavelengths")
        << labObject("a") +
               "<cc:Object ObjectType=\"T\" Name=\"d\" Id=\"d\"><cc:ColorValues>"
               "<cc:CustomSpectrum ColorSpecification=\"x\"><cc:Value Wavelength=\"400\">0.1</cc:Value>"
               "<cc:Value Wavelength=\"405\">0.2</cc:Value><cc:Value Wavelength=\"417\">0.3</cc:Value>"
               "</cc:CustomSpectrum></cc:ColorValues></cc:Object>"
        << 1
        << QStringList{
               QStringLiteral("Object \"d\" (d) skipped: CustomSpectrum is not a colour the suite holds.")};
    // An object without colours is left out and named, but it does not make the whole document
    // unreadable.
    QTest::newRow("object without colours")
        << labObject("a") + "<cc:Object ObjectType=\"T\" Name=\"e\" Id=\"e\"/>" << 1
        << QStringList{QStringLiteral("Object \"e\" (e) skipped: it holds no colour values.")};
    // The control row: when everything can be read, the list of notes has to be empty.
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
    // Also guards the access to colors[0] in the next line, since a failed comparison leaves the
    // method.
    QCOMPARE(count, kept);
    QCOMPARE(coordinates(colors[0]), (std::vector<double>{50, 1, 2}));
    KcReleaseChart(colors, count);
    // Compares the complete list, so a surplus note, a missing one or a different order fails as
    // well as a changed text.
    QCOMPARE(skippedObjects(doc), notes);
    QCOMPARE(cxfcore::schemaFault(written(doc)), QString());
    KcCxf3CloseStream(doc, &status);
}

// Standard RGB values stay colorimetric values of their object, on import
// and when the document is written again.
void TestQuarzelCxf::standardRgbKeptThroughReadAndWrite()
{
    // Both colours have a child named B, 67 in the Lab value and 0 in the sRGB value. Expecting
    // 255, 0, 0 below shows that each child is read under its own parent.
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
    // Standard RGB is reached through space 5, the number that plain RGB has too. The distinction
    // between the two has to survive elsewhere in the document, as the check of the written
    // element shows.
    KcColorRef* rgb = KcCxf3GetColorsByColorSpace(doc, group, 5, &count, &status);
    QCOMPARE(count, 1);
    QCOMPARE(coordinates(rgb[0]), (std::vector<double>{255, 0, 0}));
    KcReleaseChart(rgb, count);
    KcUniStringRelease(group);
    const QByteArray text = written(doc);
    QCOMPARE(cxfcore::schemaFault(text), QString());
    // The element name tells the two kinds of RGB apart: this one has to come back as ColorSRGB.
    // The next check makes sure that no device value block appears, as the object never had one.
    QVERIFY(text.contains("<cc:ColorSRGB ColorSpecification=\"x\">"));
    QVERIFY(!text.contains("DeviceColorValues"));
    // The date comes from the object that was read, so writing must not replace it with the
    // current time.
    QVERIFY(text.contains("<cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate>"));
    KcCxf3CloseStream(doc, &status);
}

// Each row pairs a filter name as found in a file with the code the getter reports and the name
// expected after rewriting. An earlier name and its schema name lead to the same result: UVCut and
// Filter_UVExcluded both give code 2 and are written as Filter_UVExcluded.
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
    // This local variable hides the helper function of the same name, which is why the helper is
    // called as ::written further down.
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
    // The filter is looked up by the Id of the colour specification, here M2, and not by the name
    // of the object group.
    QVERIFY(KcCxf3GetMeasurementFilterType(doc, id, &read, &status));
    QCOMPARE(read, code);
    KcUniStringRelease(id);
    KcNameValueMapRef attributes = KcNameValueMapCreate(&status);
    KcCxf3GetCustomAttributes(doc, attributes, &status);
    // Shows that custom resources are found even where they stand inside the Resources element.
    QCOMPARE(entries(attributes).value(QStringLiteral("Kept")), QStringLiteral("yes"));
    KcNameValueMapRelease(attributes);
    const QByteArray rewritten = ::written(doc);
    QCOMPARE(cxfcore::schemaFault(rewritten), QString());
    // The row's expected name is checked with its surrounding tags, so a longer or shorter filter
    // name does not pass.
    QVERIFY(rewritten.contains("<cc:DeviceFilter>" + written + "</cc:DeviceFilter>"));
    // The method E308 is not carried over; the written text holds the value unknown in its place.
    QVERIFY(rewritten.contains("<cc:Method>unknown</cc:Method>"));
    // The custom resources now follow the closing Resources tag as a sibling. The search includes
    // the line break and the single space of indentation, so a change to the writer's layout fails
    // here even if the structure stays right.
    QVERIFY(rewritten.contains("</cc:Resources>\n <cc:CustomResources>"));

    // What it held reads back from the rewritten text.
    KcStreamHandle again = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(again, rewritten.constData(), &status));
    // The first map was released above, so the variable can take a new and empty one. Kept can
    // then only come from the second document.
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
    // Covers a read and a write with nothing in between: the text passed in has an empty body.
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, coreDocument("").constData(), &status));
    const QByteArray text = written(doc);
    QCOMPARE(cxfcore::schemaFault(text), QString());
    // The names ObjectCollection and ColorSpecificationCollection both end in this word, so one
    // search covers both.
    QVERIFY(!text.contains("Collection"));
    KcCxf3CloseStream(doc, &status);
}

// Texts that the reader has to refuse as a whole. The rows go from broken XML through a wrong root
// to missing or unusable parts of an object; refusedText checks the status and that the earlier
// content is still there.
void TestQuarzelCxf::refusedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("not XML") << QByteArray("not a document");
    QTest::newRow("unclosed") << QByteArray("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">");
    // The namespace is right and only the name of the root is wrong. The row for the other
    // namespace turns this round, so each of the two conditions is tested alone.
    QTest::newRow("other root") << QByteArray(
        "<cc:Palette xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>");
    QTest::newRow("other namespace") << QByteArray("<CxF xmlns=\"urn:elsewhere\"/>");
    // The wrong value stands in an otherwise complete document, so the word in place of the number
    // is the one thing left to refuse.
    QTest::newRow("bad number") << QByteArray(
        "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:Resources>"
        "<cc:ObjectCollection><cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues>"
        "<cc:ColorCIELab ColorSpecification=\"x\"><cc:L>fifty</cc:L><cc:A>0</cc:A><cc:B>0</cc:B>"
        "</cc:ColorCIELab></cc:ColorValues></cc:Object></cc:ObjectCollection></cc:Resources></cc:CxF>");
    // A complete and readable colour block. The rows built with it are refused for what their name
    // says and not for their colour.
    const QByteArray lab = "<cc:ColorValues><cc:ColorCIELab ColorSpecification=\"x\"><cc:L>50</cc:L>"
                           "<cc:A>0</cc:A><cc:B>0</cc:B></cc:ColorCIELab></cc:ColorValues>";
    // The wrapped text is cut after 180 bytes, as with a file that was only partly copied.
    QTest::newRow("truncated")
        << oneObject("<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\">" + lab).left(180);
    QTest::newRow("object without ObjectType")
        << oneObject("<cc:Object Name=\"a\" Id=\"a\">" + lab + "</cc:Object>");
    QTest::newRow("object without Id")
        << oneObject("<cc:Object ObjectType=\"T\" Name=\"a\">" + lab + "</cc:Object>");
    // The values are complete and only the reference to a specification is absent. The sample's
    // written objects carry this reference, which writtenLayout checks.
    QTest::newRow("colour without ColorSpecification") << oneObject(
        "<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues><cc:ColorCIELab>"
        "<cc:L>50</cc:L><cc:A>0</cc:A><cc:B>0</cc:B></cc:ColorCIELab></cc:ColorValues></cc:Object>");
    QTest::newRow("Lab without B") << oneObject(
        "<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues><cc:ColorCIELab "
        "ColorSpecification=\"x\"><cc:L>50</cc:L><cc:A>0</cc:A></cc:ColorCIELab></cc:ColorValues>"
        "</cc:Object>");
    // Qt converts the text nan to a double without reporting an error, so a check for failed
    // conversion alone would let this row through.
    QTest::newRow("not a finite number")
        << oneObject("<cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues>"
                     "<cc:ReflectanceSpectrum ColorSpecification=\"x\" StartWL=\"380\">0.5 nan 0.4"
                     "</cc:ReflectanceSpectrum></cc:ColorValues></cc:Object>");
    // Objects refer to a specification by its Id, so one without an Id could not be referred to.
    QTest::newRow("specification without Id") << coreDocument(
        "<cc:ColorSpecificationCollection><cc:ColorSpecification/></cc:ColorSpecificationCollection>");
    // The path is put together at compile time from the macro and the literal beside it. If the
    // file cannot be opened, the check ends the method at this point and the remaining rows are
    // not added.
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
    // Opening and closing tags are added in equal number, so the text is well-formed XML and its
    // depth is what remains to be refused.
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
    // The status alone would be the same for any parse error. The message shows that the depth was
    // what stopped the reader.
    QVERIFY2(lastError().contains(QLatin1String("nested deeper")), qPrintable(lastError()));
    KcCxf3CloseStream(doc, &status);
}

// Attributes that have to be whole numbers within a range, given as values that do not convert or
// do not fit. The second column is the attribute name that the error message has to contain.
void TestQuarzelCxf::integerAttributesRefused_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QString>("attribute");
    // These once went through int(double), which is undefined behaviour.
    QTest::newRow("exponent") << QByteArray("TableSizeAToB=\"1e10\"") << "TableSizeAToB";
    QTest::newRow("nan") << QByteArray("Version=\"nan\"") << "Version";
    QTest::newRow("large negative") << QByteArray("ColorSpace=\"-1e12\"") << "ColorSpace";
    // An int of 32 bits ends at 2147483647, so this plain run of digits does not fit even though
    // it is a whole number without an exponent.
    QTest::newRow("beyond int") << QByteArray("TableBitDepth=\"99999999999\"") << "TableBitDepth";
    // 400 fits an int without trouble and is refused for the attribute's own range, which a check
    // for overflow would not catch.
    QTest::newRow("out of range") << QByteArray("TableSizeBToA=\"400\"") << "TableSizeBToA";
    // An empty parameter text makes the test method use a DisplayParams element in place of
    // ProfileParams. Its GridPoints value, 2147483648, is one more than a 32-bit int can hold.
    QTest::newRow("display grid") << QByteArray("") << "GridPoints";
}

void TestQuarzelCxf::integerAttributesRefused()
{
    QFETCH(QByteArray, params);
    QFETCH(QString, attribute);
    // Chooses the element by the row: an empty params gives the fixed display settings, anything
    // else is placed as attributes in the printer settings.
    const QByteArray resources =
        params.isEmpty()
            ? QByteArray("<cc:CustomResources><tt:DisplayParams Kind=\"display\" "
                         "GridPoints=\"2147483648\"/></cc:CustomResources>")
            : "<cc:CustomResources><tt:ProfileParams Kind=\"printer\" " + params + "/></cc:CustomResources>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(!KcCxf3ReadStream(doc, coreDocument(resources).constData(), &status));
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    // Naming the attribute shows that the number was refused, and not some other part of the text.
    QVERIFY2(lastError().contains(attribute), qPrintable(lastError()));
    KcCxf3CloseStream(doc, &status);
}

// Rows for wavelengths, steps and contrast ratios outside their range. The reason column is a
// piece of the error message: some rows hold the full range text, others just the attribute and
// the number as written in the file.
void TestQuarzelCxf::outOfRangeNumbersRefused_data()
{
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<QString>("reason");
    // Builds a spectrum of four values with the specification it refers to. start is pasted
    // directly after an attribute, so it has to be empty or begin with a space. range is the
    // WavelengthRange element of the specification.
    const auto spectrum = [](const QByteArray& start, const QByteArray& range) {
        return "<cc:ObjectCollection><cc:Object ObjectType=\"T\" Name=\"a\" Id=\"a\"><cc:ColorValues>"
               "<cc:ReflectanceSpectrum ColorSpecification=\"s\"" +
               start +
               ">0.1 0.2 0.3 0.4</cc:ReflectanceSpectrum></cc:ColorValues></cc:Object></cc:ObjectCollection>"
               "<cc:ColorSpecificationCollection><cc:ColorSpecification Id=\"s\"><cc:MeasurementSpec>"
               "<cc:MeasurementType>Spectrum_Reflectance</cc:MeasurementType>" +
               range + "</cc:MeasurementSpec></cc:ColorSpecification></cc:ColorSpecificationCollection>";
    };
    const auto range = [](const QByteArray& start, const QByteArray& increment) {
        return "<cc:WavelengthRange StartWL=\"" + start + "\" Increment=\"" + increment + "\"/>";
    };
    // Spectral wavelengths and a display's contrast ratio once went unchecked into int, which is
    // undefined behaviour past its range.
    QTest::newRow("spectrum start 1e300")
        << spectrum(" StartWL=\"1e300\"", range("380", "10")) << "StartWL = 1e300 lies outside 0 to 2500 nm";
    // The spectrum gives no start of its own here, so the number in the specification is the one
    // to be checked.
    QTest::newRow("range start 3e9") << spectrum("", range("3e9", "10")) << "StartWL = 3e9";
    QTest::newRow("range start below 0") << spectrum("", range("-1e300", "10")) << "StartWL = -1e300";
    QTest::newRow("increment 3e9") << spectrum("", range("380", "3e9"))
                                   << "Increment = 3e9 lies outside 0.1 to 100 nm";
    // A step of zero would place all samples at one wavelength. It is refused by the lower limit
    // of 0.1 nm, as is the step of 1e-300 in the next row.
    QTest::newRow("increment 0") << spectrum("", range("380", "0")) << "Increment = 0";
    QTest::newRow("increment 1e-300") << spectrum("", range("380", "1e-300")) << "Increment = 1e-300";
    // Start and step are each within their limits here. Only together do they fail: four values
    // from 2400 nm in steps of 50 end at 2400 + 3 * 50 = 2550 nm, beyond the limit of 2500.
    QTest::newRow("spectrum ending past the longest wavelength")
        << spectrum(" StartWL=\"2400\"", range("380", "50")) << "a spectrum of 4 values from 2400 nm";
    // Puts attributes on the display settings and, where given, child elements inside them. The
    // default leaves the element empty.
    const auto display = [](const QByteArray& attributes, const QByteArray& children = QByteArray()) {
        return "<cc:CustomResources><tt:DisplayParams Kind=\"display\" " + attributes + ">" + children +
               "</tt:DisplayParams></cc:CustomResources>";
    };
    QTest::newRow("contrast ratio 1e300")
        << display("ContrastRatio=\"1e300\"") << "ContrastRatio = 1e300 lies outside -1 to 1e+09";
    // The range begins at -1, so a negative number is not wrong in itself; this one lies far below
    // the limit.
    QTest::newRow("contrast ratio -1e300") << display("ContrastRatio=\"-1e300\"") << "ContrastRatio = -1e300";
    QTest::newRow("contrast ratio 3e9") << display("ContrastRatio=\"3e9\"") << "ContrastRatio = 3e9";
    // The light of the printer settings is also a spectrum, with Start and Interval as its
    // attribute names. Each of the two rows sets one of them and leaves the other out.
    const auto light = [](const QByteArray& range) {
        return "<cc:CustomResources><tt:ProfileParams Kind=\"printer\"><tt:ViewIlluminant Type=\"0\" " +
               range + ">0.5 0.6 0.7</tt:ViewIlluminant></tt:ProfileParams></cc:CustomResources>";
    };
    QTest::newRow("view light start 1e300") << light("Start=\"1e300\"") << "Start = 1e300";
    QTest::newRow("view light interval 1e-300") << light("Interval=\"1e-300\"") << "Interval = 1e-300";
    // Three samples would end at 380 + 2 * 2.2e8 = 440000380, which still fits a 32-bit int. The
    // row is therefore refused by the 100 nm limit on the step, not by overflow.
    QTest::newRow("measured white increment 2.2e8")
        << display("", "<tt:MeasuredWhite Name=\"w\"><tt:Color Space=\"12\" StartWL=\"380\" "
                       "Increment=\"2.2e8\">0.1 0.2 0.3</tt:Color></tt:MeasuredWhite>")
        << "Increment = 2.2e8";
}

// A number beyond what the value can be refuses the text, naming the attribute and the range.
void TestQuarzelCxf::outOfRangeNumbersRefused()
{
    QFETCH(QByteArray, resources);
    QFETCH(QString, reason);
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(!KcCxf3ReadStream(doc, coreDocument(resources).constData(), &status));
    QCOMPARE(status, int(PR_FILE_PARSE_ERROR));
    // Searches for a part of the message and prints the whole message on failure.
    QVERIFY2(lastError().contains(reason), qPrintable(lastError()));
    KcCxf3CloseStream(doc, &status);
}

// Two rows, each with one half of the range and the other half absent.
void TestQuarzelCxf::measuredColourWithHalfARangeRead_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::newRow("start alone") << QByteArray("StartWL=\"380\"");
    QTest::newRow("increment alone") << QByteArray("Increment=\"10\"");
}

// Another writer's display settings may give a measured colour only one end of its spectral range: the
// colour is read without a range of its own rather than the whole document refused.
void TestQuarzelCxf::measuredColourWithHalfARangeRead()
{
    QFETCH(QByteArray, range);
    const std::vector<double> booth = spectrum(36, 0.4);
    QByteArrayList values;
    for (double value : booth) {
        // 17 significant digits are enough for a double to read back as exactly the same value.
        // The comparison of the vectors at the end is exact, so fewer digits could make it fail.
        values << QByteArray::number(value, 'g', 17);
    }
    // The white point type, the name and the 36 values are read back below. The row's range
    // attribute goes into the Color element, beside its colour space.
    const QByteArray resources = "<cc:CustomResources><tt:DisplayParams Kind=\"display\" WhiteType=\"6\">"
                                 "<tt:WhiteYxy Y=\"100\" x=\"0.3127\" y=\"0.329\"/>"
                                 "<tt:WhiteYupvp Y=\"100\" u=\"0.1978\" v=\"0.4683\"/>"
                                 "<tt:MeasuredWhite Name=\"Booth\"><tt:Color Space=\"12\" " +
                                 range + ">" + values.join(' ') +
                                 "</tt:Color></tt:MeasuredWhite></tt:DisplayParams></cc:CustomResources>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY2(KcCxf3ReadStream(doc, coreDocument(resources).constData(), &status), qPrintable(lastError()));
    // The caller creates the parameter object and the next call fills it from the document, so it
    // has to be released separately from the stream.
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcCxf3GetDisplayProfileParams(doc, params, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcProfileDisplayParamsGetWhitePointType(params, &status), 6);
    KcUniStringRef name = nullptr;
    KcColorRef white = nullptr;
    // Name and colour come back through output pointers as objects the test has to release. Both
    // start as null, so the check after the call shows that they were set.
    KcProfileDisplayParamsGetMeasuredWhitePoint(params, &name, &white, &status);
    QCOMPARE(status, 0);
    QVERIFY(name && white);
    QCOMPARE(qstr(name), QStringLiteral("Booth"));
    // All 36 values have to arrive unchanged even though the range of the spectrum was incomplete.
    QCOMPARE(coordinates(white), booth);
    KcUniStringRelease(name);
    KcColorRelease(white);
    KcProfileDisplayParamsRelease(params);
    KcCxf3CloseStream(doc, &status);
}

// Reads a chart from a fixture and follows its patches through the three groups that one object
// type is split into.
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
    // The device group keeps the plain name of the object type and stands first. The suffixes
    // _spec and _Lab mark the groups made from it.
    QCOMPARE(groups, (QStringList{"Patch", "Patch_spec", "Patch_Lab"}));
    KcColorRef* device = groupColors(doc, QStringLiteral("Patch"), count, status);
    QCOMPARE(count, 3);
    QCOMPARE(KcColorGetColorSpace(device[0], &status), 9);
    // Three patches give three colours in each group checked here. The third device colour is
    // black ink alone, so it also shows that the order of the four values is kept.
    QCOMPARE(coordinates(device[2]), (std::vector<double>{0, 0, 0, 100}));
    KcReleaseChart(device, count);
    KcColorRef* spectra = groupColors(doc, QStringLiteral("Patch_spec"), count, status);
    QCOMPARE(count, 3);
    double start = 0, end = 0, interval = 0;
    KcColorGetSpectralParams(spectra[1], &start, &end, &interval, &status);
    QCOMPARE(start, 400.0);
    QCOMPARE(interval, 10.0);
    // From 400 to 700 nm in steps of 10 nm makes 31 samples. Start and step alone would not show a
    // lost sample, the end does.
    QCOMPARE(end, 700.0);
    KcReleaseChart(spectra, count);
    KcUniStringRef spec = str(QStringLiteral("Patch_spec"));
    // The split group still leads to the specification its spectra referred to in the file, and
    // that Id is what the illumination is looked up with.
    KcUniStringRef id = KcCxf3GetMeasurementID(doc, spec, &status);
    QCOMPARE(qstr(id), QStringLiteral("CS_M0"));
    // Starts at -1 because 0 is the expected answer and would otherwise be indistinguishable from
    // a variable nobody has set.
    int illumination = -1;
    QVERIFY(KcCxf3GetMeasurementIllumination(doc, id, &illumination, &status));
    QCOMPARE(illumination, 0);
    KcUniStringRelease(id);
    KcUniStringRelease(spec);
    KcCxf3CloseStream(doc, &status);
}

// One row per kind of colour, with a piece of text that the written document has to contain. The
// last three reflectance rows test the start wavelength: 39 samples from 340 nm in steps of 10 run
// to 720, and without those at 340 and 350 nm, 37 remain, written from 360.
void TestQuarzelCxf::everyWrittenColourKindIsSchemaValid_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("emissive");
    // The element and the start the schema takes; empty when the colour is not written.
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("XYZ") << 0 << std::vector<double>{41.2, 43.9, 30.1} << 0.0 << false
                         << QByteArray("<cc:ColorCIEXYZ");
    QTest::newRow("Lab") << 1 << std::vector<double>{52.5, -3.25, 12} << 0.0 << false
                         << QByteArray("<cc:ColorCIELab");
    QTest::newRow("LCh") << 17 << std::vector<double>{60, 20, 359.5} << 0.0 << false
                         << QByteArray("<cc:ColorCIELCh");
    QTest::newRow("Yxy") << 4 << std::vector<double>{43.9, 0.3, 0.32} << 0.0 << false
                         << QByteArray("<cc:ColorCIExyY");
    QTest::newRow("RGB") << 5 << std::vector<double>{255, 128, 0} << 0.0 << false
                         << QByteArray("<cc:ColorRGB");
    QTest::newRow("CMYK") << 9 << std::vector<double>{0, 10.5, 20.25, 100} << 0.0 << false
                          << QByteArray("<cc:ColorCMYK");
    // Builds the rows with one to four extra inks, in spaces 13 to 16. For extra = 2 the inks are
    // 1, 2, 3, 4, 10, 20 and the space is 14.
    for (int extra = 1; extra <= 4; ++extra) {
        std::vector<double> inks{1, 2, 3, 4};
        for (int i = 0; i < extra; ++i)
            inks.push_back(10.0 * (i + 1));
        // Only the name of the first extra ink is searched for, as it is present in all four rows.
        QTest::addRow("CMYK+%d", extra)
            << 12 + extra << inks << 0.0 << false << QByteArray("<cc:Name>Spot1</cc:Name>");
    }
    QTest::newRow("reflectance from 380 nm")
        << 12 << spectrum(36, 0.05) << 380.0 << false << QByteArray("StartWL=\"380\"");
    QTest::newRow("reflectance from 400 nm")
        << 12 << spectrum(31, 0.05) << 400.0 << false << QByteArray("StartWL=\"400\"");
    QTest::newRow("emissive from 380 nm")
        << 12 << spectrum(36, 0.5) << 380.0 << true << QByteArray("<cc:EmissiveSpectrum");
    // The samples below 360 nm have no place; the rest is written from 360.
    QTest::newRow("reflectance from 340 nm")
        << 12 << spectrum(39, 0.05) << 340.0 << false << QByteArray("StartWL=\"360\"");
    // Lies above the highest start of 400 nm. Samples below the range can be cut off, but there
    // are none here that would fill the gap from 400 to 420, so the colour is left out.
    QTest::newRow("reflectance from 420 nm") << 12 << spectrum(8, 0.2) << 420.0 << false << QByteArray();
    // Lies between 360 and 400 but is not a whole number, so the row is refused for a different
    // reason than the one before. The empty last column marks both as not written.
    QTest::newRow("reflectance from 385.5 nm") << 12 << spectrum(8, 0.2) << 385.5 << false << QByteArray();
}

// Every kind of colour the engine writes keeps the CxF3 core schema's rules; a spectrum whose
// start the schema's StartWL (a whole wavelength from 360 to 400 nm) cannot hold is left out and
// named.
void TestQuarzelCxf::everyWrittenColourKindIsSchemaValid()
{
    QFETCH(int, space);
    QFETCH(std::vector<double>, values);
    QFETCH(double, start);
    QFETCH(bool, emissive);
    QFETCH(QByteArray, written);
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcColorRef colour = color(space, values);
    // Start, step and the emissive flag apply to spectra alone. The rows of other spaces carry 0.0
    // and false, which are not used. The step is fixed at 10 nm.
    if (space == 12) {
        KcColorSetSpectralParams(colour, start, 10, &status);
        KcColorSetEmmisive(colour, emissive ? 1 : 0, &status);
    }
    addGroup(doc, QStringLiteral("Target"), {colour});
    const QByteArray text = ::written(doc);
    QCOMPARE(cxfcore::schemaFault(text), QString());
    if (written.isEmpty()) {
        QVERIFY(!text.contains("<cc:ReflectanceSpectrum"));
        // Looks into the document object behind the handle. The list is read after the write, and
        // since notes is a reference into the document, the stream has to stay open until the
        // checks are done.
        const auto& notes = quarzel::core::tryResolve<quarzel::cxf::CxfDocument>(doc)->unwrittenColors;
        QCOMPARE(int(notes.size()), 1);
        QVERIFY2(notes.front().contains(QStringLiteral("left out")), qPrintable(notes.front()));
    } else {
        QVERIFY2(text.contains(written), text.constData());
    }
    KcColorRelease(colour);
    KcCxf3CloseStream(doc, &status);
}

// The first four columns are XML for four different places in the same document, and each row
// fills just one of them. note is the exact message expected for it.
void TestQuarzelCxf::outsideElementsNamedOnWriteBack_data()
{
    QTest::addColumn<QByteArray>("information");
    QTest::addColumn<QByteArray>("inObject");
    QTest::addColumn<QByteArray>("inColorValues");
    QTest::addColumn<QByteArray>("customResources");
    QTest::addColumn<QString>("note");
    // The common end of the messages. Each row puts in front of it where the element stood and
    // what it is called.
    const QString leftOut = QStringLiteral(" is left out: the suite does not keep it.");
    QTest::newRow("colour differences")
        << QByteArray()
        << QByteArray("<cc:ColorDifferenceValues><cc:DeltaCIELab ColorSpecification=\"x\">"
                      "<cc:dE>1.2</cc:dE></cc:DeltaCIELab></cc:ColorDifferenceValues>")
        << QByteArray() << QByteArray()
        << QStringLiteral("Object \"a\" (a): its cc:ColorDifferenceValues") + leftOut;
    // An element from a foreign namespace is named by its namespace in braces and its local name,
    // not by the prefix sw, which is the file's own choice.
    QTest::newRow("another writer's custom resources")
        << QByteArray() << QByteArray() << QByteArray()
        << QByteArray(
               "<sw:Swatchbook xmlns:sw=\"urn:example:swatchbook\"><sw:Page Number=\"1\"/></sw:Swatchbook>")
        << QStringLiteral("The custom resource {urn:example:swatchbook}Swatchbook") + leftOut;
    QTest::newRow("file information tag")
        << QByteArray("<cc:Tag Name=\"Project\" Value=\"Spring catalogue\"/>") << QByteArray() << QByteArray()
        << QByteArray() << QStringLiteral("The file information's cc:Tag \"Project\"") + leftOut;
    // The note names the collection as a whole. The Tag inside it gets no message of its own,
    // which the comparison with a single note makes sure of.
    QTest::newRow("object tag collection")
        << QByteArray()
        << QByteArray("<cc:TagCollection Name=\"Inspection\"><cc:Tag Name=\"Batch\" "
                      "Value=\"7\"/></cc:TagCollection>")
        << QByteArray() << QByteArray()
        << QStringLiteral("Object \"a\" (a): its cc:TagCollection \"Inspection\"") + leftOut;
    // The object also has a Lab value, so it is kept and just this spectrum is lost. Without
    // another colour the object itself would be skipped on reading, as
    // outsideDocumentKeepsWhatItCanRead shows.
    QTest::newRow("custom spectrum")
        << QByteArray() << QByteArray()
        << QByteArray(
               "<cc:CustomSpectrum ColorSpecification=\"x\"><cc:Value Wavelength=\"400\">0.1</cc:Value>"
               "<cc:Value Wavelength=\"417\">0.3</cc:Value></cc:CustomSpectrum>")
        << QByteArray() << QStringLiteral("Object \"a\" (a): its cc:CustomSpectrum") + leftOut;
}

// A document of another writer written back loses what the suite does not keep, and the write
// names each such element in the engine's log and among what it left out; what it keeps stays.
void TestQuarzelCxf::outsideElementsNamedOnWriteBack()
{
    QFETCH(QByteArray, information);
    QFETCH(QByteArray, inObject);
    QFETCH(QByteArray, inColorValues);
    QFETCH(QByteArray, customResources);
    QFETCH(QString, note);
    // The object always has a Lab value and a date, so it is kept in every row whatever the row
    // adds. An empty customResources leaves out the enclosing element too.
    const QByteArray text =
        "<cc:CxF "
        "xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"><cc:FileInformation><cc:Creator>Swatch "
        "Tool</cc:Creator><cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate>" +
        information +
        "</cc:FileInformation><cc:Resources><cc:ObjectCollection><cc:Object ObjectType=\"T\" Name=\"a\" "
        "Id=\"a\"><cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate><cc:ColorValues><cc:ColorCIELab "
        "ColorSpecification=\"x\"><cc:L>50</cc:L><cc:A>1</cc:A><cc:B>2</cc:B></cc:ColorCIELab>" +
        inColorValues + "</cc:ColorValues>" + inObject + "</cc:Object></cc:ObjectCollection></cc:Resources>" +
        (customResources.isEmpty() ? QByteArray()
                                   : "<cc:CustomResources>" + customResources + "</cc:CustomResources>") +
        "</cc:CxF>";
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, text.constData(), &status));
    // Has to be set before the write that logs the message. Qt Test also fails the test when an
    // announced message does not appear, so this line checks the log and does not just keep it
    // quiet.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(note));
    const QByteArray rewritten = ::written(doc);
    QCOMPARE(cxfcore::schemaFault(rewritten), QString());
    QVERIFY2(rewritten.contains("<cc:L>50</cc:L>"), rewritten.constData());
    const auto& notes = quarzel::core::tryResolve<quarzel::cxf::CxfDocument>(doc)->unwrittenColors;
    // Exactly one note is allowed, so an element that is kept must not be reported as lost.
    QCOMPARE(QStringList(notes.begin(), notes.end()), QStringList{note});

    // The suite's own document read back holds nothing it leaves out.
    KcStreamHandle again = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(again, rewritten.constData(), &status));
    // The document has to be written here, not just read, because the notes looked at in the next
    // line belong to the write.
    QVERIFY(!::written(again).isEmpty());
    QVERIFY(quarzel::core::tryResolve<quarzel::cxf::CxfDocument>(again)->unwrittenColors.empty());
    KcCxf3CloseStream(again, &status);
    KcCxf3CloseStream(doc, &status);
}

// Each row gives a geometry as XML and the short text by which the import note has to name it.
void TestQuarzelCxf::outsideGeometryKeptOnWriteBack_data()
{
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<QString>("named");
    QTest::newRow("sphere") << QByteArray("<cc:SphereGeometry>Specular_Included</cc:SphereGeometry>")
                            << "SphereGeometry Specular_Included";
    // The note gives the number of BRDFAngle elements, here two. The azimuth stands on just one of
    // them and has to stay there when the document is written.
    QTest::newRow("multi-angle with azimuth")
        << QByteArray("<cc:MultiAngle><cc:BRDFAngle Notation=\"as45\"><cc:IlluminationAngle>45"
                      "</cc:IlluminationAngle><cc:Aspecular>45</cc:Aspecular><cc:Azimuth>90</cc:Azimuth>"
                      "</cc:BRDFAngle><cc:BRDFAngle Notation=\"as15\"><cc:IlluminationAngle>45"
                      "</cc:IlluminationAngle><cc:Aspecular>15</cc:Aspecular></cc:BRDFAngle></cc:MultiAngle>")
        << "multi-angle (2 angles)";
    QTest::newRow("emissive") << QByteArray("<cc:EmissiveMode>EmissiveMode_Diffuser</cc:EmissiveMode>")
                              << "EmissiveMode EmissiveMode_Diffuser";
    QTest::newRow("unknown") << QByteArray("<cc:UnknownGeometry>d/8 lab bench</cc:UnknownGeometry>")
                             << "UnknownGeometry d/8 lab bench";
    // The note shows illumination before measurement, 8/0. The configuration Uniplanar does not
    // appear in it but is still expected in the rewritten XML.
    QTest::newRow("single angle 8/0")
        << QByteArray("<cc:SingleAngle><cc:SingleAngleConfiguration>Uniplanar</cc:SingleAngleConfiguration>"
                      "<cc:IlluminationAngle>8</cc:IlluminationAngle><cc:MeasurementAngle>0"
                      "</cc:MeasurementAngle></cc:SingleAngle>")
        << "single angle 8/0";
}

// A geometry the suite does not measure in is written back as read and named in the import notes.
void TestQuarzelCxf::outsideGeometryKeptOnWriteBack()
{
    QFETCH(QByteArray, geometry);
    QFETCH(QString, named);
    const QByteArray text =
        coreDocument("<cc:ObjectCollection><cc:Object ObjectType=\"T\" Name=\"p1\" Id=\"o1\">"
                     "<cc:CreationDate>2024-05-01T10:00:00Z</cc:CreationDate><cc:ColorValues>"
                     "<cc:ColorCIELab ColorSpecification=\"CS1\"><cc:L>50</cc:L><cc:A>1</cc:A><cc:B>2</cc:B>"
                     "</cc:ColorCIELab></cc:ColorValues></cc:Object></cc:ObjectCollection>"
                     "<cc:ColorSpecificationCollection><cc:ColorSpecification Id=\"CS1\"><cc:MeasurementSpec>"
                     "<cc:MeasurementType>Colorimetric_Reflectance</cc:MeasurementType><cc:GeometryChoice>" +
                     geometry +
                     "</cc:GeometryChoice></cc:MeasurementSpec></cc:ColorSpecification>"
                     "</cc:ColorSpecificationCollection>");
    int status = 0;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3ReadStream(doc, text.constData(), &status));
    const QStringList notes = skippedObjects(doc);
    // The single note is about the geometry. The colour itself is kept and must not be reported.
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.front().contains(named), qPrintable(notes.front()));
    const QByteArray rewritten = ::written(doc);
    QCOMPARE(cxfcore::schemaFault(rewritten), QString());
    // The writer adds line breaks and indentation, so white space is taken out of both sides
    // before comparing. This also removes the spaces inside tags and values, equally on both
    // sides.
    QByteArray compact = rewritten;
    compact.replace(QByteArray("\n"), QByteArray()).replace(QByteArray(" "), QByteArray());
    QByteArray expected = geometry;
    expected.replace(QByteArray(" "), QByteArray());
    // The enclosing tags are part of the search, so nothing may be added before or after the
    // geometry that was read.
    QVERIFY2(compact.contains("<cc:GeometryChoice>" + expected + "</cc:GeometryChoice>"),
             rewritten.constData());
    KcCxf3CloseStream(doc, &status);
}

// Uses a document that already has content, so that a refused text can be shown to leave it as it
// was. An empty document could not show this.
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

// Saves an ordinary profile, shows that it has no CxF data, stores a document in it and reads that
// back through a stream opened on the profile.
void TestQuarzelCxf::profileStream()
{
    // The directory is removed with its content when this variable goes out of scope, so the
    // profile does not outlive the test.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("with-cxf.icc"));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(file).constData()));
    cmsCloseProfile(srgb);
    KcUniStringRef path = str(file);

    int status = -1;
    // A valid profile without CxF data is not a broken file: it gives no stream and a status of
    // its own. The same path gives a stream once the data has been saved.
    QVERIFY(!KcCxf3ProfileOpenStream(path, &status));
    QCOMPARE(status, int(PR_CXF_NO_DATA));

    KcStreamHandle doc = sampleDocument();
    KcUniStringRef app = str(QStringLiteral("Prism Studio"));
    KcUniStringRef number = str(QStringLiteral("1.0"));
    // Set before the document is written, since the text taken in the next line is what goes into
    // the profile.
    KcCxf3SetAppVersion(doc, app, number, &status);
    const QString text = QString::fromUtf8(written(doc));
    KcCxf3CloseStream(doc, &status);
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(path, &status);
    KcUniStringRef cxf = str(text);
    KcEditableICCProfileSetCxfData(editable, cxf, &status);
    // Saves over the file it was loaded from, so the stream opened below reads the changed profile
    // under the same path.
    KcEditableICCProfileSaveToPath(editable, path, &status);
    QCOMPARE(status, 0);
    KcEditableICCProfileRelease(editable);

    KcStreamHandle stream = KcCxf3ProfileOpenStream(path, &status);
    QCOMPARE(status, 0);
    KcUniStringRef creator = nullptr;
    KcUniStringRef application = nullptr;
    KcUniStringRef version = nullptr;
    QVERIFY(KcCxf3ProfileGetVersionInfo(stream, &creator, &application, &version, &status));
    // The same class as in versionInformation for Prism Studio 1.0, now reached through a profile
    // instead of a plain text.
    QCOMPARE(classify(qstr(creator), qstr(application), qstr(version)), 2);
    KcUniStringRef stored = nullptr;
    QVERIFY(KcCxf3ProfileGetCxfData(stream, &stored, &status));
    // The text has to come back character for character, not just with the same meaning.
    QCOMPARE(qstr(stored), text);
    int count = 0;
    // A stream opened on a profile also serves as a document handle: the group query works on it
    // without reading the text separately.
    KcColorRef* targets = groupColors(stream, QStringLiteral("Target"), count, status);
    QCOMPARE(count, 3);
    KcReleaseChart(targets, count);
    for (KcUniStringRef s : {creator, application, version, stored, app, number, cxf, path}) {
        KcUniStringRelease(s);
    }
    KcCxf3CloseStream(stream, &status);
}

// Passes null handles and handles of the wrong kind to functions of several groups and expects a
// status for each, with the outputs left in a defined state.
void TestQuarzelCxf::badHandles()
{
    int status = 0;
    // A live engine object of another kind, cast to a stream handle. A test for null would let it
    // through, so the engine has to check what kind of object a handle stands for.
    KcNameValueMapRef wrongKind = KcNameValueMapCreate(&status);
    const auto asDocument = reinterpret_cast<KcStreamHandle>(wrongKind);
    // Starts at 7 so that the zero expected below has to be written by the failing call itself. A
    // caller that loops over count then does nothing.
    int count = 7;
    QVERIFY(!KcCxf3GetQuarzelColorGroupNames(nullptr, &count, &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    QCOMPARE(count, 0);
    QVERIFY(!KcCxf3ReadStream(asDocument, "<x/>", &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    const char* text = nullptr;
    int length = 0;
    // On failure the text output carries a message instead of a document, so callers have to look
    // at the return value before using it.
    QVERIFY(!KcCxf3WriteStream(asDocument, &text, &length, &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    // The text output says why, for the callers' logs.
    QVERIFY(text);
    QVERIFY(QByteArray(text).startsWith("KcCxf3WriteStream: "));
    QCOMPARE(length, int(qstrlen(text)));
    // Longer than the prefix alone, which means that a reason follows the function's name.
    QVERIFY(length > int(qstrlen("KcCxf3WriteStream: ")));
    KcProfilePrinterParamsGetContrast(reinterpret_cast<KcProfileParamsRef>(wrongKind), &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    KcProfileOBCParamsSetGrayPatches(nullptr, nullptr, nullptr, nullptr, 0, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    KcColorRef* out = nullptr;
    KcDataUnmarshalFromCxf3(asDocument, nullptr, &out, &out, &count, nullptr, nullptr, nullptr, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    QVERIFY(!out);

    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // The handle is valid but the document has no such group. This gives no array and a status
    // different from that of a bad handle.
    QVERIFY(!groupColors(doc, QStringLiteral("Absent"), count, status));
    QCOMPARE(status, int(PR_COLORGROUP_ID_NOT_FOUND));
    // u'v' has no CxF3 element.
    KcColorRef yxy = color(19, {0.2, 0.47});
    KcUniStringRef group = str(QStringLiteral("Odd"));
    // Here the error text is the return value, as a string the caller has to release. The status
    // separates a colour space that cannot be written from a bad handle.
    KcUniStringRef error = KcCxf3AddColors(doc, group, &yxy, 1, nullptr, &status);
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    QVERIFY(!qstr(error).isEmpty());
    KcUniStringRelease(error);
    KcUniStringRelease(group);
    KcColorRelease(yxy);
    KcCxf3CloseStream(doc, &status);
    // Closing and releasing null has to be harmless. Nothing is compared afterwards: getting past
    // these calls is the test.
    KcCxf3CloseStream(nullptr, &status);
    KcProfilePrinterParamsRelease(nullptr);
    KcProfileOBCParamsRelease(nullptr);
    KcCxf3ProcessFileParamsRelease(nullptr);
    // Released last, because the calls above used this object under other handle types, and
    // released as the map it really is.
    KcNameValueMapRelease(wrongKind);
}

// Supplies main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestQuarzelCxf)

/*
 * Checks the C interface that writes colours and profile parameters as CxF3 text and reads them
 * back. The usual path builds handles, stores them through a writing stream or a marshal call,
 * then parses the resulting text in another stream, so that the values compared have passed
 * through the text. A local status int runs through the calls and is checked after those whose
 * outcome matters. Refusals are proved twice: by their status code and by counts of 0 or null
 * pointers left behind. Text has to be taken from a stream before it is closed, and arrays handed
 * out go back with their count.
 */
#include "TestQuarzelCxf.h"

#include "core/Handle.h"
#include "params/ProfileParams.h"

using namespace cxftest;

// The space number picks the branch in ambientPair(). The size matters to the spectrum row alone;
// the Yxy row has its three coordinates written out in the test.
void TestQuarzelCxf::ambientPair_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("size");
    QTest::newRow("Yxy reading") << 4 << 3;
    QTest::newRow("emissive spectrum") << 12 << 36;
}

// Sends one ambient reading with display parameters through the marshal and unmarshal pair, and
// checks the text against the schema in between.
void TestQuarzelCxf::ambientPair()
{
    QFETCH(int, space);
    QFETCH(int, size);
    int status = 0;
    KcColorRef reading = space == 4 ? color(4, {182.5, 0.3457, 0.3585}) : color(12, spectrum(size, 0.4));
    // The emissive flag belongs to the spectrum row; the Yxy reading is marshalled as it was made.
    if (space == 12) {
        KcColorSetEmmisive(reading, 1, &status);
    }
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcNameValueMapRef attributes = nameValueMap({{"VekA_Luminance", "182.5"}, {"Lux", "573.3"}});
    KcProfileDisplayParamsSetCustomAttributes(params, attributes, &status);
    // The map is released before the marshalling, yet both entries are expected back at the end.
    // The parameters therefore have to hold the map themselves once it is set.
    KcNameValueMapRelease(attributes);
    KcUniStringRef text = KcAmbientDataMarshalToCxf3(1, &reading, params, nullptr, &status);
    QCOMPARE(status, 0);
    QVERIFY(text);
    // An empty fault means the text fits the schema. Comparing against an empty string, not just
    // testing for one, makes a failing run print the fault itself.
    QCOMPARE(cxfcore::schemaFault(qstr(text).toUtf8()), QString());
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    KcColorRef* colors = nullptr;
    int count = 0;
    // Starts as null because the unmarshal call creates these parameters. The caller then owns
    // them and releases them below, next to the ones it made itself.
    KcProfileParamsRef read = nullptr;
    KcAmbientDataUnmarshalFromCxf3(doc, text, &colors, &count, &read, nullptr, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 1);
    QCOMPARE(KcColorGetColorSpace(colors[0], &status), space);
    QCOMPARE(coordinates(colors[0]), coordinates(reading));
    QVERIFY(read);
    // The whole map is compared, so the test also fails if marshalling adds entries of its own to
    // the custom attributes.
    QCOMPARE(entries(KcProfileDisplayParamsGetCustomAttributes(read, &status)),
             (QMap<QString, QString>{{"VekA_Luminance", "182.5"}, {"Lux", "573.3"}}));
    KcReleaseChart(colors, count);
    KcProfileDisplayParamsRelease(read);
    KcProfileDisplayParamsRelease(params);
    KcUniStringRelease(text);
    KcColorRelease(reading);
    KcCxf3CloseStream(doc, &status);
}

// Builds a target group with an extra ink name and an M2 measurement set, then finds the set again
// by measurement id and by group name. The measurement id ties the measured group to its
// condition, so the condition has to exist before colours can refer to it.
void TestQuarzelCxf::measurementSets()
{
    int status = -1;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // Five coordinates for each colour go with the single extra ink name set just below.
    std::vector<KcColorRef> targets{color(13, {10, 20, 30, 40, 50}), color(13, {0, 0, 0, 0, 100})};
    addGroup(doc, QStringLiteral("Target"), targets);
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcUniStringRef ink = str(QStringLiteral("Violet"));
    KcProfilePrinterParamsSetExtraColorNames(params, &ink, 1, &status);
    KcUniStringRef target = str(QStringLiteral("Target"));
    // The ink names travel inside the printer parameters but are attached to a group by name, so
    // the Target group is added first. The name is looked for later as a cc:Name element in the
    // text.
    KcCxf3AddSpotColorNames(doc, target, params, &status);
    QCOMPARE(status, 0);

    KcUniStringRef id = str(QStringLiteral("M2_Measurement_spec"));
    KcUniStringRef group = str(QStringLiteral("M2_Measurement"));
    std::vector<KcColorRef> m2{color(12, spectrum(36, 0.8)), color(12, spectrum(36, 0.05))};
    KcUniStringRef error = nullptr;
    // No condition with this id exists yet, so the colours are refused with a status and a
    // readable reason. The identical call succeeds once KcCxf3AddMeasurementCondition() has added
    // the id.
    QVERIFY(!KcCxf3AddMeasuredColors(doc, group, id, m2.data(), 2, &error, &status));
    QCOMPARE(status, int(PR_COLORSPEC_ID_NOT_FOUND));
    QVERIFY(!qstr(error).isEmpty());
    KcCxf3AddMeasurementCondition(doc, id, &status);
    QVERIFY(KcCxf3AddMeasuredColors(doc, group, id, m2.data(), 2, &error, &status));
    // Illumination, filter and type are addressed by the measurement id, while the calibration
    // standard below is addressed by the colour group's name. Passing one where the other is
    // expected would miss the entry.
    KcCxf3SetMeasurementIllumination(doc, id, 2, &status);
    KcCxf3SetMeasurementFilterType(doc, id, 2, &status);
    KcCxf3SetMeasurementType(doc, id, 1, 1, &status);
    KcUniStringRef osdi = str(QStringLiteral("OSDI"));
    KcCxf3SetCalibrationStandard(doc, group, 2, osdi, &status);
    // A standard can be given by code alone: code 1 with a null name reads back as "KcGA", while
    // code 2 above carries its own name and reads back as "OSDI".
    KcCxf3SetCalibrationStandard(doc, target, 1, nullptr, &status);
    QCOMPARE(status, 0);
    // The text is copied out while the stream is still open, because the stream is closed before
    // the reader starts.
    const QByteArray text = written(doc);
    QVERIFY(text.contains("<cc:Name>Violet</cc:Name>"));
    // The numeric illumination code 2 set above is written as this word. The reader has to turn
    // the word back into 2, which is checked further down.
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
    // Released right after the comparison because the same two variables are passed to the failing
    // query with the unknown id further down.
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
    // An id that was not stored fails with the same status that adding colours under an unknown id
    // gave above.
    KcUniStringRef unknown = str(QStringLiteral("M0_Measurement_spec"));
    QVERIFY(!KcCxf3GetColorsByMeasurementID(reader, unknown, &measured, &count, &status));
    QCOMPARE(status, int(PR_COLORSPEC_ID_NOT_FOUND));
    // The strings handed out by the getters and the error text are released here together with the
    // ones the test made: the caller owns them too.
    for (KcUniStringRef s : {ink, target, id, group, error, osdi, readId, readGroup, unknown}) {
        KcUniStringRelease(s);
    }
    KcProfilePrinterParamsRelease(params);
    KcCxf3CloseStream(reader, &status);
    release(targets);
    release(m2);
}

// Covers the printer parameters without any document: the starting values, the refused settings,
// the shared attribute map and the order of the grey patches.
void TestQuarzelCxf::printerParams()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    // A new parameter object starts with these values. The round trips below set other ones, so
    // that a value lost on the way shows up as its default.
    QCOMPARE(KcProfilePrinterParamsGetProfileVersion(params, &status), 4);
    QCOMPARE(KcProfilePrinterParamsGetColorSpace(params, &status), 9);
    QCOMPARE(KcProfilePrinterParamsGetNeutralizeGray(params, &status), 50.0);
    QCOMPARE(KcProfilePrinterParamsGetTableBitDepth(params, &status), 16);
    QCOMPARE(KcProfilePrinterParamsGetTableSizeBToAEnum(params, &status), 5);
    QCOMPARE(KcProfilePrinterParamsGetChromaticAdaptation(params, &status), 2);

    // 101 lies outside the accepted saturation range and is refused through the status, since the
    // setter has no result to check.
    KcProfilePrinterParamsSetSaturation(params, 101, &status);
    QCOMPARE(status, int(PR_OUT_OF_RANGE));
    // The accepted depths are not a plain range: 12 is refused although 16 is the starting value
    // and profileParamsPair() sets 8. The check after it proves that a refused call leaves the old
    // value in place.
    KcProfilePrinterParamsSetTableBitDepth(params, 12, &status);
    QCOMPARE(status, int(PR_OUT_OF_RANGE));
    QCOMPARE(KcProfilePrinterParamsGetTableBitDepth(params, &status), 16);
    // A null array with a count above zero is a bad parameter, which is a different status from a
    // value out of range.
    KcProfilePrinterParamsSetExtraColorNames(params, nullptr, 5, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    // Until OBC parameters are set, the getter answers null together with PR_ID_NOT_FOUND. Later
    // tests use the same null answer to show that a text yielded no grey data.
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
    // The colours are released as soon as they are set and still read back correctly below, so the
    // OBC object has to hold them on its own. The same goes for the OBC object once the printer
    // parameters have it.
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
    // Released last because the OBC handle and the patches read from it were obtained through
    // these parameters.
    KcProfilePrinterParamsRelease(params);
}

// The widest round trip: printer parameters, extra inks, grey patches, UV spectra and two
// attribute maps go into one document beside the targets and measurements. The writing side is
// released before the reading starts.
void TestQuarzelCxf::marshalRoundTrip()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    // Values that differ from the defaults make a lost setting visible: space 14 against 9,
    // version 2 against 4, adaptation 5 against 2.
    KcProfilePrinterParamsSetColorSpace(params, 14, &status);
    KcProfilePrinterParamsSetProfileVersion(params, 2, &status);
    KcProfilePrinterParamsSetContrast(params, 62.5, &status);
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, 3, &status);
    KcProfilePrinterParamsSetChromaticAdaptation(params, 5, &status);
    KcProfilePrinterParamsSetEnableCxfData(params, true, &status);
    KcUniStringRef inks[] = {str(QStringLiteral("Orange")), str(QStringLiteral("Green"))};
    KcProfilePrinterParamsSetExtraColorNames(params, inks, 2, &status);
    // The ink names are released before the data is written, and "Orange" is still expected in the
    // text, so the setter must keep its own hold on them.
    KcUniStringRelease(inks[0]);
    KcUniStringRelease(inks[1]);
    KcNameValueMapRef attributes = nameValueMap({{"ChartName", "IT8"}, {"PatchCount", "2"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRelease(attributes);

    KcProfileOBCParamsRef obc = KcProfileOBCParamsCreate(&status);
    std::vector<KcColorRef> grayTargets{color(9, {0, 0, 0, 20}), color(9, {0, 0, 0, 60})};
    std::vector<KcColorRef> grayM2{color(12, spectrum(36, 0.3)), color(12, spectrum(36, 0.1))};
    std::vector<KcColorRef> grayM0{color(12, spectrum(36, 0.35)), color(12, spectrum(36, 0.15))};
    // This setter takes the M2 patches before the M0 patches. The UV setter below takes M0 first,
    // so the two calls cannot be copied from one another.
    KcProfileOBCParamsSetGrayPatches(obc, grayTargets.data(), grayM2.data(), grayM0.data(), 2, &status);
    // Six coordinates in space 14, two more than the four used with space 9, which agrees with the
    // two extra ink names set above.
    std::vector<KcColorRef> targets{color(14, {100, 0, 0, 0, 0, 0}), color(14, {0, 0, 0, 0, 100, 50})};
    std::vector<KcColorRef> m0{color(12, spectrum(36, 0.4)), color(12, spectrum(36, 0.6))};
    std::vector<KcColorRef> m2{color(12, spectrum(36, 0.38)), color(12, spectrum(36, 0.58))};
    // The m2 list is used twice: here as half of the UV pair and again as the main measurement
    // handed to KcCxf3AddData(). Both uses are compared after the read.
    KcProfileOBCParamsSetMeasuredUVSpectrals(obc, m0.data(), m2.data(), 2, &status);
    // The OBC object has an attribute map separate from the one on the printer parameters. The two
    // are expected to come back merged.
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
    QVERIFY(text.contains("<cc:Name>Orange</cc:Name>"));
    // Closing the stream and releasing the parameters now leaves the text as the one link between
    // the two halves of the test.
    KcCxf3CloseStream(doc, &status);
    KcProfilePrinterParamsRelease(params);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcUniStringRef source = str(QString::fromUtf8(text));
    KcColorRef* outM2 = nullptr;
    KcColorRef* outTargets = nullptr;
    KcProfileParamsRef outParams = nullptr;
    int count = 0;
    // The outputs come in the order of KcCxf3AddData(): measurements first, then targets. Both
    // arrays share one count.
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
    // Two entries from the printer parameters and two from the OBC object come back as one map of
    // four on the printer parameters.
    QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(outParams, &status)),
             (QMap<QString, QString>{
                 {"ChartName", "IT8"}, {"PatchCount", "2"}, {"TitleString", "Matte"}, {"N8Index", "3"}}));

    KcProfileOBCParamsRef outObc = KcProfilePrinterParamsGetOBCParams(outParams, &status);
    QCOMPARE(status, 0);
    KcColorRef* gTargets = nullptr;
    KcColorRef* gM0 = nullptr;
    KcColorRef* gM2 = nullptr;
    int grayCount = 0;
    // The getter's order is targets, M0, M2, while the setter took targets, M2, M0. Since the two
    // spectra differ, swapped slots would fail the comparisons.
    KcProfileOBCParamsGetGrayPatches(outObc, &gTargets, &gM0, &gM2, &grayCount, &status);
    QCOMPARE(grayCount, 2);
    compareColors(gTargets, grayTargets);
    compareColors(gM0, grayM0);
    compareColors(gM2, grayM2);
    KcColorRef* uvM0 = nullptr;
    KcColorRef* uvM2 = nullptr;
    // Starts at -1 so that the 2 expected below has to come from the call.
    int uvCount = -1;
    KcProfileOBCParamsGetMeasuredUVSpectrals(outObc, &uvM0, &uvM2, &uvCount, &status);
    QCOMPARE(uvCount, 2);
    compareColors(uvM0, m0);
    compareColors(uvM2, m2);

    // Parameters the caller made are filled from the same document.
    KcProfileParamsRef filled = KcProfilePrinterParamsCreate(&status);
    // Despite its name the function also fills printer parameters. It takes them from the document
    // that the unmarshal call left loaded in the reader, so the reader must still be open here.
    KcCxf3GetDisplayProfileParams(reader, filled, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcProfilePrinterParamsGetContrast(filled, &status), 62.5);
    QVERIFY(KcProfilePrinterParamsGetOBCParams(filled, &status));
    KcProfilePrinterParamsRelease(filled);

    KcReleaseChart(outM2, count);
    KcReleaseChart(outTargets, count);
    // The OBC parameters and the arrays read from them came through this object, so it is released
    // after the last comparison that uses them.
    KcProfilePrinterParamsRelease(outParams);
    KcUniStringRelease(source);
    KcUniStringRelease(error);
    KcCxf3CloseStream(reader, &status);
    for (const auto* list : {&grayTargets, &grayM0, &grayM2, &targets, &m0, &m2}) {
        release(*list);
    }
}

// Shows how process parameters tell the reader which group plays which part. The document holds
// measurements for two conditions and grey groups under their own names, so the choice cannot be
// left to chance.
void TestQuarzelCxf::processParamsSelectGroups()
{
    // The suite's own measurement files name their groups per condition.
    int status = -1;
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    std::vector<KcColorRef> targets{color(9, {0, 0, 0, 0}), color(9, {0, 0, 0, 100})};
    std::vector<KcColorRef> m2{color(1, {95, 0, 2}), color(1, {10, 0, 0})};
    // This group is written before the M2 one and has other values, 94 against 95 in the first
    // coordinate. A reader that simply took the first measurement group would fail the comparison.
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
    // The text is kept for two reads, one with process parameters and one without, so that they
    // alone explain the different results.
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);

    KcCxf3ProcessFileParamsRef process = KcCxf3ProcessFileParamsCreate(&status);
    // The keys name the parts the reader looks for and the values name the groups of this
    // document. The M1 group is left out on purpose of the check: its colours must not turn up in
    // the result.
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
    // Null for the targets means the caller does not want them. The count is still reported, and
    // the measurements are handed out by it.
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
    // One grey patch against two measured colours: the grey data has a count of its own.
    QCOMPARE(grayCount, 1);
    compareColors(gM0, grayM0);
    compareColors(gM2, grayM2);
    // A missing key would give an empty string here and fail. Other entries in the map do not
    // matter to this check.
    QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(params, &status)).value("GlossLevel"),
             QStringLiteral("2"));
    KcReleaseChart(outM2, count);
    // Released before the next call because that call stores a new handle in the same variable.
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

// Writes targets without measurements, with the attributes carried by the printer parameters, and
// reads the attributes back into a plain map.
void TestQuarzelCxf::patchDataWithAttributes()
{
    int status = -1;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcNameValueMapRef attributes = nameValueMap({{"PatchSetName", "Core 1617"}});
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    KcNameValueMapRelease(attributes);
    std::vector<KcColorRef> targets{color(5, {255, 0, 0}), color(5, {0, 0, 255})};
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // A null measurement array is accepted when targets are given, so a chart that has not been
    // measured yet can be stored.
    QVERIFY(KcCxf3AddData(doc, 2, nullptr, targets.data(), params, nullptr, &status));
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);
    KcProfilePrinterParamsRelease(params);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    // Unlike the parameters in the other tests, this map is made by the caller. The read fills it
    // and the caller keeps it.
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
    // The array goes back before the second read, which is given the same variable again.
    KcReleaseChart(outTargets, count);

    // A broken text answers the reason through the error string.
    KcUniStringRef broken = str(QStringLiteral("<cc:CxF"));
    // The text ends inside its first tag, so parsing fails before there is any group to look at.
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

// Stores two independent sets, three ink patches and one grey patch, where both sets have an M0
// and an M2 reading. The different sizes would reveal a mix-up of the two counts.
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
    // M0 comes before M2 in this call, for the inks as well as for the greys. The reader hands its
    // six arrays out in the same order.
    QVERIFY(KcCxf3AddOBCData(doc, 3, inks.data(), m0.data(), m2.data(), 1, grays.data(), grayM0.data(),
                             grayM2.data(), nullptr, attributes, nullptr, &status));
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcNameValueMapRef read = KcNameValueMapCreate(&status);
    int count = 0;
    int grayCount = 0;
    // Slots 0 to 2 hold the inks with M0 and M2, slots 3 to 5 the greys with M0 and M2.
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
    // The slot decides the count that goes with the array: 3 for the first three slots, 1 for the
    // last three.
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
    // The six slots still hold the pointers released above. The null checks below therefore prove
    // that a refused read clears its outputs itself and does not leave stale pointers to the
    // caller.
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
    // The M0 array is the null one here; the remaining arrays are valid, so a late check could
    // already have stored the inks.
    QVERIFY(!KcCxf3AddOBCData(empty, 3, inks.data(), nullptr, m2.data(), 1, grays.data(), grayM0.data(),
                              grayM2.data(), nullptr, nullptr, nullptr, &status));
    QCOMPARE(status, int(PR_INVALID_PTR));
    // Starts at -1, so the 0 expected below shows that the query wrote the count and that the
    // refused call left no group behind.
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

// Runs the print QA pair with and without a reference set, since the reference is optional while
// the control wedge is present in both passes.
void TestQuarzelCxf::printerQAPair()
{
    int status = -1;
    std::vector<KcColorRef> wedge{color(9, {50, 40, 40, 0}), color(9, {0, 0, 0, 100})};
    std::vector<KcColorRef> wedgeM2{color(1, {55, 1, 1}), color(1, {12, 0, 0})};
    std::vector<KcColorRef> reference{color(9, {50, 40, 40, 0})};
    std::vector<KcColorRef> referenceM2{color(1, {54.5, 1.5, 0.5})};
    for (const bool withReference : {true, false}) {
        // This marshal call makes its own document and returns the text, so no writing stream has
        // to be opened. Without a reference it gets count 0 and two null arrays.
        KcUniStringRef text = KcPrinterQAWorkflowMarshalToCxf3(
            2, wedge.data(), wedgeM2.data(), withReference ? 1 : 0,
            withReference ? reference.data() : nullptr, withReference ? referenceM2.data() : nullptr, nullptr,
            nullptr, &status);
        QCOMPARE(status, 0);
        QVERIFY(text);
        KcStreamHandle reader = KcCxf3OpenStream(&status);
        int wedgeCount = 0;
        // Starts at -1 so that the pass without a reference has to show a written 0.
        int referenceCount = -1;
        KcColorRef* out[4] = {};
        KcPrinterQAWorkflowUnMarshalFromCxf3(reader, text, &wedgeCount, &out[0], &out[1], &referenceCount,
                                             &out[2], &out[3], nullptr, nullptr, &status);
        QCOMPARE(status, 0);
        QCOMPARE(wedgeCount, 2);
        compareColors(out[0], wedge);
        compareColors(out[1], wedgeM2);
        QCOMPARE(referenceCount, withReference ? 1 : 0);
        // Without a reference the array has to be null, not an empty allocation.
        QCOMPARE(out[2] != nullptr, withReference);
        if (withReference) {
            compareColors(out[3], referenceM2);
        }
        KcReleaseChart(out[0], wedgeCount);
        KcReleaseChart(out[1], wedgeCount);
        // On the second pass this hands over a null array with count 0, so the release needs no
        // branch of its own.
        KcReleaseChart(out[2], referenceCount);
        KcReleaseChart(out[3], referenceCount);
        KcCxf3CloseStream(reader, &status);
        KcUniStringRelease(text);
    }
    for (const auto* list : {&wedge, &wedgeM2, &reference, &referenceM2}) {
        release(*list);
    }
}

// Covers two ways of storing targets with measurements: one measured set with attributes,
// including uneven groups that are refused, and a UV pair that is read back group by group.
void TestQuarzelCxf::measurementPairs()
{
    int status = -1;
    std::vector<KcColorRef> targets{color(5, {10, 20, 30}), color(5, {200, 100, 0})};
    std::vector<KcColorRef> m0{color(12, spectrum(31, 0.1)), color(12, spectrum(31, 0.7))};
    std::vector<KcColorRef> m2{color(12, spectrum(31, 0.09)), color(12, spectrum(31, 0.66))};
    KcNameValueMapRef attributes = nameValueMap({{"WorkflowType", "8"}});

    KcStreamHandle doc = KcCxf3OpenStream(&status);
    // The attributes are passed directly and the profile parameters are null, so this path does
    // not need a parameter object to carry them.
    QVERIFY(KcCxf3AddMeasurementDataWithCustomAttributes(doc, 2, m2.data(), targets.data(), nullptr,
                                                         attributes, nullptr, &status));
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);
    // This reader stays open past the uneven texts, which get readers of their own, and is loaded
    // again with the UV document near the end.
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

    // The measurements are handed out by the targets' count: a text of more
    // targets than measured colours, or fewer, is refused, handing out nothing.
    for (const std::vector<KcColorRef>& measured :
         {std::vector<KcColorRef>{m2.front()}, std::vector<KcColorRef>{m2[0], m2[1], m2[0]}}) {
        KcStreamHandle uneven = KcCxf3OpenStream(&status);
        QVERIFY(KcCxf3AddMeasurementDataWithCustomAttributes(uneven, 2, m2.data(), targets.data(), nullptr,
                                                             nullptr, nullptr, &status));
        // The call above has already stored two measured colours under this name. Adding to the
        // group again leaves it out of step with the two targets.
        addGroup(uneven, QStringLiteral("Measurement"), measured);
        KcUniStringRef unevenText = str(QString::fromUtf8(written(uneven)));
        KcCxf3CloseStream(uneven, &status);
        KcStreamHandle unevenReader = KcCxf3OpenStream(&status);
        // Both pointers still refer to arrays released earlier, so they are cleared first. The
        // count starts at -1 and must be written as 0 by the refusal.
        outM2 = outTargets = nullptr;
        count = -1;
        KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3(unevenReader, unevenText, &outM2, &outTargets,
                                                               &count, nullptr, nullptr, nullptr, &status);
        QCOMPARE(status, int(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH));
        QVERIFY(!outM2 && !outTargets);
        QCOMPARE(count, 0);
        KcCxf3CloseStream(unevenReader, &status);
        KcUniStringRelease(unevenText);
    }

    // The UV pair reads back through the ordinary group queries.
    KcStreamHandle uv = KcCxf3OpenStream(&status);
    QVERIFY(KcCxf3AddUvInclUvExclData(uv, 2, targets.data(), m0.data(), m2.data(), nullptr, attributes,
                                      nullptr, &status));
    // The reader still holds the first text of this test. The two colours expected for the Target
    // group below show that the new document replaces it and is not added to it. The temporary
    // from written() lives until the call returns, so its pointer stays valid for the read.
    QVERIFY(KcCxf3ReadStream(reader, written(uv).constData(), &status));
    KcCxf3CloseStream(uv, &status);
    // The M0 readings are stored under UVMeasurement and the M2 readings under VISMeasurement.
    // Pairing them here with the source lists catches a swap.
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

// Twelve rows, one for each group that the three writers store: two for measurements, six for
// brightener data and four for print QA.
void TestQuarzelCxf::unevenGroupsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    // Each reader hands every group of a pair out by the count of its targets: one colour more in
    // any group of a pair, targets or measurements, must refuse the text.
    for (const char* group : {"Target", "Measurement"})
        QTest::addRow("measurements, %s", group) << "measurements" << group;
    // The names have to match the groups the writer stores. Another name would leave the pairs
    // even, and the text would not be refused.
    for (const char* group :
         {"Target", "UVMeasurement", "VISMeasurement", "GrayTarget", "M0_Gray", "M2_Gray"})
        QTest::addRow("brightener data, %s", group) << "brightener" << group;
    for (const char* group :
         {"ControlWedgeTarget", "ControlWedgeMeasurement", "ReferenceTarget", "ReferenceMeasurement"})
        QTest::addRow("print QA, %s", group) << "qa" << group;
}

// Writes an even document of the given kind, puts one named group out of step and expects the
// matching reader to refuse the whole text.
void TestQuarzelCxf::unevenGroupsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, group);
    int status = -1;
    std::vector<KcColorRef> targets{color(9, {50, 40, 40, 0}), color(9, {0, 0, 0, 100})};
    std::vector<KcColorRef> measured{color(12, spectrum(31, 0.3)), color(12, spectrum(31, 0.05))};
    // The added colour is of the same sort as those in its group: "GrayTarget" gets a target,
    // "M0_Gray" a spectrum. The refusal then comes from the number of colours and not from a
    // foreign colour space.
    const std::vector<KcColorRef> extra{group.contains(QLatin1String("Target")) ? targets.front()
                                                                                : measured.front()};
    KcStreamHandle doc = KcCxf3OpenStream(&status);
    if (kind == QLatin1String("measurements")) {
        QVERIFY(KcCxf3AddMeasurementDataWithCustomAttributes(doc, 2, measured.data(), targets.data(), nullptr,
                                                             nullptr, nullptr, &status));
    } else if (kind == QLatin1String("brightener")) {
        // The same lists serve as inks and greys and as M0 and M2. Here the counts matter, not the
        // values.
        QVERIFY(KcCxf3AddOBCData(doc, 2, targets.data(), measured.data(), measured.data(), 2, targets.data(),
                                 measured.data(), measured.data(), nullptr, nullptr, nullptr, &status));
    } else {
        // The QA writer returns a text and not a filled stream, so the text is read into the
        // writing stream to let addGroup() change it like the other kinds.
        KcUniStringRef qa =
            KcPrinterQAWorkflowMarshalToCxf3(2, targets.data(), measured.data(), 2, targets.data(),
                                             measured.data(), nullptr, nullptr, &status);
        QVERIFY(KcCxf3ReadStream(doc, qstr(qa).toUtf8().constData(), &status));
        KcUniStringRelease(qa);
    }
    addGroup(doc, group, extra);
    KcUniStringRef text = str(QString::fromUtf8(written(doc)));
    KcCxf3CloseStream(doc, &status);

    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcColorRef* out[6] = {};
    // The -1 values must be overwritten with 0 by the refusal.
    int counts[2] = {-1, -1};
    if (kind == QLatin1String("measurements")) {
        KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3(reader, text, &out[0], &out[1], &counts[0],
                                                               nullptr, nullptr, nullptr, &status);
        // The measurement reader reports a single count, so the second one is set by hand to
        // satisfy the checks shared by the three kinds.
        counts[1] = 0;
    } else if (kind == QLatin1String("brightener")) {
        KcOBCDataUnMarshalFromCxf3(reader, text, &counts[0], &out[0], &out[1], &out[2], &counts[1], &out[3],
                                   &out[4], &out[5], nullptr, nullptr, &status);
    } else {
        KcPrinterQAWorkflowUnMarshalFromCxf3(reader, text, &counts[0], &out[0], &out[1], &counts[1], &out[2],
                                             &out[3], nullptr, nullptr, &status);
    }
    QCOMPARE(status, int(PR_CXF_MARSHAL_DATA_SIZE_MISMATCH));
    // Slots that the chosen reader does not use have been null from the start, so one loop serves
    // readers with two, four and six arrays.
    for (KcColorRef* colors : out)
        QVERIFY(!colors);
    QCOMPARE(counts[0], 0);
    QCOMPARE(counts[1], 0);
    KcCxf3CloseStream(reader, &status);
    KcUniStringRelease(text);
    release(targets);
    release(measured);
}

// Sends parameters alone, without colours, through the text. Smoothness 12.5 and bit depth 8 are
// set, the latter to differ from the starting value of 16.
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

// The kind constants serve both to choose how the parameters are made and as the answer expected
// from KcProfileParamsGetKind().
void TestQuarzelCxf::unmarshalledParamsOfEitherKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("printer parameters") << KC_PROFILE_PARAMS_PRINTER;
    QTest::newRow("display parameters") << KC_PROFILE_PARAMS_DISPLAY;
}

// A text of either kind unmarshals to parameters that name their kind; the
// release of the other kind leaves them alone, the release of either kind frees them.
void TestQuarzelCxf::unmarshalledParamsOfEitherKind()
{
    QFETCH(int, kind);
    const bool display = kind == KC_PROFILE_PARAMS_DISPLAY;
    int status = -1;
    KcProfileParamsRef made =
        display ? KcProfileDisplayParamsCreate(&status) : KcProfilePrinterParamsCreate(&status);
    KcUniStringRef text = KcMarshalProfileParamsToCxf3(made, nullptr, &status);
    QCOMPARE(status, 0);
    // This release takes either kind, so the test does not have to branch on what it made.
    KcProfileParamsRelease(made);
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcProfileParamsRef read = KcUnmarshalProfileParamsFromCxf3(reader, text, nullptr, &status);
    KcUniStringRelease(text);
    // Text and reader are gone before the parameters are looked at, which shows that these stand
    // on their own.
    KcCxf3CloseStream(reader, &status);
    QVERIFY(read);
    QCOMPARE(KcProfileParamsGetKind(read, &status), kind);
    QCOMPARE(status, 0);

    // The C interface shows no reference count, so the handle is resolved to the object behind it.
    auto* object = quarzel::core::tryResolve<quarzel::params::ProfileParams>(read);
    QVERIFY(object);
    // The extra reference keeps the object alive after the handle's release, so that its count can
    // still be read. It goes from 1 to 2, stays at 2 after the release of the wrong kind, and
    // drops to 1 after the matching one. The last release() gives this reference back.
    object->retain();
    // Deliberately the release of the other kind: display parameters go to the printer release and
    // the other way round.
    if (display) {
        KcProfilePrinterParamsRelease(read);
    } else {
        KcProfileDisplayParamsRelease(read);
    }
    QCOMPARE(object->referenceCount(), 2);
    KcProfileParamsRelease(read);
    QCOMPARE(object->referenceCount(), 1);
    object->release();

    // Releasing null has to return quietly, while asking null for its kind reports an invalid
    // handle. The status checked below is from the second call.
    KcProfileParamsRelease(nullptr);
    KcProfileParamsGetKind(nullptr, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
}

// Four rows take each gamma type from 0 to 3 once, with a different white point type in every row.
// The first row, 5 and 1, is the state that the common setup in the test already leaves behind.
void TestQuarzelCxf::displayParamsPair_data()
{
    QTest::addColumn<int>("whiteType");
    QTest::addColumn<int>("gammaType");
    QTest::newRow("daylight white, custom curve") << 5 << 1;
    QTest::newRow("Yxy white, sRGB curve") << 3 << 2;
    QTest::newRow("measured white, gamma value") << 6 << 0;
    QTest::newRow("native white, native curve") << 1 << 3;
}

// Fills display parameters with values for several white points and curves, makes one of each the
// active choice and checks that the values not chosen survive the text too.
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
    // Setting the custom curve also makes gamma type 1 the active one. That is why the branches on
    // gammaType below have no case for 1.
    KcProfileDisplayParamsSetCustomGamma(params, 2.4, 0.95, 0.05, 0.08, 0.04, &status);
    // The setter called last decides the white point type. This call selects 3 and the daylight
    // temperature after it selects 5, but the Yxy values are kept and are expected back in every
    // row.
    KcProfileDisplayParamsSetWhiteYxy(params, 150, 0.31, 0.33, 3, &status);
    KcProfileDisplayParamsSetWhitePointDaylightTemp(params, 5500, &status);
    KcColorRef white = color(12, spectrum(36, 0.4));
    KcColorSetEmmisive(white, 1, &status);
    KcUniStringRef name = str(QStringLiteral("Panel white"));
    KcProfileDisplayParamsSetMeasuredLuminance(params, name, white, 151.5, &status);
    KcProfileDisplayParamsSetLuminanceType(params, 1, &status);
    // Calling the setter again with the same values does not change the numbers but makes Yxy the
    // active type once more. Type 5 needs no branch because the daylight temperature was set last.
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
    // The printer function for custom attributes is used on display parameters here and accepts
    // them. The read below uses the printer getter in the same way.
    KcProfilePrinterParamsSetCustomAttributes(params, attributes, &status);
    QCOMPARE(status, 0);

    KcUniStringRef text = KcMarshalProfileParamsToCxf3(params, nullptr, &status);
    QCOMPARE(status, 0);
    KcStreamHandle reader = KcCxf3OpenStream(&status);
    KcProfileParamsRef read = KcUnmarshalProfileParamsFromCxf3(reader, text, nullptr, &status);
    QCOMPARE(status, 0);
    // Parameters a caller made are filled from the same document.
    KcProfileParamsRef filled = KcProfileDisplayParamsCreate(&status);
    // A second route to the same data: the document that the unmarshal call left in the reader
    // fills parameters the caller made. The loop below holds both results to the same
    // expectations.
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
        // The first and the last of the five curve values are checked against the setter's first
        // and last arguments, which would reveal a shift in the order.
        QCOMPARE(curve[0], 2.4);
        QCOMPARE(curve[4], 0.04);
        double yxy[3] = {};
        KcProfileDisplayParamsGetWhiteYxy(p, &yxy[0], &yxy[1], &yxy[2], &status);
        // Index 0 holds the luminance of 150, so the 0.31 given as the second value is found at
        // index 1.
        QCOMPARE(yxy[1], 0.31);
        KcUniStringRef measuredName = nullptr;
        KcColorRef measured = nullptr;
        double luminance = 0;
        KcProfileDisplayParamsGetMeasuredLuminance(p, &measuredName, &measured, &luminance, &status);
        QCOMPARE(qstr(measuredName), QStringLiteral("Panel white"));
        QCOMPARE(luminance, 151.5);
        QCOMPARE(coordinates(measured), coordinates(white));
        QVERIFY(KcColorGetColorSpace(measured, &status) == 12);
        // The getter hands out a string and a colour that the caller has to release, and it does
        // so on both passes of the loop.
        KcUniStringRelease(measuredName);
        KcColorRelease(measured);
        QCOMPARE(entries(KcProfilePrinterParamsGetCustomAttributes(p, &status)),
                 (QMap<QString, QString>{{"Luminance_Measurement_Mode", "1"}}));
    }
    // Printer parameters find no printer data in a display document.
    KcProfileParamsRef printer = KcProfilePrinterParamsCreate(&status);
    // The same call that filled the display parameters reports missing data for printer
    // parameters, so it looks for the kind of the object it is given.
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

// Packs an array of colours into bytes and back without a stream. The three colours differ in
// space and length, 3, 31 and 3 coordinates, so the bytes have to describe each colour separately.
void TestQuarzelCxf::colorArrayBytes()
{
    std::vector<KcColorRef> colors{color(5, {1, 2, 3}), color(12, spectrum(31, 0.25)), color(1, {40, -5, 5})};
    int status = -1;
    int length = 0;
    // The function allocates the buffer and reports its size. The caller frees it with
    // std::free(), not with one of the library's release calls.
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
    // Freed after the second read, because the shortened attempt uses the same buffer.
    std::free(bytes);
    release(colors);
}

/*
 * Builds an XML quality report that sets each measured control wedge patch against its reference
 * patch, and saves it. saveFile() has report() make the complete document in memory and writes it
 * only if nothing threw; the helpers signal missing or unusable colour data by exception, so one
 * bad patch means no report. Within report() the reference loop must run before the sample loop:
 * both follow the order of the measured patches, and sample n uses the L*a*b* stored for reference
 * n.
 */
#include "cgats/XMLIDEAllianceFile.h"

#include "base/Exception.h"
#include "cgats/CGATSFile.h"
#include "cgats/IDEAllianceOptionsInfo.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"

#include <QCoreApplication>
#include <QDomDocument>

#include <cmath>

using namespace KcCT;

namespace {

const QString kReportNamespace = QStringLiteral("http://schemas.tintorra.org/2011/qualityreport");
const QString kEpqNamespace = QStringLiteral("http://schemas.tintorra.org/2011/epq.1.0");
// Id of the report's single measurement condition. References and samples refer to it by this
// text, so all of them must use the same constant.
const QString kCondition = QStringLiteral("MeasurementCondition.2257");

// The caller passes its own location, so the message names the place that failed and not this
// helper. It never returns, so code after a call may rely on the tested condition.
[[noreturn]] void raise(const QString& location, const char* text)
{
    throw Exception(
        QStringLiteral("%1 XMLIDEAllianceFile::saveFile() : %2").arg(location, QLatin1String(text)));
}

// Six significant digits, with a point as decimal sign in every locale: 52.123456 becomes 52.1235.
QString general(double value)
{
    return QString::number(value, 'g', 6);
}

// Prefers a stored L*a*b* and computes one from the spectrum only if there is none. It returns
// exactly three values or throws, so callers index the result without a test.
QVector<double> labOf(const Patch& patch)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    LabColorValue lab;
    if (patch.findMeasurementWithColorSpaces({kKcColorSpaceLab}, measurement) &&
        measurement->getColorValue(kKcColorSpaceLab, value)) {
        lab = LabColorValue(value->coordinates(), 1, 0);
    } else if (patch.findMeasurementWithColorSpaces({kKcColorSpaceSpectral}, measurement) &&
               measurement->getColorValue(kKcColorSpaceSpectral, value)) {
        SpectralColorValue* spectrum = nullptr;
        if (!value->asSpectral(spectrum) || !spectrum->convertTo(lab, 1, 0))
            raise(TINTORRA_LOG_LOCATION, "error converting to Lab");
    } else {
        raise(TINTORRA_LOG_LOCATION, "did not find spectrals or labs.");
    }
    if (lab.coordinates().size() != 3)
        raise(TINTORRA_LOG_LOCATION, "coordinates.size() != 3");
    return lab.coordinates();
}

// The spectrum is optional here: a patch without one leaves the element without the three
// attributes, and the report goes on.
void addSpectrum(QDomElement& element, const Patch& patch)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    SpectralColorValue* spectrum = nullptr;
    if (!patch.findMeasurementWithColorSpaces({kKcColorSpaceSpectral}, measurement) ||
        !measurement->getColorValue(kKcColorSpaceSpectral, value) || !value->asSpectral(spectrum))
        return;
    QStringList values;
    for (double v : spectrum->coordinates())
        values << QString::number(v, 'f', 2);
    element.setAttribute(QStringLiteral("SpectrumStart"), QString::number(spectrum->range().start, 'f', 1));
    element.setAttribute(QStringLiteral("SpectrumEnd"), QString::number(spectrum->range().end, 'f', 1));
    element.setAttribute(QStringLiteral("Spectrum"), values.join(QLatin1Char(' ')));
}

// The naming and matching below index four inks, so a patch with another number of device values
// ends the report instead of being skipped.
QVector<double> cmykOf(const Patch& patch)
{
    ColorValue* target = nullptr;
    if (!patch.firstTargetColor(target))
        throw Exception(QStringLiteral("%1 XMLIDEAllianceFile::saveFile()error calling targetColor()")
                            .arg(TINTORRA_LOG_LOCATION));
    if (target->coordinates().size() != 4)
        raise(TINTORRA_LOG_LOCATION, "coordinates.size() != 4");
    return target->coordinates();
}

// What the report says about a patch besides its colour. Tint is a percentage and stays 0 for
// types that are neither solid nor tint, such as the bare substrate or an overprint.
struct PatchName
{
    QString name;
    QString type;
    int tint = 0;
};

PatchName nameOf(const QVector<double>& cmyk, int wedgeSize)
{
    const QMap<QString, QString> table = ControlWedgeTables::g7PatchLabelsForCount(wedgeSize);
    // The label table for this wedge size comes first; a patch it does not list gets a name made
    // from its ink values.
    QString text = table.value(ControlWedgeTables::g7Key(cmyk[0], cmyk[1], cmyk[2], cmyk[3]));
    if (text.isEmpty())
        text = XMLIDEAllianceFile::patchNameAndType(cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
    // Both sources are read as "name,type", so a name must not contain a comma. Text with fewer
    // than two parts leaves name and type empty and is not an error.
    const QStringList parts = text.split(QLatin1Char(','));
    PatchName name;
    if (parts.size() >= 2) {
        name.name = parts.at(0);
        name.type = parts.at(1);
    }
    if (name.type.contains(QLatin1String("Solid"))) {
        name.tint = 100;
    } else if (name.type.contains(QLatin1String("Tint"))) {
        // The tint is the largest of the four inks with its decimals cut off, so a single ink of
        // 49.8 gives 49.
        for (double value : cmyk)
            name.tint = qMax(name.tint, int(std::trunc(value)));
    }
    return name;
}

// Returns the first reference whose four inks each lie less than 0.1 from the measured patch's:
// 50.05 matches 50, 50.2 does not. The pointer leads into the given list, which must outlive it.
// Null means no match.
const Patch* matchingReference(const Patch& measured, const PatchList_t& references)
{
    const QVector<double> cmyk = cmykOf(measured);
    for (const Patch& reference : references) {
        ColorValue* target = nullptr;
        // A reference without four device values is passed over, whereas such a measured patch has
        // already thrown in cmykOf().
        if (!reference.firstTargetColor(target) || target->coordinates().size() != 4)
            continue;
        bool within = true;
        for (int i = 0; i < 4 && within; ++i)
            within = std::fabs(target->coordinates().at(i) - cmyk.at(i)) < 0.1;
        if (within)
            return &reference;
    }
    return nullptr;
}

QDomElement child(QDomDocument& document, QDomElement& parent, const QString& tag)
{
    // A QDomElement is a handle to a shared node, so attributes set on the returned copy appear in
    // the document.
    QDomElement element = document.createElement(tag);
    parent.appendChild(element);
    return element;
}

// Expects the three values that labOf() guarantees.
void setLab(QDomElement& element, const QVector<double>& lab)
{
    element.setAttribute(QStringLiteral("L"), general(lab.at(0)));
    element.setAttribute(QStringLiteral("a"), general(lab.at(1)));
    element.setAttribute(QStringLiteral("b"), general(lab.at(2)));
}

} // namespace

XMLIDEAllianceFile::XMLIDEAllianceFile(const PrinterQAInfo& qa, Logger* logger) : m_qa(qa), m_logger(logger)
{
}

XMLIDEAllianceFile::~XMLIDEAllianceFile() = default;

// Names a patch by its inks as "name,type". No ink gives "Substrate,Substrate", magenta 100 alone
// "Magenta,Solid", yellow 40 alone "Yellow,Tint", and 50/40/40/0 "C50 M40 Y40 K0,Overprint".
QString XMLIDEAllianceFile::patchNameAndType(double c, double m, double y, double k)
{
    const double values[] = {c, m, y, k};
    static const char* colours[] = {"Cyan", "Magenta", "Yellow", "Black"};
    int inked = 0;
    int last = -1;
    for (int i = 0; i < 4; ++i) {
        // An ink below 0.01 counts as absent, so rounding residue does not turn a single ink into
        // an overprint.
        if (values[i] >= 0.01) {
            ++inked;
            // With exactly one ink, last is the index of that ink, which picks both the colour
            // name and the value tested for solid.
            last = i;
        }
    }
    if (inked == 0)
        return QStringLiteral("Substrate,Substrate");
    if (inked == 1)
        return QLatin1String(colours[last]) +
               (values[last] > 99.99 ? QStringLiteral(",Solid") : QStringLiteral(",Tint"));
    // Whole numbers are written without decimals and others with two: 50 stays 50, 33.333 becomes
    // 33.33.
    auto text = [](double value) {
        return value == std::trunc(value) ? QString::number(qint64(value)) : QString::number(value, 'f', 2);
    };
    return QStringLiteral("C%1 M%2 Y%3 K%4,Overprint").arg(text(c), text(m), text(y), text(k));
}

bool XMLIDEAllianceFile::saveFile(const QString& path, const TestChartInfo& chart,
                                  const IDEAllianceOptionsInfo& options)
{
    try {
        // The bytes are complete before any file is touched, so an exception in report() leaves an
        // existing file as it was.
        const QByteArray bytes = report(chart, options);
        return CGATSFile::writeFileAtomically(path, bytes);
    } catch (const Exception& error) {
        // The logger may be null; the failure is then told by the return value alone.
        if (m_logger)
            m_logger->info(QString::fromUtf8(error.what()));
    } catch (...) {
        if (m_logger)
            m_logger->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Unknown error in XMLIDEAllianceFile::saveFile()"));
    }
    return false;
}

// Writes who printed the job, for whom and with which measuring device. A "-" stands for facts
// that the options do not hold, and the company name serves as the printer too.
void XMLIDEAllianceFile::addContext(QDomDocument& document, QDomElement& root, const TestChartInfo& chart,
                                    const IDEAllianceOptionsInfo& options) const
{
    QDomElement context = child(document, root, QStringLiteral("Context"));
    QDomElement job = child(document, context, QStringLiteral("JobInformation"));
    QDomElement by = child(document, job, QStringLiteral("PrintedBy"));
    by.setAttribute(QStringLiteral("CompanyName"), options.CompanyName);
    by.setAttribute(QStringLiteral("Printer"), options.CompanyName);
    by.setAttribute(QStringLiteral("Location"), options.Location);
    QDomElement forWhom = child(document, job, QStringLiteral("PrintedFor"));
    forWhom.setAttribute(QStringLiteral("CompanyName"), options.Client);
    forWhom.setAttribute(QStringLiteral("Brand"), options.Brand);
    QDomElement description = child(document, job, QStringLiteral("JobDescription"));
    // Without a description the element is still written, only with no text in it.
    if (!options.Description.isEmpty())
        description.appendChild(document.createTextNode(options.Description));
    child(document, job, QStringLiteral("ItemDescription"))
        .appendChild(document.createTextNode(QStringLiteral("-")));
    QDomElement production = child(document, context, QStringLiteral("ProductionInformation"));
    for (const char* name : {"Lot", "RunLength", "ItemsPerMeter", "TotalRollsOrSheets", "PrintMethod"})
        production.setAttribute(QLatin1String(name), QStringLiteral("-"));
    QDomElement measurement = child(document, context, QStringLiteral("MeasurementInformation"));
    measurement.setAttribute(QStringLiteral("PrintedOn"), options.PrintedOn);
    measurement.setAttribute(QStringLiteral("MeasuredOn"), QString());
    for (const char* name : {"Sheet", "Panel", "Roll"})
        measurement.setAttribute(QLatin1String(name), QStringLiteral("-"));
    const QMap<int, QString> devices = ChartNameTables::measurementDeviceChoices(13);
    child(document, measurement, QStringLiteral("MeasurementDevice"))
        .setAttribute(QStringLiteral("Model"),
                      devices.value(chart.measurementDevice(),
                                    QCoreApplication::translate("XMLIDEAllianceFile", "Unknown")));
    QDomElement transaction = child(document, context, QStringLiteral("Transaction"));
    child(document, transaction, QStringLiteral("TransactionInfo"))
        .setAttribute(QStringLiteral("Identifier"), QStringLiteral("ST0"));
}

QByteArray XMLIDEAllianceFile::report(const TestChartInfo& chart, const IDEAllianceOptionsInfo& options) const
{
    // Both lists are held for the whole function, because the pointers from matchingReference()
    // lead into the second one.
    const PatchList_t measured = m_qa.controlWedgePatches();
    const PatchList_t references = m_qa.referencePatches();
    QDomDocument document;
    // An XML declaration is valid only at the very start, so it is appended before the root
    // element. Its encoding agrees with the UTF-8 that toByteArray() delivers at the end.
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement root = document.createElement(QStringLiteral("QualityReport"));
    document.appendChild(root);
    root.setAttribute(QStringLiteral("xmlns:xsi"),
                      QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // The value is a list of pairs, each a namespace followed by the place of its schema, so the
    // order of the four entries matters.
    root.setAttribute(QStringLiteral("xsi:schemaLocation"),
                      QStringList{kReportNamespace, kReportNamespace + QStringLiteral(".xsd"), kEpqNamespace,
                                  kEpqNamespace + QStringLiteral(".xsd")}
                          .join(QLatin1Char(' ')));
    root.setAttribute(QStringLiteral("xmlns:epq"), kEpqNamespace);
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("Type"), QStringLiteral("Measurement"));
    root.setAttribute(QStringLiteral("xmlns"), kReportNamespace);
    addContext(document, root, chart, options);

    QDomElement conditions = child(document, root, QStringLiteral("Conditions"));
    QDomElement conditionList = child(document, conditions, QStringLiteral("MeasurementConditions"));
    QDomElement condition = child(document, conditionList, QStringLiteral("MeasurementCondition"));
    const QList<QPair<QString, QString>> conditionAttributes = {
        {QStringLiteral("Id"), kCondition},
        {QStringLiteral("Illuminant"), QStringLiteral("D50")},
        {QStringLiteral("Observer"), QStringLiteral("TwoDeg")},
        {QStringLiteral("UVFilter"), QStringLiteral("false")},
        {QStringLiteral("DensityType"), QStringLiteral("-")},
        {QStringLiteral("SpectralPolFilter"), QStringLiteral("false")},
        {QStringLiteral("DensityPolFilter"), QStringLiteral("false")},
        {QStringLiteral("Backing"), QStringLiteral("-")}};
    for (const auto& attribute : conditionAttributes)
        condition.setAttribute(attribute.first, attribute.second);
    QDomElement referenceList = child(document, conditions, QStringLiteral("References"));
    // The number of measured patches selects the label table, for references and samples alike.
    const int wedgeSize = measured.size();
    // Entry n belongs to measured patch n; the sample loop takes its DeltaE partner from here.
    QVector<QVector<double>> referenceLabs;
    // Runs over the measured patches and not over the references. A reference that no patch
    // matches is left out, and one that two patches match is written twice, so numbers on both
    // sides stay equal.
    for (const Patch& patch : measured) {
        const Patch* reference = matchingReference(patch, references);
        if (!reference)
            raise(TINTORRA_LOG_LOCATION, "could not find patch");
        const QVector<double> lab = labOf(*reference);
        referenceLabs.append(lab);
        const PatchName name = nameOf(cmykOf(*reference), wedgeSize);
        QDomElement element = child(document, referenceList, QStringLiteral("Reference"));
        // The L*a*b* has already been appended, hence the minus 1: the first reference is
        // Reference.0.
        element.setAttribute(QStringLiteral("Id"),
                             QStringLiteral("Reference.%1").arg(referenceLabs.size() - 1));
        element.setAttribute(QStringLiteral("MeasurementConditionId"), kCondition);
        setLab(element, lab);
        element.setAttribute(QStringLiteral("Name"), name.name);
        element.setAttribute(QStringLiteral("ToleranceId"), QString());
        element.setAttribute(QStringLiteral("Tint"), QString::number(name.tint));
        element.setAttribute(QStringLiteral("Type"), name.type);
        // These attributes are written with empty values, so the element keeps them though no data
        // is given.
        for (const char* empty : {"DotValue", "Density", "Channel"})
            element.setAttribute(QLatin1String(empty), QString());
        element.setAttribute(QStringLiteral("Filter"), QStringLiteral("unknown"));
        element.setAttribute(QStringLiteral("Band"), QStringLiteral("unknown"));
        addSpectrum(element, *reference);
    }
    QDomElement substrates = child(document, conditions, QStringLiteral("Substrates"));
    QDomElement substrate = child(document, substrates, QStringLiteral("Substrate"));
    substrate.setAttribute(QStringLiteral("Id"), QStringLiteral("Substrate"));
    substrate.setAttribute(QStringLiteral("Name"), options.Substrate);
    // Guards the access to referenceLabs.at(n) in the sample loop.
    if (referenceLabs.size() != measured.size())
        raise(TINTORRA_LOG_LOCATION, "sample-reference size mismatch");

    QDomElement measuredElement = child(document, root, QStringLiteral("Measured"));
    QDomElement samples = child(document, measuredElement, QStringLiteral("Samples"));
    // Sample n points to Reference.n by number alone, so this loop must keep the order of the
    // reference loop.
    for (int n = 0; n < measured.size(); ++n) {
        const Patch& patch = measured.at(n);
        const QVector<double> lab = labOf(patch);
        QDomElement element = child(document, samples, QStringLiteral("Sample"));
        element.setAttribute(QStringLiteral("Id"), QStringLiteral("Sample.%1").arg(n));
        element.setAttribute(QStringLiteral("MeasurementConditionId"), kCondition);
        element.setAttribute(QStringLiteral("ReferenceId"), QStringLiteral("Reference.%1").arg(n));
        setLab(element, lab);
        element.setAttribute(QStringLiteral("Density"), QString());
        element.setAttribute(QStringLiteral("ColorbarIndex"), QString());
        addSpectrum(element, patch);
        // Uses the patch's own inks, whereas the reference above was named by the reference's
        // inks.
        const PatchName name = nameOf(cmykOf(patch), wedgeSize);
        element.setAttribute(QStringLiteral("Tint"), QString::number(name.tint));
        element.setAttribute(QStringLiteral("Type"), name.type);
        element.setAttribute(QStringLiteral("Name"), name.name);
        const double difference =
            LabColorValue(referenceLabs.at(n), 1, 0).deltaE(1, LabColorValue(lab, 1, 0));
        // A negative difference is taken as a failed calculation and ends the report.
        if (difference < 0.0)
            raise(TINTORRA_LOG_LOCATION, "error calculating DeltaE");
        element.setAttribute(QStringLiteral("DeltaE"), general(difference));
        element.setAttribute(QStringLiteral("DotValue"), QString());
    }
    // Nothing in this section is computed from the samples: the family names and the score are
    // constants, and the Samples and Defects elements stay empty.
    QDomElement evaluation = child(document, root, QStringLiteral("Evaluation"));
    QDomElement scoring = child(document, evaluation, QStringLiteral("Scoring"));
    QDomElement families = child(document, scoring, QStringLiteral("Families"));
    QDomElement reg = child(document, families, QStringLiteral("Family"));
    reg.setAttribute(QStringLiteral("Name"), QStringLiteral("Reg"));
    child(document, reg, QStringLiteral("Samples"));
    QDomElement visual = child(document, families, QStringLiteral("Family"));
    visual.setAttribute(QStringLiteral("Name"), QStringLiteral("Visual"));
    visual.setAttribute(QStringLiteral("Score"), QStringLiteral("4.68"));
    child(document, visual, QStringLiteral("Defects"));
    // Indents each level by four blanks.
    return document.toByteArray(4);
}

#pragma once

// The element rules of the CxF3 core schema (ISO 17972-1) that the suite's
// documents touch: the order of an element's children, the children it
// requires, the collections it allows only with members, the choices that
// take one child, the attributes an element requires, the ranges of numeric
// values and attributes, and the values of its enumerations. For tests that
// check written documents against them.
#include <QList>
#include <QMap>
#include <QRegExp>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

namespace cxfcore {

inline const QString kCoreNamespace = QStringLiteral("http://colorexchangeformat.com/CxF3-core");

struct ElementRule
{
    // The children in the order of the schema's sequence.
    QStringList sequence;
    // The children the schema requires.
    QStringList required;
    // An element the schema allows only with at least one child.
    bool needsChild = false;
    // A choice: exactly one of the sequence's elements.
    bool choice = false;
};

inline const QMap<QString, ElementRule>& schemaRules()
{
    static const QMap<QString, ElementRule> rules{
        {"CxF", {{"FileInformation", "Resources", "CustomResources"}, {"FileInformation", "Resources"}}},
        {"FileInformation",
         {{"Creator", "CreationDate", "Description", "Comment", "Tag"}, {"Creator", "CreationDate"}}},
        {"Resources", {{"ObjectCollection", "ColorSpecificationCollection", "ProfileCollection"}, {}}},
        {"ObjectCollection", {{"Object"}, {}, true}},
        {"Object",
         {{"CreationDate", "Comment", "ColorValues", "ColorDifferenceValues", "DeviceColorValues",
           "TagCollection", "PhysicalAttributes"},
          {"CreationDate"}}},
        {"ColorSpecificationCollection", {{"ColorSpecification"}, {}, true}},
        {"ColorSpecification",
         {{"TristimulusSpec", "MeasurementSpec", "PhysicalAttributes"}, {"MeasurementSpec"}}},
        {"TristimulusSpec", {{"Illuminant", "Observer", "Method"}, {"Illuminant", "Observer", "Method"}}},
        {"MeasurementSpec",
         {{"MeasurementType", "GeometryChoice", "WavelengthRange", "LuminanceUnitsType",
           "CalibrationStandard", "Aperture", "Backing", "BandpassCorrected", "Device"},
          {"MeasurementType", "GeometryChoice"}}},
        {"GeometryChoice",
         {{"EmissiveMode", "SphereGeometry", "SingleAngle", "UnknownGeometry", "MultiAngle"},
          {},
          true,
          true}},
        {"SingleAngle",
         {{"SingleAngleConfiguration", "IlluminationAngle", "MeasurementAngle"},
          {"SingleAngleConfiguration", "IlluminationAngle", "MeasurementAngle"}}},
        {"MultiAngle", {{"BRDFAngle"}, {"BRDFAngle"}}},
        {"BRDFAngle", {{"IlluminationAngle", "Aspecular", "Azimuth"}, {"IlluminationAngle", "Aspecular"}}},
        {"Device",
         {{"Manufacturer", "Model", "SerialNumber", "DeviceClass", "DeviceFilter", "DeviceIllumination",
           "DevicePolarization"},
          {}}},
        {"TagCollection", {{"Tag"}, {}}},
        {"ColorCIELab", {{"L", "A", "B"}, {"L", "A", "B"}}},
        {"ColorCIELCh", {{"L", "C", "H"}, {"L", "C", "H"}}},
        {"ColorCIEXYZ", {{"X", "Y", "Z"}, {"X", "Y", "Z"}}},
        {"ColorCIExyY", {{"x", "y", "Y"}, {"x", "y", "Y"}}},
        {"ColorSRGB", {{"R", "G", "B"}, {"R", "G", "B"}}},
        {"ColorRGB", {{"R", "G", "B"}, {"R", "G", "B"}}},
        {"ColorCMYK", {{"Cyan", "Magenta", "Yellow", "Black"}, {"Cyan", "Magenta", "Yellow", "Black"}}},
        {"ColorCMYKPlusN",
         {{"Cyan", "Magenta", "Yellow", "Black", "SpotColor"}, {"Cyan", "Magenta", "Yellow", "Black"}}},
        {"SpotColor", {{"Name", "Percentage"}, {"Name", "Percentage"}}}};
    return rules;
}

// The values the schema's enumerations allow, by element.
inline const QMap<QString, QStringList>& schemaEnumerations()
{
    static const QMap<QString, QStringList> values{
        {"Method", {"E308_Table5", "E308_Table6", "E308_1nm", "unknown"}},
        {"DeviceFilter",
         {"Filter_None", "Filter_UVExcluded", "Filter_UVD65", "Filter_Partial", "Filter_Custom"}},
        {"SingleAngleConfiguration", {"Annular", "Uniplanar"}},
        {"SphereGeometry", {"Specular_Included", "Specular_Excluded", "Diffuse"}},
        {"EmissiveMode", {"EmissiveMode_Diffuser", "EmissiveMode_Reflected", "EmissiveMode_Other"}},
        {"Observer", {"2_Degree", "10_Degree"}}};
    return values;
}

// A numeric range: whole numbers only where `whole`, bounds inclusive unless
// `exclusive`.
struct NumberRule
{
    double low;
    double high;
    bool whole = false;
    bool exclusive = false;
};

struct AttributeRule
{
    QString name;
    bool required = false;
    // Unset for text attributes.
    std::optional<NumberRule> number;
};

inline const QMap<QString, QList<AttributeRule>>& schemaAttributes()
{
    const AttributeRule specification{"ColorSpecification", true, {}};
    const AttributeRule start{"StartWL", false, NumberRule{360, 400, true}};
    const double any = 1e300;
    static const QMap<QString, QList<AttributeRule>> rules{
        {"Object", {{"ObjectType", true, {}}, {"Name", true, {}}, {"Id", true, {}}}},
        {"ColorSpecification", {{"Id", true, {}}}},
        {"ReflectanceSpectrum", {specification, start}},
        {"EmissiveSpectrum", {specification, start}},
        {"WavelengthRange",
         {{"StartWL", true, NumberRule{360, 400, true}}, {"Increment", true, NumberRule{-any, any, true}}}},
        {"BRDFAngle", {{"Notation", true, {}}}},
        {"Tag", {{"Name", true, {}}}},
        {"ColorCIELab", {specification}},
        {"ColorCIELCh", {specification}},
        {"ColorCIEXYZ", {specification}},
        {"ColorCIExyY", {specification}},
        {"ColorSRGB", {specification}},
        {"ColorRGB", {specification}},
        {"ColorCMYK", {specification}},
        {"ColorCMYKPlusN", {specification}}};
    return rules;
}

// The ranges of numeric element values, by element (the children of the
// CMYK colours, a spot colour's percentage, a reflectance's list).
inline const QMap<QString, NumberRule>& schemaValueRanges()
{
    const NumberRule percent{0, 100};
    static const QMap<QString, NumberRule> ranges{
        {"Cyan", percent},  {"Magenta", percent},    {"Yellow", percent},
        {"Black", percent}, {"Percentage", percent}, {"ReflectanceSpectrum", {-0.1, 3.0, false, true}}};
    return ranges;
}

// Empty when the text is a number (each of a list) the rule allows.
inline QString numberFault(const QString& where, const QString& text, const NumberRule& rule)
{
    const QStringList items = text.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (items.isEmpty())
        return where + " is no number";
    for (const QString& item : items) {
        bool ok = false;
        const double value = item.toDouble(&ok);
        const bool inside =
            rule.exclusive ? value > rule.low && value < rule.high : value >= rule.low && value <= rule.high;
        if (!ok || !inside || (rule.whole && value != std::round(value)))
            return where + " = " + item;
    }
    return QString();
}

inline QString attributeFault(const QString& element, const QXmlStreamAttributes& attributes)
{
    const auto rules = schemaAttributes().constFind(element);
    if (rules == schemaAttributes().constEnd())
        return QString();
    for (const AttributeRule& rule : *rules) {
        if (!attributes.hasAttribute(rule.name)) {
            if (rule.required)
                return element + " lacks @" + rule.name;
            continue;
        }
        if (rule.number) {
            const QString fault =
                numberFault(element + "@" + rule.name, attributes.value(rule.name).toString(), *rule.number);
            if (!fault.isEmpty())
                return fault;
        }
    }
    return QString();
}

// Empty when every core element of the text keeps the rules, else the first
// fault: "<parent>/<child>" for a child out of order or not allowed there,
// "<element> lacks <child>", "<element> is empty", "<element> = <value>",
// "<element> lacks @<attribute>" or "<element>@<attribute> = <value>".
inline QString schemaFault(const QByteArray& text)
{
    struct Open
    {
        QString name;
        bool core = false;
        int position = 0;
        QSet<QString> children;
        QString text;
    };
    QXmlStreamReader xml(text);
    QList<Open> open;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters && !open.isEmpty()) {
            open.last().text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const bool core = xml.namespaceUri() == kCoreNamespace;
            const QString name = xml.name().toString();
            if (!open.isEmpty() && core && open.last().core) {
                const auto rule = schemaRules().constFind(open.last().name);
                if (rule != schemaRules().constEnd()) {
                    const int position = rule->sequence.indexOf(name);
                    if (position < open.last().position) {
                        return open.last().name + "/" + name;
                    }
                    open.last().position = position;
                }
                open.last().children.insert(name);
            }
            if (core) {
                const QString fault = attributeFault(name, xml.attributes());
                if (!fault.isEmpty())
                    return fault;
            }
            open.append({name, core, 0, {}, {}});
        } else if (token == QXmlStreamReader::EndElement) {
            const Open closed = open.takeLast();
            if (!closed.core) {
                continue;
            }
            const auto rule = schemaRules().constFind(closed.name);
            if (rule != schemaRules().constEnd()) {
                for (const QString& child : rule->required) {
                    if (!closed.children.contains(child)) {
                        return closed.name + " lacks " + child;
                    }
                }
                if (rule->needsChild && closed.children.isEmpty()) {
                    return closed.name + " is empty";
                }
                if (rule->choice && closed.children.size() > 1) {
                    return closed.name + " holds more than one choice";
                }
            }
            const auto range = schemaValueRanges().constFind(closed.name);
            if (range != schemaValueRanges().constEnd()) {
                const QString fault = numberFault(closed.name, closed.text.trimmed(), *range);
                if (!fault.isEmpty())
                    return fault;
            }
            const auto allowed = schemaEnumerations().constFind(closed.name);
            if (allowed != schemaEnumerations().constEnd() && !allowed->contains(closed.text.trimmed())) {
                return closed.name + " = " + closed.text.trimmed();
            }
        }
    }
    return xml.hasError() ? xml.errorString() : QString();
}

} // namespace cxfcore

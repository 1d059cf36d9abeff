#pragma once

// The element rules of the CxF3 core schema (ISO 17972-1) that the suite's
// documents touch: the order of an element's children, the children it
// requires, the collections it allows only with members, and the values of
// its enumerations. For tests that check written documents against them.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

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
         {{"CreationDate", "Comment", "ColorValues", "DeviceColorValues", "TagCollection"},
          {"CreationDate"}}},
        {"ColorSpecificationCollection", {{"ColorSpecification"}, {}, true}},
        {"ColorSpecification", {{"TristimulusSpec", "MeasurementSpec"}, {}}},
        {"TristimulusSpec", {{"Illuminant", "Observer", "Method"}, {"Illuminant", "Observer", "Method"}}},
        {"MeasurementSpec",
         {{"MeasurementType", "GeometryChoice", "WavelengthRange", "CalibrationStandard", "Device"},
          {"MeasurementType", "GeometryChoice"}}},
        {"GeometryChoice", {{"SingleAngle", "SphereGeometry"}, {}, true}},
        {"SingleAngle",
         {{"SingleAngleConfiguration", "IlluminationAngle", "MeasurementAngle"},
          {"SingleAngleConfiguration", "IlluminationAngle", "MeasurementAngle"}}},
        {"Device", {{"Model", "SerialNumber", "DeviceFilter", "DeviceIllumination"}, {}}},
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
        {"SpotColor", {{"SpotColorName", "Percentage"}, {"SpotColorName", "Percentage"}}}};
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
        {"Observer", {"2_Degree", "10_Degree"}}};
    return values;
}

// Empty when every core element of the text keeps the rules, else the first
// fault: "<parent>/<child>" for a child out of order or not allowed there,
// "<element> lacks <child>", "<element> is empty" or "<element> = <value>".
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

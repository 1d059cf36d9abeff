#pragma once

// The element order of the CxF3 core schema (ISO 17972-1), for tests that
// check written documents against it.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace cxfcore {

inline const QString kCoreNamespace = QStringLiteral("http://colorexchangeformat.com/CxF3-core");

// The order in which the CxF3 core schema's sequences hold an element's
// children (those the engine writes).
inline const QMap<QString, QStringList>& schemaSequences()
{
    static const QMap<QString, QStringList> sequences{
        {"CxF", {"FileInformation", "Resources"}},
        {"FileInformation", {"Creator", "CreationDate", "Description", "Comment", "Tag"}},
        {"Resources",
         {"ObjectCollection", "ColorSpecificationCollection", "ProfileCollection", "CustomResources"}},
        {"Object", {"CreationDate", "Comment", "ColorValues", "DeviceColorValues", "TagCollection"}},
        {"ColorSpecification", {"TristimulusSpec", "MeasurementSpec"}},
        {"TristimulusSpec", {"Illuminant", "Observer", "Method"}},
        {"MeasurementSpec",
         {"MeasurementType", "GeometryChoice", "WavelengthRange", "CalibrationStandard", "Device"}},
        {"Device", {"Model", "SerialNumber", "DeviceFilter", "DeviceIllumination"}},
        {"ColorCIELab", {"L", "A", "B"}},
        {"ColorCIEXYZ", {"X", "Y", "Z"}},
        {"ColorCIExyY", {"x", "y", "Y"}},
        {"ColorRGB", {"R", "G", "B"}},
        {"ColorCMYK", {"Cyan", "Magenta", "Yellow", "Black"}},
        {"ColorCMYKPlusN", {"Cyan", "Magenta", "Yellow", "Black", "SpotColor"}},
        {"SpotColor", {"SpotColorName", "Percentage"}}};
    return sequences;
}

// Empty when every core element's children follow the schema's order,
// else the first element out of order.
inline QString outOfSchemaOrder(const QByteArray& text)
{
    QXmlStreamReader xml(text);
    QList<QPair<QString, int>> open; // element and the position of its last child
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = xml.name().toString();
        if (!open.isEmpty() && xml.namespaceUri() == kCoreNamespace) {
            const auto sequence = schemaSequences().find(open.last().first);
            if (sequence != schemaSequences().end()) {
                const int position = sequence->indexOf(name);
                if (position < 0 || position < open.last().second) {
                    return open.last().first + "/" + name;
                }
                open.last().second = position;
            }
        }
        open.append({name, 0});
    }
    return xml.hasError() ? xml.errorString() : QString();
}

} // namespace cxfcore

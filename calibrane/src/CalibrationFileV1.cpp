/*
 * Translates between a CalibrationState and the XML of the schema 1.0 calibration body. The writer
 * streams the profile, the colour space and matrix when they are set, and the six tables; the
 * reader walks the same elements and feeds the values to the state's setters. Both sides reach the
 * state through state(), which has to be supplied before write() or parse() runs. The helpers come
 * in write and read pairs that must agree on element names, attribute names and keywords. A
 * refused contrast, matrix or table ends the parse with false.
 */
#include "CalibrationFileV1.h"

#include "CalibrationState.h"
#include "DisplayColorSpace.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace calibrane {

namespace {

// Indexed by which % 3 when writing; readTable() searches a list in the same order, so the two
// orders must stay alike.
const char* const kChannels[3] = {"red", "green", "blue"};

QString number(double value)
{
    // Seventeen significant digits are enough to read the same double back; 0.1 becomes
    // 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

void writePrimary(QXmlStreamWriter& writer, const char* colour, const CVAL::xyColorValue& xy)
{
    writer.writeStartElement("Primary");
    writer.writeAttribute("color", colour);
    writer.writeAttribute("x", number(xy.x()));
    writer.writeAttribute("y", number(xy.y()));
    writer.writeEndElement();
}

void writeColorSpace(QXmlStreamWriter& writer, const DisplayColorSpace& space)
{
    writer.writeStartElement("ColorSpace");
    writer.writeAttribute("id", QString::number(space.id()));
    writer.writeAttribute("name", space.name());
    writer.writeAttribute("luminance", space.isNativeLuminance() ? "Native" : number(space.luminance()));
    writer.writeAttribute("brightness", number(space.brightness()));
    CVAL::xyColorValue xy;
    space.redPrimary(xy);
    writePrimary(writer, "red", xy);
    space.greenPrimary(xy);
    writePrimary(writer, "green", xy);
    space.bluePrimary(xy);
    writePrimary(writer, "blue", xy);
    writer.writeStartElement("WhitePoint");
    space.whitePoint(xy);
    writer.writeAttribute("x", number(xy.x()));
    writer.writeAttribute("y", number(xy.y()));
    const int type = space.whitePointType();
    // The keyword picks the setter used on reading. The coordinates and the illuminant number are
    // written for each type, but the reader takes the coordinates just for xy and the number just
    // for illuminant; none calls no setter.
    writer.writeAttribute("input", type == 3   ? "Native"
                                   : type == 2 ? "illuminant"
                                   : type == 0 ? "xy"
                                               : "none");
    writer.writeAttribute("illuminant", QString::number(space.illuminant()));
    writer.writeEndElement();
    writer.writeStartElement("Gamma");
    writer.writeAttribute("gamma", space.isGammaSrgb() ? "sRGB" : number(space.gamma()));
    writer.writeEndElement();
    writer.writeEndElement();
}

void writeTable(QXmlStreamWriter& writer, const char* stage, int channel, const Lut_t& lut)
{
    writer.writeStartElement("GammaData");
    writer.writeAttribute("stage", stage);
    writer.writeAttribute("color", kChannels[channel]);
    writer.writeAttribute("count", QString::number(lut.size()));
    QStringList values;
    for (unsigned short v : lut) {
        values << QString::number(v);
    }
    writer.writeCharacters(values.join(' '));
    writer.writeEndElement();
}

CVAL::xyColorValue xyOf(const QXmlStreamAttributes& a)
{
    CVAL::xyColorValue xy;
    xy.setValue(a.value("x").toDouble(), a.value("y").toDouble());
    return xy;
}

bool readColorSpace(QXmlStreamReader& reader, CalibrationState& state)
{
    const QXmlStreamAttributes a = reader.attributes();
    // The space comes first, since the targets below are set on the object that setColorSpace()
    // makes. An id of -1 or outside 0 to 9 leaves no space and fails the element.
    state.setColorSpace(a.value("id").toInt());
    DisplayColorSpace* space = state.colorSpace();
    if (!space) {
        return false;
    }
    const QString luminance = a.value("luminance").toString();
    luminance == "Native" ? space->setNativeLuminance() : space->setLuminance(luminance.toDouble());
    space->setBrightness(a.value("brightness").toDouble());
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes e = reader.attributes();
        if (reader.name() == QLatin1String("Primary")) {
            const QString colour = e.value("color").toString();
            colour == "red"     ? space->setRedPrimary(xyOf(e))
            : colour == "green" ? space->setGreenPrimary(xyOf(e))
                                : space->setBluePrimary(xyOf(e));
        } else if (reader.name() == QLatin1String("WhitePoint")) {
            const QString input = e.value("input").toString();
            if (input == "xy") {
                space->setWhitePoint(xyOf(e));
            } else if (input == "illuminant") {
                space->setWhitePointIlluminant(e.value("illuminant").toInt());
            } else if (input == "Native") {
                space->setWhitePointNative();
            }
        } else if (reader.name() == QLatin1String("Gamma")) {
            const QString gamma = e.value("gamma").toString();
            gamma == "sRGB" ? space->setGammaSrgb() : space->setGamma(gamma.toDouble());
        }
        // The reader must be moved to the end of the child here; otherwise the next
        // readNextStartElement() would meet the child's end tag, return false and stop the loop
        // early.
        reader.skipCurrentElement();
    }
    return true;
}

bool readTable(QXmlStreamReader& reader, CalibrationState& state)
{
    const QXmlStreamAttributes a = reader.attributes();
    const int channel = QStringList{"red", "green", "blue"}.indexOf(a.value("color").toString());
    const QString stage = a.value("stage").toString();
    const int count = a.value("count").toInt();
    // readElementText() moves the reader on to the end tag, so the attributes are taken beforehand
    // and parse() needs no skip after a table.
    const QStringList values = reader.readElementText().split(' ', Qt::SkipEmptyParts);
    if (channel < 0 || (stage != "input" && stage != "output") || values.size() != count) {
        return false;
    }
    Lut_t lut;
    for (const QString& v : values) {
        bool ok = false;
        const uint value = v.toUInt(&ok);
        // Text that is not an unsigned number is refused, and so is anything above 65535, which
        // the cast below would wrap: 65536 would become 0.
        if (!ok || value > 65535) {
            return false;
        }
        lut.push_back(static_cast<unsigned short>(value));
    }
    // Input tables take slots 0 to 2 and output tables 3 to 5. Output green is 3 + 1 = 4, and
    // write() turns 4 back into output, as 4 is not below 3, and green, as 4 % 3 = 1.
    return state.setLut((stage == "input" ? 0 : 3) + channel, lut);
}

} // namespace

void CalibrationWriterV1::write(QXmlStreamWriter& writer)
{
    CalibrationState& s = *state();
    writer.writeStartElement("Calibration");
    writer.writeStartElement("Profile");
    writer.writeAttribute("name", s.profileName());
    writer.writeAttribute("contrast", QString::number(s.contrast()));
    writer.writeEndElement();
    if (s.colorSpace()) {
        writeColorSpace(writer, *s.colorSpace());
    }
    std::vector<double> matrix;
    // Without nine stored values colorMatrix() fails and the element is left out, which the reader
    // accepts.
    if (s.colorMatrix(matrix)) {
        writer.writeStartElement("ColorMatrix");
        for (int i = 0; i < 9; ++i) {
            // Row and column come from the flat index: i = 5 gives 5 / 3 = 1 and 5 % 3 = 2, so the
            // name is m12.
            writer.writeAttribute(QString("m%1%2").arg(i / 3).arg(i % 3), number(matrix[std::size_t(i)]));
        }
        writer.writeEndElement();
    }
    for (int which = 0; which < 6; ++which) {
        Lut_t lut;
        s.lut(which, lut);
        writeTable(writer, which < 3 ? "input" : "output", which % 3, lut);
    }
    writer.writeEndElement();
}

bool CalibrationReaderV1::parse(QXmlStreamReader& reader)
{
    CalibrationState& s = *state();
    // readNextStartElement() passes over the processing instructions before the root, so the
    // header may still stand in the text.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("Calibration")) {
        return false;
    }
    bool ok = true;
    while (ok && reader.readNextStartElement()) {
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("Profile")) {
            s.setProfileName(a.value("name").toString());
            ok = s.setContrast(a.value("contrast").toDouble());
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("ColorSpace")) {
            ok = readColorSpace(reader, s);
        } else if (reader.name() == QLatin1String("ColorMatrix")) {
            std::vector<double> matrix;
            for (int i = 0; i < 9; ++i) {
                matrix.push_back(a.value(QString("m%1%2").arg(i / 3).arg(i % 3)).toDouble());
            }
            ok = s.setColorMatrix(matrix);
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("GammaData")) {
            ok = readTable(reader, s);
        } else {
            reader.skipCurrentElement();
        }
    }
    // The loop also ends on malformed XML, because readNextStartElement() returns false there too;
    // the error flag tells the two endings apart.
    return ok && !reader.hasError();
}

} // namespace calibrane

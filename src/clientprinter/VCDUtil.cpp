/*
 * Builds PostScript jobs as text, by filling markers in compiled-in templates or, for the
 * calibration, by writing one row per patch. A colour-correction download passes through
 * createVcdFromProfile(), createVcd() and fillVcdTemplate(): the curve and grid of the device link
 * become two text tables, the filled template is written to a file, and the file is read back as
 * the download. The builders return false on failure, and the output string must then be
 * disregarded, as it can hold part of a job.
 */
#include "clientprinter/VCDUtil.h"

#include "clientprinter/LinkProfileReader.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

constexpr int kColorSpaceLab = 1;
constexpr int kColorSpaceCmyk = 9;
// Shared by both table writers: the encode table counts numbers with it, the render table packed
// words.
constexpr int kValuesPerLine = 24;
const QString kCrLf = QStringLiteral("\r\n");

bool measuredLab(const KcCT::Patch& patch, KcCT::ColorValue*& lab)
{
    // Condition 0 is preferred. The first condition that has a measurement decides: if that one
    // has no Lab value of three coordinates, the answer is false and condition 2 is not tried.
    for (int condition : {0, 2}) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        if (patch.measuredColor(condition, measurement) && measurement)
            return measurement->getColorValue(kColorSpaceLab, lab) && lab && lab->coordinates().size() == 3;
    }
    return false;
}

// Percent is scaled to 0 to 255 and yellow moves to the front: CMYK 10 20 30 40 is written as [
// 76.500 25.500 51.000 102.000 ]. Lab keeps one decimal.
QString calibrationRow(const QVector<double>& cmyk, const QVector<double>& lab)
{
    const auto ink = [](double percent) { return QString::number(percent * 255.0 / 100.0, 'f', 3); };
    return QStringLiteral("[ %1 %2 %3 %4 ] [ %5 %6 %7 ]\r\n")
        .arg(ink(cmyk[2]), ink(cmyk[0]), ink(cmyk[1]), ink(cmyk[3]), QString::number(lab[0], 'f', 1),
             QString::number(lab[1], 'f', 1), QString::number(lab[2], 'f', 1));
}

} // namespace

// The templates live in this static library, so they are registered by hand.
VCDUtil::VCDUtil()
{
    // Runs before a template can be loaded, because loadTemplate() needs the instance and
    // getInstance() is what creates it.
    Q_INIT_RESOURCE(clientprinter);
}

VCDUtil* VCDUtil::getInstance()
{
    // Created on first use and never deleted, so it can still be used while other statics are
    // destroyed at exit.
    static VCDUtil* instance = new VCDUtil();
    return instance;
}

void VCDUtil::logLinkError(const QString& text) const
{
    loggerForFile(Customization::linkLogFileName())->error(TINTORRA_LOG_LOCATION, text);
}

// The empty string stands for failure, and the callers test for just that, so a template without
// content counts as missing too.
QString VCDUtil::loadTemplate(const QString& resource) const
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logLinkError(tr("PS file open failed: %1").arg(resource));
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString VCDUtil::getExitCode() const
{
    return loadTemplate(QStringLiteral(":/text/uExitCode.dat"));
}

bool VCDUtil::getPrintRefPage(QString& job) const
{
    job = loadTemplate(QStringLiteral(":/text/PrintRefPage.ps"));
    return !job.isEmpty();
}

bool VCDUtil::getGetCustomColorTemplate(QString& job) const
{
    job = loadTemplate(QStringLiteral(":/text/GetCustomColor.ps"));
    return !job.isEmpty();
}

bool VCDUtil::getSetCustomColorTemplate(QString& job) const
{
    job = loadTemplate(QStringLiteral(":/text/SetCustomColor.ps"));
    // The markers become numbered places for QString::arg(). Reading in text mode left bare line
    // feeds, so turning them into CR LF as the last step does not double a carriage return.
    job.replace(QLatin1String("**COLORNAME**"), QLatin1String("%1"))
        .replace(QLatin1String("**C**"), QLatin1String("%2"))
        .replace(QLatin1String("**M**"), QLatin1String("%3"))
        .replace(QLatin1String("**Y**"), QLatin1String("%4"))
        .replace(QLatin1String("**K**"), QLatin1String("%5"))
        .replace(QLatin1String("\n"), kCrLf);
    return !job.isEmpty();
}

// A name inside "( ... )" must not close the string or escape out of it, and
// a job that runs under startjob must not carry anything but a plain name.
bool VCDUtil::isPostScriptSafeName(const QString& name)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9. _\\-+,]{1,60}$"));
    return allowed.match(name).hasMatch();
}

bool VCDUtil::makeGetCustomColorJob(const QString& name, QString& job) const
{
    QString text;
    // The name is tested before the template is loaded, and job is assigned only after both
    // succeed, so a false return leaves it as it was.
    if (!isPostScriptSafeName(name) || !getGetCustomColorTemplate(text))
        return false;
    job = text.replace(QLatin1String("**COLORNAME**"), name);
    return true;
}

bool VCDUtil::makeSetCustomColorJob(const QString& name, const QList<double>& cmykPercent, QString& job) const
{
    QString text;
    if (!isPostScriptSafeName(name) || cmykPercent.size() != 4 || !getSetCustomColorTemplate(text))
        return false;
    // Each arg() fills the lowest numbered place that is left: the name first, then C, M, Y and K.
    // The name cannot bring in a place of its own, since the name check refuses a percent sign. 50
    // percent is written as 0.5.
    job = text.arg(name)
              .arg(cmykPercent[0] / 100.0)
              .arg(cmykPercent[1] / 100.0)
              .arg(cmykPercent[2] / 100.0)
              .arg(cmykPercent[3] / 100.0);
    return true;
}

bool VCDUtil::makeRemoveTableJob(const QString& name, QString& job) const
{
    if (!isPostScriptSafeName(name))
        return false;
    QString text = loadTemplate(QStringLiteral(":/text/RemoveTable.ps"));
    if (text.isEmpty())
        return false;
    job = text.replace(QLatin1String("**FILENAME**"), name);
    return true;
}

bool VCDUtil::makeCalibrationData(const KcCT::PatchList_t& patches, QString& data) const
{
    if (patches.isEmpty())
        return false;
    // From here on data is being filled, so a patch refused below leaves the opening and the rows
    // written so far in it.
    data = QStringLiteral("%!\r\n[\r\n");
    for (const KcCT::Patch& patch : patches) {
        KcCT::ColorValue* cmyk = nullptr;
        // One patch without a four-ink target, or without Lab further down, ends the whole job, so
        // a table with gaps is not reported as a success.
        if (!patch.targetColor(kColorSpaceCmyk, cmyk) || !cmyk || cmyk->coordinates().size() != 4)
            return false;
        KcCT::ColorValue* lab = nullptr;
        if (!measuredLab(patch, lab)) {
            loggerForFile(Customization::mainLogFileName())
                ->error(TINTORRA_LOG_LOCATION, QStringLiteral("No lab data available"));
            return false;
        }
        data += calibrationRow(cmyk->coordinates(), lab->coordinates());
    }
    data += QStringLiteral("] /StraleCal /StraleMatch findresource exec ==\r\n");
    return true;
}

// The download is built in a folder of this call's own, which is gone once it was read.
bool VCDUtil::createVcdFromProfile(const QString& profilePath, QString& download) const
{
    QTemporaryDir folder;
    // The base name is carried over because fillVcdTemplate() takes the name inside the download
    // from this file: link.v2.icc leads to link.v2.ps, and its base name is link.v2 again.
    const QString path = folder.filePath(QFileInfo(profilePath).completeBaseName() + QStringLiteral(".ps"));
    // The folder is tested first, so nothing is written when it could not be created.
    if (!folder.isValid() || !createVcd(profilePath, path)) {
        logLinkError(tr("Error creating VCD from profile %1.").arg(profilePath));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logLinkError(tr("Failed to open the temp file."));
        return false;
    }
    download = QString::fromUtf8(file.readAll());
    return true;
}

bool VCDUtil::createVcd(const QString& profilePath, const QString& outputPath) const
{
    LinkProfileReader reader;
    if (!reader.open(profilePath))
        return false;
    // Three input channels select the RGB template; any other count takes the second one.
    const QString resource = reader.inputChannelCount() == 3 ? QStringLiteral(":/text/Profile2RGBVCD.ps")
                                                             : QStringLiteral(":/text/Profile2VCD.ps");
    if (!QFile::exists(resource)) {
        logLinkError(QStringLiteral("template file not found: %1").arg(resource));
        return false;
    }
    QString text = loadTemplate(resource);
    // The template is filled in memory before the file is written, so a link that cannot be read
    // leaves no output behind.
    if (text.isEmpty() || !fillVcdTemplate(text, outputPath, reader))
        return false;
    QString reason;
    if (!os::CheckedFileWriter::writeFile(outputPath, QTextCodec::codecForLocale()->fromUnicode(text),
                                          &reason)) {
        logLinkError(tr("PS file open failed: %1").arg(outputPath) + QStringLiteral(" (%1)").arg(reason));
        return false;
    }
    return true;
}

bool VCDUtil::fillVcdTemplate(QString& text, const QString& outputPath, LinkProfileReader& reader) const
{
    QString name = QFileInfo(outputPath).completeBaseName();
    Utilities::isValidProfileFileName(name);
    if (name.isEmpty()) {
        logLinkError(tr("No usable colour correction name in %1.").arg(outputPath));
        return false;
    }
    QList<double> curve;
    QList<double> table;
    int gridPoints = 0;
    // Both tables are read before the text is touched; a failed read leaves the template unfilled.
    if (!reader.readInputCurve(curve) || !reader.readRenderTable(table, gridPoints))
        return false;
    const int inputs = reader.inputChannelCount();
    text.replace(QLatin1String("**FILENAME**"), name)
        .replace(QLatin1String("**NUMGRIDPOINTS**"), QString::number(gridPoints))
        .replace(QLatin1String("**ENCODETABLE**"), makeEncodeTable(curve, inputs, inputs == 3))
        .replace(QLatin1String("**RENDERTABLE **"), makeRenderTable(table, reader.outputChannelCount()));
    return true;
}

// The curve is interleaved, so of three channels the second takes entries 1, 4, 7 and so on.
// Values are cut down and not rounded: 0.5 gives 127. Each channel becomes one bracketed list,
// running from the last entry to the first when reverse is set.
QString VCDUtil::makeEncodeTable(const QList<double>& curve, int channels, bool reverse)
{
    QString text;
    for (int channel = 0; channel < channels; ++channel) {
        QList<int> values;
        for (int k = channel; k < curve.size(); k += channels)
            values.append(int(curve[k] * 255.0));
        if (reverse)
            std::reverse(values.begin(), values.end());
        text += QLatin1Char('[');
        for (int i = 0; i < values.size(); ++i) {
            text += QString::number(values[i]) + QLatin1Char(' ');
            if ((i + 1) % kValuesPerLine == 0)
                text += kCrLf;
        }
        text += QLatin1Char(']') + kCrLf;
    }
    return text;
}

QString VCDUtil::makeRenderTable(const QList<double>& table, int outputChannels)
{
    QString text;
    // The loop reads four values per node, so the count is also capped at a quarter of the table,
    // which keeps index 4 * node + 3 inside it. Zero output channels give no nodes and avoid the
    // division.
    const int nodes = outputChannels > 0 ? qMin(table.size() / outputChannels, table.size() / 4) : 0;
    for (int node = 0; node < nodes; ++node) {
        quint32 word = 0;
        // Packs four values into one word, the first in the highest byte, each rounded: 1.0, 0.0,
        // 0.5, 0.0 become ff, 00, 80, 00 and are written as ff008000. The fixed width of eight
        // digits keeps leading zeros.
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (quint32(table[4 * node + k] * 255.0 + 0.5) & 0xff);
        text += QStringLiteral(" %1").arg(word, 8, 16, QLatin1Char('0'));
        if ((node + 1) % kValuesPerLine == 0)
            text += QLatin1Char('>') + kCrLf + QLatin1Char('<');
    }
    // When the node count is a multiple of 24, the loop has already opened a line that gets no
    // words, so its '<' is taken off again.
    if (text.endsWith(QLatin1Char('<')))
        text.chop(1);
    return text;
}

/*
 * Walks a working copy of the record's reference patches with one cursor, takes a reading per step
 * and hands the results to the record only after the whole list has converted. onPageShown has to
 * come before each run, since it fills the list and resets the cursor; after that nextPatchColor
 * and storeMeasurement alternate until the latter returns false. That false covers a failed
 * conversion as well as a good one, so conversionSucceeded tells them apart. The log text is built
 * from the record, not from the working copy.
 */
#include "display/qa/run/DisplayMeasureQAPatchesModel.h"

#include "records/display/qa/DisplayQAReferenceInfo.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"

using namespace KcCT;

namespace {

// kEmissive and kRgb share the number 5 but are not interchangeable: the first picks a measurement
// on a patch, the others a colour space within a measurement or a target.
constexpr int kEmissive = 5;
constexpr int kLab = 1;
constexpr int kRgb = 5;
constexpr int kSpectral = 12;
constexpr int kXyz = 0;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

void critical(const QString& text)
{
    NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(nullptr),
                                         Customization::instance()->applicationName(), text, QMessageBox::Ok);
}

// Six significant digits, not six decimals: 95.0471234 becomes 95.0471 and 0.0012345678 becomes
// 0.00123457.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// One numbered section of the QA log; lines are numbered only as they are written.
class LogSection
{
public:
    // The header is written on construction, so a section without rows still shows its title, and
    // sections appear in the order in which they are constructed.
    LogSection(QString& text, const char* header) : m_text(text) { m_text += QLatin1String(header); }
    void line(double a, double b, double c)
    {
        m_text += QStringLiteral("%1\t%2\t%3\t%4\n").arg(m_number++).arg(number(a), number(b), number(c));
    }
    // A null value writes no row and uses up no number. If the second of three patches lacks a
    // value, the third becomes row 1, so equal numbers in two sections need not mean the same
    // patch.
    void line(const ColorValue* value)
    {
        if (value) {
            const QVector<double>& c = value->coordinates();
            line(c.value(0), c.value(1), c.value(2));
        }
    }

private:
    QString& m_text;
    int m_number = 0;
};

// Null when the patch has no emissive measurement or that measurement lacks the colour space; the
// log sections skip such patches.
const ColorValue* emissiveValue(const Patch& patch, int colorSpace)
{
    MeasuredColorValue* measured = nullptr;
    ColorValue* value = nullptr;
    if (!patch.measuredColor(kEmissive, measured) || !measured->getColorValue(colorSpace, value))
        return nullptr;
    return value;
}

} // namespace

DisplayMeasureQAPatchesModel::DisplayMeasureQAPatchesModel(DisplayQAReferenceInfo* record) : m_record(record)
{
}

int DisplayMeasureQAPatchesModel::displayIndex() const
{
    return m_record->displayIndex;
}

void DisplayMeasureQAPatchesModel::onPageShown()
{
    m_currentIndex = 0;
    m_patches.clear();
    m_measuredCount = 0;
    m_converted = false;
    for (const Patch& reference : m_record->referencePatches) {
        Patch copy(reference);
        // Measurements carried by the reference are dropped, so that an emissive reading found
        // later by convertPatches comes from this run.
        copy.clearMeasurements();
        m_patches.append(copy);
    }
    // Emptied at the start, so a run that is cancelled or fails to convert does not leave the
    // previous run's patches in the record.
    m_record->measuredPatches.clear();
    m_patchCount = m_record->referencePatches.size();
    m_estimatedMs = int(Utilities::instance()->estimatedDisplayMeasurementTime(m_patchCount));
}

// Does not move the cursor: repeated calls give the same colour until storeMeasurement advances
// it. With an empty reference list the page shows black, and the first reading then ends the run
// as failed.
QColor DisplayMeasureQAPatchesModel::nextPatchColor() const
{
    if (m_currentIndex >= m_patches.size()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Not enough patches in the list or the index is wrong."));
        return Qt::black;
    }
    ColorValue* target = nullptr;
    if (m_patches[m_currentIndex].targetColor(kRgb, target)) {
        if (auto* rgb = dynamic_cast<RgbColorValue*>(target))
            return rgb->toQColor();
    }
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("There is no next RGB patch available to display on screen."));
    return Qt::black;
}

bool DisplayMeasureQAPatchesModel::storeMeasurement(const MeasuredColorValue& value)
{
    if (m_currentIndex >= m_patches.size())
        return false;
    // The caller's value need not outlive this call, so the patch is given a heap copy; a copy it
    // refuses is deleted here.
    auto* copy = new MeasuredColorValue(value);
    if (!m_patches[m_currentIndex].addMeasuredColor(copy))
        delete copy;
    // The last reading converts the whole list before returning, leaves the cursor in place and
    // sends no status text. With three patches, the first two readings return true and the third
    // returns false.
    if (m_currentIndex == m_patches.size() - 1) {
        m_converted = convertPatches();
        return false;
    }
    ++m_currentIndex;
    emit sgStatusMessage(remainingTimeText(m_estimatedMs, ++m_measuredCount, m_patchCount));
    return true;
}

// Scales the estimate by the share of patches left, cuts it to whole minutes and adds one. For
// 180000 ms and 1 of 4 patches, 135000 ms are left, which is 2.25 minutes and reads as 3. Below
// 60000 ms the sum is 1 and gives the short text. count must not be 0; storeMeasurement gets here
// only with patches in the list.
QString DisplayMeasureQAPatchesModel::remainingTimeText(int estimatedMs, int measured, int count)
{
    const float fraction = 1.0f - float(measured) / float(count);
    const int minutes = int(double(float(estimatedMs) * fraction) / 60000.0) + 1;
    if (minutes > 1)
        return tr("Approximately %1 minutes remaining...").arg(minutes);
    return tr("Less than 1 minute remaining...");
}

// Both tags are written straight into the record, where convertPatches picks them up. A failed
// luminance read returns before the matrix is tried, so the user gets one box, not two.
bool DisplayMeasureQAPatchesModel::readProfileTags()
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    const QString path = m_record->activeProfilePath;
    if (!engine->readLuminanceTag(path, m_record->luminance)) {
        critical(tr("Failed to read the Luminance tag from the display profile - %1.").arg(path));
        return false;
    }
    if (!engine->readChromaticAdaptationMatrix(path, m_record->chromaticAdaptation)) {
        critical(
            tr("Failed to read the chromatic adaptation matrix from the display profile - %1.").arg(path));
        return false;
    }
    return true;
}

bool DisplayMeasureQAPatchesModel::convertPatches()
{
    if (!readProfileTags())
        return false;
    const QList<double>& chad = m_record->chromaticAdaptation;
    const QVector<double> matrix(chad.begin(), chad.end());
    const QList<double>& lumi = m_record->luminance;
    // The luminance tag serves as the white for each patch, so lightness is relative to the
    // display's own white.
    XYZColorValue white(lumi.value(0), lumi.value(1), lumi.value(2));
    // The first patch that fails stops the loop. Earlier ones in the working list already carry
    // their Lab by then, but the record stays empty because it is assigned only after the loop.
    for (Patch& patch : m_patches) {
        MeasuredColorValue* measured = nullptr;
        if (!patch.measuredColor(kEmissive, measured)) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Failed to get emissive measured colors from display measured patches"));
            return false;
        }
        ColorValue* value = nullptr;
        auto* lab = new LabColorValue;
        bool converted = false;
        // Spectral data wins when a reading has both kinds, and a failed spectral conversion does
        // not fall back to XYZ. The static casts are unchecked and rely on each colour-space
        // number matching its class.
        if (measured->getColorValue(kSpectral, value)) {
            converted = static_cast<SpectralColorValue*>(value)->convertToLabD50(*lab, white, matrix);
            if (!converted)
                displayLog()->error(TINTORRA_LOG_LOCATION,
                                    QStringLiteral("Failed to convert Spectrals to Lab"));
        } else if (measured->getColorValue(kXyz, value)) {
            converted = static_cast<XYZColorValue*>(value)->convertToLabD50(*lab, white, matrix);
            if (!converted)
                displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to convert xyz to Lab"));
        } else {
            displayLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Neither spectrals nor XYZ data available"));
        }
        if (!converted) {
            delete lab;
            return false;
        }
        // Readings above the display's white are held at its lightness.
        if (lab->L() > 100.0)
            lab->setL(100.0);
        measured->setColorValue(lab);
    }
    // Has to precede the log call, because qaLogText reads the measured patches from the record.
    m_record->measuredPatches = m_patches;
    displayLog()->info(qaLogText());
    return true;
}

QString DisplayMeasureQAPatchesModel::qaLogText() const
{
    QString text;
    {
        LogSection section(text, "----------Reference Labs------------------- \n");
        for (const Patch& patch : m_record->referencePatches) {
            ColorValue* value = nullptr;
            // Lab targets are logged as they are. A target with spectra but no Lab is converted
            // into a local value for the log alone, so the reference patch stays unchanged.
            if (patch.targetColor(kLab, value)) {
                section.line(value);
            } else if (patch.targetColor(kSpectral, value)) {
                LabColorValue lab;
                if (static_cast<SpectralColorValue*>(value)->convertTo(lab, 1, 0))
                    section.line(&lab);
            }
        }
    }
    {
        LogSection section(text, "----------Reference RGBS------------------- \n");
        for (const Patch& patch : m_record->referencePatches) {
            ColorValue* value = nullptr;
            if (patch.targetColor(kRgb, value))
                section.line(value);
        }
    }
    {
        LogSection section(text, "----------Measured XYZ values------------------- \n");
        for (const Patch& patch : m_record->measuredPatches)
            section.line(emissiveValue(patch, kXyz));
    }
    {
        LogSection section(text, "----------Measured lab values------------------- \n");
        for (const Patch& patch : m_record->measuredPatches)
            section.line(emissiveValue(patch, kLab));
    }
    LogSection section(text, "----------Measured RGB values------------------- \n");
    for (const Patch& patch : m_record->measuredPatches) {
        // These RGB values are worked out from the measured XYZ for the run's display; the
        // instrument does not deliver them. A patch without XYZ gets no row.
        if (const ColorValue* xyz = emissiveValue(patch, kXyz)) {
            const QColor shown = const_cast<ColorValue*>(xyz)->displayRGB(m_record->displayIndex);
            section.line(shown.redF(), shown.greenF(), shown.blueF());
        }
    }
    return text;
}

/*
 * Holds the rules for changing the one viewing light that it shares with its creator through a
 * pointer. Choices, measurements and files end in an assignment to that record followed by
 * sgUpdateView, on which the page redraws itself. The latest unnamed spectrum is kept apart from
 * the record, so it can be chosen again after another light was used. Named spectra live as files
 * in the ambient measurements' folder, and the name of the last one selected is held in the
 * workflow settings.
 */
#include "lightingpage/LightingParametersModel.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "cxf/AmbientMeasurementFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/lighting/LightingInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// LightingParametersView.cpp has its own copies of this value and of kAmbientCondition; a change
// has to be made in both places.
constexpr int kSpectralColorSpace = 12;
constexpr int kAmbientCondition = 4;
constexpr int kCalibrationStandardKcGA = 1;
constexpr int kStandardD50 = 1;
const QString kCxfSuffix = QStringLiteral(".cxf");

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The word is translated, so a name matches it only in the language the program is running in.
QString noneText()
{
    return QObject::tr("None");
}

ProfileBuildEngine& engine()
{
    return *QuarzelSDKWrapper::instance()->profileBuildEngine();
}

// Gives null when the measurement has no value in the spectral space or the value is of another
// type. The callers copy the result while the measurement is still in scope.
const KcCT::SpectralColorValue* spectralValue(const KcCT::MeasuredColorValue& measurement)
{
    KcCT::ColorValue* value = nullptr;
    if (!measurement.getColorValue(kSpectralColorSpace, value))
        return nullptr;
    return dynamic_cast<const KcCT::SpectralColorValue*>(value);
}

} // namespace

LightingParametersModel::LightingParametersModel(CxfWrapper* cxfWrapper, LightingInfo* lightingInfo,
                                                 QObject* parent)
    : QObject(parent), m_cxfWrapper(cxfWrapper), m_lightingInfo(lightingInfo)
{
    // These keys are the types setCieIlluminant() accepts; the page fills its list from the same
    // map, in ascending key order.
    for (int type : {1, 3, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        m_standardIlluminants.insert(type, KcCT::ViewingIlluminant(type));
    *m_lightingInfo = m_standardIlluminants.value(kStandardD50);
}

LightingParametersModel::~LightingParametersModel() = default;

int LightingParametersModel::illuminantSource() const
{
    return m_lightingInfo->source();
}

int LightingParametersModel::cieIlluminant() const
{
    return m_lightingInfo->standardType();
}

double LightingParametersModel::colorTemperature() const
{
    return m_lightingInfo->daylightTemperature();
}

bool LightingParametersModel::isCustomSpectrum() const
{
    return m_lightingInfo->source() == KcCT::ViewingIlluminant::Spectrum;
}

QStringList LightingParametersModel::savedMeasurementNames() const
{
    // A missing folder gives an empty list. The order is the file system's own, so the first name
    // is not necessarily the first in the alphabet.
    QStringList names =
        QDir(WorkspaceUtilities::ambientMeasurementsPath()).entryList(QDir::Files, QDir::Unsorted);
    // The file kitchen.cxf is listed as kitchen, and savedMeasurementPath() puts the suffix back.
    for (QString& name : names)
        name.remove(kCxfSuffix);
    return names;
}

// Reading the name can also change the settings: while a spectrum is the light, its name is stored
// as the last selection. For an unnamed spectrum that name is empty, which tells the page to show
// it as a fresh measurement. With another kind of light, the stored selection is returned
// unchanged.
QString LightingParametersModel::currentSavedMeasurementName() const
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    if (isCustomSpectrum() && m_lightingInfo->name() != settings->lastIlluminantSelectionFile())
        settings->setLastIlluminantSelectionFile(m_lightingInfo->name());
    return settings->lastIlluminantSelectionFile();
}

// A type outside the table, such as 0, resets the record. The views are told in both cases.
void LightingParametersModel::setCieIlluminant(int type)
{
    if (m_standardIlluminants.contains(type))
        *m_lightingInfo = m_standardIlluminants.value(type);
    else
        m_lightingInfo->reset();
    emit sgUpdateView();
}

// CIE daylight exists from 4000 K up only; a temperature the engine cannot
// make a light of would leave a record without a spectrum, so it changes nothing.
void LightingParametersModel::setColorTemperature(double kelvin)
{
    const KcCT::ViewingIlluminant light(kelvin);
    if (light.spectrum().coordinates().isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("No daylight light of %1 K; the light stays as it was.").arg(kelvin));
        return;
    }
    *m_lightingInfo = light;
    emit sgUpdateView();
}

// Brings back the last unnamed spectrum after another light was in use. Without one, D50 takes its
// place, and the early return avoids a second sgUpdateView, as setCieIlluminant() has already sent
// one.
void LightingParametersModel::useMeasuredSpectrum()
{
    if (!hasMeasuredSpectrum()) {
        setCieIlluminant(kStandardD50);
        return;
    }
    setSpectrumLight(m_measuredSpectrum, QString());
    emit sgUpdateView();
}

void LightingParametersModel::onDone(const KcCT::MeasuredColorValue& measurement)
{
    const KcCT::SpectralColorValue* spectrum = spectralValue(measurement);
    if (!spectrum) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("LightingParametersView::onDone(): Measured color has no spectral data."));
        return;
    }
    // This second copy survives later changes of the record, which is what lets
    // useMeasuredSpectrum() return to it.
    m_measuredSpectrum = *spectrum;
    setSpectrumLight(*spectrum, QString());
    emit sgUpdateView();
}

// Loads the named file from the measurements' folder into the record. An unusable name, the "None"
// entry, a missing file or a failed read returns without a signal and leaves light and settings as
// they were.
void LightingParametersModel::selectSavedMeasurement(const QString& name)
{
    const QString path = savedMeasurementPath(name);
    if (path.isEmpty() || name == noneText() || !QFileInfo(path).isFile())
        return;
    QString text;
    KcCT::MeasuredColorValue measurement(kAmbientCondition, nullptr);
    double luminance = 0;
    if (!m_cxfWrapper->readCxfFile(path, text) ||
        !m_cxfWrapper->deSerializeAttributesFromCxf(text, measurement, luminance))
        return;
    WorkflowSettings* settings = WorkflowSettings::instance();
    if (const KcCT::SpectralColorValue* spectrum = spectralValue(measurement)) {
        setSpectrumLight(KcCT::SpectralColorValue(spectrum->coordinates(), kCalibrationStandardKcGA), name);
        settings->setLastIlluminantSelectionFile(name);
    } else {
        // The file was readable but holds no spectrum: the light stays, and only the stored
        // selection changes.
        settings->setLastIlluminantSelectionFile(noneText());
    }
    emit sgUpdateView();
}

// After the deletion the first remaining measurement becomes the light; when none remains, the
// light is left alone.
void LightingParametersModel::removeSavedMeasurement(const QString& name)
{
    const QString path = savedMeasurementPath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QFile::remove(path);
    const QStringList names = savedMeasurementNames();
    if (!names.isEmpty())
        selectSavedMeasurement(names.first());
    // This signal is needed even though a successful selection sends its own: with no file left,
    // or one that cannot be read, the list on the page would otherwise keep the removed name.
    emit sgUpdateView();
}

void LightingParametersModel::onIlluminantSaveAsFilename(const QString& path)
{
    // Only the base name counts, so a path ending in lamp.v2.cxf selects lamp.v2 from the
    // measurements' folder, wherever the path itself points.
    if (path.endsWith(kCxfSuffix, Qt::CaseInsensitive))
        selectSavedMeasurement(QFileInfo(path).completeBaseName());
}

// Tells the kind of value by the count of numbers: 36 make a spectrum and 3 make an XYZ value. Any
// other count fails, and so does a token such as 0.5,0.6, which is not one number. The shared
// light is not touched; the caller gets the value in out.
bool LightingParametersModel::readMeasurementFromAscii(const QString& path, KcCT::MeasuredColorValue& out)
{
    if (path.isEmpty()) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("LightingParametersModel::readMeasurementFromAscii(): Empty filename."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("LightingParametersModel::readMeasurementFromAscii(): Error opening file '%1'.")
                .arg(path));
        return false;
    }
    // A token that is not a number makes the file unrecognised, like a wrong count.
    QVector<double> values;
    bool numbers = true;
    // Splitting at runs of white space reads one number per line and all numbers in one row alike.
    const QStringList tokens =
        QString::fromUtf8(file.readAll()).split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        bool ok = false;
        const float value = token.toFloat(&ok);
        // One bad token keeps this false for the rest of the loop, while the count goes on so that
        // the log can name the total.
        numbers = numbers && ok;
        values.append(value);
    }
    if (numbers && values.size() == 36) {
        out.addColorValue(new KcCT::SpectralColorValue(values, kCalibrationStandardKcGA));
    } else if (numbers && values.size() == 3) {
        out.addColorValue(new KcCT::XYZColorValue(values));
    } else {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("LightingParametersModel::readMeasurementFromAscii(): Unrecognized "
                                        "measurement, File='%1', coordinates=%2.")
                             .arg(path)
                             .arg(values.size()));
        return false;
    }
    emit sgAnimateUpdate(eWorkflowStep::LightingParameters);
    return true;
}

// Writes the light now in the record. An empty path fails without a log entry, the other failures
// with one.
bool LightingParametersModel::saveToFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString text = m_cxfWrapper->serializeLightingToCxf(engine(), *m_lightingInfo);
    if (text.isEmpty()) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not save file, error serializing to cxf. filename: %1").arg(path));
        return false;
    }
    if (!CxfWrapper::writeCxfFile(path, text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Could not save file, error opening file. filename: %1").arg(path));
        return false;
    }
    return true;
}

bool LightingParametersModel::loadFromFile(const QString& path)
{
    // Reading can fail before updateFromCxf() is reached, so the reason left by an earlier load
    // has to be cleared here already.
    m_loadRefusal.clear();
    QString text;
    if (!m_cxfWrapper->readCxfFile(path, text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to read Lighting Settings from file - %1").arg(path));
        return false;
    }
    if (!updateFromCxf(text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to de-serialize Lighting Settings from - %1").arg(path));
        return false;
    }
    return true;
}

bool LightingParametersModel::updateFromProfile(const QString& path)
{
    m_loadRefusal.clear();
    const QString text = m_cxfWrapper->getCxfDataFromProfile(QDir::toNativeSeparators(path));
    // A profile that yields no lighting text fails without a log entry and with an empty refusal,
    // so the page shows its general message.
    if (text.isEmpty())
        return false;
    if (!updateFromCxf(text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to deSerialize and update from profile: %1").arg(path));
        return false;
    }
    return true;
}

bool LightingParametersModel::updateFromCxf(const QString& text)
{
    m_loadRefusal.clear();
    // The text is read into a local light, so a refused one leaves the record as it was.
    KcCT::ViewingIlluminant light;
    if (!m_cxfWrapper->deSerializeLightingFromCxf(engine(), text, light, &m_loadRefusal))
        return false;
    *m_lightingInfo = light;
    // An unnamed light counts as the measured spectrum, which makes the page offer the source for
    // it; a named spectrum is saved as a file below.
    if (m_lightingInfo->name().isEmpty())
        m_measuredSpectrum = m_lightingInfo->spectrum();
    emit sgAnimateUpdate(eWorkflowStep::LightingParameters);
    // The file has to exist before sgUpdateView, because the page lists the folder anew on that
    // signal.
    saveNamedSpectrum();
    emit sgUpdateView();
    return true;
}

// Replaces characters first, then strips leading dots, then outer spaces: "..a/b" becomes "..a_b"
// and then "a_b", and "lamp " becomes "lamp".
QString LightingParametersModel::safeFileNameComponent(const QString& name)
{
    QString component;
    for (const QChar c : name)
        component.append(c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QChar('_'));
    while (component.startsWith(QChar('.')))
        component.remove(0, 1);
    return component.trimmed();
}

QString LightingParametersModel::savedMeasurementPath(const QString& name)
{
    // A name that cleaning would alter is refused and not mended, so "a/b" gives an empty path and
    // not the file a_b.cxf. Selecting and removing both stop at an empty path.
    if (name.isEmpty() || safeFileNameComponent(name) != name)
        return {};
    // The parts are simply joined, so the folder path must end with a separator.
    return WorkspaceUtilities::ambientMeasurementsPath() + name + kCxfSuffix;
}

// Sends no signal; each caller sends sgUpdateView once its own state is complete.
void LightingParametersModel::setSpectrumLight(const KcCT::SpectralColorValue& spectrum, const QString& name)
{
    KcCT::ViewingIlluminant light(spectrum);
    light.setName(name);
    *m_lightingInfo = light;
}

// A named spectrum from a lighting file or profile becomes a saved ambient
// measurement, under a name that cannot leave the measurements' folder.
void LightingParametersModel::saveNamedSpectrum()
{
    if (!isCustomSpectrum() || m_lightingInfo->name().isEmpty())
        return;
    const QString component = safeFileNameComponent(m_lightingInfo->name());
    if (component.isEmpty()) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("The light's name '%1' gives no file name; it is not saved as an ambient "
                           "measurement.")
                .arg(m_lightingInfo->name()));
        return;
    }
    const QString path = savedMeasurementPath(component);
    // An existing file wins and the new spectrum is not written. The names "a/b" and "a:b" both
    // become a_b, so the second one finds the first one's file.
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(WorkspaceUtilities::ambientMeasurementsPath());
    KcCT::MeasuredColorValue measurement(kAmbientCondition, nullptr);
    measurement.addColorValue(new KcCT::SpectralColorValue(m_lightingInfo->spectrum()));
    saveAmbientMeasurementToCxfFile(measurement, path);
}

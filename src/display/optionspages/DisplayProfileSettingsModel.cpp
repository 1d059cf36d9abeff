/*
 * Reads and changes the profile settings in the options record handed to it, and writes the values
 * that the setters and the reset put there through to the product's QSettings. Setters for the
 * three settings take the text shown to the user, look up its key and hand that to the record.
 * Loading goes through DisplayOptionFiles, and a successful load emits sgUpdateView so that a
 * connected page rereads the record.
 */
#include "display/optionspages/DisplayProfileSettingsModel.h"

#include "display/calibration/DisplayTechnologyTables.h"
#include "display/optionspages/DisplayOptionFiles.h"
#include "profilepages/IccProfileModel.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QSettings>
#include <QVariant>

namespace {

constexpr int kDefaultVersion = 1;
constexpr int kDefaultProfileType = 1;

// QSettings can be neither copied nor moved, so the object has to be built in the return
// statement; returning a named local would not compile.
QSettings productStore()
{
    const Customization* product = Customization::instance();
    return QSettings(product->organizationName(), product->applicationName());
}

} // namespace

// The model has no QObject parent and keeps the bare record pointer, which it uses without a null
// check, so the record must outlive it.
DisplayProfileSettingsModel::DisplayProfileSettingsModel(DisplayProfileOptionsInfo* options)
    : QObject(nullptr), m_options(options)
{
}

bool DisplayProfileSettingsModel::useDefaults() const
{
    return m_options->useDefaults();
}

void DisplayProfileSettingsModel::setUseDefaults(bool on)
{
    m_options->setUseDefaults(on);
    remember("UseDefaults", on);
}

int DisplayProfileSettingsModel::chromaticAdaptation() const
{
    return m_options->chromaticAdaptation();
}

void DisplayProfileSettingsModel::setChromaticAdaptation(const QString& text)
{
    m_options->setChromaticAdaptation(keyOfName(chromaticAdaptationNames(), text));
    // The value is read back from the record, so the settings store what the record holds after
    // the change, not the key looked up from the text.
    remember("ChromaticAdaptation", m_options->chromaticAdaptation());
}

int DisplayProfileSettingsModel::profileVersion() const
{
    return m_options->profileVersion();
}

void DisplayProfileSettingsModel::setProfileVersion(const QString& text)
{
    m_options->setProfileVersion(keyOfName(IccProfileModel::getProfileVersionNames(), text));
    remember("ProfileVersion", m_options->profileVersion());
}

int DisplayProfileSettingsModel::profileType() const
{
    return m_options->profileType();
}

void DisplayProfileSettingsModel::setProfileType(const QString& text)
{
    m_options->setProfileType(keyOfName(profileTypeNames(), text));
    remember("ProfileType", m_options->profileType());
}

bool DisplayProfileSettingsModel::usesCiecam02() const
{
    return m_options->useCIECAM02();
}

void DisplayProfileSettingsModel::resetToDefaults()
{
    // The record is set directly because the setters above take names and store through
    // remember(), which covers fewer workflow kinds. The signal comes last, so a page that rereads
    // at once finds all three defaults.
    m_options->setChromaticAdaptation(AdaptationBradford);
    m_options->setProfileVersion(kDefaultVersion);
    m_options->setProfileType(kDefaultProfileType);
    rememberForReset("ChromaticAdaptation", AdaptationBradford);
    rememberForReset("ProfileVersion", kDefaultVersion);
    rememberForReset("ProfileType", kDefaultProfileType);
    emit sgUpdateView();
}

bool DisplayProfileSettingsModel::saveProfileSettings(const QString& path)
{
    return DisplayOptionFiles::save(
        *m_options, path, QStringLiteral("Could not save file, work space data is empty. filename: %1"));
}

bool DisplayProfileSettingsModel::loadProfileSettings(const QString& path)
{
    // Cleared first, so the reason for an earlier refusal cannot be reported with this load.
    m_loadRefusal.clear();
    return readBack(DisplayOptionFiles::load(
        *m_options, path, int(eWorkflowStep::DisplayProfileSettings),
        [this] { emit sgAnimateUpdate(eWorkflowStep::DisplayProfileSettings); }, &m_loadRefusal));
}

bool DisplayProfileSettingsModel::loadProfileSettingsFromIcc(const QString& path)
{
    m_loadRefusal.clear();
    return readBack(DisplayOptionFiles::loadFromProfile(
        *m_options, path, int(eWorkflowStep::DisplayProfileSettings),
        [this] { emit sgAnimateUpdate(eWorkflowStep::DisplayProfileSettings); }, &m_loadRefusal));
}

// Both loads end here; a failed read emits no sgUpdateView and its result passes through to the
// caller.
bool DisplayProfileSettingsModel::readBack(bool read)
{
    if (read) {
        emit sgUpdateView();
    }
    return read;
}

void DisplayProfileSettingsModel::remember(const char* key, const QVariant& value)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    // The prefix keeps display and projector choices apart: "ProfileType" in a projector run is
    // stored as "ProjectorProfileType". For other workflow kinds the prefix stays null and nothing
    // is stored.
    const char* prefix = type == eWorkflowType::DisplayProfile     ? "Display"
                         : type == eWorkflowType::ProjectorProfile ? "Projector"
                                                                   : nullptr;
    if (prefix) {
        productStore().setValue(QLatin1String(prefix) + QLatin1String(key), value);
    }
}

// The reset also serves the easy display and projector kinds.
void DisplayProfileSettingsModel::rememberForReset(const char* key, int value)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool projector =
        type == eWorkflowType::ProjectorProfile || type == eWorkflowType::ProjectorProfileEasy;
    const bool display = type == eWorkflowType::DisplayProfile || type == eWorkflowType::DisplayProfileEasy;
    // Past this check a kind that is not projector must be display, which is what the choice of
    // prefix below relies on.
    if (projector || display) {
        productStore().setValue(QLatin1String(projector ? "Projector" : "Display") + QLatin1String(key),
                                value);
    }
}

/*
 * Applies the user's choices for a device link to a record shared with other code, and decides
 * which profiles may be offered as its source or destination. Choosing a target stores the path,
 * derives default preferences from its colour space and emits them as a signal; preferences coming
 * back are copied in without emitting. The candidate lists and the checks on a single profile go
 * through the same fitness methods, so they agree. Those checks ask the engine wrapper for a
 * profile's kind and LinkProfileWrapper for its measured data.
 */
#include "profiling/devicelink/LinkProfileSettingsModel.h"

#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "profiling/devicelink/LinkProfileWrapper.h"
#include "services/Utilities.h"

#include <QFileInfo>

namespace {

constexpr int kRgb = 5;
// Limits each half of the link's name; with the underscore between them a composed name has at
// most 59 characters.
constexpr int kNamePartLength = 29;
// Profile kinds of the engine wrapper.
constexpr int kDisplayKind = 1;
// Kinds as getProfileClassAndColorSpace returns them and collectProfiles accepts them; they are
// unrelated to the device selection's 0 and 1 below.
constexpr int kRgbPrinterKind = 4;
constexpr int kCmykPrinterKind = 8;
// The colour spaces of the workflow's device selection.
constexpr int kRgbDevice = 0;
constexpr int kCmykDevice = 1;

// A profile's name as part of the link's name; fallback for no profile.
QString namePart(const QString& path, const QString& fallback)
{
    // Only the last suffix is dropped, so "press.v2.icc" gives "press.v2".
    QString name = QFileInfo(path).completeBaseName();
    if (name.isEmpty())
        return fallback;
    Utilities::isValidProfileFileName(name);
    return name.left(kNamePartLength);
}

} // namespace

LinkProfileSettingsModel::LinkProfileSettingsModel(LinkProfileInfo* info) : info_(info)
{
    // Lets the record travel by value as a signal argument through queued connections.
    qRegisterMetaType<LinkProfileInfo>();
}

bool LinkProfileSettingsModel::targetIsRgb() const
{
    return info_->targetColorSpace() == kRgb;
}

// For an RGB target paper colour alone decides; the other flags are not looked at. For any other
// target, an unreadable one included, all six preferences must match.
bool LinkProfileSettingsModel::isDefaultSettings() const
{
    if (targetIsRgb())
        return info_->preservePaperColor;
    return !info_->preservePaperColor && !info_->preserveCyan && !info_->preserveMagenta &&
           !info_->preserveYellow && info_->preserveBlack && info_->blackPointCompensation;
}

// Sets all six preferences from the target's colour space, so targetProfile must already hold the
// new path.
void LinkProfileSettingsModel::applyDefaults()
{
    const bool rgb = targetIsRgb();
    info_->preservePaperColor = rgb;
    info_->blackPointCompensation = !rgb;
    info_->preserveBlack = !rgb;
    info_->preserveCyan = info_->preserveMagenta = info_->preserveYellow = false;
    publishPreferences();
}

void LinkProfileSettingsModel::startNewLink()
{
    info_->setDefaults();
    publishPreferences();
}

void LinkProfileSettingsModel::publishPreferences()
{
    // The signal carries a copy, so a receiver cannot alter the shared record through it and has
    // to return changes by setPreferences.
    emit sgSetPreferences(targetIsRgb(), *info_);
}

// Emits nothing, so a page answering sgSetPreferences with this call does not start a loop.
void LinkProfileSettingsModel::setPreferences(const LinkProfileInfo& preferences)
{
    info_->preservePaperColor = preferences.preservePaperColor;
    info_->blackPointCompensation = preferences.blackPointCompensation;
    info_->preserveCyan = preferences.preserveCyan;
    info_->preserveBlack = preferences.preserveBlack;
    info_->preserveYellow = preferences.preserveYellow;
    info_->preserveMagenta = preferences.preserveMagenta;
}

void LinkProfileSettingsModel::setSourceProfile(const QString& path)
{
    info_->sourceProfile = path;
}

void LinkProfileSettingsModel::setTargetProfile(const QString& path)
{
    // The path has to be stored first: applyDefaults reads the colour space from it and would
    // otherwise use the previous target.
    info_->targetProfile = path;
    applyDefaults();
}

// The name is composed in every case, with "Source" or "Target" standing in for a missing profile.
// The result is false only when both paths are set and are the same text.
bool LinkProfileSettingsModel::composeProfileName()
{
    info_->profileName = namePart(info_->sourceProfile, QStringLiteral("Source")) + QLatin1Char('_') +
                         namePart(info_->targetProfile, QStringLiteral("Target"));
    return info_->sourceProfile.isEmpty() || info_->targetProfile.isEmpty() ||
           info_->sourceProfile != info_->targetProfile;
}

QMap<QString, QFileInfo> LinkProfileSettingsModel::filtered(const QMap<QString, QFileInfo>& profiles,
                                                            bool clientPrinter)
{
    QMap<QString, QFileInfo> result;
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it) {
        if (QuarzelSDKWrapper::instance()->isKestraProfile(it->absoluteFilePath()) == clientPrinter)
            result.insert(it.key(), it.value());
    }
    return result;
}

// The lists offer what a chosen or dropped profile would be taken as: the same rules decide both.
QMap<QString, QFileInfo> LinkProfileSettingsModel::sourceProfileCandidates(int* unfit)
{
    // The member takes the unfiltered collection, while the caller gets only the profiles that
    // pass.
    otherProfiles_ = WorkspaceUtilities::collectProfiles({kCmykPrinterKind, kRgbPrinterKind, kDisplayKind},
                                                         false, tr("None"));
    QMap<QString, QFileInfo> sources;
    int leftOut = 0;
    for (auto it = otherProfiles_.constBegin(); it != otherProfiles_.constEnd(); ++it) {
        const QString path = it->absoluteFilePath();
        if (fitsAsSource(path))
            sources.insert(it.key(), it.value());
        else if (hasSourceKind(path))
            ++leftOut;
    }
    if (unfit)
        *unfit = leftOut;
    return sources;
}

QMap<QString, QFileInfo> LinkProfileSettingsModel::destinationProfileCandidates(int deviceColorSpace)
{
    QMap<QString, QFileInfo> profiles = WorkspaceUtilities::collectProfiles(
        {kCmykPrinterKind, kRgbPrinterKind, kDisplayKind}, false, tr("None"));
    // The program's own CMYK printer profile serves through its forward table.
    WorkspaceUtilities::addReferenceCmykProfile(profiles);
    QMap<QString, QFileInfo> destinations;
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it) {
        if (fitsAsDestination(it->absoluteFilePath(), deviceColorSpace))
            destinations.insert(it.key(), it.value());
    }
    return destinations;
}

// Absolute paths are compared so that a relative and a full path to one file match. With no source
// chosen, nothing is excluded.
bool LinkProfileSettingsModel::isSource(const QString& path) const
{
    return !info_->sourceProfile.isEmpty() &&
           QFileInfo(info_->sourceProfile).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

bool LinkProfileSettingsModel::hasSourceKind(const QString& path)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    const int kind = engine->getProfileClassAndColorSpace(path);
    return (kind == kCmykPrinterKind || kind == kRgbPrinterKind || kind == kDisplayKind) &&
           !engine->isKestraProfile(path);
}

// The kind is tested first because it spares unsuitable profiles the parsing of their embedded
// data.
bool LinkProfileSettingsModel::fitsAsSource(const QString& path)
{
    return hasSourceKind(path) && LinkProfileWrapper::instance()->canBeSource(path);
}

bool LinkProfileSettingsModel::fitsAsDestination(const QString& path, int deviceColorSpace)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    const int kind = engine->getProfileClassAndColorSpace(path);
    const bool rgb = kind == kRgbPrinterKind || kind == kDisplayKind;
    const bool cmyk = kind == kCmykPrinterKind;
    // Selection 0 takes kinds 4 and 1, selection 1 takes kind 8, and any other value, such as the
    // default -1, takes all three.
    const bool fitsDevice = deviceColorSpace == kRgbDevice    ? rgb
                            : deviceColorSpace == kCmykDevice ? cmyk
                                                              : rgb || cmyk;
    return fitsDevice && !engine->isKestraProfile(path) && !isSource(path);
}

QMap<QString, QFileInfo> LinkProfileSettingsModel::profilesOfKind(bool clientPrinter, int kind)
{
    QList<int> kinds{kind};
    // Asking for kind 4 collects kinds 4 and 1, while kind 8 collects itself alone.
    if (kind == kRgbPrinterKind)
        kinds.append(kDisplayKind);
    // A reference, so the assignment below replaces the member kept for that group, not a local
    // copy.
    QMap<QString, QFileInfo>& profiles = clientPrinter ? clientPrinterProfiles_ : otherProfiles_;
    profiles = WorkspaceUtilities::collectProfiles(kinds, false, tr("None"));
    return filtered(profiles, clientPrinter);
}

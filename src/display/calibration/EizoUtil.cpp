#include "display/calibration/EizoUtil.h"

#include "display/calibration/DisplayProfileUtil.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// The library answers for the monitor under a point well inside the
// window's screen, clear of its edge.
constexpr int kInset = 10;

} // namespace

EizoUtil* EizoUtil::getInstance()
{
    static EizoUtil* const instance = new EizoUtil;
    return instance;
}

short EizoUtil::eizoIndex() const
{
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    if (!library) {
        return -1;
    }
    const QRect screen = Utilities::screenGeometry();
    short index = -1;
    library->GetDisplayIndex(&index, screen.left() + kInset, screen.top() + kInset);
    return index;
}

bool EizoUtil::isEizoDisplay(int) const
{
    return eizoIndex() != -1;
}

bool EizoUtil::saveSettings(int displayIndex, bool before)
{
    const short index = eizoIndex();
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    if (index == -1 || !library) {
        displayLog()->info(QStringLiteral("Save Settings for a non-eizo pass through for monitor index: %1")
                               .arg(displayIndex));
        return true;
    }
    bool& valid = before ? m_beforeValid : m_afterValid;
    valid = library->SaveSettings(index, before ? &m_before : &m_after);
    return valid;
}

bool EizoUtil::restoreSettings(int displayIndex, bool before)
{
    const short index = eizoIndex();
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    if (index == -1 || !library) {
        displayLog()->info(
            QStringLiteral("Restore Settings for a non-eizo pass through for monitor index: %1")
                .arg(displayIndex));
        return true;
    }
    if (!(before ? m_beforeValid : m_afterValid)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            before
                                ? QStringLiteral("Before settings are not valid hence not being restored.")
                                : QStringLiteral("After settings are not valid hence not being restored."));
        return false;
    }
    return library->RestoreSettings(index, before ? &m_before : &m_after);
}

bool EizoUtil::setInternalLutsFromProfile(int, const QString& profilePath, QString& errorText)
{
    errorText.clear();
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    if (!library) {
        errorText = QObject::tr("Failed to get reference to the EIZO library");
        return false;
    }
    const short index = eizoIndex();
    if (index == -1) {
        return false;
    }
    QVector<quint16> table;
    if (!DisplayProfileUtil::extractDisplayLuts(profilePath, table) || table.isEmpty()) {
        errorText = QObject::tr("Failed to extract the Display LUTs from the profile %1").arg(profilePath);
        return false;
    }
    const quint16* entries = table.constData();
    if (!library->SetInternalLUTs(index, entries, entries + 256, entries + 512)) {
        errorText = QObject::tr("Failed to set the Display LUTs from the profile %1").arg(profilePath);
        return false;
    }
    if (!library->CommitSettings(index)) {
        errorText =
            QObject::tr("Failed to commit setting the Display LUTs from the profile %1").arg(profilePath);
        return false;
    }
    return true;
}

QMap<int, QString> perceptualTypeNames()
{
    static const QMap<int, QString> names = {
        {0, QObject::tr("Custom")}, {1, QObject::tr("Colorful")}, {2, QObject::tr("Saturation")}};
    return names;
}

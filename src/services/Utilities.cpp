/*
 * Gathers small helpers around one process-wide object. Much of it is static and passes straight
 * through to the os layer or to Qt; the object itself holds the screen saver inhibit, the cached
 * system version and the training video's name and address. Methods that depend on the locale come
 * in pairs: one takes the locales as arguments and holds the rule, the other supplies the current
 * ones. Time estimates combine the current display device kind with a probe installed from
 * outside. The widget helpers mark their own shadow by name, so that resetting can tell it from
 * other effects.
 */
#include "services/Utilities.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/Beeper.h"
#include "os/Compositor.h"
#include "os/IdleInhibitor.h"
#include "os/KnownFolders.h"
#include "os/NativeMessageBox.h"
#include "os/OsVersion.h"
#include "os/ProcessList.h"
#include "os/ShellOpener.h"
#include "os/SystemLocale.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <QWindow>

namespace {

// The function-local static is built on first use, so a probe can be installed even during static
// initialisation of another source file. It stays empty until then, and callers must test it
// before calling.
std::function<bool()>& oculanLongCycleProbe()
{
    static std::function<bool()> probe;
    return probe;
}

void logMainError(const QString& location, const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(location, message);
}

// The object name is the mark by which a highlight shadow is recognised later. Setting and testing
// it must use the same text, or highlights would be neither reused nor removed.
const QString kHighlightShadowName = QStringLiteral("highlightShadow");

bool hasHighlightShadow(const QWidget* widget)
{
    const QGraphicsEffect* effect = widget->graphicsEffect();
    return effect && effect->objectName() == kHighlightShadowName;
}

// A widget highlighted again keeps the shadow it has: replacing an effect frees the old one, which a
// repaint already under way may still be drawing.
void giveHighlightShadow(QWidget* widget)
{
    if (hasHighlightShadow(widget))
        return;
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setObjectName(kHighlightShadowName);
    // With no offset the blurred shadow spreads evenly and looks like a glow around the widget.
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(255, 165, 50));
    // The widget takes ownership of the shadow and deletes the effect it had before.
    widget->setGraphicsEffect(shadow);
}

QString className(const QWidget* widget)
{
    // This is the exact class from the meta-object. A QPushButton subclass with its own Q_OBJECT
    // gives its own name, so the highlight methods give it the shadow but no style sheet.
    return QString::fromLatin1(widget->metaObject()->className());
}

// The two looks set only the ground; their text is dark, as white on the bright blue or the light grey
// of a page whose buttons are white-lettered would not read.
const QString kDarkText = QStringLiteral("%1:enabled{color: rgba(0, 0, 0, 87%);}");
// One arg() call fills all the %1 places with the class name. kDarkText has to stay defined above
// the two sheets, because constants in one source file are initialised from top to bottom.
const QString kBlueSheet =
    QStringLiteral("%1{background-color: rgb(30, 144, 255);}%1:hover{background-color: rgb(10, "
                   "120, 255);}%1:pressed{background-color: rgb(60, 170, 255);}") +
    kDarkText;
const QString kNormalSheet =
    QStringLiteral(
        "%1{background-color: QLinearGradient(x1 : 0, y1 : 0, x2 : 0, y2 : 1, stop : 0.1 #ffffff, stop: 0.2 "
        "#f5f5f5, "
        "stop:0.8 #d0d0d0);}%1:hover{background-color: QLinearGradient(x1:0, y1:0, x2:0, y2:1,stop:0.1 "
        "#f5f5f5, "
        "stop: 0.2 #e0e0e0, stop:0.8 #b8b8b8);}%1:pressed{background-color: QLinearGradient(x1:0, y1:0, "
        "x2:0, "
        "y2:1,stop:0.1 #f5f5f5, stop: 0.2 #e0e0e0, stop:0.8 #b8b8b8);}") +
    kDarkText;

QString withoutExe(const QString& name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}

} // namespace

const QString Utilities::registeredSign = QStringLiteral("\u00ae");
const QString Utilities::superscriptTwo = QStringLiteral("\u00b2");

Utilities* Utilities::instance()
{
    // Built on the first call and never deleted, so the destructor does not run at program end. As
    // a QObject it belongs to the thread that made that first call.
    static Utilities* utilities = new Utilities();
    return utilities;
}

Utilities::Utilities() = default;

// Defaulted here and not in the header, where os::IdleInhibitor is only forward declared: the
// unique_ptr needs the complete type to delete it.
Utilities::~Utilities() = default;

// The screen saver is held off by an inhibit of our own, so restoring
// releases only what this object took and never the user's own setting.
void Utilities::disableScreenSaver()
{
    if (!m_screenSaverInhibitor) {
        m_screenSaverInhibitor = std::make_unique<os::IdleInhibitor>(os::IdleInhibitor::ScreenSaver);
    }
    m_screenSaverSwitchedOff = m_screenSaverInhibitor->hold(tr("Measuring the display"));
}

void Utilities::restoreScreenSaver()
{
    // Without an earlier hold that reported success there is nothing to release, so a restore
    // without a matching disable does nothing.
    if (m_screenSaverSwitchedOff && m_screenSaverInhibitor) {
        m_screenSaverInhibitor->release();
    }
}

// There is no compositor switch to load: full-screen patch windows bypass the
// compositor by themselves, so composition reads as off and is never toggled.
bool Utilities::loadDwmApi()
{
    return os::Compositor::isCompositionEnabled();
}

bool Utilities::isCompositionEnabled()
{
    // Goes through the virtual loadDwmApi, so a subclass that overrides that one changes this
    // answer too.
    return loadDwmApi();
}

void Utilities::enableComposition(bool) {}

int Utilities::windowsVersionClass()
{
    // Both fields are filled in the same step, so the version class and the Windows 7 flag always
    // come from one lookup.
    if (m_windowsVersionClass == os::OsVersion::Undetermined) {
        m_windowsVersionClass = os::OsVersion::versionClass();
        m_windows7OrLater = os::OsVersion::isWindows7OrLater();
    }
    return m_windowsVersionClass;
}

bool Utilities::isWindows7OrLater()
{
    // Called for its side effect: it may fill m_windows7OrLater, which must happen before the flag
    // is read.
    windowsVersionClass();
    return m_windows7OrLater;
}

QString Utilities::trayProgramPath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QString name = program.fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        // The addition goes before the four characters of the suffix: "Tintorra.exe" becomes
        // "TintorraTray.exe", while "Tintorra" becomes "TintorraTray".
        name.insert(name.size() - 4, QStringLiteral("Tray"));
    } else {
        name += QStringLiteral("Tray");
    }
    return program.absolutePath() + QLatin1Char('/') + name;
}

void Utilities::startTrayProgram()
{
    const QString path = trayProgramPath();
    // One tray program per user is enough, so a running one ends the start here. The name may
    // carry ".exe", as processCount strips it.
    if (processCount(QFileInfo(path).fileName()) > 0) {
        return;
    }
    if (!QProcess::startDetached(path, QStringList())) {
        // Both values go into one arg() call, so a path that happens to contain "%2" is not taken
        // for a place to fill.
        os::NativeMessageBox::warning(boxParent(), path,
                                      tr("Unable to launch %1. Please reinstall %2.")
                                          .arg(path, Customization::instance()->applicationName()));
    }
}

// Counts the running programs of this user whose file name is the given one.
int Utilities::processCount(const QString& name)
{
    return os::ProcessList().countNamed(withoutExe(name));
}

bool Utilities::openLink(const QString& link)
{
    return os::ShellOpener::openLink(link);
}

bool Utilities::isNetworkAvailable()
{
    return true;
}

void Utilities::beep(int count)
{
    for (int i = 0; i < count; ++i) {
        os::Beeper::beep();
    }
}

void Utilities::sleep(int ms)
{
    // Blocks the calling thread, its event loop included. The value must not be negative, as the
    // cast would turn it into a huge wait.
    QThread::msleep(static_cast<unsigned long>(ms));
}

// Spaced on the event loop by the sound service, so the caller is not blocked.
void Utilities::beepThreeTimes()
{
    os::Beeper::beepThreeTimes();
}

void Utilities::processEvents()
{
    // Handlers for waiting input and timers run inside this call, so the caller may be re-entered
    // and must expect its state to have changed on return.
    QCoreApplication::processEvents();
}

bool Utilities::removeFile(const QString& path)
{
    return QFile::remove(path);
}

// Temporary profiles go to the process's private folder, where no other
// program can read, replace or plant them.
QString Utilities::tempProfilePath(const QString& name, int number)
{
    return QDir::toNativeSeparators(os::KnownFolders::processTempPath() +
                                    QStringLiteral("/%1_%2.icc").arg(name).arg(number));
}

QString Utilities::tempProfilePath(const QString& prefix, const QString& name, int number)
{
    QString cleaned = name;
    // Leaves the dot before "icc" as the only one from the name part: prefix "tmp", name
    // "my.profile" and number 3 give "tmp_my_profile_3.icc". Unlike the overload above, the path
    // keeps forward slashes.
    cleaned.replace(QLatin1Char('.'), QLatin1Char('_'));
    return os::KnownFolders::processTempPath() +
           QStringLiteral("/%1_%2_%3.icc").arg(prefix, cleaned).arg(number);
}

QString Utilities::userNameFromEnvironment(const QStringList& environment)
{
    // The order of the patterns decides, not the order of the environment: with "USER=one" listed
    // before "USERNAME=two" the result is "two". The trailing ".*" also lets longer variable names
    // match.
    for (const char* pattern :
         {"USERNAME.*", "USERDOMAIN.*", "HOSTNAME.*", "DOMAINNAME.*", "COMPUTERNAME.*", "USER.*"}) {
        const QRegularExpression expression(
            QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
        for (const QString& entry : environment) {
            if (!expression.match(entry).hasMatch()) {
                continue;
            }
            const QStringList parts = entry.split(QLatin1Char('='));
            // A value that itself holds "=" splits into more than two parts and is passed over;
            // the break then moves on to the next pattern. An empty value still counts and is
            // returned as an empty string.
            if (parts.size() == 2) {
                return parts.at(1);
            }
            break;
        }
    }
    return QString();
}

QString Utilities::userNameFromEnvironment()
{
    return userNameFromEnvironment(QProcessEnvironment::systemEnvironment().toStringList());
}

int Utilities::screenNumber()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QWidget* window = QApplication::activeWindow();
    // A widget has no window handle before its native window exists, or when it is not a native
    // window itself; the primary screen then stands in. A screen missing from the list gives -1.
    QScreen* screen = window && window->windowHandle() ? window->windowHandle()->screen()
                                                       : QGuiApplication::primaryScreen();
    return screens.indexOf(screen);
}

QWidget* Utilities::boxParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* mainWindow = screenWidget())
        return mainWindow;
    return QApplication::activeWindow();
}

bool Utilities::isTraditionalChineseLocale(const QLocale& systemLocale)
{
    const QString name = systemLocale.name();
    // Only the region letters are tested, so "en_HK" counts as well as "zh_HK".
    return name.contains(QLatin1String("TW")) || name.contains(QLatin1String("HK")) ||
           name.contains(QLatin1String("MO"));
}

bool Utilities::isTraditionalChineseLocale()
{
    return isTraditionalChineseLocale(os::SystemLocale::system());
}

QString Utilities::translatorLocaleName(const QString& name, const QLocale& systemLocale)
{
    if (!name.contains(QLatin1String("zh"))) {
        return name;
    }
    // The system locale decides the script, not the name passed in: "zh_CN" on a "zh_HK" system
    // gives "zh_TW".
    return isTraditionalChineseLocale(systemLocale) ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}

QString Utilities::translatorLocaleName(const QString& name)
{
    return translatorLocaleName(name, os::SystemLocale::system());
}

QString Utilities::languageCode(const QLocale& defaultLocale, const QLocale& systemLocale)
{
    if (defaultLocale.language() == QLocale::Chinese) {
        return isTraditionalChineseLocale(systemLocale) ? QStringLiteral("ZH-CHT") : QStringLiteral("ZH-CHS");
    }
    // "de_DE" gives "de". The language is taken from the default locale, while the system locale
    // matters only for the Chinese variants above.
    return defaultLocale.name().left(2);
}

QString Utilities::languageCode()
{
    return languageCode(QLocale(), os::SystemLocale::system());
}

bool Utilities::usesMetricUnits()
{
    return os::SystemLocale::system().country() != QLocale::UnitedStates;
}

int Utilities::spectralConversionMode(int mode)
{
    if (mode >= 0 && mode <= 3) {
        return 1;
    }
    if (mode == 4 || mode == 5) {
        return 0;
    }
    return -1;
}

void Utilities::setOculanLongCycleProbe(std::function<bool()> probe)
{
    oculanLongCycleProbe() = std::move(probe);
}

// Seconds one patch takes on the display instrument of the kind, -1 when the
// kind is no display instrument. The dial instruments read a patch in about
// the time of the colorimeter's integration plus their settling delay.
double Utilities::perPatchSeconds(int displayDeviceKind, bool oculanLongCycle)
{
    switch (displayDeviceKind) {
    case DeviceSettings::OculanKind:
        return oculanLongCycle ? 3.25 : 2.3;
    case DeviceSettings::ColorTavikKind:
    case DeviceSettings::TintorraKind:
        return 1.2;
    case DeviceSettings::VistrelKind:
        return 0.9;
    default:
        return -1.0;
    }
}

double Utilities::estimatedDisplayMeasurementTime(int patchCount)
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    const auto& probe = oculanLongCycleProbe();
    // The probe is asked only for the Oculan kind, and a probe that was not installed counts as
    // the short cycle.
    const bool longCycle = kind == DeviceSettings::OculanKind && probe && probe();
    const double seconds = perPatchSeconds(kind, longCycle);
    if (seconds < 0) {
        logMainError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Device is not supported for display estimation time"));
        return -1.0;
    }
    // The result is in milliseconds: 50 patches at 1.2 seconds give 60000.
    return seconds * 1000.0 * patchCount;
}

bool Utilities::isValidProfileFileName(QString& name)
{
    bool valid = true;
    const QString suffix = QFileInfo(name).suffix();
    if (suffix.compare(QLatin1String("icc"), Qt::CaseInsensitive) == 0 ||
        suffix.compare(QLatin1String("icm"), Qt::CaseInsensitive) == 0) {
        // Removes the dot and the three letters, so the limit of 60 below applies to the bare
        // name. The caller's string is changed even when the answer is false.
        name.chop(4);
    }
    if (name.size() > 60) {
        name.truncate(60);
        valid = false;
    }
    static const QRegularExpression notAllowed(QStringLiteral("[^a-zA-Z0-9. _\\-+,]"));
    const int before = name.size();
    name.remove(notAllowed);
    // A shorter name shows that something was removed: "My/Profile.icc" ends as "MyProfile" and
    // gives false. An empty name passes as valid.
    return valid && name.size() == before;
}

QString Utilities::cleanProfileFileName(const QString& name)
{
    // The suffix has to be read first, since isValidProfileFileName cuts it off. It is put back as
    // typed, so ".ICC" stays in capitals.
    const QString suffix = QFileInfo(name).suffix();
    const bool profileSuffix = suffix.compare(QLatin1String("icc"), Qt::CaseInsensitive) == 0 ||
                               suffix.compare(QLatin1String("icm"), Qt::CaseInsensitive) == 0;
    QString base = name;
    // Called for its cleaning alone; the answer is not needed. Dots are handled afterwards,
    // because removing characters can bring them together: "a./.b" becomes "a..b" and then "a.b".
    isValidProfileFileName(base);
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    base.replace(dots, QStringLiteral("."));
    while (base.startsWith(QLatin1Char('.')) || base.startsWith(QLatin1Char(' ')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('.')) || base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    // Tested before the suffix returns, or a name with nothing usable would come back as a bare
    // ".icc".
    if (base.isEmpty())
        return QString();
    return profileSuffix ? base + QLatin1Char('.') + suffix : base;
}

QSize Utilities::scaleToFit(int boxWidth, int boxHeight, int width, int height)
{
    const double sourceAspect = height > 0 ? double(width) / height : 1.0;
    const double boxAspect = boxHeight > 0 ? double(boxWidth) / boxHeight : 1.0;
    if (boxAspect > sourceAspect) {
        // The box is wider than the source, so the height fills it: a 100 by 100 source in a 200
        // by 100 box gives 100 by 100. Multiplying before the integer division keeps the
        // precision. A source height of 0 is treated as square.
        return QSize(height > 0 ? boxHeight * width / height : boxHeight, boxHeight);
    }
    // Here the width fills the box: a 400 by 200 source in a 100 by 200 box gives 100 by 50.
    return QSize(boxWidth, width > 0 ? boxWidth * height / width : boxWidth);
}

QWidget* Utilities::screenWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The main window is recognised by a menu bar anywhere below it. A second top-level window
        // with a menu bar would leave the choice to the order of Qt's list.
        if (widget->findChild<QMenuBar*>()) {
            return widget;
        }
    }
    return nullptr;
}

QRect Utilities::screenGeometry()
{
    // Callers get this small rectangle on failure and never an empty one. Each step logs its own
    // name, so the log tells which one was missing.
    const QRect fallback(0, 0, 10, 10);
    QWidget* widget = screenWidget();
    if (!widget) {
        logMainError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Could not load the %1.").arg(QStringLiteral("screenWidget")));
        return fallback;
    }
    QWindow* window = widget->windowHandle();
    if (!window) {
        logMainError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Could not load the %1.").arg(QStringLiteral("window")));
        return fallback;
    }
    QScreen* screen = window->screen();
    if (!screen) {
        logMainError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Could not load the %1.").arg(QStringLiteral("pScreen")));
        return fallback;
    }
    return screen->geometry();
}

void Utilities::highlightWidget(QWidget* widget)
{
    giveHighlightShadow(widget);
    const QString name = className(widget);
    if (name == QLatin1String("QPushButton") || name == QLatin1String("QComboBox")) {
        widget->setStyleSheet(kBlueSheet.arg(name));
    }
}

void Utilities::highlightWidgetOrange(QWidget* widget)
{
    giveHighlightShadow(widget);
    // A combo box gets only the shadow here, unlike in highlightWidget, and keeps the sheet it
    // has.
    if (className(widget) == QLatin1String("QPushButton")) {
        widget->setStyleSheet(
            QStringLiteral("QPushButton{background-color: rgb(255, 165, "
                           "50);}QPushButton:hover{background-color: rgb(255, 120, "
                           "50);}QPushButton:pressed{background-color: rgb(255, 170, 60);}"));
    }
}

// Only the highlight's own shadow goes; an effect the widget was given for another reason stays.
void Utilities::resetWidgetHighlight(QWidget* widget)
{
    if (hasHighlightShadow(widget))
        widget->setGraphicsEffect(nullptr);
    const QString name = className(widget);
    if (name == QLatin1String("QPushButton") || name == QLatin1String("QComboBox")) {
        // Sets the fixed grey look; the sheet the widget had before its highlight is not
        // remembered.
        widget->setStyleSheet(kNormalSheet.arg(name));
    }
}

// A training video plays from the web when its page answered, else from the
// local copy, which the desktop opens with its own player.
void Utilities::onVideoRequestFinished(bool success)
{
    // The address and base name are read when the answer arrives, so they must be set by then, and
    // a later setting replaces the one in force when the request began.
    if (success) {
        openLink(m_videoAddress);
        return;
    }
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/Video/") +
                         m_videoBaseName + QStringLiteral(".wmv");
    // A missing local copy ends the request quietly, with neither a message nor a log entry.
    if (QFileInfo::exists(file)) {
        os::ShellOpener::openFile(file);
    }
}

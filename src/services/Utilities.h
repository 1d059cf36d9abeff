#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace os {
class IdleInhibitor;
}

class QLocale;
class QWidget;

// The program's helper for what touches the operating system directly
// (version, screen saver, compositor, shell, sounds, locale and units) and for
// small page helpers (measurement conditions, time estimates, profile file
// names, sizes, screens and widget highlights). One object per process.
class Utilities : public QObject
{
    Q_OBJECT
public:
    static Utilities* instance();

    // Texts used in labels.
    static const QString registeredSign;
    static const QString superscriptTwo;

    virtual void restoreScreenSaver();
    virtual void disableScreenSaver();
    virtual bool loadDwmApi();
    virtual bool isCompositionEnabled();
    virtual void enableComposition(bool enable);
    virtual bool isWindows7OrLater();
    int windowsVersionClass();

    void startTrayProgram();
    static QString trayProgramPath();
    static int processCount(const QString& name);
    static bool openLink(const QString& link);
    static bool isNetworkAvailable();
    static void beep(int count);
    static void sleep(int ms);
    static void beepThreeTimes();
    static void processEvents();
    static bool removeFile(const QString& path);
    static QString tempProfilePath(const QString& name, int number);
    static QString tempProfilePath(const QString& prefix, const QString& name, int number);
    static QString userNameFromEnvironment(const QStringList& environment);
    static QString userNameFromEnvironment();
    static int screenNumber();
    // The window a box or dialog of work in progress lies over: a modal dialog that is up, which
    // blocks every other window, else the main window, else the active window. Another window the user
    // touched last (the instruments window, say) would take it out of the main window's sight.
    static QWidget* boxParent();

    static bool isTraditionalChineseLocale(const QLocale& systemLocale);
    static bool isTraditionalChineseLocale();
    static QString translatorLocaleName(const QString& name, const QLocale& systemLocale);
    static QString translatorLocaleName(const QString& name);
    static QString languageCode(const QLocale& defaultLocale, const QLocale& systemLocale);
    static QString languageCode();
    static bool usesMetricUnits();
    static double inchToCm(double value) { return value * 2.54; }
    static double cmToInch(double value) { return value / 2.54; }
    static double inchToMm(double value) { return value * 25.4; }
    static double mmToInch(double value) { return value / 25.4; }
    static double mmToCm(double value) { return value / 10.0; }
    static double cmToMm(double value) { return value * 10.0; }

    // Measurement conditions 0 to 3 convert as reflective (1), 4 and 5 as emissive (0), else -1.
    static int spectralConversionMode(int mode);
    double estimatedDisplayMeasurementTime(int patchCount);
    static double perPatchSeconds(int displayDeviceKind, bool oculanLongCycle);
    // Tells whether the attached spectrophotometer needs its long cycle (a
    // later second-generation unit without adaptive measuring); installed by
    // the instrument layer.
    static void setOculanLongCycleProbe(std::function<bool()> probe);
    static bool isValidProfileFileName(QString& name);
    // The name made safe to be a file name in a profile folder: the rule
    // above applied, every run of dots made one, leading dots dropped, and a
    // trailing ".icc" or ".icm" kept. Empty when nothing usable remains.
    static QString cleanProfileFileName(const QString& name);
    static QSize scaleToFit(int boxWidth, int boxHeight, int width, int height);
    static QWidget* screenWidget();
    static QRect screenGeometry();

    static void highlightWidget(QWidget* widget);
    static void highlightWidgetOrange(QWidget* widget);
    static void resetWidgetHighlight(QWidget* widget);

    void setVideoBaseName(const QString& name) { m_videoBaseName = name; }
    void setVideoAddress(const QString& address) { m_videoAddress = address; }

protected slots:
    void onVideoRequestFinished(bool success);

protected:
    Utilities();
    ~Utilities() override;

private:
    bool m_windows7OrLater = false;
    int m_windowsVersionClass = 5;
    QString m_videoBaseName;
    QString m_videoAddress;
    bool m_screenSaverSwitchedOff = false;
    std::unique_ptr<os::IdleInhibitor> m_screenSaverInhibitor;
};

/*
 * Starts the program, runs its window and takes everything down again. Program::run picks the
 * product, makes the application object, installs translations, style and paths, then calls
 * runGuarded inside a try block. runGuarded builds services, records, factories and window in
 * order of dependence, runs the event loop and has RunObjects undo the work. The exit code is 0
 * for a normal end, a second launch or an unsupported processor, 1 when the product choice reports
 * an error, -1 without a style sheet and 2 after an exception.
 */
#include "shell/Program.h"

#include "assets/AssetsModel.h"
#include "assets/StringsFactory.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "clientprinter/SpotColorEditorModel.h"
#include "clientprinter/TavikMeasurementModel.h"
#include "cxf/CxfWrapper.h"
#include "devicelinkpage/DeviceLinkPageSet.h"
#include "devices/DeviceMatrixSelector.h"
#include "devices/DeviceSDKWrapper.h"
#include "display/optionspages/DisplayOptionPages.h"
#include "display/qa/pages/DisplayQAPages.h"
#include "display/steps/DisplayPageSet.h"
#include "display/uniformity/steps/UniformityPages.h"
#include "display/workflow/DisplayModelFactory.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/TestChartWrapper.h"
#include "lightingpage/LightingPageSet.h"
#include "logging/ColorToolsLogger.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/KnownFolders.h"
#include "os/ProcessMemory.h"
#include "os/SaveFailureNotice.h"
#include "os/SettingsStore.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/obc/OBCPageSet.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "printer/workflow/MeasurePrintChartWorkflow.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "services/AutoUpdater.h"
#include "services/CrossLibraryLinker.h"
#include "services/Customization.h"
#include "services/PathRegistry.h"
#include "services/ProductChoice.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "shell/ApplicationVersion.h"
#include "shell/MainFrame.h"
#include "shell/MainWindowPointer.h"
#include "shell/PowerAwareApplication.h"
#include "shell/ProgramChartEnvironment.h"
#include "shell/QOcProxyStyle.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/ModelFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSplashScreen>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

// The objects made for one run. They are destroyed so that nothing outlives what it uses: the main
// window and its pages first, then the measurement model and the page-model factories, then the
// records the factories were given, then the process-wide services.
struct RunObjects
{
    // Held by value and declared first, so it is destroyed last, after shutDown has run.
    // ChartEnvironment is given its bare address, which has to stay valid while the objects below
    // exist.
    ProgramChartEnvironment chartEnvironment;
    std::unique_ptr<DeviceSDKWrapper> devices;
    std::unique_ptr<TestChartWrapper> chartWrapper;
    std::unique_ptr<ModelFactory> modelFactory;
    std::unique_ptr<TavikChartPageSet> tavikPages;
    std::unique_ptr<DisplayMeasurementInfo> displayMeasurement;
    std::unique_ptr<DisplayQAReferenceInfo> displayQAReference;
    std::unique_ptr<DisplayUniformityInfo> displayUniformity;
    std::unique_ptr<DisplayModelFactory> displayModelFactory;
    std::unique_ptr<DisplayPageSet> displayPages;
    std::unique_ptr<MainFrame> mainFrame;

    ~RunObjects() { shutDown(); }

    // Runs once: after the event loop inside the exception guard, or while unwinding from a failure.
    void shutDown()
    {
        // On the normal path the destructor calls this a second time; the flag keeps that call
        // away from the singletons already deleted.
        if (down)
            return;
        down = true;
        // Cleared first, so code that runs while the window is being destroyed gets null instead
        // of a half-destroyed window.
        setMainWindow(nullptr);
        mainFrame.reset();
        tavikPages.reset();
        displayPages.reset();
        displayModelFactory.reset();
        // The factory does not own the measurement model it made; it goes before the records it reads.
        if (modelFactory)
            delete modelFactory->madeMeasurementModel();
        modelFactory.reset();
        chartWrapper.reset();
        displayUniformity.reset();
        displayQAReference.reset();
        displayMeasurement.reset();
        devices.reset();
        delete QuarzelSDKWrapper::instance();
        // The strings and settings go last, so the destructors run above can still use them.
        StringsFactory::deleteInstance();
        WorkflowSettings::deleteInstance();
    }

    bool down = false;
};

// `failure` is a printf format that takes the folder first and the file second. A translator that
// loaded nothing is installed all the same and finds no texts, so the English source text shows.
// Qt does not own the translator; the caller keeps it alive.
void loadTranslation(QTranslator& translator, const QString& file, const QString& folder, const char* failure,
                     bool expected)
{
    if (!translator.load(file, folder) && expected)
        std::printf(failure, folder.toLatin1().constData(), file.toLatin1().constData());
    QCoreApplication::installTranslator(&translator);
}

QString resolvedFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isSymLink() ? info.symLinkTarget() : folder;
}

bool writableFolder(const QString& folder)
{
    // A missing folder is created, so asking can leave a new empty folder behind. Whether it can
    // be written is read only after that, when it exists.
    return os::KnownFolders::ensureFolderExists(folder) && QFileInfo(folder).isWritable();
}

// The folders the program keeps its files in that cannot be written, each with what it would hold.
// Each counts as told from here on: the box about to open names it.
QStringList unwritablePlaces()
{
    const QString data = QDir::cleanPath(os::KnownFolders::userDataPath());
    // The folder of the settings file, not the file itself: "/a/b.ini" gives "/a".
    const QString settings = QFileInfo(os::SettingsStore::filePath()).path();
    QStringList places;
    if (!writableFolder(data)) {
        os::SaveFailureNotice::markTold(data);
        places << QObject::tr("Workspace and logs: %1").arg(QDir::toNativeSeparators(data));
    }
    if (!writableFolder(settings)) {
        os::SaveFailureNotice::markTold(settings);
        places << QObject::tr("Settings: %1").arg(QDir::toNativeSeparators(settings));
    }
    return places;
}

// What cannot be kept is told in one box before anything tries: in a home that cannot be written every
// log, settings and lock file fails, and a box for each would stand between the user and the main
// window. The folders count as told before the box opens, so nothing saved while it is open asks again.
void tellWhatCannotBeKept(const QString& program, bool guarded)
{
    // Each entry becomes a paragraph, parted by an empty line. With two unwritable folders and no
    // guard there are three: the explanation, the folders on a line each, and the warning about a
    // second start.
    QStringList paragraphs;
    const QStringList places = unwritablePlaces();
    if (!places.isEmpty())
        paragraphs << QObject::tr("%1 cannot save its files in these folders, so what you change now will be "
                                  "lost when it ends. Check that the disk has free space and that the "
                                  "folders can be written.")
                          .arg(program)
                   << places.join(QLatin1Char('\n'));
    // Two instances on one workspace would overwrite each other's files; the user is the only guard left.
    if (!guarded)
        paragraphs << QObject::tr(
                          "%1 cannot make sure that it runs only once: no private folder for its lock "
                          "could be made. Do not start it a second time while it runs, or both will "
                          "work on the same files.")
                          .arg(program);
    if (!paragraphs.isEmpty())
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(nullptr), program,
                                            paragraphs.join(QStringLiteral("\n\n")), QMessageBox::Ok,
                                            QMessageBox::Ok);
}

void showSplashMessage(QSplashScreen& splash, const QString& text, Qt::Alignment alignment, QColor colour)
{
    splash.showMessage(text, alignment, colour);
    // The event loop does not run yet, so waiting events, such as paint events of the splash
    // screen, are handled here.
    QCoreApplication::processEvents();
}

int runGuarded(Customization* customization, QSplashScreen& splash, Qt::Alignment alignment, QColor colour,
               const Program::Options& options)
{
    RunObjects objects;
    WorkflowSettings::instance();
    StringsFactory::instance();
    CxfWrapper* cxf = CxfWrapper::instance();
    // The wrapper keeps the selector it finds when it is made.
    Customization::setDeviceMatrixSelectorMaker([] { return new DeviceMatrixSelector(); });
    QuarzelSDKWrapper::instance();
    objects.devices = std::make_unique<DeviceSDKWrapper>();
    objects.devices->registerWithDeviceCenter();
    // The registrations come before the model factory is made further down, so no request to the
    // factory can arrive before the makers are known.
    PrinterProfilePageSet::registerModels();
    LightingPageSet::registerModels();
    OBCPageSet::registerModels();
    DeviceLinkPageSet::registerModels();
    ProfileSettingsPageSet::registerModels();
    PrinterQAModels::registerModels();
    ChartEnvironment::setCurrent(&objects.chartEnvironment);
    objects.chartWrapper = std::make_unique<TestChartWrapper>();
    objects.chartWrapper->setLinearizationFolder(&WorkspaceUtilities::linearizationResultsPath);
    AssetsModel::registerMaker();
    MeasurementModel::registerMaker();
    TavikMeasurementModel::registerMaker();
    SpotColorEditorModel::registerMaker();
    ScannerProfileWorkflow::registerMaker();
    MeasurePrintChartWorkflow::registerMaker();
    TavikChartPageSet::registerModels();
    objects.modelFactory = std::make_unique<ModelFactory>(objects.chartWrapper.get(), cxf);
    objects.tavikPages = std::make_unique<TavikChartPageSet>(objects.modelFactory.get());
    // A process-wide instance that is not held in RunObjects, so shutDown leaves it alone, unlike
    // the three records below.
    DisplayProfileOptionsInfo* displayOptions = DisplayProfileOptionsInfo::getInstance();
    objects.displayMeasurement = std::make_unique<DisplayMeasurementInfo>();
    objects.displayQAReference = std::make_unique<DisplayQAReferenceInfo>();
    objects.displayUniformity = std::make_unique<DisplayUniformityInfo>();
    DisplayPageSet::registerModels();
    DisplayOptionPages::registerModels();
    DisplayQAPages::registerModels();
    UniformityPages::registerModels();
    objects.displayModelFactory = std::make_unique<DisplayModelFactory>(
        displayOptions, objects.displayMeasurement.get(), objects.displayQAReference.get(),
        objects.displayUniformity.get());
    objects.displayPages = std::make_unique<DisplayPageSet>(objects.displayModelFactory.get());

    // The setting is tested first, so the network is not probed when the check is turned off. The
    // main window does not exist yet; only the splash screen is showing.
    if (WorkflowSettings::instance()->checkUpdatesAtStartup() && Utilities::isNetworkAvailable()) {
        showSplashMessage(splash, QObject::tr("Check for updates..."), alignment, colour);
        AutoUpdater updater;
        if (updater.initialize())
            updater.checkForUpdates(false);
    }
    showSplashMessage(splash, QObject::tr("Loading user interface..."), alignment, colour);
    // Set before the main window is made, so the window can ask for printers from its constructor
    // on. The lambda captures nothing and copies each printer's name and CMYK flag into the
    // window's own entry type.
    MainFrame::setDefaultPrinterLister([] {
        QList<MainFrame::PrinterEntry> entries;
        for (const PrinterInfo& printer : PrinterListUtil::getInstance()->getPrinters())
            entries.append({printer.printerName, printer.isCMYK});
        return entries;
    });
    objects.mainFrame =
        std::make_unique<MainFrame>(objects.modelFactory.get(), objects.displayModelFactory.get());
    MainFrame& mainFrame = *objects.mainFrame;
    mainFrame.setWindowTitle(customization->applicationName());
    setMainWindow(&mainFrame);
    // From here on a later launch brings this window up; until now its message was ignored.
    PowerAwareApplication::instance()->setActivationWindow(&mainFrame, true);
    mainFrame.show();
    splash.finish(&mainFrame);
    // Runs with the window shown but before the event loop starts, so the callback can queue work
    // but must return for the loop to begin.
    if (options.onShown)
        options.onShown(mainFrame);
    QApplication::exec();
    // An exception that leaves this call reaches the handlers in run; leaving the destructor, it
    // would end the process.
    objects.shutDown();
    return 0;
}

} // namespace

// Tells two Chinese translations apart, traditional and simplified. "zh_HK" and "zh_MO" give
// "zh_TW", "zh_SG" gives "zh_CN", and a name without "zh", such as "de_DE", is returned as it
// came. The result becomes part of a file name, for example "Tintorra_zh_TW".
QString Program::translationLocale(const QString& systemName)
{
    if (!systemName.contains(QLatin1String("zh")))
        return systemName;
    const bool traditional = systemName.contains(QLatin1String("TW")) ||
                             systemName.contains(QLatin1String("HK")) ||
                             systemName.contains(QLatin1String("MO"));
    return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}

// The program's texts are written in English, so the C locale and English need no translation file.
bool Program::expectsTranslation(const QString& locale)
{
    // "de_DE" gives true and "en_GB" false. A name QLocale does not know becomes the C locale, so
    // no missing file is reported for it.
    const QLocale::Language language = QLocale(locale).language();
    return language != QLocale::C && language != QLocale::English;
}

bool Program::processorSupported()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("sse2");
#else
    return true;
#endif
}

// Qt keeps the reference to `argc`, so it and `argv` have to stay valid as long as the application
// object.
int Program::run(int& argc, char** argv, const Options& options)
{
    // The product is chosen before the application object exists: its single-instance lock, like its
    // settings store and workspace, is the chosen product's own.
    const ProductChoice::Outcome choice = ProductChoice::forThisStart(argc, argv);
    if (!choice.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", choice.error.toLocal8Bit().constData());
        return 1;
    }
    if (!choice.notice.isEmpty())
        std::fprintf(stderr, "%s\n", choice.notice.toLocal8Bit().constData());
    Customization::chooseProduct(choice.product);
    os::ProcessMemory::returnLargeBlocksWhenFreed();
    os::ProcessMemory::shareFewHeaps();
    // Qt reads this attribute while the application object is constructed, so it has to be set
    // before.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    os::KnownFolders::provideRuntimeFolder();
    PowerAwareApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    if (!processorSupported()) {
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(nullptr), QString(),
            QObject::tr(
                "The current processor does not meet the software requirements for this application."),
            QMessageBox::Ok);
        return 0;
    }

    const QString appFolder = QCoreApplication::applicationDirPath();
    const QString locale = translationLocale(QLocale::system().name());
    const QString translations = appFolder + QStringLiteral("/Translations");
    // Declared after `app` and before anything is shown, so they outlive the windows that take
    // texts from them and go before the application object.
    QTranslator product;
    QTranslator qt;
    QTranslator qtBase;
    const bool expected = expectsTranslation(locale);
    loadTranslation(product, QStringLiteral("Tintorra_") + locale, translations,
                    "Could not load localization file '%s/%s'.\n", expected);
    loadTranslation(qt, QStringLiteral("qt_") + locale, translations,
                    "Could not load Qt localization file '%s/%s'.\n", expected);
    // Qt searches the translators from the last installed to the first: qtbase, then qt, then the
    // product's own file.
    loadTranslation(qtBase, QStringLiteral("qtbase_") + locale, translations,
                    "Could not load Qt Base localization file '%s/%s'.\n", expected);
    // Output to a file or pipe is buffered; without this the messages above could stay unseen
    // until the program ends.
    std::fflush(stdout);

    Customization* customization = Customization::instance();
    // Qt derives its default settings and data locations from these two names, so code that relies
    // on those has to come after.
    QCoreApplication::setOrganizationName(customization->organizationName());
    QCoreApplication::setApplicationName(customization->applicationName());
    // The version the program was built as; the landing page reads it through the workspace utilities.
    QCoreApplication::setApplicationVersion(QStringLiteral(TINTORRA_VERSION));
    WorkspaceUtilities::setApplicationVersionStore(setApplicationVersion);
    tellWhatCannotBeKept(customization->applicationName(), app.isGuarded());
    KcCT::ColorToolsLogger::instance();

    const QPixmap pixmap(customization->isClientPrinterEdition()
                             ? QStringLiteral(":/Strale/Branding/Splash.png")
                             : customization->imageFolder() + QStringLiteral("Palvix-Logo-275x60.png"));
    const Qt::Alignment alignment =
        Qt::AlignBottom | (customization->isPlainStyleEdition() ? Qt::AlignCenter : Qt::AlignLeft);
    const QColor colour(static_cast<Qt::GlobalColor>(customization->splashMessageColor()));
    QSplashScreen splash(pixmap);
    splash.show();

    // The program's own artwork; the desktop entry installed beside it carries the same name.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Tintorra/ProgramIcon.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tintorra"));
    // The application takes ownership of the style.
    QApplication::setStyle(new QOcProxyStyle);
    QFile styleFile(options.styleSheetResource.isEmpty() ? customization->styleSheetResource()
                                                         : options.styleSheetResource);
    // Without a style sheet the program does not start. Nothing that runGuarded makes exists yet,
    // so a plain return is enough.
    if (!styleFile.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray styleBytes = styleFile.readAll();
    // The text ends at the first zero byte or at the end of the data: the five bytes a, b, 0, c, d
    // give "ab". Reading as Latin-1 turns each byte into one character.
    app.setStyleSheet(
        QString::fromLatin1(styleBytes.constData(), qstrnlen(styleBytes.constData(), styleBytes.size())));

    CrossLibraryLinker linker;
    PathRegistry::setPath("IMAGES", resolvedFolder(appFolder + QStringLiteral("/Images")));
    WorkspaceUtilities::ensureSpotColorsFolder();
    // Fetched outside the try block, so the handler below can write to it.
    Logger* mainLog = loggerForFile(Customization::mainLogFileName());
    showSplashMessage(splash, QObject::tr("Starting application..."), alignment, colour);
    // The asset titles are translated, so they are built once the translators are installed.
    StringsFactory::instance()->initStrings();

    QDir plugins(appFolder);
    // cd changes nothing when the folder does not exist, and the program's own folder is then
    // used. setLibraryPaths replaces Qt's whole list, so plugins loaded from now on are looked for
    // there alone.
    plugins.cd(QStringLiteral("plugins"));
    QCoreApplication::setLibraryPaths({plugins.absolutePath()});

    try {
        // Unwinding destroys RunObjects before a handler below runs, so the handlers must not use
        // the window, the records, the settings or the strings.
        return runGuarded(customization, splash, alignment, colour, options);
    } catch (const Exception& error) {
        mainLog->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(error.what()));
        return 2;
    } catch (...) {
        // An exception of another type has no text that can be read here, so only the exit code
        // tells of it.
        return 2;
    }
}

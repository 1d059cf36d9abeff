#pragma once

#include <QString>
#include <functional>

class MainFrame;

// The program's start-up, event loop and shut-down. `main` runs it with the default options; the
// options let a test program start the same sequence with another style sheet or act on the shown
// main window.
class Program
{
public:
    struct Options
    {
        // Empty: the customization's style sheet.
        QString styleSheetResource;
        // Called once the main window is shown, before the event loop starts.
        std::function<void(MainFrame&)> onShown;
    };

    // The process exit code: 0 after a run, when another instance runs or when the processor is not
    // supported; 1 when the command line names an unknown product (see ProductChoice); -1 when the
    // style sheet cannot be read; 2 when an exception ended the run.
    static int run(int& argc, char** argv, const Options& options = Options());

    // The locale whose translations are loaded for the system locale `systemName`: Chinese locales
    // are folded into the two Chinese translations.
    static QString translationLocale(const QString& systemName);
    // Whether a translation file is expected for `locale`; a missing one is reported only then.
    static bool expectsTranslation(const QString& locale);
    static bool processorSupported();
};

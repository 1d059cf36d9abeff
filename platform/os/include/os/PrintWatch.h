#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace os {

// The one watcher of everything the process hands out for printing: each job that reached its queue
// or spool file, and each set of page files saved to be printed elsewhere (a chart's TIFF, PDF or EPS
// pages, a session's pages). One listener per process; it is told after the output was made whole.
class PrintWatch
{
public:
    struct Output
    {
        // The queue of a print job; empty for saved pages.
        QString printerName;
        QString title;
        int pages = 0;
        // The kept spool file of a spool-only job; empty otherwise.
        QString spoolFile;
        // The saved page files in page order; empty for a print job.
        QStringList pageFiles;
    };
    using Listener = std::function<void(const Output& output)>;

    // An empty listener removes the one installed.
    static void setListener(Listener listener);
    static void tell(const Output& output);
    // The saved page files of a chart, told under the first file's base name.
    static void tellSavedPages(const QStringList& pageFiles);
};

} // namespace os

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;
class TestChartModel;

// The page files of one print job: written as TIFF into a folder of the job's own (private to
// the user, mode 0700) under the base name "Nqchart", one page as "Nqchart.tif", several as
// "Nqchart_<i>_<n>.tif", and removed with the folder when the job object goes.
class PrintPageFiles
{
public:
    PrintPageFiles();
    ~PrintPageFiles();
    PrintPageFiles(const PrintPageFiles&) = delete;
    PrintPageFiles& operator=(const PrintPageFiles&) = delete;

    // Writes every page of the model's chart; false (and no files) when nothing was written.
    bool write(TestChartModel& model);
    // The written files in page order.
    QStringList files() const { return m_files; }
    QString folder() const;

    // The file names a chart of pageCount pages is written under, from the base path ("x.tif").
    static QStringList pageNames(const QString& basePath, int pageCount);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_files;
};

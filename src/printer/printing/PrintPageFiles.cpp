/*
 * Writes one print job's chart pages as TIFF files into a temporary folder and hands out their
 * names. write() lets the model save the images, then works out the expected names with
 * pageNames() from the returned page count and checks each one on disk before files() lists them.
 */
#include "printer/printing/PrintPageFiles.h"

#include "printer/chartpages/TestChartModel.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

PrintPageFiles::PrintPageFiles() = default;

PrintPageFiles::~PrintPageFiles() = default;

QString PrintPageFiles::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

QStringList PrintPageFiles::pageNames(const QString& basePath, int pageCount)
{
    if (pageCount <= 1)
        return {basePath};
    const int dot = basePath.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? basePath : basePath.left(dot);
    // The extension keeps its dot: "x.tif" with 3 pages gives "x_1_3.tif", "x_2_3.tif" and
    // "x_3_3.tif", while a single page keeps its name unchanged.
    const QString extension = dot < 0 ? QString() : basePath.mid(dot);
    QStringList names;
    for (int page = 1; page <= pageCount; ++page)
        names.append(QStringLiteral("%1_%2_%3").arg(base).arg(page).arg(pageCount) + extension);
    return names;
}

bool PrintPageFiles::write(TestChartModel& model)
{
    // Emptied first, so every failing return below leaves files() empty.
    m_files.clear();
    // A fresh private folder per job: no other user can plant or read files in it, and no
    // earlier job's pages are mistaken for this one's.
    m_folder =
        std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("Nqchart-XXXXXX")));
    if (!m_folder->isValid())
        return false;
    const QString base = m_folder->filePath(QStringLiteral("Nqchart.tif"));
    const int pages = model.saveChartImages(base, 0);
    if (pages <= 0)
        return false;
    const QStringList names = pageNames(base, pages);
    for (const QString& name : names)
        if (!QFileInfo::exists(name))
            return false;
    m_files = names;
    return true;
}

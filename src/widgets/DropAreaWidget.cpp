/*
 * Sorts what is dropped on the widget into colours or a patch-set file and reports it by signal.
 * dropEvent() hands the MIME data to handleDrop(), which tries the program's own colour format,
 * then local file URLs, then text that names a hand-over file. Both colour routes end in
 * convertColorData().
 */
#include "widgets/DropAreaWidget.h"

#include "KcCxf3Marshal.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

namespace {

// Drops are logged in the main log, where the patch-set pages that own the drop area write.
Logger* dropLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

const QString DropAreaWidget::kColorMimeType = QStringLiteral("application/x-tintorra-colors");

DropAreaWidget::DropAreaWidget(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

QString DropAreaWidget::handOverFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("ColorHandOver"));
}

// Only files directly inside the hand-over folder count, not those in its subfolders. Canonical
// paths are compared so that links and ".." do not matter. A missing folder has an empty canonical
// path and matches nothing.
bool DropAreaWidget::isHandOverFile(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(handOverFolder()).canonicalFilePath();
    return file.isFile() && !folder.isEmpty() && file.canonicalPath() == folder;
}

bool DropAreaWidget::isPatchSetFile(const QString& path)
{
    static const QStringList suffixes{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("tif"),
                                      QStringLiteral("tiff"), QStringLiteral("png"),  QStringLiteral("cxf")};
    // Only the last suffix counts, in any case: "chart.v2.TIF" gives "tif" and passes,
    // "chart.cxf.gz" gives "gz" and does not.
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

void DropAreaWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted here; the content is only examined on the drop.
    event->acceptProposedAction();
}

void DropAreaWidget::dropEvent(QDropEvent* event)
{
    handleDrop(event->mimeData());
}

void DropAreaWidget::handleDrop(const QMimeData* data)
{
    if (!data) {
        dropLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Dropped object has no MIME data; object ignored."));
        return;
    }
    if (data->hasFormat(kColorMimeType)) {
        KcColorVec_t colors;
        // A failed conversion is logged and adds no colours, but the signal is still emitted.
        convertColorData(data->data(kColorMimeType), colors);
        emit colorsDropped(colors);
        return;
    }
    // The first suitable file wins and the rest are ignored, so the emitted list holds one path.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && isPatchSetFile(url.toLocalFile())) {
            QStringList files{url.toLocalFile()};
            emit filesDropped(files);
            return;
        }
    }
    const QString text = data->text().trimmed();
    if (!text.isEmpty() && isHandOverFile(text)) {
        KcColorVec_t colors;
        convertColorDataFromFile(text, colors);
        emit colorsDropped(colors);
        return;
    }
    if (!text.isEmpty())
        dropLog()->info(
            QStringLiteral("Dropped text names no file of a patch set or colour hand-over; ignored."));
}

// The file is closed before it is removed because Windows does not normally delete an open file.
// It is removed before the conversion, so it is gone even when its bytes cannot be converted. A
// file that cannot be opened stays, and `colors` is left as it was.
void DropAreaWidget::convertColorDataFromFile(const QString& path, KcColorVec_t& colors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    // The hand-over file is consumed by the drop.
    file.remove();
    convertColorData(bytes, colors);
}

void DropAreaWidget::convertColorData(const QByteArray& bytes, KcColorVec_t& colors)
{
    int count = 0;
    int status = 0;
    KcColorRef* array = KcColorArrayCreateWithData(bytes.constData(), bytes.size(), &count, &status);
    if (status != 0 || !array) {
        dropLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1: Error converting dropped color; status=%2.")
                             .arg(QStringLiteral("convertColorDataFromFile"))
                             .arg(status));
        return;
    }
    // Colours are appended, so entries already in the list stay in front.
    for (int i = 0; i < count; ++i)
        colors.append(array[i]);
    // The handles now belong to the receiver; only the array goes.
    std::free(array);
}

// A display's QA trend file from outside, as the trends page reads it, removes a day of it and the
// QA run adds a result to it.
#include "FuzzWorkflow.h"

#include "display/qa/trends/DisplayQATrendingFile.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kDisplay = QStringLiteral("fuzz-display");

// The input in the place of the display's trend file, removed again after it.
class TrendFile
{
public:
    TrendFile(const std::uint8_t* data, std::size_t size) : m_path(DisplayQATrendingFile::filePath(kDisplay))
    {
        QDir().mkpath(QFileInfo(m_path).path());
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ~TrendFile() { QFile::remove(m_path); }
    TrendFile(const TrendFile&) = delete;
    TrendFile& operator=(const TrendFile&) = delete;

private:
    QString m_path;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startWorkflow(eWorkflowType::DisplayQA, ColorSpaceRGB);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TrendFile file(data, size);
    QStringList refused;
    const QMap<QString, double> trend = DisplayQATrendingFile::readMeasurements(kDisplay, &refused);
    if (!trend.isEmpty())
        DisplayQATrendingFile::removeDate(kDisplay, trend.firstKey().left(10));
    DisplayQATrendingFile::addMeasurement(kDisplay, 1.25, QDateTime(QDate(2026, 12, 28), QTime(12, 0)));
    DisplayQATrendingFile::readMeasurements(kDisplay, &refused);
    return 0;
}

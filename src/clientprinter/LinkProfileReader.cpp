#include "clientprinter/LinkProfileReader.h"

#include "engine/EngineText.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include "KcUniString.h"

#include <QFileInfo>

namespace {

constexpr int kUnknownColorSpace = 29;

int expectedGridPoints(int inputs)
{
    return inputs == 3 ? 33 : 17;
}

qsizetype nodeCount(int gridPoints, int inputs)
{
    qsizetype nodes = 1;
    for (int i = 0; i < inputs; ++i)
        nodes *= gridPoints;
    return nodes;
}

// The engine's arrays stay the engine's.
QList<double> copyOf(const double* values, int count)
{
    QList<double> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(values[i]);
    return list;
}

} // namespace

LinkProfileReader::LinkProfileReader() = default;

LinkProfileReader::~LinkProfileReader()
{
    close();
}

void LinkProfileReader::close()
{
    if (!m_link)
        return;
    int status = 0;
    KcLinkClose(m_link, &status);
    m_link = nullptr;
}

void LinkProfileReader::logError(const QString& text) const
{
    loggerForFile(Customization::linkLogFileName())->error(TINTORRA_LOG_LOCATION, text);
}

bool LinkProfileReader::open(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    close();
    int status = 0;
    KcUniStringRef enginePath = toEngineStringFromPath(path);
    m_link = KcLinkOpen(enginePath, &status);
    KcUniStringRelease(enginePath);
    if (status == 0 && m_link)
        return true;
    m_link = nullptr;
    logError(tr("Failed to open the link profile. Error code: %1").arg(status));
    return false;
}

int LinkProfileReader::inputColorSpace() const
{
    int status = 0;
    return m_link ? KcGetLinkInputColorSpace(m_link, &status) : kUnknownColorSpace;
}

int LinkProfileReader::outputColorSpace() const
{
    int status = 0;
    return m_link ? KcGetLinkOutputColorSpace(m_link, &status) : kUnknownColorSpace;
}

int LinkProfileReader::inputChannelCount() const
{
    const int space = inputColorSpace();
    return space == 5 ? 3 : space == 9 ? 4 : -1;
}

int LinkProfileReader::outputChannelCount() const
{
    return outputColorSpace() == 9 ? 4 : -1;
}

bool LinkProfileReader::isOpen() const
{
    if (!m_link)
        logError(tr("Link profile is not open."));
    return m_link != nullptr;
}

bool LinkProfileReader::readInputCurve(QList<double>& curve)
{
    if (!isOpen())
        return false;
    const double* values = nullptr;
    int count = 0;
    int status = 0;
    if (!KcGetLinkInputCurve(m_link, &values, &count, &status) || status != 0 || !values) {
        logError(tr("Failed to read the input curve. Error code: %1").arg(status));
        return false;
    }
    curve = copyOf(values, count);
    return true;
}

bool LinkProfileReader::readRenderTable(QList<double>& table, int& gridPoints)
{
    if (!isOpen())
        return false;
    const double* values = nullptr;
    int count = 0;
    int status = 0;
    if (!KcGetLinkRenderedDataWithOutputCurve(m_link, &values, &count, &gridPoints, 1, &status) ||
        status != 0 || !values) {
        logError(tr("Failed to read the look up table. Error code: %1").arg(status));
        return false;
    }
    const int inputs = inputChannelCount() == 3 ? 3 : 4;
    const qsizetype expected = nodeCount(expectedGridPoints(inputs), inputs) * 4;
    if (gridPoints != expectedGridPoints(inputs) || count != expected) {
        logError(tr("The look up table has %1 values on %2 grid points; %3 were expected.")
                     .arg(count)
                     .arg(gridPoints)
                     .arg(expected));
        return false;
    }
    table = copyOf(values, count);
    return true;
}

#pragma once

#include "KcLinkRead.h"

#include <QList>
#include <QObject>
#include <QString>

// A device-link profile opened through the colour engine for the
// colour-correction download: its channel counts, its input curves and its
// colour table rendered with its output curves. The link stays open until the
// reader is destroyed or opens another. Failures go to the link log.
class LinkProfileReader : public QObject
{
    Q_OBJECT
public:
    LinkProfileReader();
    ~LinkProfileReader() override;

    // False for a missing file (not logged) or a file the engine refuses.
    bool open(const QString& path);
    // KcColorSpace ids; 29 while no link is open.
    int inputColorSpace() const;
    int outputColorSpace() const;
    // 3 for RGB, 4 for CMYK, -1 otherwise.
    int inputChannelCount() const;
    // 4 for CMYK, -1 otherwise.
    int outputChannelCount() const;
    // The curves of all input channels, interleaved by channel.
    bool readInputCurve(QList<double>& curve);
    // Four values a node; the list is filled only when the engine's count and
    // grid agree with the input channel count.
    bool readRenderTable(QList<double>& table, int& gridPoints);

private:
    void close();
    // Logs when no link is open.
    bool isOpen() const;
    void logError(const QString& text) const;

    KcLinkRef m_link = nullptr;
};

/*
 * Takes the texts of a channel apart again, so that an error line reaches the logger's error()
 * with its location and the rest goes to info().
 */
#include "logging/LogMessageObserver.h"

#include "logging/Logger.h"

#include <QDebug>

LogMessageObserver::LogMessageObserver(Logger* logger) : m_logger(logger) {}

LogMessageObserver::~LogMessageObserver() = default;

void LogMessageObserver::update(const std::string& text)
{
    const QString decoded = QString::fromStdString(text);
    qDebug().noquote() << "LogMessageObserver::update = " + decoded;
    if (!m_logger)
        return;
    // A channel's errors arrive as "ERROR <file:line> : <text>" and keep their level in the file.
    const QString errorPrefix = QStringLiteral("ERROR ");
    const QString separator = QStringLiteral(" : ");
    const int split = decoded.indexOf(separator);
    // For "ERROR a.cpp:12 : text" split is 14, so the location is the 8 characters from 6 and the
    // message starts at 17. A missing separator (-1) or an empty location (6) fails the test and
    // the text is logged as info.
    if (decoded.startsWith(errorPrefix) && split > errorPrefix.size()) {
        m_logger->error(decoded.mid(errorPrefix.size(), split - errorPrefix.size()),
                        decoded.mid(split + separator.size()));
        return;
    }
    m_logger->info(decoded);
}

void LogMessageObserver::statusUpdate(int code) {}

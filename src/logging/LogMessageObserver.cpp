#include "logging/LogMessageObserver.h"

#include "logging/Logger.h"

#include <QDebug>

LogMessageObserver::LogMessageObserver(Logger* logger) : m_logger(logger) {}

LogMessageObserver::~LogMessageObserver() = default;

void LogMessageObserver::update(const std::string& text)
{
    const QString decoded = QString::fromStdString(text);
    qDebug().noquote() << "LogMessageObserver::update = " + decoded;
    if (m_logger) {
        m_logger->info(decoded);
    }
}

void LogMessageObserver::statusUpdate(int code) {}

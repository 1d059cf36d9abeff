#include "logging/MultiLogger.h"

#include "logging/LogStream.h"

#include <map>

namespace {

// The streams live for the process, so the registry that holds them is never
// destroyed either: a static destroyed at exit would leave them unreachable
// while other statics may still log.
std::map<int, LogStream*>& registry()
{
    static auto* streams = new std::map<int, LogStream*>;
    return *streams;
}

} // namespace

MultiLogger::~MultiLogger() = default;

bool MultiLogger::addLogStream(int channel, QString name)
{
    if (registry().count(channel) != 0) {
        return false;
    }
    registry()[channel] = new LogStream(name);
    return true;
}

bool MultiLogger::logStreams(std::vector<LogStream*>& out)
{
    out.clear();
    for (const auto& entry : registry()) {
        out.push_back(entry.second);
    }
    return !out.empty();
}

bool MultiLogger::removeLogStream(int channel)
{
    return registry().erase(channel) != 0;
}

bool MultiLogger::clear()
{
    for (const auto& entry : registry()) {
        delete entry.second;
    }
    registry().clear();
    return true;
}

LogStream* MultiLogger::logStream(int channel)
{
    const auto found = registry().find(channel);
    return found == registry().end() ? nullptr : found->second;
}

MultiLogger* MultiLogger::instance()
{
    if (!current()) {
        current() = new MultiLogger;
    }
    return current();
}

MultiLogger*& MultiLogger::current()
{
    static MultiLogger* object = nullptr;
    return object;
}

#pragma once

#include <QString>

#include <vector>

class LogStream;

// The process-wide registry of numbered log channels. Every instance works on
// the same registry; channels live as long as the process.
class MultiLogger
{
public:
    MultiLogger() = default;
    virtual ~MultiLogger();

    // False when the channel exists already; it then keeps its first name.
    virtual bool addLogStream(int channel, QString name);
    // All channels in ascending order; false when there is none.
    virtual bool logStreams(std::vector<LogStream*>& out);
    // Unregisters the channel without deleting its stream.
    virtual bool removeLogStream(int channel);
    // Deletes every stream and empties the registry.
    virtual bool clear();

    static LogStream* logStream(int channel);
    static MultiLogger* instance();

protected:
    // The registry object in use, shared with subclasses' instance().
    static MultiLogger*& current();
};

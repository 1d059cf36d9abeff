#pragma once

#include <QString>
#include <functional>

class DisplayProfileOptionsInfo;
class Logger;

// The option files of the display settings steps (".dpxf"/".ppxf" settings, ".dpsf"/".ppsf"
// profile settings): one UTF-8 CxF3 document of the options' display-profile parameters. Failures
// are logged to the display log; the records change only through a whole read.
namespace DisplayOptionFiles {

// Writes the document of the options for the current workflow type, whole or not at all. With no
// parameters to write, `emptyLine` (a text with the path as %1) goes to the display log; the two steps
// have always worded it differently, and support reads the logs by those words.
bool save(DisplayProfileOptionsInfo& options, const QString& path, const QString& emptyLine);

// Reads a document back into the options for the step; `started` runs once the file has been read,
// before its parameters are looked at. A document of printer parameters is refused, the options
// kept, and `refusal` (when given) says for the user what the file holds.
bool load(DisplayProfileOptionsInfo& options, const QString& path, int step,
          const std::function<void()>& started, QString* refusal = nullptr);

// The same from the CxF data a display profile of ours carries.
bool loadFromProfile(DisplayProfileOptionsInfo& options, const QString& path, int step,
                     const std::function<void()>& started, QString* refusal = nullptr);

Logger* displayLog();

} // namespace DisplayOptionFiles

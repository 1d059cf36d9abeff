#pragma once

#include <QString>
#include <QStringList>

class DisplayUniformityInfo;

// The uniformity files of one display in a grid's folder: exactly
// "uni_<display>_<yyyyMMdd>_<hhmmss>[_n].duxf" with the display name as it goes into file names,
// oldest first by the date and time in the name, so that another display whose name merely
// contains this one's is never taken.
namespace UniformityFileList {

QStringList files(const QString& folder, const QString& displayName);
// Reads a version 1.1 uniformity file into the record; a file that cannot be read, whatever the
// reason, gives false and leaves the record as it was.
bool load(const QString& path, DisplayUniformityInfo& record);

} // namespace UniformityFileList

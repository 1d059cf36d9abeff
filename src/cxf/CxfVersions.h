#pragma once

#include <QString>

// Version codes of the suite's CxF files: 0 not readable as one, 2 version
// 1.0 (written by the engine for another application), 3 version 1.1
// (written by this program or its sibling profiler).
namespace CxfVersions {

inline const QString kEngineCreator = QStringLiteral("Corvane - Quarzel");
inline const QString kSiblingApplication = QStringLiteral("Palvix");
// The program's own version, which its files carry and the landing page shows.
extern const QString kCurrentVersion;

int cxfVersionFromAppInfo(const QString& creator, const QString& application, const QString& version);
// False when the text carries no version information.
bool readCxfVersionInfo(const QString& text, QString& creator, QString& application, QString& version);
// 0 for text without version information; never raises.
int getCxfTextVersion(const QString& text);
// The whole file, read in text mode and decoded as UTF-8; false when it
// cannot be opened.
bool readCxfText(const QString& path, QString& text);
bool readCxfFileVersionInfo(const QString& path, QString& creator, QString& application, QString& version);
// The version code of a file. A missing, unreadable or unversioned file is
// told to the user through the current workflow and raises Exception.
int getCxfFileVersion(const QString& path);

} // namespace CxfVersions

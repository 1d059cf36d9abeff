#pragma once

#include <functional>

#include <QMap>
#include <QString>

class CGATSFile;
class CGATSOptionsInfo;
class QIODevice;

// The CGATS dialects: 0 to 2 the own spectral, CIELab and custom variants,
// 3 and 4 the older profiler's spectral and CIELab, 5 IT8 and 6 VJX reference data.
enum eCGATSVersion
{
    kCGATSVersionUnknown = -1,
    kCGATSVersionPalvixSpectral = 0,
    kCGATSVersionPalvixCIELab = 1,
    kCGATSVersionPalvixCustom = 2,
    kCGATSVersionTessaly5Spectral = 3,
    kCGATSVersionTessaly5CIELab = 4,
    kCGATSVersionIT8 = 5,
    kCGATSVersionVJX = 6
};

// The dialect of the open device, from the lines before its data format.
int sniffCgatsVersion(QIODevice& device);
// A new reader or writer of the options' dialect (caller owns it), or null.
CGATSFile* createCgatsFileForVersion(CGATSOptionsInfo& options);
// Sniffs the file (opened read-only) into the options and makes its reader; null when it cannot be opened.
CGATSFile* openCgatsFileForReading(const QString& path, CGATSOptionsInfo& options);
// The writer of the options' dialect when the file of the chosen condition can be written
// beside path; nothing is touched until the writer saves.
CGATSFile* openCgatsFileForWriting(const QString& path, CGATSOptionsInfo& options);
// A copy of the file in folder with every CR line end made LF; empty on failure.
QString upgradeCgatsLineEndings(const QString& path, const QString& folder);
// Hands use a copy of the file with every CR line end made LF, made in a private folder that goes
// with the call, so no other user can plant or read anything under its name; false when no copy
// could be made.
bool withUpgradedCgatsLineEndings(const QString& path, const std::function<void(const QString& copy)>& use);
// The file-dialog filters of the CGATS save choices, by dialect.
QMap<int, QString> cgatsSaveFilters(bool labPresent, bool spectralPresent);
// The scanner page's target type of a reference kind; -1 when it has none.
int cgatsTargetTypeOfReferenceKind(int referenceKind);

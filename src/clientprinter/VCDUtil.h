#pragma once

#include "colour/Patch.h"

#include <QList>
#include <QObject>
#include <QString>

class LinkProfileReader;

// The PostScript jobs of the client printer: its compiled-in templates, the
// calibration download made from measured patches and the colour-correction
// download made from a device link. One per process; it keeps no state
// between calls.
class VCDUtil : public QObject
{
    Q_OBJECT
public:
    static VCDUtil* getInstance();

    // The resource's text with its carriage returns dropped; empty (and logged) when it cannot be read.
    QString loadTemplate(const QString& resource) const;
    // ESC followed by "%-12345X".
    QString getExitCode() const;
    bool getPrintRefPage(QString& job) const;
    // The query with **COLORNAME** left for the caller.
    bool getGetCustomColorTemplate(QString& job) const;
    // The definition with %1 (name) and %2 to %5 (C, M, Y, K) left for the caller, lines ending in CR LF.
    bool getSetCustomColorTemplate(QString& job) const;

    // Names that go into a PostScript string: 1 to 60 characters of letters, digits and ". _-+,".
    static bool isPostScriptSafeName(const QString& name);
    // The filled jobs; false (nothing filled) for a name that is not safe or a template that is missing.
    bool makeGetCustomColorJob(const QString& name, QString& job) const;
    // Values in percent, written as fractions of 1.
    bool makeSetCustomColorJob(const QString& name, const QList<double>& cmykPercent, QString& job) const;
    bool makeRemoveTableJob(const QString& name, QString& job) const;

    // One row "[ Y C M K ] [ L a b ]" a patch, from the CMYK targets and the M0 (else M2) Lab measurements.
    bool makeCalibrationData(const KcCT::PatchList_t& patches, QString& data) const;

    // The colour-correction download of a device link, named after the profile, lines ending in LF.
    bool createVcdFromProfile(const QString& profilePath, QString& download) const;
    // Writes the download to outputPath, named after that file's base name.
    bool createVcd(const QString& profilePath, const QString& outputPath) const;
    bool fillVcdTemplate(QString& text, const QString& outputPath, LinkProfileReader& reader) const;

    static QString makeEncodeTable(const QList<double>& curve, int channels, bool reverse);
    static QString makeRenderTable(const QList<double>& table, int outputChannels);

private:
    VCDUtil();
    void logLinkError(const QString& text) const;
};

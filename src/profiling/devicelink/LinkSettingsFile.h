#pragma once

#include <QString>

class LinkProfileInfo;

// The device-link settings file (".lsxf"): a CxF3 document whose custom attributes hold the record's
// settings keys and its workflow and profile keys, in their text forms.
class LinkSettingsFile
{
public:
    // Writes the file whole or not at all; false with a reason on failure.
    static bool save(const LinkProfileInfo& info, const QString& path, QString* error);
    // Reads a file written by save; the record changes only when the file was read and names the
    // device-link workflow.
    static bool load(const QString& path, LinkProfileInfo& info, QString* error);
};

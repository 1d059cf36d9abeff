#pragma once

#include "KcCxf3.h"

#include <QObject>
#include <QString>

// The suite's translator between its records and CxF3 text. It keeps no
// state between calls; pages reach it through the one process-wide object.
class CxfWrapper : public QObject
{
    Q_OBJECT

public:
    static CxfWrapper* instance();

    // True when the profile carries CxF data; otherwise warns the user that
    // the profile cannot be modified or optimised, and answers false.
    bool checkProfileHasCxfData(const QString& profilePath);
    // The CxF3 text embedded in the profile, or an empty text.
    QString getCxfDataFromProfile(const QString& profilePath);
    // The whole file decoded as UTF-8; the text is unchanged on failure.
    bool readCxfFile(const QString& path, QString& text);
    // An engine document holding the parsed file or text, or null; the caller
    // closes it with closeCxfStream.
    KcStreamHandle openCxfStream(const QString& path);
    KcStreamHandle openCxfStreamFromText(const QString& text);
    void closeCxfStream(KcStreamHandle stream);

private:
    CxfWrapper() = default;
};

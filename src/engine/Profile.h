#pragma once

#include "KcProfile.h"

#include <QMap>
#include <QString>

// One ICC profile file opened through the colour engine, with its metadata
// and the CxF document it carries; the base of the display and printer
// profiles. Metadata and CxF document are read at most once per object.
class Profile
{
public:
    Profile();
    virtual ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Closes first; the handle is kept even when the engine reports a failure.
    virtual bool open(const QString& path);
    // Loads the metadata first; values compare ignoring case.
    virtual bool hasMetaDataValue(const QString& key, const QString& value);
    virtual void setMetaData(const QMap<QString, QString>& metadata);
    virtual QMap<QString, QString> metaData() const { return metadata_; }
    virtual void* params() const { return params_; }
    virtual KcProfileRef profileRef() const { return profile_; }
    virtual bool colorSpace(int& colorSpace);
    virtual QString path() const { return path_; }
    virtual bool useCIECAM02() const { return false; }
    virtual bool ambientLux(double& lux) const;
    // Releases the profile and forgets the subclass's parameters; the loaded
    // metadata and CxF document stay.
    virtual void close();
    virtual void loadMetaData();
    virtual bool readCxf();

    // The CxF document read by readCxf, empty before.
    const QString& cxfDocument() const { return cxf_; }

    // The user's colour-profile folder, ending with the separator; throws
    // Exception when it cannot be made.
    static QString systemColorDirectory();
    // Appends ".icm" unless the path ends in ".icc" or ".icm" in any case.
    static QString profileFileName(const QString& path);
    static bool existsInSystemFolder(const QString& name);
    static bool makePath(const QString& path);

protected:
    // Subclasses keep their engine parameters here; close forgets them.
    void* params_ = nullptr;

private:
    KcProfileRef profile_ = nullptr;
    QMap<QString, QString> metadata_;
    QString cxf_;
    bool metadataLoaded_ = false;
    bool cxfLoaded_ = false;
    QString path_;
};

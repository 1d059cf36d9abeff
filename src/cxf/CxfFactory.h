#pragma once

#include "cxf/CxfVersions.h"

#include <QFileInfo>
#include <QString>

class LogStream;

namespace CxfFactory {

// Channel 0 of the colour-value logger, the stream of every CxF file.
LogStream* colorLog();

// The file kind's class of a version: V10 for 2 (version 1.0), V11 for 3
// (version 1.1), null for any other; its file path is path.
template <class Base, class V10, class V11> Base* create(const QString& path, int version)
{
    Base* file = nullptr;
    if (version == 2) {
        file = new V10(colorLog());
    } else if (version == 3) {
        file = new V11(colorLog());
    }
    if (file) {
        file->setFilePath(path);
    }
    return file;
}

// What make gives for the version the file carries, named after the file.
// Raises Exception when the file is missing or unversioned.
template <class File> File* openWith(const QString& path, int& version, File* (*make)(const QString&, int))
{
    version = CxfVersions::getCxfFileVersion(path);
    File* file = make(path, version);
    if (file) {
        file->setName(QFileInfo(path).completeBaseName());
    }
    return file;
}

// As create, with the version the file carries, named after the file.
// Raises Exception when the file is missing or unversioned.
template <class Base, class V10, class V11> Base* open(const QString& path, int& version)
{
    return openWith<Base>(path, version, &create<Base, V10, V11>);
}

} // namespace CxfFactory

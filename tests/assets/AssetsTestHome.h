#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Points the user's home, data and settings folders at a test folder and
// names the program, so that every workspace folder a test makes lies below it.
inline void useTestHome(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
    QCoreApplication::setOrganizationName("Orgname");
    QCoreApplication::setApplicationName("Appname");
}

// Writes a small file, making its folder first.
inline bool writeTestFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

// Points the user folders at a temporary folder and names the program as the
// product does, so that settings and logs never touch the real home folder.
class ServicesTestEnvironment
{
public:
    ServicesTestEnvironment()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Tintorra"));
    }

    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

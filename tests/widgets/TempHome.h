#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// Runs a Qt Test class with HOME and the XDG folders inside a temporary folder, so that tests that write
// settings never touch the real user's files. The variables are set before the application object (of
// class AppClass) exists, since the settings store reads them once.
#define TINTORRA_TEST_MAIN_WITH_TEMP_HOME(TestClass)                                                         \
    TINTORRA_TEST_MAIN_WITH_TEMP_HOME_AND_APP(TestClass, QApplication)

#define TINTORRA_TEST_MAIN_WITH_TEMP_HOME_AND_APP(TestClass, AppClass)                                       \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QTemporaryDir home;                                                                                  \
        qputenv("HOME", home.path().toLocal8Bit());                                                          \
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());                                 \
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());                                     \
        qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());                                \
        QDir().mkpath(home.path() + "/runtime");                                                             \
        QFile::setPermissions(home.path() + "/runtime",                                                      \
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);     \
        AppClass app(argc, argv);                                                                            \
        QCoreApplication::setOrganizationName("TintorraTests");                                              \
        QCoreApplication::setApplicationName(#TestClass);                                                    \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

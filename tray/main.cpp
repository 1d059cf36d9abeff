/*
 * Creates the QApplication first, so that it outlives the platform object handed to run().
 */
#include "TrayMain.h"
#include "TrayPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TrayPlatform platform;
    return TrayMain::run(platform);
}

/*
 * Runs three writers in turn on the folder given as the only argument, the last one in its
 * BlackAndWhite subfolder. The first failure skips the remaining writers, and its error text goes
 * to stderr with exit status 1.
 */
#include "icc/BlackAndWhiteLooks.h"
#include "icc/ReferenceProfiles.h"
#include "preview/PreviewProfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: mkrefprofiles <output folder>\n";
        return 2;
    }
    QString error;
    if (!quarzel::icc::writeReferenceProfiles(args.at(1), &error) ||
        !quarzel::preview::writePreviewProfiles(args.at(1), &error) ||
        !quarzel::icc::writeBlackAndWhiteLooks(QDir(args.at(1)).filePath(QStringLiteral("BlackAndWhite")),
                                               &error)) {
        err << "mkrefprofiles: " << error << "\n";
        return 1;
    }
    return 0;
}

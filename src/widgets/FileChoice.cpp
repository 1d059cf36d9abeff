/*
 * Runs a QFileDialog for opening or saving and returns the chosen path, or an empty string when
 * nothing was accepted. Both entry points configure a dialog on the stack and hand it to run,
 * which executes it through ModalAnswerer. Saving then makes sure the name carries a suffix, using
 * the suffixes parsed out of the dialog's own filter strings.
 */
#include "widgets/FileChoice.h"

#include "widgets/ModalAnswerer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString run(QFileDialog& dialog, QString* selectedFilter)
{
    const int answer = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    // A cancelled dialog returns here, before selectedFilter is written, so openFile leaves the
    // caller's string as it was.
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

// The suffixes (".mxf") a single filter names, none for several filters or a wildcard suffix.
QStringList filterSuffixes(const QString& filter)
{
    if (filter.contains(QLatin1String(";;")) || filter.contains(QLatin1Char('\n')))
        return {};
    // The last parenthesis counts, so "Scans (raw) (*.tif *.tiff)" gives ".tif" and ".tiff"; a
    // bare "*.ps" is taken whole.
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const QString patterns = open < 0 ? filter : filter.mid(open + 1).section(QLatin1Char(')'), 0, 0);
    QStringList suffixes;
    for (const QString& pattern : patterns.split(QLatin1Char(' '), QString::SkipEmptyParts)) {
        const QString suffix = pattern.mid(1);
        // One pattern without a plain suffix, such as "*.*", voids the whole filter, since any
        // name would then fit it.
        if (!pattern.startsWith(QLatin1String("*.")) || suffix.size() < 2 ||
            suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
            return {};
        suffixes << suffix;
    }
    return suffixes;
}

// Whether the file's name ends in a suffix one of the dialog's filters names: a name typed with
// the suffix of another kind than the filter shown ("greys.pdf" under "TIFF (*.tif)") keeps it.
bool endsInAFiltersSuffix(const QString& path, const QString& filters)
{
    const QString name = QFileInfo(path).fileName();
    for (const QString& filter :
         filters.split(QRegularExpression(QStringLiteral(";;|\\n")), QString::SkipEmptyParts)) {
        for (const QString& suffix : filterSuffixes(filter)) {
            // The name must be longer than the suffix: a file called just ".tif" has no stem and
            // does not count.
            if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

} // namespace

QString FileChoice::openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QString& filter, QString* selectedFilter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog, selectedFilter);
}

QString FileChoice::saveFile(QWidget* parent, const QString& title, const QString& path,
                             const QString& filter, QString* selectedFilter)
{
    QFileDialog dialog(parent, title, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString chosenFilter;
    const QString chosen = run(dialog, &chosenFilter);
    if (selectedFilter)
        *selectedFilter = chosenFilter;
    // After a cancel chosen is empty, fails this test and comes back from withSuffix still empty.
    if (endsInAFiltersSuffix(chosen, filter))
        return chosen;
    return withSuffix(chosen, chosenFilter.isEmpty() ? filter : chosenFilter);
}

QString FileChoice::withSuffix(const QString& path, const QString& filter)
{
    const QStringList suffixes = filterSuffixes(filter);
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || suffixes.isEmpty())
        return path;
    for (const QString& suffix : suffixes) {
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            return path;
    }
    // Trailing dots go first, so "scan." becomes "scan.mxf" and not "scan..mxf", while "scan.v2"
    // becomes "scan.v2.mxf".
    QString stem = path;
    while (stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    return stem + suffixes.first();
}

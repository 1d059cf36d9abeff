#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TestChartModel;

// Saves a chart's pages as images: the user picks a name and a format (TIFF, PDF or EPS) and
// every page is written, several pages as "<base>_<i>_<n><ext>". Asks before writing over any
// page file and remembers the folder of a successful save; a save that wrote all its pages is told
// to the print watch (os::PrintWatch) with the page files, as pages to be printed elsewhere. The
// dialog and the boxes lie over the page the saver is given as its parent.
class SaveTestChart : public QObject
{
    Q_OBJECT

public:
    // The save-file dialog: caption, start path and filters in; the chosen path out (empty: cancelled).
    using SaveDialog =
        std::function<QString(const QString& caption, const QString& startPath, const QString& filter)>;

    explicit SaveTestChart(TestChartModel* model, QObject* parent = nullptr);

    // True when every page was written.
    virtual bool saveWithDialog(const QString& proposedName);
    virtual QString fileFilter() const;
    virtual bool saveImages(const QString& fileName, int format);
    virtual QStringList pageFileNames(const QString& fileName) const;
    virtual bool anyPageFileExists(const QString& fileName) const;

    // The format of a chosen file by its suffix (exact match); any other suffix is TIFF (0).
    static int formatOfFile(const QString& fileName);
    // Installs the dialog every save uses (an empty one restores the platform dialog) and
    // returns the one installed before; tests answer through it.
    static SaveDialog setSaveDialog(SaveDialog dialog);

protected:
    TestChartModel* model() const { return m_model; }

private:
    // The page's window while it is shown, else whatever the box helper puts boxes over.
    QWidget* boxParent() const;
    QString askFileName(const QString& startPath) const;

    TestChartModel* m_model;
};

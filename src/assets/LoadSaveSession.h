#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLabel;

class QWidget;

// Saves a printer workflow together with its test chart's pages as images,
// so that the chart can be printed later and the workflow taken up again,
// and offers the saved sessions for loading. The workflow file itself is
// written and read by the workflow model, which this object drives through
// its signals.
class LoadSaveSession : public QObject
{
    Q_OBJECT
public:
    // What a session needs of the page's test chart: its page count and the
    // writing of its pages as images (base path, chart image format number)
    // answering the number of pages written.
    struct Chart
    {
        std::function<int()> pageCount;
        std::function<int(const QString& basePath, int imageFormat)> saveImages;
    };

    explicit LoadSaveSession(Chart chart, QObject* parent = nullptr);
    ~LoadSaveSession() override;

    static QString sessionNamePrefix();
    static QStringList listSessions(const QString& prefix);
    static bool hasSessions(const QString& prefix);
    static QString sessionDisplayName(const QString& text);
    // Shows a session on its page's label by its name, with the whole path as the label's tool tip.
    static void showSession(QLabel* label, const QString& path);

    // The chosen chart image path, empty when the user cancelled or the session or its pages could not
    // be written.
    QString saveSession(QWidget* parent, const QString& sessionPath, const QString& prefix, bool askName);
    // The chart image path of the chosen session, empty when cancelled.
    QString loadSession(QWidget* parent, const QString& prefix);

    static QString defaultSessionName();
    static QString chartNumberSuffix();
    static QString chartImagePath(const QString& sessionPath);
    static int imageFormatOf(const QString& path);
    QStringList pageImagePaths(const QString& chartImagePath) const;

signals:
    void sgSaveWorkFlow(const QString& filename);
    void sgLoadWorkFlow(const QString& filename);

public slots:
    void onWorkflowSaved(bool success);

private:
    static QString imageFileFilter();
    QString chooseSessionPath(QWidget* parent, const QString& folder, const QString& suggestion) const;
    bool imagesExist(const QString& chartImagePath) const;

    Chart m_chart;
    QString m_sessionPath;
    QString m_sessionFile;
    bool m_saved = false;
    bool m_savePending = false;
};

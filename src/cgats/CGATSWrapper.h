#pragma once

#include "cgats/CGATSOptionsInfo.h"

#include <QObject>
#include <QString>

class CGATSFile;
class TestChartInfo;

// Loads and saves CGATS files for pages that need not know the dialects. It
// owns the dialect object of its last load or save.
class CGATSWrapper : public QObject
{
    Q_OBJECT
public:
    CGATSWrapper();
    ~CGATSWrapper() override;

    int load(const QString& path, TestChartInfo& chart);
    bool saveWithFilter(const QString& path, TestChartInfo& chart, const QString& filter);
    CGATSFile* currentFile() const { return m_file; }

    static void loadOptions(CGATSOptionsInfo& options);
    static void storeOptions(const CGATSOptionsInfo& options);
    static CGATSFile* createFile(CGATSOptionsInfo& options);
    static int sniffFirstLine(const QString& path);

private:
    void replaceFile(CGATSFile* file);

    CGATSFile* m_file = nullptr;
};

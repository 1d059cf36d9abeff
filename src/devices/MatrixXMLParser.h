#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The display-technology list "displayTechTypes.xml": which calibration
// matrix goes with a display's hardware id. Read once, never written; a
// missing or broken file only leaves fewer entries.
class MatrixXMLParser : public QObject
{
    Q_OBJECT

public:
    // The process-wide list, read from listPath() on the first call and kept
    // until the process ends.
    static MatrixXMLParser* getInstance();

    // The list in the workspace root, where an administrator may place the
    // site's own; else the copy that ships beside the program.
    static QString listPath();

    // Reads the list at the path.
    explicit MatrixXMLParser(const QString& path, QObject* parent = nullptr);

    // The matrix name of the first entry, in key order, whose key equals the
    // given one ignoring case; "Generic Type 9" when none does.
    QString displayNameForKey(const QString& key) const;

private:
    void parseDisplayTechTypes(const QString& path);

    // Technology key to matrix name, ordered by key.
    QMap<QString, QString> m_entries;
};

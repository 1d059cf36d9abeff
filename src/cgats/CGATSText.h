#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The lines of a CGATS file, read whole and read-only. Lines end in LF or
// CR LF; a file whose lines end in CR alone comes as one line.
class CGATSText
{
public:
    bool open(const QString& path);
    int count() const { return m_starts.size(); }
    const char* data(int line) const { return m_bytes.constData() + m_starts.at(line); }
    int length(int line) const { return m_lengths.at(line); }
    QString text(int line) const { return QString::fromUtf8(data(line), length(line)); }
    bool startsWith(int line, const char* word) const;
    bool contains(int line, const char* word) const;

private:
    QByteArray m_bytes;
    QVector<int> m_starts;
    QVector<int> m_lengths;
};

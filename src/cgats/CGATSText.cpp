/*
 * Holds a file as one buffer plus the start and length of each line, so lines are compared without
 * copying. Line numbers must be below count(), and pointers from data() last only until the next
 * open.
 */
#include "cgats/CGATSText.h"

#include <QFile>

#include <cstring>

bool CGATSText::open(const QString& path)
{
    QFile file(path);
    // A colour file of a gigabyte is no colour file; it is refused before it is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (qint64(1) << 30))
        return false;
    m_bytes = file.readAll();
    m_starts.clear();
    m_lengths.clear();
    const char* bytes = m_bytes.constData();
    const int size = m_bytes.size();
    int start = 0;
    while (start < size) {
        const void* found = std::memchr(bytes + start, '\n', size_t(size - start));
        const int end = found ? int(static_cast<const char*>(found) - bytes) : size;
        int length = end - start;
        // For "AB\r\n" the line feed is at 3 and the length becomes 2. The test for length > 0
        // keeps an empty first line from reading before the buffer.
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        m_starts.append(start);
        m_lengths.append(length);
        start = end + 1;
    }
    return true;
}

bool CGATSText::startsWith(int line, const char* word) const
{
    const int n = int(std::strlen(word));
    // The length is tested first so that memcmp stays within the line.
    return length(line) >= n && std::memcmp(data(line), word, size_t(n)) == 0;
}

bool CGATSText::contains(int line, const char* word) const
{
    const int n = int(std::strlen(word));
    const char* text = data(line);
    const int size = length(line);
    for (int i = 0; i + n <= size; ++i) {
        if (std::memcmp(text + i, word, size_t(n)) == 0)
            return true;
    }
    return false;
}

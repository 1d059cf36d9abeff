#pragma once

#include <QObject>
#include <QString>

class QXmlStreamReader;

namespace calibrane {

class CalibrationState;

// Reads a calibration file: a readable header of two processing
// instructions and a scrambled body that a concrete reader parses.
class CalibrationReader : public QObject
{
public:
    // The reader for the file's variant and schema; throws CalException when
    // none fits or the file belongs to another display.
    static CalibrationReader* factory(const QString& path, const QString& identifier);
    static bool readCalibrationHeader(const QString& path, QString& variant, QString& schema,
                                      QString& identifier);

    explicit CalibrationReader(const QString& path) : m_path(path) {}
    virtual bool load(CalibrationState* state);
    virtual bool open(QString& content);

protected:
    virtual bool parse(QXmlStreamReader& reader) = 0;
    CalibrationState* state() const { return m_state; }

private:
    QString readBody();

    CalibrationState* m_state = nullptr;
    QString m_path;
};

} // namespace calibrane

#pragma once

#include <QObject>
#include <QString>

class QXmlStreamWriter;

namespace calibrane {

class CalibrationState;

// Writes a calibration file: the readable header, then the body of a
// concrete writer, scrambled.
class CalibrationWriter : public QObject
{
public:
    // The writer of a schema; throws CalException for an unknown one.
    static CalibrationWriter* factory(CalibrationState* state, const QString& schema);

    explicit CalibrationWriter(CalibrationState* state) : m_state(state) {}
    virtual bool save(const QString& path);

protected:
    virtual void write(QXmlStreamWriter& writer) = 0;
    virtual QString schema() const = 0;
    CalibrationState* state() const { return m_state; }

private:
    CalibrationState* m_state;
};

} // namespace calibrane

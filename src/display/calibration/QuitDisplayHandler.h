#pragma once

#include <QObject>

class DisplayProfileOptionsInfo;

// Puts the display into its final state when the program quits during a
// display or projector workflow: the screen saver back on, the keep-awake
// request released, the new (else the earlier) profile installed with the
// monitor settings saved after calibration.
class QuitDisplayHandler : public QObject
{
    Q_OBJECT

public:
    explicit QuitDisplayHandler(DisplayProfileOptionsInfo* options);

signals:
    // The application's keep-awake request is to be released.
    void sgReleaseKeepAwake();

public slots:
    void aboutToQuit();

private:
    DisplayProfileOptionsInfo* m_options;
};

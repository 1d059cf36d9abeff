#pragma once

#include "Calibrane.h"
#include "ObserverThread.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>

struct _KcDisplayMatchingParams;
struct _KcDisplayMatchingObject;

namespace calibrane {

class DisplayController;

// Carries out one calibration operation of a monitor at a time: a full
// calibration, a luminance or contrast calibration, or sending a stored
// calibration back. Each patch is handed to the program through the measure
// observer and the thread waits for its answer.
class CalibrateThread : public ObserverThread
{
    Q_OBJECT

public:
    enum Operation
    {
        FullCalibration = 1,
        LuminanceCalibration = 2,
        ContrastCalibration = 3,
        SendCalibration = 4
    };

    CalibrateThread();
    ~CalibrateThread() override;

    void setController(DisplayController* controller) { m_controller = controller; }
    void setOperation(int operation) { m_operation = operation; }
    void setDesiredLuminanceValue(double luminance) { m_desiredLuminance = luminance; }

    void cancel(int code);
    bool wake();
    bool canceled();
    bool isCanceled() const { return m_canceled; }
    int result() const { return m_result; }
    bool desiredLuminance(double& luminance);
    bool achievedLuminance(double& luminance);

signals:
    void sgDisplay();
    void sgMeasure();
    void sgComplete(int code);
    void sgEnableMonitor(bool enable);

protected:
    void run() override;

private:
    void complete(int code);
    void finish(int code);
    void reset();
    void status(int code);
    void pause(int milliseconds);
    void raiseWhenCanceled(const char* text);
    bool measurePatch(IMeasureObserver* observer, CVAL::CalibrationPatch& patch);

    void prepareCalibration();
    void finishCalibration();
    bool calibrate(IMeasureObserver* observer);
    void calibrateSteps(IMeasureObserver* observer);
    void backlightStep(bool factoryDefault);
    void measurePasses(IMeasureObserver* observer);
    void loadTables();
    bool sendCalibration(IMeasureObserver* observer);
    void sendSteps();
    bool sendStateTables(int first, int readCode, int sendCode);

    // Luminance and contrast.
    bool setDesiredLuminance(IMeasureObserver* observer);
    bool calibrateLuminance(IMeasureObserver* observer);
    bool calibrateContrast(IMeasureObserver* observer, int* code);
    bool findMaxContrast(IMeasureObserver* observer, double red, double green, double blue, int& start,
                         int& level, int& code);
    bool measureInitialContrast(IMeasureObserver* observer, CVAL::CalibrationPatch& reference,
                                CVAL::CalibrationPatch& test, int start);
    unsigned deltaY(CVAL::CalibrationPatch& test, CVAL::CalibrationPatch& reference);

    // Colour matching through the engine.
    bool initColorMatching();
    bool buildParameters();
    void setPrimaries(int id);
    void setWhitePoint();
    bool reportColorspaceParameters();
    bool getNextTargets(QList<CVAL::CalibrationPatch>& patches);
    bool setPatches(QList<CVAL::CalibrationPatch> patches);
    bool buildColorTransform();
    bool getTables(bool pre, std::vector<unsigned short>& red, std::vector<unsigned short>& green,
                   std::vector<unsigned short>& blue);
    bool getMatrix(std::vector<double>& matrix);
    void releaseMatching();

    DisplayController* m_controller = nullptr;
    int m_operation = 0;
    std::atomic<bool> m_canceled{false};
    std::atomic<int> m_result{1};
    std::atomic<bool> m_cancelReported{false};
    QMutex m_mutex;
    // The handshake: an answer (done or cancel) is a flag set under its own
    // lock, so one that arrives before the wait begins is not lost.
    QMutex m_answerMutex;
    QWaitCondition m_measured;
    bool m_answered = false;
    _KcDisplayMatchingObject* m_matching = nullptr;
    _KcDisplayMatchingParams* m_params = nullptr;
    double m_desiredLuminance = 0.0;
    double m_achievedLuminance = 0.0;
    bool m_luminanceValid = false;
};

} // namespace calibrane

#pragma once

#include "display/pages/BaseDeviceView.h"
#include "display/uniformity/core/UniformityScreenGrid.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "workflow/WorkflowTypes.h"

#include <memory>

class ConfirmationMessage;
class DisplayMeasureTestPatchesModel;
class DisplayUniformityPageModel;
class MonitorCalibrationIndicatorWindow;
class QLabel;
class QMessageBox;

// The full-screen page that measures a display's uniformity: the screen is divided into the
// record's N x N cells, the cell to measure carries a positioning picture, Next shows its grey
// levels one after the other and each is measured; the finished cell goes into the record and the
// next one comes. Measured cells show their luminance and white point. After the last cell the page
// hands over to the sequence, or, at the end of a display profile's uniformity pass, starts the
// correction. The instrument families supply the picture and their own checks.
class DisplayUniformityPageView : public BaseDeviceView
{
    Q_OBJECT

public:
    DisplayUniformityPageView(DisplayUniformityPageModel* model, DisplayMeasureTestPatchesModel* testPatches,
                              std::string controllerName, QWidget* parent = nullptr);
    ~DisplayUniformityPageView() override;

    void showPage(ePageAction pageAction) override;
    void hidePage() override;
    // The run is left: the cell under way is dropped, so that the page's next run waits for Next (and
    // takes its keys) rather than for the rest of this cell's readings.
    void stopPage() override;
    Q_INVOKABLE void showUniformityMessage(bool show);

    MonitorCalibrationIndicatorWindow* indicatorWindow() const { return m_panel; }
    QLabel* instructionLabel() const { return m_instruction; }
    QLabel* centreLabel() const { return m_centre; }
    QLabel* deviceLabel() const { return m_device; }
    const QList<UniformityScreenCell>& screenCells() const { return m_cells; }
    // The cell being measured or about to be, in measuring order.
    int currentCellIndex() const { return std::max(0, m_nextCell - 1); }
    int nextCellIndex() const { return m_nextCell; }
    bool measuring() const { return m_measuring; }
    DisplayUniformityPageModel* model() const { return m_model; }
    // What a measured cell shows, a luminance and white point line for each grey level, and in `width`
    // the width its widest line needs in `metrics`.
    static QString cellText(const DisplayUniformityInfo::Cell& cell, const QFontMetrics& metrics, int& width);

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string&) override {}

signals:
    void sgChangePage(ePageAction pageAction, eWorkflowType workflowType);
    void sgUniformityCorrectionStart();
    void sgUniformityCorrectionComplete(bool status);
    void sgShowMessage(const QString& msg);
    void sgHideMessage();

protected slots:
    void onPreviousPageClicked() override;
    void onNextPageClicked() override;
    void showNextPatch();
    void onMeasurementReceived();
    void onDelayedMeasureNextPatch();

protected:
    virtual void updateInstructions();
    // The picture drawn on the cell to measure, loaded once.
    QImage* positionImage();
    virtual QString positionImagePath() const = 0;
    // The title, then the instrument family's check of the instrument's present mode.
    void refreshFromInstrumentMode();
    virtual void updateTitle();
    virtual void updateInstructionText();
    virtual void measureCell() { measure(); }
    // Whether the instrument reads on its own button, each press one reading, rather than on the
    // page's measure command.
    virtual bool readsOnButton() const { return false; }
    virtual void restartFromFirstCell();
    // The box asking to rest the instrument flat on the screen, for a family whose instrument can
    // be held in a position it cannot measure in; the caller owns it.
    virtual ConfirmationMessage* createPlacementMessage(QWidget*) const { return nullptr; }
    // The box asking to rest the instrument flat on the display, with the family's picture.
    static ConfirmationMessage* restingFlatMessage(QWidget* parent, const QString& picture);
    // The instrument cannot measure where it is: the page paints flat grey.
    void setGreyPage(bool grey);
    // The instrument's own button started a reading: the next cell is measured as after Next.
    void startCellFromInstrument();

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildGrid();
    void placeIndicator();
    int readingsPerCell() const;
    void showReadingAwaited();
    void publishRequest();
    void leave(ePageAction action);
    bool currentPosition(int& row, int& column) const;

    DisplayUniformityPageModel* m_model;
    DisplayMeasureTestPatchesModel* m_testPatches;
    MonitorCalibrationIndicatorWindow* m_panel;
    QLabel* m_centre;
    QLabel* m_instruction;
    QLabel* m_device;
    bool m_greyPage = false;
    QList<UniformityScreenCell> m_cells;
    DisplayUniformityInfo::Cell m_current;
    int m_nextCell = 0;
    int m_greyIndex = 0;
    int m_displayIndex = 0;
    bool m_measuring = false;
    std::unique_ptr<QImage> m_positionImage;
};

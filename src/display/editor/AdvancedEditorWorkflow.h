#pragma once

#include "records/display/measurement/DisplayInfo.h"
#include "workflow/WorkFlow.h"

#include <functional>
#include <memory>
#include <vector>

// The workflow of the advanced calibration editor: the requests of its page
// carried to the monitor of the selected display through that display's
// controller. Hue and saturation go per axis colour (0 red to 5 yellow);
// the twelve values are the six hues, then the six saturations.
class AdvancedEditorWorkflow : public WorkFlow
{
    Q_OBJECT

public:
    // The wait between two monitor commands of a full write; by default a local event loop that
    // a single-shot timer ends, so the program keeps running.
    using Pause = std::function<void(int milliseconds)>;

    explicit AdvancedEditorWorkflow(eWorkflowType type);
    ~AdvancedEditorWorkflow() override;

    void setPause(Pause pause) { m_pause = std::move(pause); }
    // Whether the current display's firmware knows the hue and saturation commands (1.2 or later).
    static bool checkFirmwareVersion();
    // The display chosen last (not handed over), and whether there is one.
    bool selectedDisplay(DisplayInfo*& display) const;
    bool isFirstDisplaySelection() const { return m_firstDisplaySelection; }
    void setFirstDisplaySelection(bool first) { m_firstDisplaySelection = first; }

public slots:
    void onSelectPreset(int preset);
    void onSetHue(int color, float gain);
    void onSetSaturation(int color, float gain);
    // Reads a stored calibration file into the current display's controller.
    void onSelectFile(QString path);
    // From then on the controller of this display serves the editor.
    void onSelectDisplay(DisplayInfo display);
    void onGetHueSaturation(std::vector<unsigned char>& gains);
    void onSetHueSaturation(std::vector<unsigned char>& gains);
    void onGetFeatureSupport(bool& supported);
    void onEditingDone();

private:
    std::unique_ptr<DisplayInfo> m_selectedDisplay;
    std::vector<unsigned char> m_gains;
    bool m_firstDisplaySelection = true;
    Pause m_pause;
};

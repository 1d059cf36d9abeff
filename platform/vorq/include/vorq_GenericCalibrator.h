#pragma once

// The calibrator the monitor-control libraries call back during an
// automatic display control run. The libraries address the operations by
// their place, so the order below is fixed; the names are ours. Every
// boolean answer is true for success. The simulated libraries call only
// measureColor: its false answer cancels the run.
class CGenericCalibrator
{
public:
    virtual ~CGenericCalibrator() = default;

    virtual bool beginSession(int arg) = 0;
    virtual bool prepareDisplay() = 0;
    virtual bool prepareInstrument() = 0;
    virtual bool selectDisplay(int arg) = 0;
    // Out: Y, x, y of the colour shown now; the unit is ignored.
    virtual bool measureColor(double* yxy, int unit) = 0;
    virtual void measurementShown() {}
    virtual const char* libraryVersion() { return "V0.0"; }
    virtual const char* interfaceVersion() { return "v0.0"; }
    virtual bool setOption(int) { return false; }
    virtual bool setPatchColour(int arg) = 0;
    virtual bool hasBrightnessControl() { return false; }
    virtual bool hasContrastControl() { return false; }
    virtual bool hasGainControls() { return false; }
    virtual bool hasOffsetControls() { return false; }
    virtual bool hasColourPresets() { return false; }
    virtual bool hasGammaPresets() { return false; }
    virtual bool hasInternalTables() { return false; }
    virtual bool hasUniformityControl() { return false; }
    virtual bool hasHueControls() { return false; }
    virtual bool setColourPreset(int) { return false; }
    virtual bool setGains(int, int, int) { return false; }
    virtual bool setOffsets(int, int) { return false; }
    virtual bool setBrightness(int) { return false; }
    virtual bool setContrast(int) { return false; }
    virtual int presetCount() { return 0; }
    virtual bool reportProgress(int arg) = 0;
    virtual bool reportStep(int first, int second) = 0;
    virtual bool askUser(int arg) = 0;
    virtual int timeoutSeconds() = 0;
    virtual bool isCancelled() { return false; }
    virtual void runStarted() {}
    virtual void runEnded() {}
    virtual void runFailed() {}
    virtual void brightnessChanged(int) {}
    virtual void contrastChanged(int) {}
    virtual void gainsChanged(int) {}
    virtual void presetChanged(int) {}
    virtual bool restoreDefaults() { return false; }
    virtual bool setWhiteTarget(int, int, int) { return false; }
    virtual void luminanceTargetChanged(int) {}
    virtual bool saveState() { return false; }
    virtual void stateSaved() {}
    virtual void stateRestored() {}
    virtual int errorCount() { return 0; }
    virtual void logLine(int) {}
    virtual int warningCount() { return 0; }
    virtual bool setUniformity(int, int, int) { return false; }
    virtual bool setHue(int) { return false; }
    virtual bool setSaturation(int) { return false; }
};

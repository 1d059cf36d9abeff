#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QObject>

class DisplayProfileOptionsInfo;
class DisplayQAReferenceInfo;
namespace KcCT {
class MeasuredColorValue;
}

// The instruction page's check that the instrument really sees the display:
// a black and a white patch are measured, and only a white clearly brighter
// than the black lets the run go on. It also keeps the display's manual
// controls with the display's record.
class DisplayInstructionPageModel : public QObject
{
    Q_OBJECT

public:
    DisplayInstructionPageModel(DisplayProfileOptionsInfo* options, DisplayQAReferenceInfo* qaReference);

    void preparePatches();
    QColor currentPatchColor() const;
    // True when the next patch is to be measured.
    bool addMeasurement(const KcCT::MeasuredColorValue& value);
    void checkDeviceOnScreen();
    int displayIndex() const;
    void restoreDisplayProfile();
    void setStoreNativeLuminance(bool store) { m_storeNativeLuminance = store; }
    bool storesNativeLuminance() const { return m_storeNativeLuminance; }

    bool brightnessControl() const;
    bool contrastControl() const;
    bool rgbControl() const;
    void setBrightnessControl(bool on);
    void setContrastControl(bool on);
    void setRGBControl(bool on);
    void loadDisplayControls();
    void saveDisplayControls();
    DisplayProfileOptionsInfo* options() const { return m_options; }

signals:
    void sgDeviceOnScreen(bool onScreen);

private:
    DisplayProfileOptionsInfo* m_options;
    DisplayQAReferenceInfo* m_qaReference;
    KcCT::PatchList_t m_patches;
    int m_index = 0;
    bool m_storeNativeLuminance = true;
};

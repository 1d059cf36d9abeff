#pragma once

#include <QWidget>

#include <array>
#include <memory>

class GlintStyleSliderWidget;
class RGBPrimaries;

namespace Ui {
class RGBPrimariesWidget;
}

// The target primaries of a display profile: one preset, and for the two custom presets editors of
// the red, green and blue chromaticities as x, y (preset 7) or as u', v' (preset 8). The two custom
// sets are kept apart. The last choice and both custom sets are remembered between runs; every
// change tells the page whether it is to take the custom values.
class RGBPrimariesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RGBPrimariesWidget(QWidget* parent = nullptr);
    ~RGBPrimariesWidget() override;

    int currentType() const { return m_type; }
    // The chromaticities of the custom presets, converted where the other form was entered; false
    // (outputs untouched) for a named preset.
    bool redXy(double& x, double& y) const { return xyOf(0, x, y); }
    bool greenXy(double& x, double& y) const { return xyOf(1, x, y); }
    bool blueXy(double& x, double& y) const { return xyOf(2, x, y); }
    bool redUv(double& u, double& v) const { return uvOf(0, u, v); }
    bool greenUv(double& u, double& v) const { return uvOf(1, u, v); }
    bool blueUv(double& u, double& v) const { return uvOf(2, u, v); }

    void setFromPrimaries(const RGBPrimaries& primaries);
    // Follows the page's chromaticity diagram switching between the x, y and the u', v' view.
    void switchCustomKind(int type);

signals:
    void sgUseCustomColorSpace(bool isCustom);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_cbColorSpaces_activated(int index);
    void on_chkUseDefaultsXY_stateChanged(int state);
    void on_chkUseDefaultsUV_stateChanged(int state);
    void on_redxGss_dataChanged(float) { checkDefaultXy(); }
    void on_redyGss_dataChanged(float) { checkDefaultXy(); }
    void on_greenxGss_dataChanged(float) { checkDefaultXy(); }
    void on_greenyGss_dataChanged(float) { checkDefaultXy(); }
    void on_bluexGss_dataChanged(float) { checkDefaultXy(); }
    void on_blueyGss_dataChanged(float) { checkDefaultXy(); }
    void on_reduGss_dataChanged(float) { checkDefaultUv(); }
    void on_redvGss_dataChanged(float) { checkDefaultUv(); }
    void on_greenuGss_dataChanged(float) { checkDefaultUv(); }
    void on_greenvGss_dataChanged(float) { checkDefaultUv(); }
    void on_blueuGss_dataChanged(float) { checkDefaultUv(); }
    void on_bluevGss_dataChanged(float) { checkDefaultUv(); }

private:
    using Editors = std::array<GlintStyleSliderWidget*, 6>;

    void fillPresetList();
    void initEditors();
    void showPageForType(int type);
    void applyDefaultXy();
    void applyDefaultUv();
    void checkDefaultXy();
    void checkDefaultUv();
    void checkDefaults(const Editors& editors, const std::array<double, 6>& defaults, bool xy);
    void restore(const Editors& editors, bool present, const std::array<double, 6>& values, bool xy);
    bool xyOf(int primary, double& x, double& y) const;
    bool uvOf(int primary, double& u, double& v) const;

    std::unique_ptr<Ui::RGBPrimariesWidget> m_form;
    Editors m_xy;
    Editors m_uv;
    int m_type = -1;
};

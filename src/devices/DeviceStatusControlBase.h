#pragma once

#include <QPixmap>
#include <QWidget>

#include <optional>

class QLabel;

namespace CorvaneDevice {

class DeviceController;

// The base of the instrument status panels: which instrument is attached, its calibration, mode and
// filter, a page counter and a status line. The owning page forwards its controller's events to
// the event operations; a subclass per family decides what they show. The product picks one of two
// presentations: a badge composed of transparent pictures with texts over it, or a status line.
// Its texts and the family panels' are translated together (DeviceStatusTexts).
class DeviceStatusControlBase : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceStatusControlBase(QWidget* parent = nullptr);

    virtual void showNoDevice() = 0;
    virtual void deviceConnected(DeviceController* controller) = 0;
    virtual void deviceModeChanged(DeviceController* controller);
    virtual void deviceError(DeviceController* controller, int errorCode) = 0;
    virtual void calibrationStarted(DeviceController* controller);
    virtual void calibrationFinished(DeviceController* controller, int errorCode);
    virtual void calibrationStatusChanged(DeviceController* controller, int status);
    virtual void measurementStarted(DeviceController* controller);
    virtual void setDevicePixmap(const QPixmap& pixmap);
    virtual void setCalibrationStatus(const QString& text, const QPixmap& pixmap);
    virtual void setFilterPixmaps(const QPixmap& noFilter, const QPixmap& uvCut);
    virtual void setBarCodePixmap(const QPixmap& pixmap);
    virtual void setScanModePixmap(const QPixmap& pixmap);
    virtual void setStandardPixmap(const QPixmap& pixmap);
    virtual void setWarningPixmap(const QPixmap& pixmap);
    virtual void showDeviceError(int errorCode);
    virtual void clearDeviceError();

    void setStatusText(const QString& text);
    void showStatusText(const QString& text);
    void setPageInfo(int page, int pageCount);
    void setPageNumber(int page);

    bool usesPictures() const { return m_pictures; }
    // Panels made after this call use the given presentation instead of the product's (null: the
    // product's again); the documentation's pictures of the badges are taken this way.
    static void setPresentationOverride(std::optional<bool> pictures);

protected:
    QLabel* label(const char* name) const;
    // The page of a panel without instrument: the no-device picture, the not-found text and the
    // request to connect; the page number hidden on request.
    void showNotFoundPage(const QString& notFound, bool hidePageNumber);
    // The calibration badge for a status -1, 0 or 1; any other value changes nothing.
    void showCalibrationBadge(int status);
    // The filter picture from the instrument's illumination mode: 0 UV included, 2 UV cut; any
    // other mode shows none and is logged under the panel's name.
    void showIlluminationFilter(DeviceController* controller, const char* panel);

    QPixmap calibratedPixmap;
    QPixmap notCalibratedPixmap;
    QPixmap calibrationRequiredPixmap;
    QPixmap noDevicePixmap;
    QPixmap uvIncludedPixmap;
    QPixmap m0m2Pixmap;
    QPixmap uvCutPixmap;
    QPixmap obcPixmap;
    QPixmap dualScanPixmap;
    QPixmap m012Pixmap;
    QPixmap sparePixmap1;
    QPixmap sparePixmap2;
    QPixmap barCodePixmap;
    QPixmap spotPixmap;
    QPixmap screenPixmap;
    QPixmap ambientPixmap;
    QPixmap singleScanPixmap;
    QPixmap standardPixmap;
    QPixmap pagePixmap;
    QPixmap errorPixmap;

private:
    void buildForm();
    void loadPictures();
    // The page number's text, its badge as wide as the text in the label's font.
    void showPageText(const QString& text);
    bool m_pictures = false;
};

// The user's message for an instrument error code.
QString deviceErrorText(int code);

} // namespace CorvaneDevice

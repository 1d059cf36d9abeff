#pragma once

#include <QObject>
#include <QString>

class QLocale;
class QProgressDialog;
class QWidget;

// Opens the training videos: builds the video page's address from the video
// name and the user's language and opens it in the browser, optionally after
// probing that the page answers while a progress dialog is shown.
class VideoLink : public QObject
{
    Q_OBJECT
public:
    // The process-wide object, made with the first caller's parent widget.
    static VideoLink* instance(QWidget* parent);

    void openVideo(const QString& name);
    void requestVideo(const QString& name);
    void playLocalVideo();

    // The address of a video for a language code of the utilities ("de", "ZH-CHT").
    QString videoAddress(const QString& name, const QString& languageCode) const;
    static QString defaultAddressTemplate();

protected slots:
    void onVideoRequestFinished(bool success);
    void onVideoCancel();

private:
    explicit VideoLink(QWidget* parent);
    void showNotConnected();

    QString m_videoName;
    QString m_videoAddress;
    QString m_addressTemplate;
    QProgressDialog* m_progress;
    QWidget* m_parent;
};

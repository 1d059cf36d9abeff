#pragma once

#include <QLabel>

class QMovie;

// A top-level window that plays one animated how-to image.
class HowToVideoPlayer : public QLabel
{
    Q_OBJECT
public:
    HowToVideoPlayer();
    ~HowToVideoPlayer() override;

    void setFileName(const QString& fileName);
    QString fileName() const;
    void play();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMovie* m_movie;
};

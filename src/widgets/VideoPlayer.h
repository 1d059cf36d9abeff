#pragma once

#include <QLabel>
#include <QWidget>

class QMovie;

// Window of its own that plays an animated picture file; the caller sizes and shows it.
class VideoPlayer : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPlayer(QWidget* parent = nullptr);
    ~VideoPlayer() override;

    void setFileName(const QString& fileName);
    QMovie* movie() const { return m_movie; }

public slots:
    void play();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void releaseMovie();

    QLabel m_label;
    QString m_fileName;
    QMovie* m_movie = nullptr;
};

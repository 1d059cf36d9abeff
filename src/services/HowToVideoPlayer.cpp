/*
 * Plays an animated image in a label: setFileName() picks the file, play() starts it, and closing
 * stops it.
 */
#include "services/HowToVideoPlayer.h"

#include <QCloseEvent>
#include <QMovie>

HowToVideoPlayer::HowToVideoPlayer() : m_movie(new QMovie(this))
{
    setWindowTitle(tr("How to"));
    setAlignment(Qt::AlignCenter);
    setMovie(m_movie);
}

HowToVideoPlayer::~HowToVideoPlayer() = default;

void HowToVideoPlayer::setFileName(const QString& fileName)
{
    // Stopped before the file changes, so the new animation does not run until play() is called.
    m_movie->stop();
    m_movie->setFileName(fileName);
}

QString HowToVideoPlayer::fileName() const
{
    return m_movie->fileName();
}

void HowToVideoPlayer::play()
{
    m_movie->start();
}

// Closing the window stops the animation, so that it costs nothing while hidden.
void HowToVideoPlayer::closeEvent(QCloseEvent* event)
{
    m_movie->stop();
    QLabel::closeEvent(event);
}

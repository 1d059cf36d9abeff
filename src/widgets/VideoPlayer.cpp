/*
 * Plays the file through a QMovie shown in the label. Each play() builds a new movie, so a changed
 * file name takes effect there; replaying, closing and destruction all drop the old movie through
 * releaseMovie().
 */
#include "widgets/VideoPlayer.h"

#include <QCloseEvent>
#include <QMovie>
#include <QVBoxLayout>

VideoPlayer::VideoPlayer(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_label);
}

VideoPlayer::~VideoPlayer()
{
    releaseMovie();
}

void VideoPlayer::setFileName(const QString& fileName)
{
    m_fileName = fileName;
}

void VideoPlayer::play()
{
    releaseMovie();
    m_movie = new QMovie(m_fileName);
    m_label.setMovie(m_movie);
    m_label.show();
    m_movie->start();
}

void VideoPlayer::closeEvent(QCloseEvent* event)
{
    releaseMovie();
    QWidget::closeEvent(event);
}

void VideoPlayer::releaseMovie()
{
    if (!m_movie)
        return;
    // The label does not own the movie, so it is detached first and the movie deleted here.
    m_label.setMovie(nullptr);
    delete m_movie;
    m_movie = nullptr;
}

/*
 * Builds the address of a training video's web page and hands it to the desktop to open. openVideo
 * does so at once, while requestVideo first sends a probe through NetworkLaunchManager and keeps
 * the name and address in members for the steps that follow. The probe's answer comes to
 * onVideoRequestFinished, which opens the page or reports a failure. playLocalVideo looks for a
 * file under the name that requestVideo stored, so it depends on an earlier request.
 */
#include "services/VideoLink.h"

#include "os/NativeMessageBox.h"
#include "services/NetworkLaunchManager.h"
#include "services/Utilities.h"

#include "os/ShellOpener.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QUrl>

namespace {

const QString kVideoSite = QStringLiteral("https://videos.corvane.com");

} // namespace

// The object goes with its parent widget; a later caller then gets a new one.
VideoLink* VideoLink::instance(QWidget* parent)
{
    static QPointer<VideoLink> link;
    if (!link) {
        link = new VideoLink(parent);
    }
    return link;
}

QString VideoLink::defaultAddressTemplate()
{
    return kVideoSite + QStringLiteral("/videos?name=%1&lang=%2&type=%3&product=QUMVAT");
}

VideoLink::VideoLink(QWidget* parent)
    : QObject(parent), m_addressTemplate(defaultAddressTemplate()), m_progress(new QProgressDialog(parent)),
      m_parent(parent)
{
    const QSettings settings;
    // A stored VideoURL replaces the whole template, so it needs the markers %1, %2 and %3 for
    // name, language and type.
    if (settings.contains(QStringLiteral("VideoURL"))) {
        m_addressTemplate = settings.value(QStringLiteral("VideoURL")).toString();
    }
    m_progress->setRange(0, 2);
    m_progress->setMinimumDuration(2000);
    m_progress->setAutoClose(true);
    auto* label = new QLabel(
        tr("Searching For Video on %1").arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(kVideoSite)));
    label->setOpenExternalLinks(true);
    m_progress->setLabel(label);
    // setMinimumDuration has started the timer that shows the dialog by itself; reset stops it, so
    // the dialog stays hidden until a request.
    m_progress->reset();
    connect(m_progress, &QProgressDialog::canceled, this, &VideoLink::onVideoCancel);
}

QString VideoLink::videoAddress(const QString& name, const QString& languageCode) const
{
    // Chinese keeps its full code and other languages shrink to two letters: "ZH_CHT" gives
    // "zh-cht", while "pt_BR" gives "PT".
    const QString lower = QString(languageCode).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
    const QString letters = lower.left(2).toUpper();
    const QString language = letters == QLatin1String("ZH") ? lower : letters;
    // One call fills the three markers in a single pass, so a "%20" in the encoded name is not
    // taken for a marker.
    return m_addressTemplate.arg(QString::fromLatin1(QUrl::toPercentEncoding(name)), language,
                                 QStringLiteral("PC"));
}

void VideoLink::showNotConnected()
{
    os::NativeMessageBox::information(
        m_parent, tr("Error"),
        tr("You are not connected to the internet. To watch the latest Palvix training videos your computer "
           "needs "
           "to be connected to the internet. Training videos can be also found on the Nq solutions DVD."));
}

void VideoLink::openVideo(const QString& name)
{
    if (!Utilities::isNetworkAvailable()) {
        showNotConnected();
        return;
    }
    os::ShellOpener::openUrl(QUrl(videoAddress(name, Utilities::languageCode())));
}

void VideoLink::requestVideo(const QString& name)
{
    if (!Utilities::isNetworkAvailable()) {
        showNotConnected();
        return;
    }
    m_videoName = name;
    m_progress->setValue(0);
    const QRect screen = Utilities::screenGeometry();
    m_progress->move(screen.center() - m_progress->rect().center());
    m_progress->show();
    // The slot receives only a success flag, so the address must be stored before the request
    // starts.
    m_videoAddress = videoAddress(name, Utilities::languageCode());
    // The slot is named by a string: renaming it still compiles but the answer no longer arrives.
    NetworkLaunchManager::instance()->get(m_videoAddress, this, SLOT(onVideoRequestFinished(bool)));
}

void VideoLink::onVideoRequestFinished(bool success)
{
    m_progress->setValue(2);
    m_progress->hide();
    if (success) {
        os::ShellOpener::openUrl(QUrl(m_videoAddress));
        return;
    }
    os::NativeMessageBox::information(
        m_parent, tr("Error"),
        tr("There was a problem connecting to Corvane servers. Please try again "
           "later. Training videos can be also found on the Nq solutions DVD."));
}

void VideoLink::onVideoCancel()
{
    NetworkLaunchManager::instance()->reset();
}

// The local copy opens in the desktop's own player.
void VideoLink::playLocalVideo()
{
    m_progress->hide();
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/videos/") + m_videoName +
                         QStringLiteral(".wmv");
    if (QFileInfo::exists(file)) {
        os::ShellOpener::openFile(file);
    }
}

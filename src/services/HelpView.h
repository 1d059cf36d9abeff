#pragma once

#include "ui_HelpView.h"

#include <QWidget>

#include <memory>

class HowToVideoPlayer;

// The help pane beside the workflow pages: the HTML topic of the current page
// and up to five buttons that play short how-to animations.
class HelpView : public QWidget, public Ui::HelpViewForm
{
    Q_OBJECT
public:
    explicit HelpView(QWidget* parent = nullptr);
    ~HelpView() override;

    void showTopic(const QString& topic);
    HowToVideoPlayer* videoPlayer() const { return m_player.get(); }
    // The folder the animations are read from: the one shipped beside the program unless set otherwise.
    QString videoFolder() const { return m_videoFolder; }
    void setVideoFolder(const QString& folder) { m_videoFolder = folder; }

public slots:
    void onHelp1Clicked();
    void onHelp2Clicked();
    void onHelp3Clicked();
    void onHelp4Clicked();
    void onHelp5Clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPushButton*> videoButtons() const;
    void playVideo(int number);
    void showButtonsFor(int workflowType);
    QString productHtml(QString html) const;
    void fitVideoNamesToTheirButtons();
    void fitVideoName(QPushButton* button, int index);
    void showHtml(const QString& html);
    void fitHeadingsToWidth();

    std::unique_ptr<HowToVideoPlayer> m_player;
    QString m_videoFolder;
    // The videos' names whole, as the buttons break them to their width.
    QStringList m_videoNames;
    // The topic as read, before any of its headings was set smaller to fit the pane.
    QString m_topicHtml;
    bool m_headingsShrunk = false;
    // Set while a resize of the text's viewport fits the topic to it.
    bool m_fittingTopic = false;
};

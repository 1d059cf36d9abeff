#pragma once

#include <QCoreApplication>
#include <QWidget>

class QGraphicsScene;
class QGraphicsView;

// The base of the scanner target pages: how a page's view is set up over the
// shared target scene and how the scene is fitted into it.
class TargetView : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TargetView)

public:
    explicit TargetView(QWidget* parent = nullptr);
    ~TargetView() override;

    // While a scanner profile is built, actions that would change the
    // workflow's scan, kind or patches are refused with a message.
    static void setProfileBuildRunning(bool running);
    static bool isProfileBuildRunning();
    static bool refusedWhileBuilding();

    virtual void setupSceneView(QGraphicsScene* scene, QGraphicsView* view);
    virtual void fitSceneInView(QGraphicsScene* scene, QGraphicsView* view);
};

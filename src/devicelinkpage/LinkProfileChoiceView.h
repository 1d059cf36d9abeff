#pragma once

#include "workflow/WorkflowTypes.h"

#include <QFileInfo>
#include <QMap>
#include <QWidget>

class LinkProfileSettingsModel;
class QComboBox;
class QLabel;

// The page on which a device link's two profiles are chosen: the source from the printer and display
// profiles, the destination from the printer profiles, both from the colour-profile folder and the hot
// folders. One instance may offer both choices or one of them, for the step it serves.
class LinkProfileChoiceView : public QWidget
{
    Q_OBJECT
public:
    enum class Choice
    {
        Both,
        Source,
        Destination
    };
    LinkProfileChoiceView(LinkProfileSettingsModel* model, Choice choice, eWorkflowStep step,
                          QWidget* parent = nullptr);

    // Why Next may not lead on yet: a choice this page offers is still "None", or both name one
    // profile; empty when it may.
    Q_INVOKABLE QString forwardRefusal() const;

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

public slots:
    void onSourceChosen(int index);
    void onDestinationChosen(int index);
    // A profile dropped on the step or taken from the asset tree: chosen when it may serve, else the
    // user is told why not.
    void onSourceProfileDropped(const QString& path);
    void onDestinationProfileDropped(const QString& path);
    // The window's Load button: a profile chosen in a file dialog for this page's choice.
    void onImportButtonPressed(eWorkflowStep step);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* addRow(const QString& caption, const QString& name);
    void fill(QComboBox* box, const QMap<QString, QFileInfo>& profiles, const QString& current);
    void chosen();
    bool takeProfile(QComboBox* box, const QString& path, bool fits);
    void refuseProfile(const QString& path, const QString& why);

    LinkProfileSettingsModel* m_model;
    eWorkflowStep m_step;
    QComboBox* m_source = nullptr;
    // Says beside the source list why profiles are missing from it.
    QLabel* m_sourceNote = nullptr;
    QComboBox* m_destination = nullptr;
    QLabel* m_linkName;
    QLabel* m_problem;
};

#include "PageWalkTestSupport.h"

#include "shell/MainFrame.h"
#include "support/PatientWait.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowView.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <vector>

const char* const kWorkflows[6] = {
    "_TintorraDisplayProfilingButton",           "_TintorraProjectorProfilingButton",
    "_TintorraColorPrinterCalibrationButton",    "_TintorraBWPrinterCalibrationButton",
    "_TintorraOptimizePrinterCalibrationButton", "_TintorraScannerCalibrationButton",
};

QString plainText(const QLabel* label)
{
    if (Qt::mightBeRichText(label->text())) {
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    return label->text();
}

QString describe(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return QStringLiteral("%1 '%2' \"%3\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text.left(40));
}

QString hiddenAncestor(const QWidget* widget)
{
    QString hidden;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isHidden())
            hidden = describe(w);
    }
    return hidden;
}

void PageWalk::openWorkflow(const QString& button)
{
    if (m_workflow == button)
        return;
    m_window->onHomeButtonClicked();
    auto* selector = m_window->findChild<QAbstractButton*>(button);
    QVERIFY2(selector, qPrintable(button));
    selector->click();
    QCoreApplication::processEvents();
    m_workflow = button;
}

void PageWalk::openWorkflowType(eWorkflowType type, TestChartColorSpace device)
{
    const QString key = QStringLiteral("type %1 %2").arg(int(type)).arg(int(device));
    if (m_workflow == key)
        return;
    m_window->onHomeButtonClicked();
    m_window->selectWorkflowType(type, device);
    QCoreApplication::processEvents();
    m_workflow = key;
}

// The walk looks at each page, not at the way there: the step bar refuses to jump past a page that holds
// Next back (a chart not printed or not read yet), so the page is opened as the window opens a step.
void PageWalk::openStep(eWorkflowStep step)
{
    m_window->onWorkflowButtonPressed(step);
    QCoreApplication::processEvents();
}

QList<eWorkflowStep> PageWalk::steps() const
{
    QList<eWorkflowStep> list;
    for (WorkflowButton* button : m_window->workflowView()->stepList()) {
        if (button->isVisibleTo(m_window->workflowView()))
            list << button->workflowStep();
    }
    return list;
}

bool PageWalk::animating() const
{
    const QList<QAbstractAnimation*> animations = m_window->findChildren<QAbstractAnimation*>();
    return std::any_of(animations.begin(), animations.end(),
                       [](const QAbstractAnimation* a) { return a->state() == QAbstractAnimation::Running; });
}

bool PageWalk::settle() const
{
    // Where every shown widget of the window is.
    const auto shownGeometries = [this] {
        std::vector<std::pair<const QWidget*, QRect>> shown;
        for (const QWidget* widget : m_window->findChildren<QWidget*>()) {
            if (widget->isVisible())
                shown.emplace_back(widget, widget->geometry());
        }
        return shown;
    };
    // A round that moves nothing may still post the next step of a layout: two still rounds in a row.
    auto before = shownGeometries();
    int stillRounds = 0;
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents();
            auto now = shownGeometries();
            stillRounds = now == before && !animating() ? stillRounds + 1 : 0;
            before = std::move(now);
            return stillRounds >= 2;
        },
        kPatientWaitMs);
}

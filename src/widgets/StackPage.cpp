/*
 * Keeps hidden pages from enlarging a stack, by the height a StackPage reports and by size
 * policies that are switched with the current page.
 */
#include "widgets/StackPage.h"

#include <QStackedWidget>

StackPage::StackPage(QWidget* parent) : QWidget(parent) {}

int StackPage::heightForWidth(int width) const
{
    // -1 is Qt's answer for a widget whose height does not depend on its width.
    return isHidden() ? -1 : QWidget::heightForWidth(width);
}

void StackPage::claimRoomForShownPageOnly(QStackedWidget* stack)
{
    const auto claim = [stack](int current) {
        for (int i = 0; i < stack->count(); ++i) {
            const QSizePolicy::Policy policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            stack->widget(i)->setSizePolicy(policy, policy);
        }
    };
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, claim);
    // The signal comes only with the next change, so the page already current is handled here. A
    // page added later keeps its own policy until then.
    claim(stack->currentIndex());
}

#pragma once

#include <QPushButton>

// Switch-style checkable button drawn from pictures: a well (a lock well or a plain switch well) and a
// knob that sits right when checked.
class QGlintCheckableButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool useLockIcon READ useLockIcon WRITE setUseLockIcon DESIGNABLE true STORED true)

public:
    explicit QGlintCheckableButton(QWidget* parent = nullptr);

    bool useLockIcon() const { return m_useLockIcon; }
    void setUseLockIcon(bool use);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_useLockIcon = true;
};

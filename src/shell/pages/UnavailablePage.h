#pragma once

#include <QWidget>

// Stands in for a step page whose subsystem is not part of this build, so that the user learns why
// the step is empty instead of meeting a blank page.
class UnavailablePage : public QWidget
{
    Q_OBJECT
public:
    UnavailablePage(const QString& title, QWidget* parent = nullptr);

    QString pageTitle() const { return m_title; }
    QString message() const;

private:
    QString m_title;
};

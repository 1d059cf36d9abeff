#pragma once

#include "Calibrane.h"

#include "vorq_ddcsim.h"

#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

// Keeps every line and status code the library reports.
class MessageRecorder : public IMessageObserver
{
public:
    void update(const std::string& line) override { lines << QString::fromStdString(line); }
    void statusUpdate(int code) override { statuses << code; }
    int count(const QString& text) const { return int(lines.count(text)); }
    bool contains(const QString& part) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(part); });
    }
    // The status codes without repeats in a row.
    QVector<int> steps() const
    {
        QVector<int> steps;
        for (int code : statuses) {
            if (steps.isEmpty() || steps.last() != code) {
                steps << code;
            }
        }
        return steps;
    }

    QStringList lines;
    QVector<int> statuses;
};

// The program's side of the handshake, scripted: shows nothing, answers each
// measure request from the simulated monitor (or a given function), and can
// cancel or fall silent at a chosen request.
class ScriptedObserver : public IMeasureObserver
{
public:
    using Answer = std::function<std::array<double, 3>(const CVAL::RgbColorValue&)>;

    void display() override { target(m_shown); }
    void measure() override
    {
        const int request = requests++;
        const vorqsim::DdcControls controls = vorqsim::ddcMonitor().controls();
        brightness << controls.brightness;
        contrast << controls.contrast;
        if (request == silentAt) {
            return;
        }
        if (request == cancelAt) {
            cancel(cancelCode);
            return;
        }
        const std::array<double, 3> yxy =
            answer ? answer(m_shown) : vorqsim::ddcMonitor().measure(m_shown.R(), m_shown.G(), m_shown.B());
        CVAL::YxyColorValue measured;
        measured.setValue(yxy[0], yxy[1], yxy[2]);
        done(measured);
    }
    void complete(int statusCode) override { completions << statusCode; }

    Answer answer;
    int cancelAt = -1;
    unsigned cancelCode = 0;
    int silentAt = -1;
    int requests = 0;
    QVector<int> brightness, contrast, completions;

private:
    CVAL::RgbColorValue m_shown;
};

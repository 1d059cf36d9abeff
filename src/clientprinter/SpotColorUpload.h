#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Defines one spot colour on the client printer. The printer is first asked whether a colour of
// that name exists; an existing one is overwritten only when the user agrees. Each upload that
// starts ends in exactly one sgFinished.
class SpotColorUpload : public QObject
{
    Q_OBJECT
public:
    enum class Start
    {
        Started,
        NothingToSend,
        UnsafeName,
        NotNumbers
    };

    explicit SpotColorUpload(QObject* parent = nullptr);

    // The values are the page's texts, in percent, in the order C, M, Y, K.
    Start start(const QString& name, const QString& address, const QStringList& cmykPercent);

signals:
    // Whether the colour was defined; declined tells that the user kept the printer's colour.
    void sgFinished(bool uploaded, bool declined);

private:
    enum class Stage
    {
        Idle,
        Asking,
        Defining
    };

    void onSent(bool confirmed);
    void define();
    void finish(bool uploaded, bool declined);
    bool send(const QString& job);

    Stage m_stage = Stage::Idle;
    QString m_name;
    QString m_address;
    QList<double> m_cmyk;
};

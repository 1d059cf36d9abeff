#pragma once

#include "core/Object.h"

#include <QString>
#include <QStringList>

namespace quarzel::display {

// Two attached displays paired so that one can be matched to the other,
// behind a KcDisplayProfileRef.
class MatchedDisplays : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dmch");

    // Throws core::Error 74 when either name is no attached display's display
    // or device name, or a known name is not attached any more.
    MatchedDisplays(const QString& first, const QStringList& known, const QString& second);

    int firstId() const { return first_; }
    int secondId() const { return second_; }

private:
    int first_;
    int second_;
};

} // namespace quarzel::display

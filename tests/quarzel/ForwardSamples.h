#pragma once

#include "EngineText.h"
#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "KcStatus.h"

#include <QString>

namespace enginetest {

// The device values and measured colours a profile's forward table gives, released with the fixture.
struct ForwardSamples
{
    explicit ForwardSamples(const QString& profile)
    {
        KcProfileGetColorDataFromAtoB(Text(profile), &targets, &measured, &n, &status);
    }
    ~ForwardSamples()
    {
        KcReleaseChart(targets, n);
        KcReleaseChart(measured, n);
    }
    ForwardSamples(const ForwardSamples&) = delete;
    ForwardSamples& operator=(const ForwardSamples&) = delete;

    bool ok() const { return status == PR_SUCCESS && n > 0; }

    KcColorRef* targets = nullptr;
    KcColorRef* measured = nullptr;
    int n = 0;
    int status = -1;
};

} // namespace enginetest

#pragma once

#include "display/precal/PreCalPageModel.h"

// Shown when the clip test failed: the user turns contrast to its maximum;
// nothing is measured.
class DisplayMaxContrastPageModel : public PreCalPageModel
{
    Q_OBJECT

public:
    using PreCalPageModel::PreCalPageModel;

    bool showsPage() const override;
    bool measures() const override { return false; }
    // Both contrast pages follow a failed clip test on a display with a contrast control.
    static bool contrastPagesWanted(const DisplayProfileOptionsInfo& options);
};

#pragma once

#include "ui/pages/PageFrame.h"

namespace cardora {

/// The page pop-up whose left column the subclass fills itself. It zooms in, and closes at once.
class CommonPagePopUpNotTabGroup : public PageFrame {
public:
    /// The sizes are in design pixels.
    explicit CommonPagePopUpNotTabGroup(const QString& title, double defaultWidth = 868,
                                        double defaultHeight = 572, double leftWidth = 370);

    void show();
    void hidePopUp() { removeFromParent(); }

protected:
    /// An override calls this first.
    void initialize() override;

    /// In whole screen pixels.
    int RIGHT_PADDING;
    Ref<Sprite> leftContent;
};

} // namespace cardora

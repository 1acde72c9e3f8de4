#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class ScrollContainer;

/// The lucky pot's rules: how the pot pays, then the fine print, in a column that scrolls.
class LottoRuleScrollContainer : public Control {
public:
    /// In screen pixels.
    LottoRuleScrollContainer(double width, double height);

    /// Back to the top.
    void resetPosition();

protected:
    void initialize() override;

private:
    Ref<ScrollContainer> _scroller;
};

} // namespace cardora

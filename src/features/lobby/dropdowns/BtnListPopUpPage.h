#pragma once

#include "features/lobby/dropdowns/DropDownPage.h"

namespace cardora {

/// The drop-down of the tool bar's list button: own props, settings, feedback and the tutorial.
class BtnListPopUpPage : public DropDownPage {
public:
    explicit BtnListPopUpPage(Sprite& screen);

protected:
    void initialize() override;
};

} // namespace cardora

#pragma once

#include "features/tournaments/MatchCommonPopUp.h"

namespace cardora {

/// How a sit-and-go plays, opened by the hall's help button. It grows to fit its texts.
class KnockoutRulePopUp : public MatchCommonPopUp {
public:
    KnockoutRulePopUp();

protected:
    void initialize() override;

private:
    Ref<Label> _rules;
    Ref<Label> _tip;
};

} // namespace cardora

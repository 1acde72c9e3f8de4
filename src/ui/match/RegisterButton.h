#pragma once

#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

struct TournamentVO;

/// The small green button of a tip that opens the sign-up of one multi-table tournament. The sign-up then
/// tells the server that it came from the tip.
class RegisterButton : public DynamicHitAreaButton {
public:
    /// Sizes in screen pixels; none leaves the label's.
    RegisterButton(const QString& label, Ref<TournamentVO> tournament, std::optional<double> width = {},
                   std::optional<double> height = {});

private:
    void signUp() const;

    Ref<TournamentVO> _tournament;
};

} // namespace cardora

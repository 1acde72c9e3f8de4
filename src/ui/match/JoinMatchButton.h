#pragma once

#include "domain/match/MatchEntry.h"
#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

/// The small green button of a tip that takes the player to the table of a tournament about to begin. At a
/// table it leaves the move to the table's own question.
class JoinMatchButton : public DynamicHitAreaButton {
public:
    /// Sizes in screen pixels; none leaves the label's.
    JoinMatchButton(const QString& label, MatchEntry entry, std::optional<double> width = {},
                    std::optional<double> height = {});

private:
    void join() const;

    MatchEntry _entry;
};

} // namespace cardora

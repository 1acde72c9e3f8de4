#pragma once

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

class GloryItemChildrenBtn;
class StageTest;

/// The achievements pop-up on the stage, as a player opens it from the main page's photo, and its cells.
class AchievementCells {
public:
    explicit AchievementCells(StageTest& test) : _test(test) {}

    /// Opens the details panel from the photo unless it is out, and the achievements from it.
    void open() const;
    /// The cell that shows that achievement; throws when none does.
    [[nodiscard]] Ref<GloryItemChildrenBtn> cell(const QString& id) const;
    /// A tap on the claim button of that achievement's cell.
    void claim(const QString& id) const;
    [[nodiscard]] bool isClaimable(const QString& id) const;

private:
    StageTest& _test;
};

} // namespace cardora

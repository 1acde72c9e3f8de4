/*
 * Works the achievements pop-up by taps on the stage. The pop-up is reached through the details
 * panel, and claims are tapped and looked for only inside the cell that cell() finds by
 * achievement id. The waits are fixed, so half a second has already passed when claim() returns.
 */
#include "tests/journeys/profile/AchievementCells.h"

#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"
#include "features/profile/glory/data/GloryVO.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

constexpr auto CLAIM_LABEL = "ACTIVITY.ACTIVITY_BTN_GET_REWARD";

} // namespace

void AchievementCells::open() const {
    // The photo works as a switch: a tap while the panel is out would close it.
    if (!_test.sees(ofType<UserDetailsPage>())) {
        _test.tap(picture("main_user_image_cover"));
        _test.advance(0.6s);
    }
    _test.tap(textOf("LOGIN.USER_INFO_PAGE_MORE_GLORY_BTN_LABEL"));
    _test.advance(1s);
}

Ref<GloryItemChildrenBtn> AchievementCells::cell(const QString& id) const {
    for (const auto& each : _test.findAll(ofType<GloryItemChildrenBtn>())) {
        const auto cell = refCast<GloryItemChildrenBtn>(each);
        if (cell->gloryData() && cell->gloryData()->id == id)
            return cell;
    }
    throw std::runtime_error("no cell of achievement " + id.toStdString());
}

void AchievementCells::claim(const QString& id) const {
    _test.tap(textOf(CLAIM_LABEL).within(exactly(cell(id))));
    _test.advance(0.5s);
}

bool AchievementCells::isClaimable(const QString& id) const {
    // An absent cell throws here, so false means that the cell is there without the label.
    return _test.sees(textOf(CLAIM_LABEL).within(exactly(cell(id))));
}

} // namespace cardora

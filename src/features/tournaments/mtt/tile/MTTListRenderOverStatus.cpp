/*
 * Builds the tile of a finished tournament once: a centred title from the start time and a fixed
 * text, and below it a row of heads in the order of the player list.
 */
#include "features/tournaments/mtt/tile/MTTListRenderOverStatus.h"

#include "domain/match/TournamentVO.h"
#include "features/tournaments/mtt/tile/MTTHeadItem.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double TITLE_TOP = 26;
constexpr double HEADS_TOP = 20;
constexpr double HEAD_SIZE = 80;
/// In screen pixels.
constexpr double HEAD_SPACING = 20;

} // namespace

MTTListRenderOverStatus::MTTListRenderOverStatus(double offsetY) : _offsetY(offsetY) {}

void MTTListRenderOverStatus::initialize() {
    add<Image>("mttList-bg-over");
    setTouchable(false);
}

void MTTListRenderOverStatus::update(const Ref<TournamentVO>& tournament) {
    // The tournament already shown returns here, since the code below adds a new title and a new
    // row instead of refilling old ones.
    if (!tournament || tournament == _tournament)
        return;
    validate();
    _tournament = tournament;
    const double width = this->width();
    const double height = this->height();

    const auto title = add<Label>(tournament->startTime + Localization::getText("MTTHALL.MTTHALL_OVER"),
                                  textStyles().mttHall_overTittleFmt);
    title->setPosition((width - title->width()) / 2, layoutScale(TITLE_TOP));

    const auto heads = add<Sprite>();
    heads->setTouchable(false);
    double x = 0;
    for (int place = 1; place <= std::ssize(tournament->playerArr); ++place) {
        const auto head = heads->add<MTTHeadItem>(HEAD_SIZE, HEAD_SIZE);
        // Places count from 1 and the array from 0, so place 1 takes entry 0.
        head->setData(tournament->playerArr[place - 1], place);
        head->setX(x);
        x += head->width() + HEAD_SPACING;
    }
    // Measured by their photos, the heads are centred in the view below its top 20.
    const double top = layoutScale(HEADS_TOP);
    const double headSize = layoutScale(HEAD_SIZE);
    // The loop leaves x one spacing past the last head, so that spacing comes off first: three
    // heads 100 wide give x = 360 and a row of 340.
    heads->setPosition((width - (x - HEAD_SPACING)) / 2, top + (height - top - headSize) / 2);
}

} // namespace cardora

/*
 * Builds the prize band with its frame, lights and winners list, and folds the list in and out.
 * The list and its button sit in one container that slides behind a clipped window, while the
 * frame and the lights change height along with it. There is no separate flag for the state:
 * isFolded() reads it from the positions, and toggle() picks its direction from that.
 */
#include "features/scratch/winners/LotteryWinnersColumn.h"

#include <algorithm>

#include "features/scratch/winners/LotterTicketRender.h"
#include "features/scratch/winners/LotteryLightBorder.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr auto FOLDING = 0.4s;

// In design pixels, from the column's top left. Unfolded, four rows show and the button ends above the rule.
constexpr double BORDER_HEIGHT = 92;
constexpr QSizeF LIST_SIZE{268, 256};
constexpr double WINNERS_BUTTON_GAP = 6;
constexpr double WINNERS_BUTTON_WIDTH = 170;
constexpr double WINNERS_BUTTON_HEIGHT = 40;
constexpr double WINNERS_LABEL_MARGIN = 14;
// In numbers, the window starts at (6, 98) and is 268 by 302, so its bottom lies at 400 and the
// open frame is 404 high.
constexpr QRectF LIST_WINDOW{LotteryWinnersColumn::BAND_AT.x(),
                             LotteryWinnersColumn::BAND_AT.y() + BORDER_HEIGHT, LIST_SIZE.width(),
                             LIST_SIZE.height() + WINNERS_BUTTON_GAP + WINNERS_BUTTON_HEIGHT};

/// Unfolded, the frame reaches just below the button, so that the list covers what lies under it.
constexpr double FRAME_OPEN = LIST_WINDOW.bottom() + 4;

constexpr SlicedSkin FRAME_SKIN{"lotter-ticket-circle-border", {20, 20, 240, 64}};

} // namespace

LotteryWinnersColumn::LotteryWinnersColumn() {
    _frame = FRAME_SKIN.addTo(*this, layoutScale(QRectF({}, FRAME_SIZE)));
    add<Image>("lotter-ticket-reward-zone-overlay")->setPosition(layoutScale(BAND_AT));
    _lightBorder = add<LotteryLightBorder>();
    _lightBorder->setPosition(layoutScale(BAND_AT));
    _lightBorder->setBorderHeight(layoutScale(BORDER_HEIGHT));

    const QRectF window = layoutScale(LIST_WINDOW);
    const auto listWindow = add<Sprite>();
    listWindow->setPosition(window.topLeft());
    listWindow->setClipRect(QRectF({}, window.size()));
    _listContainer = listWindow->add<Sprite>();
    // Folded, the container stands 256 above the window's top, so the list is clipped away and the
    // button, 262 down in the container, shows at 6. At y 0 the whole list and the button fit the
    // window.
    _listContainer->setY(-layoutScale(LIST_SIZE.height()));
    _winnersList = _listContainer->add<List<Value>>(rowsOf<LotterTicketRender>);
    _winnersList->setSize(layoutScale(LIST_SIZE));
    _winnersButton =
        _listContainer->add<DynamicHitAreaButton>("lotter-ticket-winners-up", "lotter-ticket-winners-down");
    _winnersButton->setName("winners");
    _winnersButton->setLabel(Localization::getText("ACTIVITY.ACT_LOTTERY_REWARD_LIST"));
    _winnersButton->setLabelFormat(textStyles().tinyLightTextFormat);
    // The button grows to its label, which is wider in some languages, but never past the list. The label
    // takes its style when the button draws.
    _winnersButton->validate();
    Label& label = _winnersButton->labelView();
    label.validate();
    const double fitted = label.width() + 2 * layoutScale(WINNERS_LABEL_MARGIN);
    // Leaving the button's own width aside, a label of 100 keeps the usual 170, one of 200 gives
    // 228, and one of 250 would need 278 and is held to 268.
    _winnersButton->setWidth(std::min(
        window.width(), std::max({layoutScale(WINNERS_BUTTON_WIDTH), _winnersButton->width(), fitted})));
    _winnersButton->setPosition((window.width() - _winnersButton->width()) / 2,
                                layoutScale(LIST_SIZE.height() + WINNERS_BUTTON_GAP));
}

LotteryWinnersColumn::~LotteryWinnersColumn() = default;

bool LotteryWinnersColumn::isFolded() const {
    // The comparison is exact, so folding has to end on these very expressions. Anything in
    // between counts as not folded.
    return _frame->height() == layoutScale(FRAME_SIZE.height()) &&
           _listContainer->y() == -layoutScale(LIST_SIZE.height());
}

void LotteryWinnersColumn::toggle() {
    // Pressed halfway through unfolding, this is false, and the list folds back from where it
    // stands.
    const bool unfold = isFolded();
    // One number drives the lights and the container: 256 puts the lights at 348 and the container
    // at 0, while 0 puts them at 92 and -256.
    const double opening = unfold ? LIST_SIZE.height() : 0;
    // Tweens of an earlier toggle would go on pulling the same properties towards the old goal.
    stopFolding();
    tween(_frame, FOLDING).height(layoutScale(unfold ? FRAME_OPEN : FRAME_SIZE.height())).ease(Ease::Linear);
    // The height goes through setBorderHeight(), which stamps the dots anew for each value, so
    // their spacing stays the same while the frame grows.
    tween(_lightBorder, FOLDING)
        .value(_lightBorder->borderHeight(), layoutScale(BORDER_HEIGHT + opening),
               {_lightBorder.get(), &LotteryLightBorder::setBorderHeight})
        .ease(Ease::Linear);
    tween(_listContainer, FOLDING).y(layoutScale(opening - LIST_SIZE.height())).ease(Ease::Linear);
}

void LotteryWinnersColumn::foldAtOnce() {
    // The tweens have to stop first, or a running one would move the parts away again.
    stopFolding();
    _frame->setHeight(layoutScale(FRAME_SIZE.height()));
    _lightBorder->setBorderHeight(layoutScale(BORDER_HEIGHT));
    _listContainer->setY(-layoutScale(LIST_SIZE.height()));
}

void LotteryWinnersColumn::stopFolding() {
    killTweensOf(_frame);
    killTweensOf(_listContainer);
    killTweensOf(_lightBorder);
}

void LotteryWinnersColumn::setWinners(const std::vector<Value>& winners) {
    _winnersList->setItems(winners);
}

} // namespace cardora

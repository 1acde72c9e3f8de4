/*
 * Builds the envelope from layered children and moves it between a closed and an open state. The
 * constants are in design pixels and go through `layoutScale` wherever they are used. The
 * constructor lays everything out once; afterwards only the two count texts, the pack's own y and
 * the flap's vertical scale change here. `setOpen` jumps to a state, while `openSlowly` reaches
 * the open one by tweens. The spot functions give callers places in the pack's own coordinates.
 */
#include "features/wheel/springs/RedPack.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double BODY_HEIGHT = 445;
constexpr double BACK_HEIGHT = 150;
/// The flap's top edge stays this far above the body's foot.
constexpr double FLAP_RISE = 20;
constexpr SlicedSkin BODY_SKIN{"new_year_activity_red_packs_top", {0, 60, RedPack::WIDTH, 4}};
constexpr SlicedSkin BACK_SKIN{"new_year_activity_red_packs_background", {4, 4, 16, 16}};

constexpr double TITLE_TOP = 88;
constexpr double COUNT_ROW = 150;
constexpr double COUNT_GAP = 8;
constexpr double TIPS_TOP = 188;
constexpr double TIPS_WIDTH = 220;
constexpr double PACKS_SIZE = 22;
constexpr double SPINS_SIZE = 40;
/// The reward row's middle stands this far above the body's foot.
constexpr double REWARD_ROW_RISE = 60;
// Picture and text share one row, at 445 - 60 = 385.
constexpr QPointF REWARD_SPOT{62, BODY_HEIGHT - REWARD_ROW_RISE};
constexpr QPointF REWARD_TEXT_SPOT{108, BODY_HEIGHT - REWARD_ROW_RISE};
constexpr QPointF SHARE_SPOT{RedPack::WIDTH / 2, 310};

constexpr auto OPENING = 0.5s;

Ref<Label> addCentred(Sprite& parent, const TextFormat& format) {
    const auto label = parent.add<Label>(QString(), format);
    label->setTouchable(false);
    return label;
}

} // namespace

// The order of the `add` calls is the stacking order: back, body, reward layer, then the texts and
// counters, and the flap last. Each step reads sizes or positions set by the ones before it.
RedPack::RedPack() {
    BACK_SKIN.addTo(*this, layoutScale(QRectF(0, BODY_HEIGHT - BACK_HEIGHT, WIDTH, BACK_HEIGHT)));
    BODY_SKIN.addTo(*this, layoutScale(QRectF(0, 0, WIDTH, BODY_HEIGHT)));
    _rewardLayer = add<Sprite>();

    const double middle = layoutScale(WIDTH / 2);
    const auto title =
        addCentred(*this, textStyles().newActivityWheelTitleLabelFmt.aligned(TextAlign::Center));
    title->setText(Localization::getText("ACTIVITY.NEW_YEAR_ACT_LOTTOY_TIMES"));
    // The width is read on the next line to centre the title, so the layout has to be up to date
    // by then.
    title->validate();
    title->setPosition(middle - title->width() / 2, layoutScale(TITLE_TOP));

    const auto packsBack = add<Image>("new_year_activity_red_packs_num_back");
    const auto equal = add<Image>("new_year_activity_equal_sign");
    const auto horse = add<Image>("new_year_activity_hurse_image");
    const double gap = layoutScale(COUNT_GAP);
    // Centres the three pictures and their two gaps as one group. With widths of 60, 30 and 60 and
    // a scale of 1, the group is 166 wide, so it starts at 130 - 83 = 47 and the parts stand at
    // 47, 115 and 153.
    double left = middle - (packsBack->width() + equal->width() + horse->width() + 2 * gap) / 2;
    const double row = layoutScale(COUNT_ROW);
    for (const auto& part : {Ref<Image>(packsBack), equal, horse}) {
        part->setPosition(left, row - part->height() / 2);
        left += part->width() + gap;
    }
    _packs = addCentred(*this, {});
    textStyles().tryUseBitmapFont(
        *_packs, TextFormat::bitmap("NUMBER_FONT", layoutScale(PACKS_SIZE), 0xFFFFFF, TextAlign::Center));
    _packs->setSize(packsBack->width(), packsBack->height());
    _packs->setVerticalAlign(Align::Center);
    // The label takes the size and place of its picture, so the number sits in the middle of it.
    // This has to follow the loop above, which gives the pictures their positions.
    _packs->setPosition(packsBack->position());
    _spins = addCentred(*this, {});
    textStyles().tryUseBitmapFont(
        *_spins, TextFormat::bitmap("NUMBER_FONT", layoutScale(SPINS_SIZE), 0xFFFFFF, TextAlign::Center));
    _spins->setSize(horse->width(), horse->height());
    _spins->setVerticalAlign(Align::Center);
    _spins->setPosition(horse->position());
    showCounts(0, 0);

    const auto tips =
        addCentred(*this, textStyles().newActivityWheelTitleLabelFmt.aligned(TextAlign::Center));
    tips->setText(Localization::getText("ACTIVITY.NEW_YEAR_ACT_RED_PACK_TIPS"));
    tips->wrapAt(layoutScale(TIPS_WIDTH));
    tips->validate();
    tips->setPosition(middle - tips->width() / 2, layoutScale(TIPS_TOP));

    _flap = add<Image>("new_year_activity_red_packs_bottom");
    _flap->setY(layoutScale(BODY_HEIGHT - FLAP_RISE));
    // Needs `_flap`, so it comes last; it also gives the pack its first y.
    setOpen(false);
}

void RedPack::showCounts(std::optional<int> packs, std::optional<int> spins) {
    _packs->setText(packs ? QString::number(*packs) : QString());
    _spins->setText(spins ? QString::number(*spins) : QString());
}

// Stops a running opening first, since its tweens would otherwise go on changing the y and the
// scale set here. A scale of -1 mirrors the flap upwards over the body; 1 lets it hang down.
void RedPack::setOpen(bool open) {
    killTweensOf(this);
    killTweensOf(_flap);
    _isOpen = open;
    setY(layoutScale(open ? OPEN_Y : CLOSED_Y));
    _flap->setScaleY(open ? 1 : -1);
}

// The pack moves from y 78 to 30 while the flap's scale runs from -1 through 0 to 1, so it looks
// folded over. `isOpen()` stays false for the whole half second.
void RedPack::openSlowly(const Callback<>& opened) {
    tween(this, OPENING).y(layoutScale(OPEN_Y)).ease(Ease::CubicInOut);
    tween(_flap, OPENING).scaleY(1).ease(Ease::CubicInOut).then({this, [this, opened] {
                                                                     // Set before the callback, so that the callback
                                                                     // already finds the pack open. `opened` is captured
                                                                     // by copy because the caller's reference may be gone
                                                                     // by then.
                                                                     _isOpen = true;
                                                                     opened();
                                                                 }});
}

QPointF RedPack::rewardSpot() {
    return layoutScale(REWARD_SPOT);
}

QPointF RedPack::rewardTextSpot() {
    return layoutScale(REWARD_TEXT_SPOT);
}

QPointF RedPack::shareSpot() {
    return layoutScale(SHARE_SPOT);
}

} // namespace cardora

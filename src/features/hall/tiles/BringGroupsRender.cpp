/*
 * Draws one buy-in group as a tile and reports taps on it. setData() fills in picture, title,
 * buy-in and blinds, while a change of the player's money runs showTitle() again without new data.
 * The face is a sprite of its own, which flyIn() moves and the shine plays on; the friends icon is
 * attached to the tile itself and is therefore hidden during the flight. A tap on the face emits
 * the group, and a tap on the icon requests the friends' data.
 */
#include "features/hall/tiles/BringGroupsRender.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/buttons/VXButton.h"
#include "ui/buttons/VXSprite.h"
#include "ui/effects/VXAnimation.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QRectF TITLE_LINE{66, 120, 184, 38};
constexpr QRectF BUY_IN_LINE{16, 161, 284, 36};
constexpr QRectF BLINDS_LINE{16, 196, 284, 24};
constexpr double BLINDS_OPACITY = 0.6;
constexpr QPointF FRIENDS_ICON_CENTER{284, 30};

constexpr QPointF SHINE_POSITION{18, 2};
constexpr int SHINE_FPS = 5;
constexpr auto FLIGHT = 0.3s;

constexpr std::array TITLE_STYLES{
    &TextStyleCatalogue::newHallBringTxtFmt_1, &TextStyleCatalogue::newHallBringTxtFmt_2,
    &TextStyleCatalogue::newHallBringTxtFmt_3, &TextStyleCatalogue::newHallBringTxtFmt_4,
    &TextStyleCatalogue::newHallBringTxtFmt_5, &TextStyleCatalogue::newHallBringTxtFmt_6,
};
// Style numbers start at 1, so the count is also the highest number.
constexpr int LAST_STYLE = int(TITLE_STYLES.size());

const TextFormat& shortfallFormat() {
    return Localization::isArabic() ? textStyles().newHallBringShortTxtFmt_ar
                                    : textStyles().newHallBringShortTxtFmt;
}

const TextFormat& buyInFormat() {
    return Localization::isArabic() ? textStyles().newHallBringNumFmt_ar : textStyles().newHallBringNumFmt;
}

// The line is given in design pixels and scaled here. The label is placed again after each new
// text, because texts differ in the room they take.
void showLine(Label& label, const QString& text, const QRectF& line) {
    label.setText(text);
    placeIn(label, layoutScale(line));
}

} // namespace

BringGroupsRender::BringGroupsRender() {
    addFace();
    addFriendsIcon();
    setSize(_background->size());
    setVisible(false);
    // Whether the chips fall short depends on the money as well as on the group, so the title must
    // follow both.
    model().watchProperty(ModelKeys::USER_DATA, "money", {this, &BringGroupsRender::showTitle});
}

void BringGroupsRender::addFace() {
    _spt = add<VXSprite>();
    _spt->touched.add({this, &BringGroupsRender::onFaceTouched});
    _background = _spt->add<Image>("newHallRoom_intermediate_bg_1");
    // Added before the title, so that it lies behind the text.
    _shortfallPlate = _spt->add<Image>("newHallRoom_bringTxtBg");
    placeIn(*_shortfallPlate, layoutScale(TITLE_LINE));

    _title = _spt->add<Label>();
    _buyIn = _spt->add<Label>(QString(), buyInFormat());
    _blinds = _spt->add<Label>(QString(), textStyles().newHallBlindNumFmt);
    _blinds->setAlpha(BLINDS_OPACITY);
}

void BringGroupsRender::addFriendsIcon() {
    _friendsIcon = add<VXButton>();
    _friendsIcon->setSkin(VXButton::SKIN, {}, false, "newHallRoom_friendsIcon");
    _friendsIcon->centerAt(layoutScale(FRIENDS_ICON_CENTER));
    _friendsIcon->triggered.add({this, &BringGroupsRender::traceFriends});
}

// Without a group the tile is hidden and its old texts stay until the next group replaces them.
// The friends icon is updated before the early return, so it does not outlast its group.
void BringGroupsRender::setData(const std::optional<BuyInGroup>& data) {
    _data = data;
    setVisible(data.has_value());
    setFriendIcon();
    if (!data)
        return;

    if (data->setId != 0)
        _titleStyle = data->setId > 0 ? std::min(data->setId, LAST_STYLE) : LAST_STYLE;
    const QString field = data->field == FIELD_2 ? "primary" : "intermediate";
    _background->setPicture(QString("newHallRoom_%1_bg_%2").arg(field).arg(_titleStyle));

    showTitle();
    showLine(*_buyIn, data->stakes.buyInText('/'), BUY_IN_LINE);
    showLine(*_blinds, data->stakes.blindsText() + Localization::getText("NEW_HALL.BRING_SET_RENDER_BLIND"),
             BLINDS_LINE);
}

// Also runs on a money change while the tile has no group, which then counts as not short. Money
// equal to the minimum buy-in is enough: with a minimum of 1000, 999 is short and 1000 is not.
void BringGroupsRender::showTitle() {
    const bool isShort = _data && userField("money").toLong() < _data->stakes.minb;
    const auto textId = isShort ? "NEW_HALL.BRING_SET_RENDER_TITLE_2" : "NEW_HALL.BRING_SET_RENDER_TITLE_1";
    _shortfallPlate->setVisible(isShort);
    // The style number starts at 1 and the array at 0. Each entry points to a member of the
    // catalogue, so the format is looked up in the current styles on every call.
    _title->setFormat(isShort ? shortfallFormat() : textStyles().*TITLE_STYLES[_titleStyle - 1]);
    showLine(*_title, Localization::getText(textId).trimmed(), TITLE_LINE);
}

void BringGroupsRender::setFriendIcon() {
    _friendsIcon->setVisible(_data && _data->friendsFlag && !_isFlying);
}

// The face starts one stage height below its place and rises to 0 once the delay is over.
void BringGroupsRender::flyIn(Duration delay) {
    const auto land = [this] {
        _isFlying = false;
        setFriendIcon();
    };
    _isFlying = true;
    setFriendIcon();

    // A flight still under way would compete for the same position. The new tween brings its own
    // landing step, so the icon still returns if the old one never lands.
    killTweensOf(_spt);
    _spt->setY(stageHeight());
    tween(_spt, FLIGHT).y(0).delay(delay).then({this, land});
}

// Built on the first shine and then reused, so a tile that never shines creates no animation.
void BringGroupsRender::initEff() {
    if (!_mc)
        _mc = make<VXAnimation>("eff_0013", "Main", _spt.get(), layoutScale(SHINE_POSITION),
                                EffectType::Timeline);
}

void BringGroupsRender::shineOnce(Duration delay) {
    initEff();
    _mc->showMovieClip(SHINE_FPS, false, delay);
}

void BringGroupsRender::stopShining() {
    if (_mc)
        _mc->stopMC(false);
}

// The helper is a member, so it can follow a touch over several calls; anything but a completed
// click is ignored.
void BringGroupsRender::onFaceTouched(const Touch& touch) {
    if (_touchHelper.check(touch, *_spt) == TouchHelper::CLICK && _data)
        triggered.emit(*_data);
}

void BringGroupsRender::traceFriends() const {
    if (_data)
        context().dispatchEventWith(CommandEventNames::REQUEST_TRACE_FRIENDS_DATA,
                                    {.field = _data->field, .minbuyin = _data->stakes.minb});
}

} // namespace cardora

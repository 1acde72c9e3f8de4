/*
 * Turns the red packs that the server reports into spins, runs the wheel for each spin and puts
 * the prize into the envelope. A press takes the spin from the local count and starts the wheel at
 * once; the server's reply only gives the wheel a slot to aim at, and the arrival there shows the
 * prize. _isInAnimation covers the time from the press to the arrival or a failure, and keeps
 * presses and count replies from enabling a second spin meanwhile. Closing the page does not end a
 * running spin, so its prize can still be found in the envelope when the page opens again.
 */
#include "features/wheel/springs/NewActivityWheelPopUpPage.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/social/ShareFeed.h"
#include "features/wheel/face/RimLights.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/face/WheelMotion.h"
#include "features/wheel/face/WheelStand.h"
#include "features/wheel/lucky/WheelMessages.h"
#include "features/wheel/springs/RedPack.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"
#include "ui/popups/PopUpGrowth.h"
#include "ui/sharing/ShareButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

#include <cmath>

namespace cardora {

namespace {

using namespace UIEventNames;

constexpr Seconds SPEED_UP_TIME{2};
constexpr Duration HOLD_TIME = 2000ms;

constexpr PopUpGrowth GROWTH{
    .opening = 0.3s, .openingDelay = 0.05s, .openingAlpha = 0.5, .closing = 0.3s, .closedScale = 0.3};
constexpr auto SHARE_DELAY = 500ms;
constexpr auto FADE_OUT = 0.5s;
constexpr auto ATLAS_SLIDE = 1s;
constexpr auto DOWNLOADED_SLIDE = 1.5s;
constexpr auto TEXT_FADE_IN = 0.1s;
constexpr double REWARD_TEXT_WIDTH = 156;

constexpr QPointF WHEEL_CENTRE{598, 236};
constexpr double WHEEL_SCALE = 0.8;
constexpr double PACK_LEFT = 36;
constexpr QPointF TITLE_CENTRE{166, 38};
constexpr QPointF CRACKERS_CENTRE{300, 92};
constexpr QSizeF SHARE_SIZE{160, 52};
constexpr double EDGE = 8;

constexpr SlicedSkin DARK_PANEL{"new_year_activity_red_packs_background_dark", {8, 8, 8, 8}};
// Size and centre are in layout units and the turn is in degrees; addBackground converts them.
struct BackPanel {
    QSizeF size;
    QPointF centre;
    double turn;
};
// Two crossed behind the wheel, and one along the top right corner, inside the frame's edge.
constexpr BackPanel BACK_PANELS[] = {
    {{200, 480}, {598, 236}, 7.5},
    {{200, 480}, {598, 236}, 162.5},
    {{500, 200}, {NewActivityWheelPopUpPage::SIZE.width() - EDGE - 250, EDGE + 100}, 0}};

/// A reply read as a number and cut to a whole one; text that is no number reads 0.
int wholePartOf(const QString& text) {
    bool isNumber = false;
    const double number = text.trimmed().toDouble(&isNumber);
    // Text such as "inf" or "nan" can pass as a number but has no int value, so it reads 0 as
    // well. "3.9" gives 3 and "-0.5" gives 0.
    return isNumber && std::isfinite(number) ? int(std::trunc(number)) : 0;
}

} // namespace

NewActivityWheelPopUpPage::NewActivityWheelPopUpPage() {
    setSize(layoutScale(SIZE));
    // The model's flag follows the stage and not show and hide, so it stays true until the page
    // has really been taken off.
    addedToStage.add({this, [] { model().setData(ModelKeys::IS_ACTIVITY_WHEEL_OPENED, true); }});
    removedFromStage.add({this, [] { model().setData(ModelKeys::IS_ACTIVITY_WHEEL_OPENED, false); }});
}

// Defaulted here because the header only declares WheelMotion, and the unique_ptr needs the whole
// type to delete it.
NewActivityWheelPopUpPage::~NewActivityWheelPopUpPage() = default;

// Builds the page from back to front, as later children cover earlier ones. The wheel's face, its
// button and the motion all come from the one stand, so the stand has to be made before they are
// wired up.
void NewActivityWheelPopUpPage::initialize() {
    PopUp::initialize();
    addBackground();

    // The envelope rides up and down inside the frame.
    const auto packHolder = add<Sprite>();
    // The clip ends 8 layout units above the bottom, so that the envelope disappears behind the
    // frame's edge and not over it.
    packHolder->setClipRect(QRectF(QPointF(), size()).adjusted(0, 0, 0, -layoutScale(EDGE)));
    _redPack = packHolder->add<RedPack>();
    _redPack->setX(layoutScale(PACK_LEFT));
    // The prize is read when the feed is filled, not now. _feedReward is set on arrival and
    // outlives the clearing of _rewardToDisplay at the next press.
    const FeedFiller fill{this, [this](ShareFeed* feed) { feed->message.replace("{0}", _feedReward); }};
    const QSizeF shareSize = layoutScale(SHARE_SIZE);
    _share = _redPack->add<ShareButton>("actWheelGotReward", fill, shareSize.width(), shareSize.height());
    _share->setPosition(RedPack::shareSpot() - QPointF(shareSize.width() / 2, shareSize.height() / 2));
    _share->setVisible(false);

    const auto title = add<Image>("new_year_activity_title_image");
    title->centerPivot();
    title->setPosition(layoutScale(TITLE_CENTRE));
    const auto crackers = add<Image>("new_year_atctivity_pao_image");
    crackers->centerPivot();
    crackers->setPosition(layoutScale(CRACKERS_CENTRE));

    _stand = add<WheelStand>(Wheel::WHEEL_TYPE_OF_NEW_YEAR);
    _stand->setPosition(layoutScale(WHEEL_CENTRE));
    _stand->setScale(WHEEL_SCALE);
    _face = _stand->face();
    _motion = std::make_unique<WheelMotion>(*_face, SPEED_UP_TIME, HOLD_TIME);
    _motion->arrived.add({this, &NewActivityWheelPopUpPage::onArrived});
    _turnButton = _stand->turnButton();
    _turnButton->triggered.add({this, &NewActivityWheelPopUpPage::onTurnButtonTriggered});

    const auto close = makeCloseButton();
    close->setName("close");
    addChild(close);
    close->setPosition(width() - close->width() / 2, -close->height() / 2 + layoutScale(EDGE));
    close->triggered.add({this, [this] {
                              SoundManager::playButtonClickSound();
                              hide();
                          }});
    // With the pivot in the middle, the page grows and shrinks about its centre and not its
    // corner.
    centerPivot();
}

void NewActivityWheelPopUpPage::addBackground() {
    Skins::backgroundBackScale9Textures.addTo(*this, QRectF({}, size()));
    for (const BackPanel& panel : BACK_PANELS) {
        const auto image = DARK_PANEL.addTo(*this, QRectF({}, layoutScale(panel.size)));
        // The pivot goes to the middle first, so that the panel turns about the centre given for
        // it; 7.5 degrees become about 0.131 radians.
        image->setPivot({image->width() / 2, image->height() / 2});
        image->setPosition(layoutScale(panel.centre));
        image->setRotation(panel.turn * std::numbers::pi / 180);
    }
}

// Opening and closing

void NewActivityWheelPopUpPage::show() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    validate();
    // The spins are unknown until the reply, and a press counts unknown as none. The number of
    // packs stays as last known, so it can be shown meanwhile.
    _currenttimes.reset();
    showCounts();
    httpService().POST({{"mod", "spring"}, {"act", "getBagNum"}}, {this, &NewActivityWheelPopUpPage::onCount},
                       {this, &NewActivityWheelPopUpPage::onCountFailure},
                       {this, &NewActivityWheelPopUpPage::onCountFailure});
    // A prize that came while it was closed waits in the open envelope.
    _redPack->setOpen(_isInAnimationInHide && !_isInAnimation);
    GROWTH.open(*this);
}

// During a spin the page only notes that it was closed and leaves the spin and the prizes alone,
// which show reads to decide whether the envelope opens at once. Otherwise it clears the prizes
// and the note, and drops the delayed share button, which would else appear after the page had
// closed.
void NewActivityWheelPopUpPage::hide() {
    if (_isInAnimation) {
        _isInAnimationInHide = true;
    } else {
        clearRewardHistory();
        _isInAnimationInHide = false;
        _pendingShare.dropCallbacks();
    }
    _share->setVisible(false);
    GROWTH.close(*this);
}

// The packs held

void NewActivityWheelPopUpPage::onCount(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.exists())
        Utils::badNetworkHandler();
    else if (const auto number = reply.number(); number && *number == std::trunc(*number))
        _redPacksNum = int(*number);
    else
        _redPacksNum = 0;
    if (_redPacksNum < 0)
        return Utils::badNetworkHandler();
    _currenttimes = _redPacksNum / PACKS_PER_SPIN;
    showCounts();
    if (*_currenttimes == 0) {
        _turnButton->setEnabled(false);
        complete.emit();
    } else if (!_isInAnimation) {
        _turnButton->setEnabled(true);
    }
}

void NewActivityWheelPopUpPage::onCountFailure() {
    Utils::badNetworkHandler();
    // Set to none, not to unknown, so the envelope shows a count of 0 spins while the packs keep
    // their last number.
    _currenttimes = 0;
    showCounts();
    _turnButton->setEnabled(false);
}

void NewActivityWheelPopUpPage::showCounts() {
    // A pack number of -1 means that none has been received yet, and is passed on as no value.
    _redPack->showCounts(_redPacksNum >= 0 ? std::optional(_redPacksNum) : std::nullopt, _currenttimes);
}

// Spins

void NewActivityWheelPopUpPage::onTurnButtonTriggered() {
    if (_isInAnimation)
        return;
    SoundManager::playButtonClickSound();
    _share->putAway();
    if (_currenttimes.value_or(0) <= 0)
        return;
    // The spin is taken before the server answers, and its six packs with it, so both numbers stay
    // in step: 14 packs and 2 spins become 8 and 1. The check keeps the packs from falling below
    // 0, where they would read as unknown.
    _currenttimes = *_currenttimes - 1;
    if (_redPacksNum >= PACKS_PER_SPIN)
        _redPacksNum -= PACKS_PER_SPIN;
    showCounts();
    _turnButton->setEnabled(false);
    _rewardToDisplay.clear();
    // The last spin's target has to go before the wheel starts, or the wheel could come to rest on
    // the old prize.
    _motion->clearTarget();
    httpService().POST({{"mod", "spring"}, {"act", "play"}}, {this, &NewActivityWheelPopUpPage::onPlay},
                       {this, &NewActivityWheelPopUpPage::onPlayFailure},
                       {this, &NewActivityWheelPopUpPage::onPlayFailure});
    _motion->start();
    _isInAnimation = true;
}

void NewActivityWheelPopUpPage::onPlay(const QString& text) {
    // Text that is no number reads 0, and so is answered like a reply of no spins left.
    const int reward = wholePartOf(text);
    if (reward <= 0) {
        stopAnimation();
        Utils::showTopTip(wheelMessage("NO_TIMES_LEFT_MSG"));
        complete.emit();
        return;
    }
    // A prize that no slot shows would leave the wheel turning for ever.
    if (!_face->slotOf(reward))
        return onPlayFailure();
    // The wheel has been turning since the press, so all it needs now is a place to stop.
    setRewardAndSlowDown(reward);
}

void NewActivityWheelPopUpPage::onPlayFailure() {
    stopAnimation();
    Utils::badNetworkHandler();
}

// Needs a reward that some slot shows, which onPlay has checked; the slot is read without a
// further test. The index is kept because the prize's picture is copied from that slot after the
// arrival.
void NewActivityWheelPopUpPage::setRewardAndSlowDown(int rewardId) {
    _bigReward = rewardId;
    _rewardWheelIndex = *_face->slotOf(rewardId);
    _motion->aimAtSlot(_rewardWheelIndex);
    _rewardToDisplay = _face->prizeText(_rewardWheelIndex);
}

void NewActivityWheelPopUpPage::stopAnimation() {
    _motion->stop();
    _isInAnimation = false;
}

// Ends the spin: it frees the button if spins remain, emits complete if none do, and shows the
// prize.
void NewActivityWheelPopUpPage::onArrived() {
    _isInAnimation = false;
    _face->announceBigPrize(_bigReward);
    if (_currenttimes.value_or(0) <= 0)
        complete.emit();
    _turnButton->setEnabled(_currenttimes.value_or(0) > 0);
    _feedReward = _rewardToDisplay;
    // Read before showPrize, which may start opening the envelope. An envelope that was already
    // open gets the share button at once; one that was closed gets it half a second later.
    const bool wasOpen = _redPack->isOpen();
    if (!_rewardToDisplay.isEmpty())
        showPrize(wasOpen);
    // A wait left from an earlier arrival is dropped, so that at most one is pending.
    _pendingShare.dropCallbacks();
    if (wasOpen)
        _share->setVisible(true);
    else
        delayedCall(SHARE_DELAY, {&_pendingShare, [this] { _share->setVisible(true); }});
}

void NewActivityWheelPopUpPage::showPrize(bool wasOpen) {
    if (wasOpen)
        addRewardHistory();
    else
        _redPack->openSlowly({this, &NewActivityWheelPopUpPage::addRewardHistory});
    Utils::showTopTip(Localization::getText("ACTIVITY.NEW_YEAR_ACT_RED_PACK_TOP_TIPS", _rewardToDisplay));
    _stand->lights().flash();
    SoundManager::playSound(Sounds::SlotWin);
}

// The prize in the envelope

void NewActivityWheelPopUpPage::addRewardHistory() {
    // The earlier picture and its text fade out while the new ones come in. They move to
    // _fadingHistory, which keeps them alive until dropFaded and lets clearRewardHistory reach
    // them if the page closes during the fade.
    for (const auto& earlier : _rewardHistory) {
        killTweensOf(earlier);
        tween(earlier, FADE_OUT).alpha(0).ease(Ease::Linear).then({this, [this, faded = earlier.get()] {
                                                                       dropFaded(faded);
                                                                   }});
        _fadingHistory.push_back(earlier);
    }
    _rewardHistory.clear();
    // The index is -1 until a first prize has been set, and there is no slot to copy then.
    if (_rewardWheelIndex < 0 || _rewardWheelIndex >= std::ssize(_face->rewardVec))
        return;

    Sprite& layer = _redPack->rewardLayer();
    const Ref<DisplayObject>& slot = _face->rewardVec[_rewardWheelIndex];
    Ref<DisplayObject> copy;
    bool isAtlasPicture = false;
    // A slot that is an Image lends its texture, pivot and scale, and the copy starts upright. For
    // another slot the picture is requested again into a holder, which starts at the tilt it has
    // on the wheel and straightens as it slides.
    if (const auto image = std::dynamic_pointer_cast<Image>(slot)) {
        copy = layer.add<Image>(image->texture());
        copy->setPivot(image->pivot());
        copy->setScale(image->scaleX());
        isAtlasPicture = true;
    } else {
        const auto holder = layer.add<Sprite>();
        // Added before the request, so that a picture that comes at once is centred too.
        holder->addEventListener(IRemoteCacheService::COMPLETE, {holder.get(), [held = holder.get()] {
                                                                     if (held->numChildren() > 0)
                                                                         held->childAt(0)->centerPivot();
                                                                 }});
        remoteCacheService().cacheImage(_face->pictureUrl(_rewardWheelIndex), holder);
        copy = holder;
        copy->setRotation(slot->rotation() + _face->rotation());
    }
    copy->setTouchable(false);
    const QPointF spot = RedPack::rewardSpot();
    // Starts at the top of the layer, straight above its resting place, so that the slide is a
    // pure drop.
    copy->setPosition(spot.x(), 0);

    const auto label = _redPack->add<Label>(_rewardToDisplay, textStyles().activityWheelRewardHistoryFmt);
    label->setTouchable(false);
    label->wrapAt(layoutScale(REWARD_TEXT_WIDTH));
    // The wrapped text has to be laid out before its height is read to centre it on its spot.
    label->validate();
    label->setPosition(RedPack::rewardTextSpot().x(), RedPack::rewardTextSpot().y() - label->height() / 2);
    label->setAlpha(0);

    // The text appears only when the picture has landed, after 1 s or 1.5 s.
    tween(copy, isAtlasPicture ? ATLAS_SLIDE : DOWNLOADED_SLIDE)
        .moveTo(spot)
        .rotation(0)
        .ease(Ease::CubicInOut)
        .then({label.get(),
               [label = label.get()] { tween(label, TEXT_FADE_IN).alpha(1).ease(Ease::CubicOut); }});
    _rewardHistory = {copy, label};
}

void NewActivityWheelPopUpPage::dropFaded(DisplayObject* faded) {
    // The pointer stays good after this, because the entry in _fadingHistory still holds the
    // object until it is erased.
    faded->removeFromParent();
    std::erase_if(_fadingHistory, [faded](const Ref<DisplayObject>& entry) { return entry.get() == faded; });
}

void NewActivityWheelPopUpPage::clearRewardHistory() {
    for (auto* entries : {&_rewardHistory, &_fadingHistory}) {
        for (const auto& entry : *entries) {
            // Ending the tweens first also keeps a finished fade from calling dropFaded for an
            // entry that is already gone.
            killTweensOf(entry);
            entry->removeFromParent();
        }
        entries->clear();
    }
}

} // namespace cardora

/*
 * Runs a panel with two buttons above a sideways-scrolling strip of props for the dealer. The
 * buttons are dressed before layOut, which measures them and derives the strip, background and
 * pivot from their size. Showing and hiding tween the same scale and alpha, so both first stop any
 * tween still running. Taps pass through checkSeated, which also shows the notice on refusal, but
 * during the tutorial tips and props skip it and go straight to SeatEffects and PropThrowing.
 */
#include "features/dealer/DealerButtonGroup.h"

#include "domain/CommandEventNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/SendChipsData.h"
#include "features/dealer/DealerHddjButton.h"
#include "features/dealer/DealerImageChoice.h"
#include "features/players/PropThrowing.h"
#include "features/seateffects/SeatEffects.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hub/KeptPopUp.h"
#include "util/Currency.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"interactive-pane-background", {16, 16, 8, 16}};
constexpr SlicedSkin STRIP_BACKGROUND{"room-dealer-hddj-background", {6, 6, 8, 8}};
constexpr double GAP = 10;
constexpr QSizeF LEAST_BUTTON{134, 90};
constexpr Padding BUTTON_PADDING{8, 8, 8, 0};
constexpr double STRIP_OFFSET = 1;
// The order here is the order on the strip.
constexpr int PROPS[] = {7, 2, 4, 3, 1, 5, 6, 8, 9, 10, 11, 12, 13};

constexpr Duration FADE_TIME = 600ms;
// Hiding shrinks to this scale while fading out, whereas showing grows from 0.
constexpr double HIDDEN_SCALE = 0.3;

/// The tutorial's table counts its chips in currency multiples, as its stacks and blinds are shown.
constexpr double TUTORIAL_TIP_UNITS = 10;
constexpr int TUTORIAL_SEAT = 4;

SendChipsData tutorialTip() {
    return {.senderSeatId = TUTORIAL_SEAT,
            .sendChips = Currency::chips(TUTORIAL_TIP_UNITS),
            .recieverSeatId = Seats::DEALER};
}

// The icon name is a stem: change-dealer becomes change-dealer-up-icon and
// change-dealer-down-icon. The width is only a minimum, so a long translation can widen the
// button.
void dress(Button& button, const QString& iconName, const char* textId) {
    button.setIcon(iconName + "-up-icon");
    button.setIcon(ButtonState::Down, iconName + "-down-icon");
    button.setIconPosition(IconPosition::Top);
    button.setContentAlign(Align::Center, Align::Start);
    button.setPadding(layoutScale(BUTTON_PADDING));
    button.setLabel(Localization::getText(textId), textStyles().smallUILightTextFormat);
    button.setMinWidth(layoutScale(LEAST_BUTTON.width()));
}

/// The dealer serves at the normal tables, and in the tutorial.
bool isDealerAvailable() {
    return isTutoriaRunning() || SeatManager::roomType() == LoginSuccData::ROOM_TYPE_NORMAL;
}

/// Tells a player who is not seated at such a table why nothing happens.
bool checkSeated(const char* sitDownTextId) {
    if (isDealerAvailable() && SeatManager::selfInSeat())
        return true;
    // The caller's text is used where the dealer serves and just the seat is lacking. At other
    // tables the match table text replaces it, seated or not.
    Utils::showTopTip(
        Localization::getText(isDealerAvailable() ? sitDownTextId : "ROOM.MATCH_TABLE_SEND_CHIPS"));
    return false;
}

} // namespace

DealerButtonGroup::DealerButtonGroup() {
    const auto change = add<DynamicHitAreaButton>(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures);
    dress(*change, "change-dealer", "ROOM.CHANGE_DEALER");
    change->triggered.add({this, &DealerButtonGroup::changeDealer});

    const auto tip = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    dress(*tip, "user-send-tips", "ROOM.SEND_TIPS_TO_DEALER");
    tip->triggered.add({this, &DealerButtonGroup::tipDealer});

    layOut(*change, *tip);
    // The event can come while the panel is closed, which dealerButtonGroupHide tolerates.
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM,
                               {this, &DealerButtonGroup::dealerButtonGroupHide});
}

void DealerButtonGroup::layOut(Button& dealerChangeButton, Button& userSendTipsButton) {
    const double gap = layoutScale(GAP);
    // Both buttons take the width of the wider one, so they stay equal in every language.
    const QSizeF button(std::max(dealerChangeButton.width(), userSendTipsButton.width()),
                        layoutScale(LEAST_BUTTON.height()));
    fitTo(dealerChangeButton, {{gap, gap}, button});
    fitTo(userSendTipsButton, {{button.width() + 2 * gap, gap}, button});

    // With a scale of 1 and buttons 134 wide, they start at 10 and 154, and the strip starts at y
    // 101 and is 278 wide. The panel is then 298 wide, with 9 left below the strip because of the
    // offset of 1.
    const QRectF strip(gap, button.height() + gap + layoutScale(STRIP_OFFSET), 2 * button.width() + gap,
                       layoutScale(DealerHddjButton::SIDE));
    addProps(strip);

    const QRectF panel(0, 0, strip.width() + 2 * gap, button.height() + strip.height() + 2 * gap);
    // The background can be made only once the panel's size is known, so it is inserted at index 0
    // to lie beneath the children already there.
    addChildAt(BACKGROUND.image(panel), 0);
    setSize(panel.size());
    // The pivot in the middle of the top edge makes the panel unfold downwards from there. It also
    // means that the panel's position refers to that point, not to its left corner.
    setPivot({std::round(panel.width() / 2), 0});
}

void DealerButtonGroup::addProps(const QRectF& strip) {
    STRIP_BACKGROUND.addTo(*this, strip);
    const auto scroller = add<ScrollContainer>(Layout{.flow = Flow::Horizontal, .gap = layoutScale(GAP)});
    scroller->setScrollPolicy(ScrollPolicy::On, ScrollPolicy::Off);
    scroller->setScrollBars(ScrollBars::None);
    fitTo(*scroller, strip);
    for (const int id : PROPS)
        scroller->content().add<DealerHddjButton>(id)->triggered.add(
            {this, &DealerButtonGroup::onPropTapped});
}

void DealerButtonGroup::dealerButtonGroupShow() {
    // Neither modal nor centred, so the table stays usable around the panel and its position is
    // left as set elsewhere.
    popUpManager().addPopUp(refTo(this), {.modal = false, .centered = false});
    context().dispatchEventWith(CommandEventNames::GET_USER_HDDJ_NUMBER);
    // A hide still under way would otherwise go on to remove the panel that has just been shown.
    killTweensOf(this);
    // Undoes the lock that hiding sets. Without it a panel shown again would ignore taps.
    setTouchable(true);
    setScale(0);
    setAlpha(0);
    tween(this, FADE_TIME).scale(1).alpha(1).ease(Ease::QuadInOut);
}

void DealerButtonGroup::dealerButtonGroupHide() {
    if (!isOnStage())
        return;
    killTweensOf(this);
    // A second tap on the fading panel would tip twice.
    setTouchable(false);
    // Removal waits for the end of the fade. Until then the panel is still on stage, and showing
    // it again cancels the removal.
    tween(this, FADE_TIME)
        .scale(HIDDEN_SCALE)
        .alpha(0)
        .ease(Ease::QuadInOut)
        .then({this, &DealerButtonGroup::removeFromParent});
}

void DealerButtonGroup::changeDealer() {
    if (checkSeated("ROOM.SIT_DOWN_CHANGE_DEALER"))
        keptPopUp<DealerImageChoice>()->show();
    // Counts the wish to change the dealer, so it is recorded for a standing player as well,
    // though not at tables without a dealer.
    if (isDealerAvailable())
        AnalysisUtil::onEvent(AnalysisEventIds::ROOM_CHANGE_DEALER);
    dealerButtonGroupHide();
}

void DealerButtonGroup::tipDealer() {
    // The tutorial plays a made-up tip from its fixed seat and sends no command, so it needs no
    // seated player.
    if (isTutoriaRunning())
        SeatEffects::startSendChip(make<SendChipsData>(tutorialTip()));
    else if (checkSeated("ROOM.SIT_DOWN_SEND_CHIPS"))
        context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_SEND_DEALER_CHIP);
    dealerButtonGroupHide();
}

void DealerButtonGroup::onPropTapped(int hddjId) {
    SoundManager::playButtonClickSound();
    if (isTutoriaRunning()) {
        // Goes at once instead of fading, so the panel is out of the way before the prop flies.
        removeFromParent();
        PropThrowing::showFlight(Seats::DEALER, hddjId);
    } else if (!checkSeated("ROOM.SIT_DOWN_PLAY_HDDJ")) {
        // The notice has already been shown by checkSeated. A standing player's tap is reported
        // and the panel fades, while at a table without a dealer the panel stays open.
        if (isDealerAvailable()) {
            PropThrowing::reportStanding(hddjId);
            dealerButtonGroupHide();
        }
    } else if (PropThrowing::hasStock()) {
        removeFromParent();
        PropThrowing::throwAt(Seats::DEALER, hddjId);
    } else {
        // With no stock left, the panel stays for now. Its removal is handed to the store offer as
        // a callback.
        PropThrowing::offerStore(hddjId, {this, &DealerButtonGroup::removeFromParent});
    }
}

} // namespace cardora

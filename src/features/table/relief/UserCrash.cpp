/*
 * Shows the relief as soon as a grant reaches the model, and asks the server for a discount at the
 * same time. The reply arrives at the open pop-up and changes the discount, the countdown and the
 * offer that the model shares with others. These changes only mark the data as invalid, and draw
 * then writes the texts and fits the height anew. Leaving the stage stops the clock and restores
 * the query's repeats.
 */
#include "features/table/relief/UserCrash.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/CashDiscount.h"
#include "domain/store/StoreRequest.h"
#include "features/table/relief/ReliefIcon.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/core/Immortal.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

// Only the width lasts: draw works out the height from the text.
constexpr QSizeF FIRST_SIZE{640, 380};
constexpr double BOTTOM_BAND = 90;
constexpr QSizeF BUTTON_SIZE{216, 60};

constexpr int QUERY_REPEATS = 4;
// The values of `ret` in the discount reply.
enum Reply { NO_DISCOUNT = 0, DISCOUNT = 1 };

} // namespace

void UserCrash::startWatching() {
    // The static is built on the first call alone, so a further call neither makes a second pop-up
    // nor watches twice.
    static Immortal<Ref<UserCrash>> popUp(&make<UserCrash>);
}

UserCrash::UserCrash()
    : DefaultPopUp(FIRST_SIZE.width(), FIRST_SIZE.height(), DEFAULT_HEADER_HEIGHT, BOTTOM_BAND),
      _countdown(1s, {this, &UserCrash::countDown}), _discountQuery(QUERY_REPEATS) {
    model().watchData(ModelKeys::ROOM_USER_CRASH_DATA, {this, &UserCrash::onGrant}, false);
}

void UserCrash::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("ROOM.USER_CRASH_TITLE"));
    _icon = add<ReliefIcon>();

    _description = add<Label>(QString(), textStyles().smallLightTextFormat);
    // The icon stands to the left of the text, so its side and the margins come off the width.
    _description->wrapAt(bodyArea().right() - 2 * EDGE_DISTANCE - layoutScale(ReliefIcon::SIDE));

    _buyButton = add<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _buyButton->setLabel(Localization::getText("ROOM.BUY_CHIPS_TEXT"), textStyles().middleLightTextFormat);
    _buyButton->setMinWidth(layoutScale(BUTTON_SIZE.width()));
    _buyButton->setHeight(layoutScale(BUTTON_SIZE.height()));
    _buyButton->triggered.add({this, &UserCrash::buyChips});
}

void UserCrash::draw() {
    // The text goes in before anything is measured, because its wrapped height decides that of the
    // pop-up.
    _description->setText(description());
    _icon->setDiscount(_discount);
    _icon->setTimeLeft(_remainTime);

    const double iconSide = layoutScale(ReliefIcon::SIDE);
    // A short text leaves the body as tall as the icon, and a longer one stretches it.
    const double bodyHeight = std::max(_description->height() + 2 * EDGE_DISTANCE, iconSide);
    // Has to be set before layOutFrame, so that the frame is laid out for the new height.
    POPUP_HEIGHT = int(HEADER_HEIGHT + bodyHeight + BOTTOM_HEIGHT);
    layOutFrame();

    const QRectF body(EDGE_DISTANCE, HEADER_HEIGHT, POPUP_WIDTH, bodyHeight);
    placeIn(*_icon, body, Align::Start);
    placeIn(*_description, body.translated(iconSide, 0), Align::Start);
    placeIn(*_buyButton, bottomArea());
}

// Only the first and second grants name the chips. The third has a text of its own while a
// discount is held, so a reply that comes after opening can change the wording. Any other count,
// such as 0 or 4, reads like a third without a discount.
QString UserCrash::description() const {
    const QString subsidy = ' ' + _data.subsidizeChips.text() + ' ';
    switch (_data.times) {
    case 1: return Localization::getText("ROOM.CRASH_DESC_TEXT1", subsidy);
    case 2: return Localization::getText("ROOM.CRASH_DESC_TEXT2", subsidy);
    case 3:
        return Localization::getText(_discount->has_value() ? "ROOM.CRASH_DESC_TEXT4"
                                                            : "ROOM.CRASH_DESC_TEXT3");
    default: return Localization::getText("ROOM.CRASH_DESC_TEXT3");
    }
}

void UserCrash::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    context().dispatchEventWith(CommandEventNames::GAME_USER_CRASH_FLAGE);
}

void UserCrash::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    _countdown.stop();
    // onGrant posts without a refill, so the repeats used up during one showing are given back
    // here for the next.
    _discountQuery.refill();
}

void UserCrash::onGrant(const Ref<UserCrashData>& grant) {
    if (!grant)
        return;
    // A copy is kept, since draw needs the grant again at each redraw.
    _data = *grant;
    invalidate(Invalid::Data);
    _discountQuery.postWithoutRefill({{"mod", "break"}, {"act", "getInfo"}},
                                     {.reply = {this, &UserCrash::onDiscountReply},
                                      .error = &RetryingRequest::drop,
                                      .timeout = &RetryingRequest::drop});
    // Does not wait for the discount: the relief is shown at once, and onDiscountReply adds the
    // offer later.
    open();
}

void UserCrash::onDiscountReply(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    const Value& info = reply["info"];
    const auto ret = reply["ret"].number();

    if (ret == NO_DISCOUNT) {
        setDiscount(std::nullopt);
        // The shared offer goes along with the one on show, so that readers of the model don't
        // keep a discount that the server has denied.
        model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
    } else if (ret == DISCOUNT && info["expire"].exists() && info["discount"].exists()) {
        const auto offer = make<CashDiscount>(CashDiscount::from(info));
        setDiscount(offer->discount);
        startCountdown(offer->expire);
        model().setData(ModelKeys::USER_CASH_DISCOUNT_DATA, offer);
    } else if (_discountQuery.retry()) {
        model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
    } else {
        setDiscount(std::nullopt);
    }
}

void UserCrash::setDiscount(std::optional<int> percent) {
    _discount = percent;
    invalidate(Invalid::Data);
}

void UserCrash::startCountdown(int seconds) {
    // A negative time counts as 0, and then the clock isn't started. This matters because
    // countDown lowers the number before it tests for 0: from 2 it goes to 1, then 0, and stops,
    // but from 0 it would pass to -1 and run on.
    _remainTime = std::max(seconds, 0);
    _countdown.reset();
    if (_remainTime > 0)
        _countdown.start();
}

void UserCrash::countDown() {
    if (--*_remainTime == 0)
        _countdown.stop();
    invalidate(Invalid::Data);
}

void UserCrash::buyChips() {
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_CRASH_TO_STORE);
    closeButtonHandler();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::CHIPS_PAGE});
}

} // namespace cardora

#include "devserver/features/DollBook.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/features/WheelState.h"
#include "devserver/room/Table.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/StoreRequest.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/dolls/DollCollectPopupPage.h"
#include "features/dolls/friends/DollPresentPopup.h"
#include "features/login/gate/FbLoginFeedBackPopUp.h"
#include "features/login/gate/FbLoginFindPasswordPopUp.h"
#include "features/login/gate/FbLoginPasswordPopUp.h"
#include "features/login/gate/FbLoginResetPasswordPopUp.h"
#include "features/minigames/lotto/LottoBuyInContainer.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/minigames/lotto/SuperLottoPopUp.h"
#include "features/profile/bank/BankPasswordModify.h"
#include "features/profile/bank/BankPasswordSetting.h"
#include "features/profile/bank/PassWordPopup.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/settings/SettingPopUp.h"
#include "features/store/localpay/LocalPayButton.h"
#include "features/store/localpay/ProviderPopUp.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/table/relief/UserCrash.h"
#include "features/tournaments/mtt/tile/MTTListRender.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "features/wheel/contact/ActivityWheelRewardPopup.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "tests/devserver/WireClient.h"
#include "tests/soak/Monkey.h"
#include "tests/support/Journey.h"
#include "ui/cards/RoomMessageNotice.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

/// Enough turns of the wheel to reach the end of the settings.
constexpr int ROWS_OF_SETTINGS = 20;
/// The tournament that costs nothing to enter.
constexpr int FREE_RUN = 101;
/// The wheel's phone, a prize that asks for the winner's contact.
constexpr int PHONE_PRIZE = 3;
/// A sit-and-go that the monkey joins plays fast: its blinds are this share of a starting stack.
constexpr int STACKS_PER_SMALL_BLIND = 8;
/// The places of a sit-and-go that win a prize.
constexpr int LAST_PAID_PLACE = 3;

/// Whether a tap on its middle reaches it: all of it lies on the stage, none still sliding in, and nothing
/// covers it.
bool takesTouches(const Ref<DisplayObject>& object) {
    if (!object || !object->isVisible() || !stage().localBounds().contains(object->stageBounds()))
        return false;
    const DisplayObject* hit = stage().hitTest(object->stageBounds().center());
    while (hit && hit != object.get())
        hit = hit->parent();
    return hit != nullptr;
}

} // namespace

// The errands that fit where the player is, one of them at random.
void Monkey::runAnErrand() {
    if (_game.sees(ofType<GatePopUp>())) {
        if (_random.chance(0.5) || !passesTheGate())
            findThePassword();
        return;
    }
    if (!userData() || _game.activeScreen() == ScreenNames::LOGIN_PAGE)
        return;
    using Errand = void (Monkey::*)();
    std::vector<Errand> errands{&Monkey::winABigWheelPrize, &Monkey::lookAtAnInvitationCard,
                                &Monkey::hearOfAnInvitedFriend, &Monkey::giveADoll, &Monkey::checkForUpdates};
    if (userField("bank_password").isTruthy())
        errands.push_back(&Monkey::changeTheBankPassword);
    else if (userField("vip").toInt() > 0)
        errands.push_back(&Monkey::guardTheBank);
    if (ownCashTable())
        errands.insert(errands.end(), {&Monkey::payBySms, &Monkey::playALuckyHand, &Monkey::goBroke});
    // The matches take the player from the main page or their halls, and each a good while.
    const QString screen = _game.activeScreen();
    const bool isFree = !popUpManager().topModal();
    if (isFree && (screen == ScreenNames::MAIN_PAGE || screen == ScreenNames::KNOCKOUT_HALL) &&
        _random.chance(0.4))
        return playASitAndGo();
    if (isFree && (screen == ScreenNames::MAIN_PAGE || screen == ScreenNames::MTTHall) && _random.chance(0.4))
        return playATournament();
    (this->*_random.pick(errands))();
}

bool Monkey::passesTheGate() {
    const Query gate = ofType<FbLoginPasswordPopUp>();
    if (!_game.sees(gate) || !enterInto(ofType<TextInput>().within(gate), SECRET))
        return false;
    return tapsOnceShown(textOf("COMMON.CONFIRM").within(gate));
}

// The way back in for a player who has forgotten the second password: the security question, a new password,
// or a word to the staff.
void Monkey::findThePassword() {
    const Query find = ofType<FbLoginFindPasswordPopUp>();
    const Query reset = ofType<FbLoginResetPasswordPopUp>();
    if (_game.sees(ofType<FbLoginFeedBackPopUp>())) {
        enterInto(ofType<TextInput>().within(ofType<FbLoginFeedBackPopUp>()), "Tôi quên mật khẩu cấp 2.");
        tapsOnceShown(named("close").within(ofType<FbLoginFeedBackPopUp>()));
        return;
    }
    if (_game.sees(ofType<FbLoginPasswordPopUp>()) &&
        !tapsOnceShown(textOf("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN").within(ofType<FbLoginPasswordPopUp>())))
        return;
    if (!_game.sees(reset)) {
        if (!awaits(find))
            return;
        if (_random.chance(0.3)) {
            tapsOnceShown(textOf("SETTING.TITLE_FEEDBACK").within(find));
            return;
        }
        if (!enterInto(ofType<TextInput>().within(find), SECURITY_ANSWER) ||
            !tapsOnceShown(textOf("COMMON.CONFIRM").within(find)) || !awaits(reset, 5s))
            return;
    }
    for (const char* prompt : {"LOGIN.FB_LOGIN_RESET_PASSWORD_TIP1", "LOGIN.FB_LOGIN_RESET_PASSWORD_TIP2"}) {
        if (!tapsOnceShown(textOf(prompt).within(reset)))
            return;
        _game.type(SECRET);
    }
    if (tapsOnceShown(textOf("COMMON.CONFIRM").within(reset)))
        tapsOnceShown(textOf("COMMON.CONFIRM").within(ofType<Dialog>()), 5s);
}

// The stand-in decides the next spin's prize; the phone asks for the winner's contact.
void Monkey::winABigWheelPrize() {
    devserver::Account* account = ownAccount();
    if (!account)
        return;
    account->state.get<devserver::WheelState>().nextPrize = PHONE_PRIZE;
    context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
    if (!awaits(ofType<ActivityWheelPopupPage>()))
        return;
    _game.advance(1s);
    if (!tapsOnceShown(named("turn").within(ofType<ActivityWheelPopupPage>())))
        return;
    // A spin beyond the day's free one costs chips.
    if (awaits(textOf("COMMON.CONFIRM").within(ofType<Dialog>()), 1s))
        _game.tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    const Query form = ofType<ActivityWheelRewardPopup>();
    if (!awaits(form, 20s))
        return;
    enterInto(named("phone").within(form), "0912 345 678");
    enterInto(named("email").within(form), "an@cardora.vn");
    tapsOnceShown(textOf("COMMON.SUBMIT").within(form));
}

// The settings' check finds the release that the servers announce, when it is newer.
void Monkey::checkForUpdates() {
    context().dispatchEventWith(CommandEventNames::OPEN_SETTING_POP_UP);
    const Query list = ofType<ScrollContainer>().within(ofType<SettingPopUp>());
    if (!awaits(list))
        return;
    // The button lies low in the list, which the mouse wheel turns to it.
    const auto rows = refCast<ScrollContainer>(_game.find(list));
    const Query check = textOf("SETTING.CHECK_UPDATE");
    const auto isInView = [&] {
        return _game.sees(check) && rows->stageBounds().contains(_game.find(check)->stageBounds());
    };
    for (int step = 0; step < ROWS_OF_SETTINGS && !isInView(); ++step) {
        rows->scrollSteps(1);
        _game.advance(300ms);
    }
    if (isInView())
        tapsOnceShown(check);
}

// A VIP sets a bank password, and then finds it asked for.
void Monkey::guardTheBank() {
    context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
    if (!tapsOnceShown(
            pictureStartingWith("new_privatebank_inexistence_password_flag").within(ofType<newCashPopup>())))
        return;
    const Query setting = ofType<BankPasswordSetting>();
    if (!awaits(setting, 2s))
        return;
    for (const auto& field : _game.findAll(ofType<TextInput>().within(setting))) {
        if (!enterInto(exactly(field), SECRET))
            return;
    }
    if (tapsOnceShown(textOf("COMMON.CONFIRM").within(setting)))
        tapsOnceShown(textOf("COMMON.CONFIRM").within(ofType<Dialog>()), 5s);
}

void Monkey::changeTheBankPassword() {
    context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
    const Query asked = ofType<PassWordPopup>();
    if (awaits(asked, 2s) && enterInto(ofType<TextInput>().within(asked), SECRET))
        tapsOnceShown(textOf("COMMON.CONFIRM").within(asked));
    if (tapsOnceShown(
            pictureStartingWith("new_privatebank_exist_password_flag").within(ofType<newCashPopup>())))
        awaits(ofType<BankPasswordModify>(), 2s);
}

// A tournament's invitation card, which the stand-in hands out with no prize of its own, shows among the
// player's own items.
void Monkey::lookAtAnInvitationCard() {
    devserver::Account* account = ownAccount();
    if (!account)
        return;
    int& cards = account->props[devserver::Prop::INVITATION_CARD];
    cards = std::max(cards, 1);
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{.page = StoreRequest::OWNER_PROPS_PAGE});
    tapsOnceShown(textOf("STORE.STORE_USER_PRO_INVITE_CHECK_TEXT"), 5s);
}

// A friend on another phone enters the player's invitation code, and the inviter hears of it at once.
void Monkey::hearOfAnInvitedFriend() {
    devserver::StandIn& server = _game.server;
    devserver::World& world = server.world();
    devserver::Account* const player = world.player;
    // That phone's requests meet none of the troubles that await the player's.
    server.restoreAll();
    const devserver::WireClient friendElsewhere(server, QString("friend-%1").arg(++_friendsElsewhere));
    world.player = player;
    friendElsewhere.call("invite/inviteCode", "code=" + userField("uid").toString());
    awaits(ofType<RoomMessageNotice>());
}

void Monkey::giveADoll() {
    // The player's earlier hands, at tables the monkey did not see, have brought a doll.
    if (devserver::Account* account = ownAccount()) {
        auto& book = account->state.get<devserver::DollBook>();
        if (std::ranges::none_of(book.counts, [](int count) { return count > 0; }))
            devserver::bringADoll(book);
    }
    context().dispatchEventWith(UIEventNames::DOLL_COLLECT_POPUP);
    const Query page = ofType<DollCollectPopupPage>();
    if (!awaits(page))
        return;
    _game.advance(1s);
    if (tapsOnceShown(textOf("ACTIVITY.ACT_DOLL_COLLECT_PRESENT").within(page), 0s))
        awaits(ofType<DollPresentPopup>());
}

// A large payment by text message asks which network the phone is on.
void Monkey::payBySms() {
    if (!tapsOnceShown(picture("room-head-icon-cash"), 0s))
        return;
    const auto isChipsTab = [](const Ref<DisplayObject>& object) {
        const auto control = refCast<StorePopUpLocalPayControl>(object);
        return control && control->pageName() == "STORE_CHIPS_PAGE";
    };
    if (!awaits(ofType<StorePopUpLocalPayControl>(), 5s))
        return;
    const auto controls = _game.findAll(ofType<StorePopUpLocalPayControl>());
    const auto found = std::ranges::find_if(controls, isChipsTab);
    if (found == controls.end())
        return;
    const auto control = refCast<StorePopUpLocalPayControl>(*found);
    if (!tapsOnceShown(named("channel-box").within(exactly(control))))
        return;
    _game.advance(2s);
    for (const auto& button : control->localPayBtnVct()) {
        if (!button->data() || button->data()->stab() != "tinnhan" || button->data()->payType() != "1")
            continue;
        const Query channels = ofType<ScrollContainer>().within(named("local-pay-page"));
        if (!_game.sees(exactly(button)) && _game.sees(channels)) {
            const QPointF centre = _game.centerOf(channels);
            _game.drag(centre, centre - QPointF(0, 300));
            _game.advance(1s);
        }
        if (tapsOnceShown(exactly(button), 0s) && tapsOnceShown(text("550K VND"), 5s))
            awaits(ofType<ProviderPopUp>());
        return;
    }
}

// The croupier deals four aces to the player, who has bought a lucky-pot ticket for the hand.
void Monkey::playALuckyHand() {
    devserver::Table* table = ownCashTable();
    if (!table)
        return;
    context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP);
    if (!awaits(ofType<SuperLottoPopUp>(), 2s))
        return;
    _game.advance(500ms);
    if (!tapsOnceShown(exactly(_game.find<SuperLottoPopUp>()->buyPage()->buyButton()), 0s))
        return;
    table->croupier().script({.player = "As Ah", .board = "Ac Ad 7c 2s 9h"});
    _game.pressBack();
    playOn(90s, [this] { return _game.sees(ofType<LottoRewardPopUp>()); });
}

// The player has spent the chips in hand, pushes those at the table in with a poor hand, and loses them to
// the table's richest player.
void Monkey::goBroke() {
    devserver::Table* table = ownCashTable();
    devserver::Seat* own = table ? table->seatOf(userField("uid").toInt()) : nullptr;
    if (!own)
        return;
    devserver::Seat* richest = nullptr;
    for (devserver::Seat* seat : table->seats()) {
        if (seat->account->isBot && (!richest || seat->chips > richest->chips))
            richest = seat;
    }
    if (!richest || richest->chips < own->chips)
        return;
    devserver::Account& account = *own->account;
    account.bank = 0;
    _game.server.world().changeMoney(account, -account.money);
    const int handsBefore = table->croupier().handNumber();
    table->croupier().script(
        {.player = "7d 2c", .seats = {{richest->id, "As Ad"}}, .board = "2s 5c 4d 3h Kh"});
    bool hasPushed = false;
    playOn(90s, [&] {
        if (!hasPushed && table->croupier().handNumber() > handsBefore)
            hasPushed = pushAllIn();
        return _game.sees(ofType<UserCrash>());
    });
}

// Joins a sit-and-go and plays it to its end, at blinds that make it short.
void Monkey::playASitAndGo() {
    if (_game.activeScreen() == ScreenNames::MAIN_PAGE && !tapsOnceShown(picture("main_sng_btn_icon"), 0s))
        return;
    if (!tapsOnceShown(ofType<IntermediateItem>(), 5s) || !tapsOnceShown(textOf("HALL.APPLY_MATCH"), 5s))
        return;
    const Duration end = Clock::now() + 20s;
    while (_game.activeScreen() != ScreenNames::GAME_ROOM || !ownAccount() || !ownAccount()->tableId) {
        if (Clock::now() >= end)
            return;
        _game.frames(1);
    }
    devserver::Table* table = _game.server.world().table(ownAccount()->tableId);
    if (!table || !table->isMatch())
        return;
    // The first three see the podium, the others a dialog; the player sits tight until three are left.
    playOn(
        10min,
        [this, table] {
            quickenTheBlinds(*table);
            return _game.sees(ofType<NewKnockoutResult>()) ||
                   _game.sees(textOf("ROOM.KNOCKOUT_RESULT_TITLE"));
        },
        [table] { return std::ssize(table->seats()) > LAST_PAID_PLACE; });
}

// Signs up for the free tournament, which the stand-in's clock brings forward to a minute from now, takes the
// seat once it starts, and plays all in until out, at blinds that make it short.
void Monkey::playATournament() {
    devserver::World& world = _game.server.world();
    devserver::ScheduledRun* run = world.state.get<devserver::TournamentBook>().run(FREE_RUN);
    if (!run || run->isStarted || run->isEnd)
        return;
    run->start = std::min(run->start, world.scheduler.now() + 1min);
    if (_game.activeScreen() == ScreenNames::MAIN_PAGE && !tapsOnceShown(picture("main_mtt_btn_icon"), 0s))
        return;
    const Query tile{"the free tournament's tile", [](const DisplayObject& object) {
                         const auto* row = dynamic_cast<const MTTListRender*>(&object);
                         return row && row->data() && row->data()->mid == FREE_RUN;
                     }};
    if (!awaits(tile, 8s))
        return;
    _game.advance(3s);
    if (tapsOnceShown(tile) && awaits(ofType<TournamentApplyPopUp>()))
        tapsOnceShown(textOf("HALL.APPLY_TOURNAMENT"));
    // The tile seats a player who has signed up, once the tables open.
    const Duration end = Clock::now() + 2min;
    while (Clock::now() < end && _game.activeScreen() == ScreenNames::MTTHall) {
        _game.advance(5s);
        if (!popUpManager().topModal())
            tapsOnceShown(tile, 0s);
    }
    const Duration seated = Clock::now() + 20s;
    while (Clock::now() < seated && _game.activeScreen() == ScreenNames::GAME_ROOM && !ownAccount()->tableId)
        _game.frames(10);
    devserver::Table* table = ownAccount() ? world.table(ownAccount()->tableId) : nullptr;
    if (!table || !table->isMatch())
        return;
    playOn(10min, [this, table] {
        quickenTheBlinds(*table);
        pushAllIn();
        return _game.sees(ofType<TournamentResult>()) || _game.sees(ofType<NewKnockoutResult>());
    });
}

void Monkey::quickenTheBlinds(devserver::Table& table) {
    const devserver::Account* account = ownAccount();
    const devserver::Seat* own = account ? table.seatOf(account->uid) : nullptr;
    if (own && !table.isClosed)
        table.rules.smallBlind = std::max(table.rules.smallBlind, own->chips / STACKS_PER_SMALL_BLIND);
}

bool Monkey::awaits(const Query& query, Duration patience) {
    const Duration end = Clock::now() + patience;
    while (!_game.sees(query)) {
        if (Clock::now() >= end)
            return false;
        _game.frames(1);
    }
    return true;
}

bool Monkey::tapsOnceShown(const Query& query, Duration patience) {
    if (!awaits(query, patience))
        return false;
    // What has just come may still be fading in, or lie beyond the edge of a list.
    _game.advance(300ms);
    if (!_game.sees(query) || !stage().localBounds().contains(_game.centerOf(query)))
        return false;
    _game.tap(query);
    _game.frames(2);
    return true;
}

bool Monkey::enterInto(const Query& input, const QString& text) {
    if (!tapsOnceShown(input))
        return false;
    // Something over it may have taken the tap.
    if (!stage().focus())
        return false;
    if (const auto field = refCast<TextInput>(_game.find(input)))
        field->selectAll();
    _game.type(text);
    return true;
}

void Monkey::playOn(Duration patience, const std::function<bool()>& done,
                    const std::function<bool()>& folds) {
    const Duration end = Clock::now() + patience;
    while (Clock::now() < end && _game.activeScreen() == ScreenNames::GAME_ROOM && !done()) {
        const BarControls& bar = OperationManager::controls();
        const bool mayFold = folds && !takesTouches(bar.checkButton) && folds();
        for (const auto& button : {bar.checkButton, mayFold ? bar.foldButton : bar.callButton}) {
            if (takesTouches(button)) {
                _game.tap(exactly(button));
                break;
            }
        }
        _game.frames(10);
    }
}

bool Monkey::pushAllIn() {
    const BarControls& bar = OperationManager::controls();
    if (!takesTouches(bar.raiseButton))
        return false;
    _game.tap(exactly(bar.raiseButton));
    _game.frames(20);
    if (!bar.raiseSlider->isVisible())
        return false;
    const Slider& slider = bar.raiseSlider->slider();
    const QRectF travel = slider.stageBounds();
    _game.press(slider.localToGlobal(slider.thumbCenter()));
    _game.moveTo({travel.center().x(), travel.top()});
    _game.release();
    if (!takesTouches(bar.confirmButton))
        return false;
    _game.tap(exactly(bar.confirmButton));
    return true;
}

devserver::Account* Monkey::ownAccount() {
    return userData() ? _game.server.world().account(userField("uid").toInt()) : nullptr;
}

devserver::Table* Monkey::ownCashTable() {
    const devserver::Account* account = ownAccount();
    devserver::Table* table = account ? _game.server.world().table(account->tableId) : nullptr;
    const bool isShown = _game.activeScreen() == ScreenNames::GAME_ROOM;
    return isShown && table && !table->isMatch() && table->seatOf(account->uid) ? table : nullptr;
}

} // namespace cardora

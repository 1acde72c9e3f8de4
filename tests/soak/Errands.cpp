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
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/centre/NewestContent.h"
#include "features/activity/centre/NewestTabBar.h"
#include "features/activity/centre/NewestTabBarButton.h"
#include "features/activity/ranking/ActivityRankingPopUp.h"
#include "features/dealer/DealerButtonGroup.h"
#include "features/dealer/DealerImageChoice.h"
#include "features/dolls/DollCollectPopupPage.h"
#include "features/dolls/friends/DollPresentPopup.h"
#include "features/hall/friends/TraceFriendsPanel.h"
#include "features/login/account/ForgetPasswordPopUp.h"
#include "features/login/account/MirrunLoginPopUp.h"
#include "features/login/gate/FbLoginFeedBackPopUp.h"
#include "features/login/gate/FbLoginFindPasswordPopUp.h"
#include "features/login/gate/FbLoginPasswordPopUp.h"
#include "features/login/gate/FbLoginResetPasswordPopUp.h"
#include "features/minigames/lotto/LottoBuyInContainer.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/minigames/lotto/SuperLottoPopUp.h"
#include "features/minigames/slot/SlotBonusPopUp.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/penalty/PenaltyKickGame.h"
#include "features/penalty/popups/PenaltyKickRankingPopUp.h"
#include "features/profile/accounts/AccountBindPopUp.h"
#include "features/profile/accounts/CreateMirrunAccountPopUp.h"
#include "features/profile/bank/BankPasswordModify.h"
#include "features/profile/bank/BankPasswordSetting.h"
#include "features/profile/bank/PassWordPopup.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "features/profile/glory/GloryPopUp.h"
#include "features/profile/glory/achievements/GloryDetailPanel.h"
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "features/settings/SettingPopUp.h"
#include "features/store/localpay/LocalPayButton.h"
#include "features/store/localpay/ProviderPopUp.h"
#include "features/store/localpay/StorePopUpAccountInputPage.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/store/rows/NewStoreSelfPropsItemRenderer.h"
#include "features/table/frame/TableDealer.h"
#include "features/table/relief/UserCrash.h"
#include "features/tabletop/buyin/BuyInPopUp.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tournaments/mtt/tile/MTTListRender.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "features/wheel/contact/ActivityWheelRewardPopup.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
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
#include "ui/popups/MatchCountDialog.h"
#include "ui/web/WebWindow.h"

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
/// How often the monkey presses back to close what stands over a screen that an errand starts from.
constexpr int BACK_STEPS = 3;
/// The places of a sit-and-go that win a prize.
constexpr int LAST_PAID_PLACE = 3;
/// How often, and how far in design pixels, the monkey drags the list of its own props up at most.
constexpr int DRAGS_DOWN_THE_PROPS = 4;
constexpr double DRAG_UP_THE_PROPS = 200;
/// How often the monkey looks for what it waits for.
constexpr int FRAMES_BETWEEN_LOOKS = 4;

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

// Each errand goes where it fits, and says whether it got there. The monkey runs every one on purpose once a
// run, at its first chance, and then now and then at random: the quick ones first, then those that leave the
// screen they start from, and the matches last, since each takes minutes.
const std::vector<Monkey::Errand> Monkey::ERRANDS{&Monkey::lookAtAnAchievement,
                                                  &Monkey::lookAtAnActivityRanking,
                                                  &Monkey::lookAtThePenaltyKickRanking,
                                                  &Monkey::openAnEmailAccount,
                                                  &Monkey::checkForUpdates,
                                                  &Monkey::winABigWheelPrize,
                                                  &Monkey::lookAtAnInvitationCard,
                                                  &Monkey::hearOfAnInvitedFriend,
                                                  &Monkey::giveADoll,
                                                  &Monkey::guardTheBank,
                                                  &Monkey::changeTheBankPassword,
                                                  &Monkey::payLater,
                                                  &Monkey::payAtTheBank,
                                                  &Monkey::changeTheDealer,
                                                  &Monkey::readTheSlotsPayTable,
                                                  &Monkey::payBySms,
                                                  &Monkey::playALuckyHand,
                                                  &Monkey::leaveAWinner,
                                                  &Monkey::goBroke,
                                                  &Monkey::followAFriend,
                                                  &Monkey::askForTheEmailPassword,
                                                  &Monkey::enterAnInvitersCode,
                                                  &Monkey::playASitAndGo,
                                                  &Monkey::playATournament};

void Monkey::runAnErrand() {
    if (_game.sees(ofType<GatePopUp>())) {
        if (!_hasResetAPassword)
            _hasResetAPassword = resetThePassword();
        else if (!_hasAskedTheStaff)
            _hasAskedTheStaff = askTheStaff();
        else if (_random.chance(0.5) || !passesTheGate())
            findThePassword();
        return;
    }
    // An owed errand may have logged out.
    if (isLoggedIn() && !runAnOwedErrand() && isLoggedIn())
        (this->*_random.pick(ERRANDS))();
}

// Tries the errands that the run still owes in turn, until one gets where it was going, and that one is done;
// or until one has left the screen or opened something over it, which may stand in the way of the others.
bool Monkey::runAnOwedErrand() {
    const QString screen = _game.activeScreen();
    const bool wasFree = !popUpManager().topModal();
    for (auto errand = _owedErrands.begin(); errand != _owedErrands.end(); ++errand) {
        if ((this->*(*errand))()) {
            _owedErrands.erase(errand);
            return true;
        }
        if (!isLoggedIn() || _game.activeScreen() != screen || (wasFree && popUpManager().topModal()))
            return false;
    }
    return false;
}

bool Monkey::passesTheGate() {
    const Query gate = ofType<FbLoginPasswordPopUp>();
    if (!_game.sees(gate) || !enterInto(ofType<TextInput>().within(gate), SECRET))
        return false;
    return tapsOnceShown(textOf("COMMON.CONFIRM").within(gate));
}

// The ways of a player who has forgotten the second password: a word to the staff, or the security question
// and a new password.
void Monkey::findThePassword() {
    const Query feedback = ofType<FbLoginFeedBackPopUp>();
    if (_game.sees(feedback)) {
        enterInto(ofType<TextInput>().within(feedback), "Tôi quên mật khẩu cấp 2.");
        tapsOnceShown(named("close").within(feedback));
        return;
    }
    if (!_game.sees(ofType<FbLoginResetPasswordPopUp>()) && _random.chance(0.3))
        askTheStaff();
    else
        resetThePassword();
}

bool Monkey::askTheStaff() {
    return openTheQuestion() &&
           tapsOnceShown(textOf("SETTING.TITLE_FEEDBACK").within(ofType<FbLoginFindPasswordPopUp>())) &&
           awaits(ofType<FbLoginFeedBackPopUp>());
}

bool Monkey::openTheQuestion() {
    const Query gate = ofType<FbLoginPasswordPopUp>();
    if (_game.sees(gate) && !tapsOnceShown(textOf("LOGIN.FB_LOGIN_FIND_PASSWORD_BTN").within(gate)))
        return false;
    return awaits(ofType<FbLoginFindPasswordPopUp>());
}

// Answers the security question as the player did when guarding the login, and sets a new second password.
// True once the page for the new password has come.
bool Monkey::resetThePassword() {
    const Query reset = ofType<FbLoginResetPasswordPopUp>();
    if (!_game.sees(reset)) {
        const Query question = ofType<FbLoginFindPasswordPopUp>();
        const QString answer = ownSecurityAnswer();
        if (answer.isEmpty() || !openTheQuestion() ||
            !enterInto(ofType<TextInput>().within(question), answer) ||
            !tapsOnceShown(textOf("COMMON.CONFIRM").within(question)) || !awaits(reset, 5s))
            return false;
    }
    for (const char* prompt : {"LOGIN.FB_LOGIN_RESET_PASSWORD_TIP1", "LOGIN.FB_LOGIN_RESET_PASSWORD_TIP2"}) {
        if (!tapsOnceShown(textOf(prompt).within(reset)))
            return true;
        _game.type(SECRET);
    }
    if (tapsOnceShown(textOf("COMMON.CONFIRM").within(reset)))
        tapsOnceShown(textOf("COMMON.CONFIRM").within(ofType<Dialog>()), 5s);
    return true;
}

// The stand-in decides the next spin's prize; the phone asks for the winner's contact.
bool Monkey::winABigWheelPrize() {
    devserver::Account* account = ownAccount();
    if (!account)
        return false;
    account->state.get<devserver::WheelState>().nextPrize = PHONE_PRIZE;
    context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
    if (!awaits(ofType<ActivityWheelPopupPage>()))
        return false;
    _game.advance(1s);
    if (!tapsOnceShown(named("turn").within(ofType<ActivityWheelPopupPage>())))
        return false;
    // A spin beyond the day's free one costs chips.
    if (awaits(textOf("COMMON.CONFIRM").within(ofType<Dialog>()), 1s))
        _game.tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    const Query form = ofType<ActivityWheelRewardPopup>();
    if (!awaits(form, 20s))
        return false;
    enterInto(named("phone").within(form), "0912 345 678");
    enterInto(named("email").within(form), "an@cardora.vn");
    tapsOnceShown(textOf("COMMON.SUBMIT").within(form));
    return true;
}

// The settings' check finds the release that the servers announce, when it is newer.
bool Monkey::checkForUpdates() {
    context().dispatchEventWith(CommandEventNames::OPEN_SETTING_POP_UP);
    const Query list = ofType<ScrollContainer>().within(ofType<SettingPopUp>());
    if (!awaits(list))
        return false;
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
    return isInView() && tapsOnceShown(check);
}

// A VIP sets a bank password, and then finds it asked for. True once the page for it has come.
bool Monkey::guardTheBank() {
    if (userField("bank_password").isTruthy() || userField("vip").toInt() <= 0)
        return false;
    context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
    const Query setting = ofType<BankPasswordSetting>();
    if (!tapsOnceShown(pictureStartingWith("new_privatebank_inexistence_password_flag")
                           .within(ofType<newCashPopup>())) ||
        !awaits(setting, 2s))
        return false;
    for (const auto& field : _game.findAll(ofType<TextInput>().within(setting))) {
        if (!enterInto(exactly(field), SECRET))
            return true;
    }
    if (tapsOnceShown(textOf("COMMON.CONFIRM").within(setting)))
        tapsOnceShown(textOf("COMMON.CONFIRM").within(ofType<Dialog>()), 5s);
    return true;
}

bool Monkey::changeTheBankPassword() {
    if (!userField("bank_password").isTruthy())
        return false;
    context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
    const Query asked = ofType<PassWordPopup>();
    if (awaits(asked, 2s) && enterInto(ofType<TextInput>().within(asked), SECRET))
        tapsOnceShown(textOf("COMMON.CONFIRM").within(asked));
    return tapsOnceShown(
               pictureStartingWith("new_privatebank_exist_password_flag").within(ofType<newCashPopup>())) &&
           awaits(ofType<BankPasswordModify>(), 2s);
}

// A tournament's invitation card, which a letter brings, shows among the player's own items.
bool Monkey::lookAtAnInvitationCard() {
    devserver::Account* account = ownAccount();
    if (!account)
        return false;
    if (account->prop(devserver::Prop::INVITATION_CARD) == 0)
        _game.server.grant(*account, {.props = {{devserver::Prop::INVITATION_CARD, 1}}});
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{.page = StoreRequest::OWNER_PROPS_PAGE});
    const Query rows = ofType<NewStoreSelfPropsItemRenderer>();
    const Query check = textOf("STORE.STORE_USER_PRO_INVITE_CHECK_TEXT");
    if (!awaits(rows, 5s))
        return false;
    _game.advance(1s);
    // Its row may lie below the edge of the list.
    for (int step = 0; step < DRAGS_DOWN_THE_PROPS && !_game.sees(check) && _game.sees(rows); ++step) {
        const QPointF row = _game.centerOf(rows);
        _game.drag(row, row - QPointF(0, layoutScale(DRAG_UP_THE_PROPS)));
        _game.advance(1s);
    }
    return tapsOnceShown(check, 0s);
}

// A friend on another phone enters the player's invitation code, and the inviter hears of it at once.
bool Monkey::hearOfAnInvitedFriend() {
    devserver::StandIn& server = _game.server;
    devserver::World& world = server.world();
    devserver::Account* const player = world.player;
    // That phone's requests meet none of the troubles that await the player's.
    server.restoreAll();
    const devserver::WireClient friendElsewhere(server, QString("friend-%1").arg(++_friendsElsewhere));
    world.player = player;
    friendElsewhere.call("invite/inviteCode", "code=" + userField("uid").toString());
    return awaits(ofType<RoomMessageNotice>());
}

bool Monkey::giveADoll() {
    // The player's earlier hands, at tables the monkey did not see, have brought a doll.
    if (devserver::Account* account = ownAccount()) {
        auto& book = account->state.get<devserver::DollBook>();
        if (std::ranges::none_of(book.counts, [](int count) { return count > 0; }))
            devserver::bringADoll(book);
    }
    context().dispatchEventWith(UIEventNames::DOLL_COLLECT_POPUP);
    const Query page = ofType<DollCollectPopupPage>();
    if (!awaits(page))
        return false;
    _game.advance(1s);
    return tapsOnceShown(textOf("ACTIVITY.ACT_DOLL_COLLECT_PRESENT").within(page), 0s) &&
           awaits(ofType<DollPresentPopup>());
}

// The dealer's panel at a cash table offers the other dealers to a seated player.
bool Monkey::changeTheDealer() {
    if (!seatAtACashTable() || _game.sees(ofType<DealerButtonGroup>()) ||
        !tapsOnceShown(ofType<TableDealer>(), 0s))
        return false;
    const Query panel = ofType<DealerButtonGroup>();
    return awaits(panel, 1s) && tapsOnceShown(textOf("ROOM.CHANGE_DEALER").within(panel)) &&
           awaits(ofType<DealerImageChoice>(), 2s);
}

// A tap on an achievement of the player's career tells how far it has come.
bool Monkey::lookAtAnAchievement() {
    context().dispatchEventWith(CommandEventNames::OPEN_GLORY_POP_UP);
    if (!awaits(ofType<GloryPopUp>()))
        return false;
    _game.advance(1s);
    for (const auto& cell : _game.findAll(ofType<GloryItemChildrenBtn>().within(ofType<GloryPopUp>()))) {
        if (refCast<GloryItemChildrenBtn>(cell)->gloryData() && takesTouches(cell)) {
            _game.tap(exactly(cell));
            return awaits(ofType<GloryDetailPanel>(), 1s);
        }
    }
    return false;
}

// Friends that the player made at tables the monkey did not see sit at the tables of the hall, whose tiles
// lead to them.
bool Monkey::followAFriend() {
    devserver::Account* account = ownAccount();
    if (!account || !clearsTheWayAt({ScreenNames::MAIN_PAGE, ScreenNames::NORMAL_HALL}))
        return false;
    for (const auto& table : _game.server.world().tables()) {
        const auto seats = table->seats();
        if (!table->isMatch() && !seats.empty() && seats.front()->account != account)
            account->friends.insert(seats.front()->account->uid);
    }
    const Query tileOfAFriend = picture("newHallRoom_friendsIcon");
    if (_game.activeScreen() == ScreenNames::MAIN_PAGE &&
        (!tapsOnceShown(picture("main_normalgame_btn_icon"), 0s) || !awaits(tileOfAFriend, 8s)))
        return false;
    return tapsOnceShown(tileOfAFriend, 2s) && awaits(ofType<TraceFriendsPanel>(), 5s);
}

// A large payment by text message asks which network the phone is on.
bool Monkey::payBySms() {
    return seatAtACashTable() && buyByChannel("tinnhan", "1", "550,000 VND") &&
           awaits(ofType<ProviderPopUp>());
}

// A payment by airtime asks for the phone number that the bill goes to.
bool Monkey::payLater() {
    return buyByChannel("upoint", "2", "11,000 VND") && awaits(ofType<StorePopUpAccountInputPage>(), 5s);
}

// A bank's payment page opens in the game's web window.
bool Monkey::payAtTheBank() {
    return buyByChannel("nganhang", "2", "22,000 VND") && awaits(ofType<WebWindow>(), 5s);
}

bool Monkey::buyByChannel(const QString& stab, const QString& payType, const QString& price) {
    const QString screen = _game.activeScreen();
    const bool opens =
        (screen == ScreenNames::GAME_ROOM && tapsOnceShown(picture("room-head-icon-cash"), 0s)) ||
        (screen == ScreenNames::MAIN_PAGE && !popUpManager().topModal() &&
         tapsOnceShown(picture("main_shop_btn_icon"), 0s));
    const auto isChipsTab = [](const Ref<DisplayObject>& object) {
        const auto control = refCast<StorePopUpLocalPayControl>(object);
        return control && control->pageName() == "STORE_CHIPS_PAGE";
    };
    if (!opens || !awaits(ofType<StorePopUpLocalPayControl>(), 5s))
        return false;
    const auto controls = _game.findAll(ofType<StorePopUpLocalPayControl>());
    const auto found = std::ranges::find_if(controls, isChipsTab);
    if (found == controls.end())
        return false;
    const auto control = refCast<StorePopUpLocalPayControl>(*found);
    if (!tapsOnceShown(named("channel-box").within(exactly(control))))
        return false;
    _game.advance(2s);
    for (const auto& button : control->localPayBtnVct()) {
        if (!button->data() || button->data()->stab() != stab || button->data()->payType() != payType)
            continue;
        // The lower channels lie below the drop-down's edge.
        const Query channels = ofType<ScrollContainer>().within(named("local-pay-page"));
        if (!_game.sees(exactly(button)) && _game.sees(channels)) {
            const QPointF centre = _game.centerOf(channels);
            _game.drag(centre, centre - QPointF(0, 300));
            _game.advance(1s);
        }
        return tapsOnceShown(exactly(button), 0s) && tapsOnceShown(text(price), 5s);
    }
    return false;
}

// The croupier deals four aces to the player, who has bought a lucky-pot ticket for the hand.
bool Monkey::playALuckyHand() {
    devserver::Table* table = seatAtACashTable();
    if (!table)
        return false;
    context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP);
    if (!awaits(ofType<SuperLottoPopUp>(), 2s))
        return false;
    _game.advance(500ms);
    if (!tapsOnceShown(exactly(_game.find<SuperLottoPopUp>()->buyPage()->buyButton()), 0s))
        return false;
    table->croupier().script({.player = "As Ah", .board = "Ac Ad 7c 2s 9h"});
    _game.pressBack();
    playOn(90s, [this] { return _game.sees(ofType<LottoRewardPopUp>()); });
    return _game.sees(ofType<LottoRewardPopUp>());
}

// The player has spent the chips in hand, pushes those at the table in with a poor hand, and loses them to
// the table's richest player.
bool Monkey::goBroke() {
    devserver::Table* table = seatAtACashTable();
    devserver::Seat* own = table ? table->seatOf(userField("uid").toInt()) : nullptr;
    if (!own)
        return false;
    devserver::Seat* richest = nullptr;
    for (devserver::Seat* seat : table->seats()) {
        if (seat->account->isBot && (!richest || seat->chips > richest->chips))
            richest = seat;
    }
    if (!richest || richest->chips < own->chips)
        return false;
    devserver::Account& account = *own->account;
    _game.server.hold(account, {.chips = 0, .bank = 0});
    _game.server.world().pushBalance(account);
    const int handsBefore = table->croupier().handNumber();
    table->croupier().script(
        {.player = "7d 2c", .seats = {{richest->id, "As Ad"}}, .board = "2s 5c 4d 3h Kh"});
    bool hasPushed = false;
    playOn(90s, [&] {
        if (!hasPushed && table->croupier().handNumber() > handsBefore)
            hasPushed = pushAllIn();
        return _game.sees(ofType<UserCrash>());
    });
    return _game.sees(ofType<UserCrash>());
}

// The croupier deals the player four aces; after the hand the player stands up and leaves the table, whose
// summary cheers the win.
bool Monkey::leaveAWinner() {
    devserver::Table* table = seatAtACashTable();
    if (!table || !clearsTheWayAt({ScreenNames::GAME_ROOM}))
        return false;
    const int handsBefore = table->croupier().handNumber();
    table->croupier().script({.player = "As Ah", .board = "Ac Ad 7c 2s 9h"});
    playOn(90s, [&] { return table->croupier().handNumber() > handsBefore && !SeatManager::selfInGame(); });
    if (!ownCashTable() || SeatManager::selfInGame() || !tapsOnceShown(picture("room-head-icon-stand"), 0s))
        return false;
    playOn(10s, [] { return !SeatManager::selfInSeat(); });
    return tapsOnceShown(picture("room-head-icon-return"), 0s) && tapsOnceShown(textOf("ROOM.RETURN_HALL")) &&
           awaits(ofType<MatchCountDialog>(), 5s);
}

// Joins a sit-and-go from the main page or its hall and plays it to its end, at blinds that make it short.
// True once the player has sat down at its table.
bool Monkey::playASitAndGo() {
    if (!clearsTheWayAt({ScreenNames::MAIN_PAGE, ScreenNames::KNOCKOUT_HALL}))
        return false;
    if (_game.activeScreen() == ScreenNames::MAIN_PAGE && !tapsOnceShown(picture("main_sng_btn_icon"), 0s))
        return false;
    if (!tapsOnceShown(ofType<IntermediateItem>(), 5s) || !tapsOnceShown(textOf("HALL.APPLY_MATCH"), 5s))
        return false;
    const Duration end = Clock::now() + 20s;
    while (_game.activeScreen() != ScreenNames::GAME_ROOM || !ownAccount() || !ownAccount()->tableId) {
        if (Clock::now() >= end)
            return false;
        _game.frames(1);
    }
    devserver::Table* table = _game.server.world().table(ownAccount()->tableId);
    if (!table || !table->isMatch())
        return false;
    // The first three see the podium, the others a dialog; the player sits tight until three are left.
    playOn(
        10min,
        [this, table] {
            quickenTheBlinds(*table);
            return _game.sees(ofType<NewKnockoutResult>()) ||
                   _game.sees(textOf("ROOM.KNOCKOUT_RESULT_TITLE"));
        },
        [table] { return std::ssize(table->seats()) > LAST_PAID_PLACE; });
    return true;
}

// Signs up from the main page or its hall for the free tournament, which the stand-in's clock brings forward
// to a minute from now, takes the seat once it starts, and plays all in until out, at blinds that make it
// short. True once the player has sat down at its table.
bool Monkey::playATournament() {
    devserver::World& world = _game.server.world();
    devserver::ScheduledRun* run = world.state.get<devserver::TournamentBook>().run(FREE_RUN);
    if (!run || run->isStarted || run->isEnd ||
        !clearsTheWayAt({ScreenNames::MAIN_PAGE, ScreenNames::MTTHall}))
        return false;
    run->start = std::min(run->start, world.scheduler.now() + 1min);
    if (_game.activeScreen() == ScreenNames::MAIN_PAGE && !tapsOnceShown(picture("main_mtt_btn_icon"), 0s))
        return false;
    const Query tile{"the free tournament's tile", [](const DisplayObject& object) {
                         const auto* row = dynamic_cast<const MTTListRender*>(&object);
                         return row && row->data() && row->data()->mid == FREE_RUN;
                     }};
    if (!awaits(tile, 8s))
        return false;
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
    while (Clock::now() < seated && _game.activeScreen() == ScreenNames::GAME_ROOM && ownAccount() &&
           !ownAccount()->tableId)
        _game.frames(10);
    devserver::Table* table = ownAccount() ? world.table(ownAccount()->tableId) : nullptr;
    if (!table || !table->isMatch())
        return false;
    playOn(10min, [this, table] {
        quickenTheBlinds(*table);
        pushAllIn();
        return _game.sees(ofType<TournamentResult>()) || _game.sees(ofType<NewKnockoutResult>());
    });
    return true;
}

// The activity centre's tabs lead to the rankings of the activities that keep one.
bool Monkey::lookAtAnActivityRanking() {
    context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, std::optional<int>());
    if (!awaits(ofType<ActivityNewestPopupPage>()))
        return false;
    _game.advance(1s);
    const Query ranking = textOf("ACTIVITY.ACTIVITY_RANKING_TITLE").within(ofType<NewestContent>());
    for (int tab = 0; tab < NewestTabBar::BUTTON_NUMBER && !_game.sees(ranking); ++tab) {
        const auto centres = _game.findAll(ofType<ActivityNewestPopupPage>());
        const auto centre = centres.empty() ? nullptr : refCast<ActivityNewestPopupPage>(centres.front());
        if (!centre || !takesTouches(centre->tabBar().button(tab)))
            return false;
        _game.tap(exactly(centre->tabBar().button(tab)));
        _game.advance(500ms);
    }
    return tapsOnceShown(ranking, 0s) && awaits(ofType<ActivityRankingPopUp>(), 1s);
}

bool Monkey::lookAtThePenaltyKickRanking() {
    context().dispatchEventWith(UIEventNames::SHOW_PENALTY_KICK_POPUP);
    const Query game = ofType<PenaltyKickGame>();
    return awaits(game) && tapsOnceShown(named("ranking").within(game), 2s) &&
           awaits(ofType<PenaltyKickRankingPopUp>(), 1s);
}

// The drawer of the slot machine beside a cash table keeps the pay table behind its help button.
bool Monkey::readTheSlotsPayTable() {
    if (!seatAtACashTable())
        return false;
    // The drawer lies beyond the screen's edge, its tab does not.
    Ref<SlotMachine> machine;
    for (const auto& tab : _game.findAll(picture("slot-side-btn-bg"))) {
        for (DisplayObject* object = tab.get(); object && !machine; object = object->parent())
            machine = refCast<SlotMachine>(refTo(object));
    }
    if (!machine || machine->isShowing() || !tapsOnceShown(exactly(refTo(&machine->sideButton())), 0s))
        return false;
    _game.advance(1s);
    return tapsOnceShown(exactly(refTo(&machine->helpButton())), 0s) && awaits(ofType<SlotBonusPopUp>(), 1s);
}

// The profile of a guest offers an email account, which the player starts to make and gives up on at two
// passwords that differ: made, it would take the guest's button away from the login page of every phone.
bool Monkey::openAnEmailAccount() {
    if (_game.activeScreen() == ScreenNames::GAME_ROOM)
        return false;
    context().dispatchEventWith(CommandEventNames::SHOW_USER_INFO_EDIT_POPUP);
    if (!tapsOnceShown(textOf("LOGIN.UPGRADE_TO_VX_ACCOUNT").within(ofType<UserInfoEditPopupPage>())))
        return false;
    // Where the social network is on offer, its page comes first, with the email's row below its own.
    const Query offer = ofType<AccountBindPopUp>();
    if (awaits(offer, 1s)) {
        const auto buttons = _game.findAll(textOf("HALL.FACEBOOK_ACCOUNT_BIND_BTN_TEXT").within(offer));
        if (buttons.size() < 2 || !tapsOnceShown(exactly(buttons.back()), 0s))
            return false;
    }
    const Query form = ofType<CreateMirrunAccountPopUp>();
    if (!awaits(form, 2s))
        return false;
    const auto fields = _game.findAll(ofType<TextInput>().within(form));
    const std::array entries{QString("khach%1@cardora.example").arg(userField("uid").toString()),
                             QString(SECRET), QString(SECRET).toUpper()};
    for (std::size_t field = 0; field < std::min(fields.size(), entries.size()); ++field) {
        if (!enterInto(exactly(fields[field]), entries[field]))
            return true;
    }
    if (tapsOnceShown(textOf("COMMON.CREATE").within(form)))
        awaits(textOf("LOGIN.WRONG_CONFIRM_PASSWORD"), 1s);
    return true;
}

// A player who once made an email account has forgotten its password and asks for a new one on the login
// page; then comes in again as before.
bool Monkey::askForTheEmailPassword() {
    if (!logOut())
        return false;
    const Query form = ofType<ForgetPasswordPopUp>();
    const bool isReached =
        tapsOnceShown(textOf("NEWLOGIN.LOGINTYPE_EMAIL"), 5s) &&
        tapsOnceShown(textOf("LOGIN.FORGET_PASSWORD").within(ofType<MirrunLoginPopUp>())) && awaits(form, 1s);
    if (isReached && enterInto(ofType<TextInput>().within(form), "an@cardora.example"))
        tapsOnceShown(textOf("COMMON.SUBMIT").within(form));
    comeBackIn();
    return isReached;
}

// A friend whom a player of this run or one of the house's invited logs in on a phone of their own and, once
// the login's rewards are collected, enters the inviter's code.
bool Monkey::enterAnInvitersCode() {
    // Not the account that logs out: its id shows on no screen of the next.
    const int leaving = userField("uid").toInt();
    std::vector<int> inviters;
    for (const Phone& phone : _phones) {
        if (phone.uid != leaving)
            inviters.push_back(phone.uid);
    }
    if (const devserver::Account* house =
            _game.server.world().findAccount([](const devserver::Account& account) { return account.isBot; }))
        inviters.push_back(house->uid);
    if (_hasLostTheGuestLogin || inviters.empty() || !logOut())
        return false;
    const int inviter = _random.pick(inviters);
    pickUpANewPhone();
    _game.server.world().settings.offersTutorial = false;
    // The code is asked for once the first login's reward, which comes with the first day, is collected.
    _game.server.nextLogin("inviteCodeStatus", "1");
    _game.server.nextLogin("loginRewardStep", 1);
    // Only a guest gets a new account, with the rewards of a first login; an account that was bound on this
    // device has taken the guest's button away from every phone.
    _game.advance(3s);
    _hasLostTheGuestLogin = !_game.sees(textOf("NEWLOGIN.LOGINTYPE_GUEST"));
    if (_hasLostTheGuestLogin || !comeBackIn()) {
        comeBackIn();
        return false;
    }
    const Query popUp = ofType<NewInviteCodePopup>();
    const Duration end = Clock::now() + 30s;
    while (!_game.sees(popUp)) {
        if (Clock::now() >= end)
            return false;
        // The newcomer's reward has a button of its own; the back key leaves the others.
        if (!tapsOnceShown(textOf("LOGIN.NEWER_REWARD_BUTTON_TEXT").within(ofType<NewRegisterRewardPopUp>()),
                           0s) &&
            popUpManager().topModal())
            _game.pressBack();
        _game.advance(1s);
    }
    if (enterInto(ofType<TextInput>().within(popUp), QString::number(inviter)))
        tapsOnceShown(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN").within(popUp));
    return true;
}

bool Monkey::comeBackIn() {
    for (int step = 0; step < BACK_STEPS && popUpManager().topModal(); ++step) {
        _game.pressBack();
        _game.advance(1s);
    }
    // The buttons slide in one after the other, the guest's last.
    _game.advance(3s);
    const Query guest = textOf("NEWLOGIN.LOGINTYPE_GUEST");
    if (!tapsOnceShown(guest, 0s) && !tapsOnceShown(textOf("NEWLOGIN.LOGINTYPE_FB"), 0s))
        return false;
    const Duration end = Clock::now() + 10s;
    while (Clock::now() < end && _game.activeScreen() == ScreenNames::LOGIN_PAGE)
        _game.frames(10);
    return isLoggedIn();
}

void Monkey::quickenTheBlinds(devserver::Table& table) {
    const devserver::Account* account = ownAccount();
    const devserver::Seat* own = account ? table.seatOf(account->uid) : nullptr;
    if (own && !table.isClosed)
        table.rules.smallBlind = std::max(table.rules.smallBlind, own->chips / STACKS_PER_SMALL_BLIND);
}

bool Monkey::isLoggedIn() const {
    return userData() && _game.activeScreen() != ScreenNames::LOGIN_PAGE;
}

bool Monkey::clearsTheWayAt(std::initializer_list<QString> screens) {
    if (std::ranges::find(screens, _game.activeScreen()) == screens.end())
        return false;
    for (int step = 0; step < BACK_STEPS && popUpManager().topModal(); ++step) {
        _game.pressBack();
        _game.advance(1s);
    }
    return !popUpManager().topModal() && std::ranges::find(screens, _game.activeScreen()) != screens.end();
}

bool Monkey::awaits(const Query& query, Duration patience) {
    const Duration end = Clock::now() + patience;
    while (!_game.sees(query)) {
        if (Clock::now() >= end)
            return false;
        // A look over the whole screen costs more than a few frames.
        _game.frames(FRAMES_BETWEEN_LOOKS);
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

QString Monkey::ownSecurityAnswer() const {
    const int uid = userField("uid").toInt();
    const auto phone = std::ranges::find(_phones, uid, &Phone::uid);
    return phone != _phones.end() ? phone->securityAnswer : QString();
}

devserver::Account* Monkey::ownAccount() {
    return userData() ? _game.server.world().account(userField("uid").toInt()) : nullptr;
}

devserver::Table* Monkey::seatAtACashTable() {
    if (!clearsTheWayAt({ScreenNames::GAME_ROOM}))
        return nullptr;
    if (devserver::Table* table = ownCashTable())
        return table;
    // A player who watches a table picks a free seat and buys in.
    if (!tapsOnceShown(picture("room-sitdown-icon"), 0s))
        return nullptr;
    // At a table beyond the chips in hand, the player takes the offer of another, which seats the player.
    if (!tapsOnceShown(textOf("ROOM.SIT_TEXT").within(ofType<BuyInPopUp>()), 2s) &&
        !tapsOnceShown(textOf("ROOM.SWITCH_TABLE").within(ofType<Dialog>()), 0s))
        return nullptr;
    const Duration end = Clock::now() + 10s;
    while (Clock::now() < end && !ownCashTable())
        _game.frames(5);
    return ownCashTable();
}

devserver::Table* Monkey::ownCashTable() {
    const devserver::Account* account = ownAccount();
    devserver::Table* table = account ? _game.server.world().table(account->tableId) : nullptr;
    const bool isShown = _game.activeScreen() == ScreenNames::GAME_ROOM;
    return isShown && table && !table->isMatch() && table->seatOf(account->uid) ? table : nullptr;
}

} // namespace cardora

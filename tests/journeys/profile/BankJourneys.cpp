/*
 * Plays the private bank from the details panel and from a table: deposits, withdrawals, setting,
 * checking and removing the password, and the offer of VIP. Amounts are tapped on the pop-up's own
 * keys, and the results are compared between the stage, the user data and the server's account.
 * Silent or delayed answers leave a request open while the journey changes the tab, logs out or
 * presses again. Account state is set on the server before the login or opening that reads it.
 */
#include "devserver/features/BankState.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "features/profile/bank/BankPasswordModify.h"
#include "features/profile/bank/BankPasswordSetting.h"
#include "features/profile/bank/PassWordPopup.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/settings/feedback/HelpPopUpFeedBackPage.h"
#include "features/settings/help/HelpPopUp.h"
#include "features/store/pages/StorePopUpSubPage.h"
#include "features/store/popup/StorePopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Digest.h"
#include "platform/widgets/Button.h"
#include "tests/journeys/profile/BankFigures.h"
#include "tests/support/Journey.h"
#include "tests/support/TableJourney.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr auto REFRESH = "mobileBank/bankClick";
constexpr auto DEPOSIT = "mobileBank/bankSaveMoney";
constexpr auto WITHDRAWAL = "mobileBank/bankGetMoney";
constexpr auto NO_PASSWORD_ICON = "new_privatebank_inexistence_password_flag_up";
constexpr auto PASSWORD_ICON = "new_privatebank_exist_password_flag_down";

class Bank : public Journey {
public:
    // Starts from the main page or from an open details panel. What comes up depends on the
    // account: the amounts without a password, the password pop-up with one, so the caller checks
    // which it got.
    void openBank() {
        // A tap on the photo while the panel is out would close it and take the bank button away.
        if (!sees(ofType<UserDetailsPage>())) {
            tap(picture("main_user_image_cover"));
            advance(0.6s);
        }
        tap(textOf("LOGIN.USER_INFO_PAGE_BANK_BTN_LABEL"));
        advance(1s);
    }

    void typeAmount(const QString& digits) {
        // Taps one key for each digit. The search is kept to the pop-up, because the same digit
        // may stand elsewhere on the stage.
        for (const QChar digit : digits)
            tap(text(digit).within(ofType<newCashPopup>()));
        advance(0.1s);
    }

    [[nodiscard]] bool showsAmount(const QString& amount) const {
        return sees(text(amount).within(ofType<newCashPopup>()));
    }

    // The label has to match the open tab: LOGIN.SAVE_BANK confirms a deposit and LOGIN.DRAW_BANK
    // a withdrawal.
    void confirm(const char* keyId) {
        tap(textOf(keyId).within(ofType<newCashPopup>()));
        advance(0.5s);
    }

    void chooseTab(const char* tabId) {
        tap(textOf(tabId));
        advance(0.5s);
    }

    // Finds the field by its prompt, so the prompt must be on show. Where a field may already hold
    // typing, the journeys use retype() instead.
    void typePassword(const char* promptId, const QString& password) {
        tap(textOf(promptId));
        type(password);
        pressKey(Qt::Key_Tab);
        advance(0.2s);
    }
};

/// The bank as the table's short-of-chips dialog leads to it.
class BankAtTheTable : public TableJourney {
public:
    void typeAmount(const QString& digits) {
        for (const QChar digit : digits)
            tap(text(digit).within(ofType<newCashPopup>()));
        advance(0.1s);
    }
};

} // namespace

TEST_F(Bank, ChipsMoveBothWaysAndTheBalancesFollowTheServer) {
    // Small, uneven sums make the results easy to tell apart: all 1,234 chips on top of 5,000 in
    // the bank give 6,234.
    server.hold({.chips = 1234, .bank = 5000});
    logIn();
    openBank();
    ASSERT_TRUE(sees(ofType<newCashPopup>()));
    EXPECT_TRUE(sees(text(bankFigure(1234)).within(ofType<newCashPopup>())));
    // More than the player holds: the amount must stop at the 1,234 chips there are.
    typeAmount("9999");
    EXPECT_TRUE(showsAmount("1,234"));
    shot("profile/bank-amount");

    confirm("LOGIN.SAVE_BANK");
    EXPECT_TRUE(sees(textOf("LOGIN.SAVE_MONEY_SUCCESS")));
    EXPECT_TRUE(sees(text(bankFigure(6234)).within(ofType<newCashPopup>())));
    EXPECT_EQ(server.player().bank(), 6234);
    EXPECT_EQ(userField("money").toLong(), 0);
    EXPECT_EQ(userField("bank_money").toLong(), 6234);
    advance(5s);

    chooseTab("LOGIN.DRAW_MONEY");
    // The bank holds 6,234 and only 100 is asked for, so the refusal comes from this scripted
    // answer and not from the sum.
    server.on(WITHDRAWAL).reply(R"({"tag":-3,"bankmoney":6234})").once();
    typeAmount("100");
    confirm("LOGIN.DRAW_BANK");
    EXPECT_TRUE(sees(textOf("LOGIN.NOT_SUFFICIEN_FUNDS")));
    // A refusal clears the typed amount, so the next digits start a new one.
    EXPECT_EQ(find<newCashPopup>()->amount(), "0");
    advance(5s);

    server.on(WITHDRAWAL).silence().once();
    typeAmount("5");
    confirm("LOGIN.DRAW_BANK");
    typeAmount("5");
    confirm("LOGIN.DRAW_BANK");
    // The two are the refused withdrawal and the silent one; the second press of the key adds
    // nothing.
    EXPECT_EQ(server.journal().count(WITHDRAWAL), 2) << "the key waits for the reply";
    advance(21s);
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));
    advance(5s);
    // Nothing is typed again before this press. It shows that the key is released once the silent
    // request has been given up.
    confirm("LOGIN.DRAW_BANK");
    EXPECT_EQ(server.journal().count(WITHDRAWAL), 3) << "and works again after the silence";
    advance(5s);

    // The confirm and the tab change take 1 s together, so the reply due at 2 s finds the deposit
    // tab open.
    server.on(WITHDRAWAL).delay(2s).once();
    typeAmount("100");
    confirm("LOGIN.DRAW_BANK");
    chooseTab("LOGIN.SAVE_MONEY");
    advance(2s);
    EXPECT_TRUE(sees(textOf("LOGIN.DRAW_MONEY_SUCCESS"))) << "a reply after a tab change still counts";
    // The earlier withdrawal went through with whatever stood in the field, so the expected
    // figures are read from the server and not written out.
    EXPECT_TRUE(sees(text(bankFigure(server.player().money())).within(ofType<newCashPopup>())));
    EXPECT_TRUE(sees(text(bankFigure(server.player().bank())).within(ofType<newCashPopup>())));
    EXPECT_EQ(userField("money").toLong(), server.player().money());
    EXPECT_EQ(userField("bank_money").toLong(), server.player().bank());
    shot("profile/bank-moved");
}

TEST_F(Bank, APasswordGuardsTheBankUntilItIsRemoved) {
    // Level 7 is enough to set a password without VIP; at level 6 the same button offers VIP
    // instead. It has to be set before the login that reports it.
    server.nextLogin("level", 7);
    logIn();
    openBank();
    tap(picture(NO_PASSWORD_ICON));
    advance(0.5s);
    ASSERT_TRUE(sees(ofType<BankPasswordSetting>()));
    typePassword("LOGIN.PRIVATE_BANK_PASSWORD_INPUT_PASSWORD", "két123");
    // The Tab key pressed in typePassword() has moved the focus to the second field, so the repeat
    // is typed without a tap.
    type("két123");
    pressKey(Qt::Key_Tab);
    advance(0.2s);
    shot("profile/bank-password-setting");
    tap(textOf("COMMON.CONFIRM").within(ofType<BankPasswordSetting>()));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.SET_PASSWORD_SUCCESS")));
    // The user data holds only whether there is a password, not the password itself.
    EXPECT_EQ(userField("bank_password"), Value(true));
    confirmDialog();
    EXPECT_TRUE(sees(picture(PASSWORD_ICON)));

    pressBack();
    advance(0.5s);
    openBank();
    ASSERT_TRUE(sees(ofType<PassWordPopup>()));
    // The amounts must not be reachable while the password is still asked for.
    EXPECT_FALSE(sees(ofType<newCashPopup>()));
    typePassword("LOGIN.CLICK_INPUT_PASSWORD", "sai-mat-khau");
    tap(textOf("COMMON.CONFIRM").within(ofType<PassWordPopup>()));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.PASSWORD_ERROR").within(ofType<PassWordPopup>())));
    EXPECT_TRUE(sees(picture("verify-wrong").within(ofType<PassWordPopup>())));
    EXPECT_FALSE(sees(picture("verify-correct").within(ofType<PassWordPopup>())))
        << "the field does not call a refused password right";
    shot("profile/bank-password-wrong");
    // Lets time pass before the bank is opened again, where the title must have replaced the
    // error.
    advance(5s);
    pressBack();
    advance(0.5s);
    openBank();
    EXPECT_TRUE(sees(textOf("LOGIN.INPUT_PASSWORD").within(ofType<PassWordPopup>())))
        << "a new opening shows the title again";
    // The way out for a forgotten password leads to the feedback page in the help and must close
    // the password pop-up.
    tap(textOf("LOGIN.FORGET").within(ofType<PassWordPopup>()));
    waitFor(ofType<HelpPopUpFeedBackPage>().within(ofType<HelpPopUp>()));
    EXPECT_FALSE(sees(ofType<PassWordPopup>()));
    pressBack();
    waitForNo(ofType<HelpPopUp>());
    openBank();

    // No confirm key is tapped here: retyping the field is enough to have the password checked.
    retype(ofType<AccountTextInput>().within(ofType<PassWordPopup>()), "  két123 ");
    advance(1s);
    EXPECT_FALSE(sees(ofType<PassWordPopup>()));
    ASSERT_TRUE(sees(ofType<newCashPopup>())) << "a password with blanks around it is the same password";

    tap(picture(PASSWORD_ICON));
    advance(0.5s);
    // Removing the password takes no second entry, as the bank was already opened with it.
    tap(textOf("LOGIN.PRIVATE_BANK_PASSWORD_CANCEL"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.PRIVATE_BANK_PASSWORD_MODIFY_CANCEL_PROMPT")));
    EXPECT_EQ(userField("bank_password"), Value(false));
    confirmDialog();
    EXPECT_TRUE(sees(picture(NO_PASSWORD_ICON)));
    pressBack();
    advance(0.5s);
    // With the password gone, the same way in leads straight to the amounts.
    openBank();
    EXPECT_TRUE(sees(ofType<newCashPopup>()) && !sees(ofType<PassWordPopup>()));
}

TEST_F(BankAtTheTable, FromTheShortOfChipsDialogNoChipsMoveBeforeTheServerAsksForThePassword) {
    server.hold({.chips = 50'000, .bank = 9'000'000});
    // This need not be a real digest, as no password is typed in this journey. It makes the login
    // report that the account has one.
    server.player().state.get<devserver::BankState>().passwordDigest = "known";
    watch();
    ASSERT_EQ(userField("bank_password"), Value(true));
    // Keeps the bank's first answer back for 2 s. Until it comes, the client has the amounts on
    // show without the server having asked for the password.
    server.on(REFRESH).delay(2s).once();
    tap(picture("room-sitdown-icon"));
    advance(0.5s);
    ASSERT_TRUE(sees(textOf("ROOM.USEER_GAME_IN_CURRENT_CHIP_SHORTSTAGE")));
    shot("profile/bank-short-of-chips");
    tap(textOf("ROOM.CHIP_SHORTSTAGE_GO_BANK"));
    advance(0.5s);
    ASSERT_TRUE(sees(ofType<newCashPopup>()));
    typeAmount("5");
    tap(textOf("LOGIN.SAVE_BANK").within(ofType<newCashPopup>()));
    advance(0.5s);
    // The deposit key and then the password button are tried about 1.6 s after the bank was
    // opened, still within the 2 s. Neither may do anything: no deposit is posted and no password
    // page opens.
    tap(picture(PASSWORD_ICON));
    advance(0.5s);
    EXPECT_EQ(server.journal().count(DEPOSIT), 0);
    EXPECT_FALSE(sees(ofType<BankPasswordModify>()));
    // Now the delayed answer arrives, and the password pop-up has to take the place of the
    // amounts.
    advance(2s);
    EXPECT_TRUE(sees(ofType<PassWordPopup>()));
    EXPECT_FALSE(sees(ofType<newCashPopup>()));
}

TEST_F(Bank, TheNextAccountFindsAnEmptyPasswordFieldAndABankThatMovesItsOwnChips) {
    // The server's state holds the MD5 of the MD5 of the password, so a test that sets it directly
    // has to hash twice.
    server.player().state.get<devserver::BankState>().passwordDigest = md5(md5("két123"));
    logIn();
    openBank();
    typePassword("LOGIN.CLICK_INPUT_PASSWORD", "két123");
    tap(textOf("COMMON.CONFIRM").within(ofType<PassWordPopup>()));
    advance(1s);
    ASSERT_TRUE(sees(ofType<newCashPopup>()));
    // This deposit is still unanswered at the logout, so its hold on the confirm key could reach
    // into the next login.
    server.on(DEPOSIT).silence().once();
    typeAmount("100");
    confirm("LOGIN.SAVE_BANK");
    EXPECT_EQ(server.journal().count(DEPOSIT), 1);
    pressBack();
    advance(0.5s);
    openBank();
    // Typed but not confirmed, so the field still has text in it when the player logs out.
    typePassword("LOGIN.CLICK_INPUT_PASSWORD", "két12");

    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);
    // Another device address makes the next login a different account.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:02");
    logIn();
    // Taken after logIn(), because only then does player() give the new account.
    devserver::Account& next = server.player();
    server.hold(next, {.bank = 700});
    next.state.get<devserver::BankState>().passwordDigest = md5(md5("mat-khau-b"));
    openBank();
    ASSERT_TRUE(sees(ofType<PassWordPopup>())) << "the server asks for this account's password";
    EXPECT_TRUE(refCast<AccountTextInput>(find(ofType<AccountTextInput>().within(ofType<PassWordPopup>())))
                    ->text()
                    .isEmpty())
        << "the last login's typing is gone";
    typePassword("LOGIN.CLICK_INPUT_PASSWORD", "mat-khau-b");
    tap(textOf("COMMON.CONFIRM").within(ofType<PassWordPopup>()));
    advance(1s);
    ASSERT_TRUE(sees(ofType<newCashPopup>()));
    EXPECT_TRUE(sees(text(bankFigure(next.money())).within(ofType<newCashPopup>())));
    typeAmount("100");
    confirm("LOGIN.SAVE_BANK");
    // One deposit from each account; a key still held by the first one would leave the count at 1.
    EXPECT_EQ(server.journal().count(DEPOSIT), 2) << "the confirm key of the last login's deposit is free";
    EXPECT_TRUE(sees(textOf("LOGIN.SAVE_MONEY_SUCCESS")));
    // The 700 set above and the 100 just moved.
    EXPECT_EQ(next.bank(), 800);
}

TEST_F(Bank, WrongPasswordsInARowMakeThePlayerWaitAndSayHowLong) {
    server.player().state.get<devserver::BankState>().passwordDigest = md5(md5("két123"));
    logIn();
    openBank();
    // The third entry is the right password, sent while the wait earned by two wrong ones is
    // running.
    for (const char* guess : {"sai-1", "sai-2", "két123"}) {
        retype(ofType<AccountTextInput>().within(ofType<PassWordPopup>()), guess);
        advance(1s);
    }
    // All three entries reached the server, so it is the server that turns down the right one.
    EXPECT_EQ(server.journal().count("mobileBank/bankCheckpsw"), 3);
    EXPECT_TRUE(sees(ofType<PassWordPopup>()) && !sees(ofType<newCashPopup>()))
        << "the right password in the wait opens nothing";
    // Waits until the message names 4 seconds; the 4 s that follow then bring the wait to its end.
    waitFor(text(Localization::getText("LOGIN.BANK_PASSWORD_WAIT", 4)));
    shot("profile/bank-password-wait");
    advance(4s);
    retype(ofType<AccountTextInput>().within(ofType<PassWordPopup>()), "két123");
    advance(1s);
    EXPECT_TRUE(sees(ofType<newCashPopup>()) && !sees(ofType<PassWordPopup>()));
}

TEST_F(Bank, BelowLevelSevenWithoutVipThePasswordButtonOffersVip) {
    server.nextLogin("level", 6);
    logIn();
    openBank();
    tap(picture(NO_PASSWORD_ICON));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.VIP_PROMPT")));
    EXPECT_FALSE(sees(ofType<BankPasswordSetting>()));
    shot("profile/bank-vip");

    tap(textOf("LOGIN.BECOME_VIP").within(ofType<Dialog>()));
    waitFor(ofType<StorePopUp>());
    advance(1s);
    // The offer must open the store on its VIP page and not on its usual first page.
    EXPECT_EQ(find<StorePopUp>()->shownPageName(), StorePopUpSubPage::STORE_VIP_PAGE);
    shot("profile/bank-vip-store");

    // The card bought there opens the password setting at once, with no new login.
    tap(text("45,000 VND"));
    waitFor(text(*Localization::findMapText("STORE.BUY_RESULT_MSG", "0")).within(ofType<Dialog>()));
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(1s);
    tap(named("close").within(ofType<StorePopUp>()));
    advance(0.5s);
    EXPECT_GT(userData()->get("vip").toInt(), 0);
    // The level is still 6, so only the card can have changed what this button does.
    tap(picture(NO_PASSWORD_ICON));
    advance(0.5s);
    EXPECT_TRUE(sees(ofType<BankPasswordSetting>()));
}

} // namespace cardora

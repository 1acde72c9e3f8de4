/*
 * Drives the invite-code pop-up through a blank, a refused, an accepted and an unanswered code.
 * The fixture logs in and shows the pop-up, so a test starts with it open; what was sent is then
 * read from the server's journal.
 */
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "tests/support/Journey.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

constexpr auto SEND = "invite/inviteCode";
const Query POP_UP = ofType<NewInviteCodePopup>();

class InviteCode : public Journey {
protected:
    void SetUp() override {
        logIn();
        make<NewInviteCodePopup>()->show();
        waitFor(POP_UP);
        advance(0.5s);
    }

    // Clears nothing itself, which is why the accepted case resets the field before it types.
    void typeCode(const QString& code) {
        tap(ofType<AccountTextInput>().within(POP_UP));
        type(code);
    }

    void send() {
        tap(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN").within(POP_UP));
        advance(0.5s);
    }
};

} // namespace

TEST_F(InviteCode, ABlankCodeIsMarkedARefusedOneTipsAndAGoodOneIsSentTrimmedAndCloses) {
    shot("rewards/invite-code");
    pressBack();
    tapAt(at(40, 690));
    advance(0.3s);
    EXPECT_TRUE(sees(POP_UP)) << "the back key and the overlay leave it";

    typeCode("   ");
    send();
    EXPECT_EQ(server.journal().count(SEND), 0) << "a blank code is not sent";
    EXPECT_FALSE(find<AccountTextInput>()->inputCorrect());

    typeCode("424242");
    send();
    EXPECT_TRUE(sees(textOf("LOGIN.INIVITE_CODE_INVITE_FAIL")));
    EXPECT_TRUE(sees(POP_UP));
    // The refusal's tip has to be gone first, so that it can't be mistaken for a result of the
    // next send.
    waitForNo(ofType<TopTipView>());

    const qint64 before = server.player().money();
    // A bot's uid serves as a valid code, so the world must hold at least one bot account.
    const QString inviter =
        QString::number(server.world().findAccount([&](const auto& account) { return account.isBot; })->uid);
    find<AccountTextInput>()->reset();
    typeCode("  " + inviter + " ");
    send();
    EXPECT_EQ(server.journal().last(SEND).text("code"), inviter);
    EXPECT_FALSE(sees(POP_UP));
    EXPECT_TRUE(sees(textOf("LOGIN.INIVITE_CODE_TITLE_SUCCEED")));
    EXPECT_EQ(server.player().money(), before + 50'000);
}

TEST_F(InviteCode, ATimeOutEnablesTheButtonAgainWithoutATip) {
    // One request goes unanswered; the 25 seconds below outlast the wait for it.
    server.on(SEND).silence().once();
    typeCode("1234");
    send();
    advance(25s);
    EXPECT_TRUE(sees(POP_UP));
    EXPECT_FALSE(sees(ofType<TopTipView>()));
    send();
    EXPECT_EQ(server.journal().count(SEND), 2) << "the button works again";
}

} // namespace cardora

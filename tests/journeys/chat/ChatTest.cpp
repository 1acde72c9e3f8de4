/*
 * Chats at the table and checks that each line or emote reaches the right places. The player's own
 * words go through the chat pop-up to the server and come back to the bar, the bubble and the
 * history, while another player's words are sent straight from the test table as packets.
 * Loudspeakers, emotes and VIP rights depend on what the server's player holds, so this is set
 * before sitting down. Requests that must not be sent are checked by counting in the server's
 * journal, since the screen alone would not show them.
 */
#include "devserver/room/TablePackets.h"
#include "domain/CommandEventNames.h"
#include "domain/store/StoreRequest.h"
#include "features/chat/ChatBubble.h"
#include "features/chat/ChatButtonPanel.h"
#include "features/chat/ChatPop.h"
#include "features/chat/ChatRecordItemRender.h"
#include "features/chat/emotes/EmotePanel.h"
#include "features/chat/emotes/ExpressionButton.h"
#include "features/chat/input/ChatWayChoice.h"
#include "framework/FrameworkContext.h"
#include "platform/widgets/PageIndicator.h"
#include "platform/widgets/TextInput.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
namespace Prop = devserver::Prop;
namespace RoomRequest = devserver::RoomRequest;

// The same line appears in the bar, a bubble and the history, so searches are narrowed with these
// to tell the places apart.
const Query POP_UP = ofType<ChatPop>();
const Query BAR = ofType<ChatButtonPanel>();
const Query BUBBLE = ofType<ChatBubble>();
const Query HISTORY = ofType<ChatRecordItemRender>();
const Query SELECTOR = picture("chat-type-selector-up");

Query noLinesYet() {
    return textOf("ROOM.CHAT_HISTORY_EMPTY").within(POP_UP);
}

Query emote(int id) {
    return picture(ExpressionButton::pictureOf(id)).within(POP_UP);
}

class Chat : public TableJourney {
public:
    // The nickname is fixed before anyone sits down, because the bar and the history put it before
    // each line. The store event is only recorded, so a test can see which page was asked for.
    Chat() {
        server.player().nick = "Lan";
        context().addEventListener(CommandEventNames::OPEN_STORE_POPUP,
                                   {this, [this](const StoreRequest& request) { storePage = request.page; }});
    }

    // The waits on both sides let the table and then the pop-up settle before the next tap.
    void open(const QString& button = "chat-chat-btn-up") {
        advance(1s);
        tap(picture(button));
        advance(1s);
    }

    void say(const QString& line) {
        tap(ofType<TextInput>());
        type(line);
        tap(textOf("SETTING.SEND"));
    }

    // Needs an opponent in seat 2, whose account is named as the speaker in a packet sent to the
    // whole table.
    void hear(const QString& line) {
        table().sendToAll(chatPacket(table(), *table().seat(2)->account, line));
        advance(0.5s);
    }

    void chooseSmallLoudspeaker() {
        tap(SELECTOR);
        tap(textOf("ROOM.SMALL_LABA"));
    }

    QString storePage;
};

} // namespace

TEST_F(Chat, APhraseAndATypedLineComeBackInTheBarABubbleAndTheHistory) {
    sitAt();
    open();
    EXPECT_TRUE(sees(noLinesYet()));
    shot("chat/empty-history");
    tap(text("Bài đẹp quá!"));
    EXPECT_FALSE(sees(POP_UP));
    waitFor(text("Lan : Bài đẹp quá!").within(BAR));
    EXPECT_TRUE(sees(text("Bài đẹp quá!").within(BUBBLE)));

    open();
    // A line of blanks is not sent, so the pop-up stays open, whereas a sent line closes it.
    say("   ");
    EXPECT_TRUE(sees(POP_UP));
    // The blanks at both ends are cut off and the forbidden word is replaced by three stars.
    say("  Ván này khó vcl ");
    waitFor(text("Lan : Ván này khó ***").within(BAR));
    EXPECT_EQ(textsIn(BUBBLE), QStringList{"Ván này khó ***"});
    shot("chat/bar");

    open();
    // Two entries, oldest first: the blank line has left no trace here either.
    EXPECT_EQ(textsIn(HISTORY), QStringList({"Lan : Bài đẹp quá!", "Lan : Ván này khó ***"}));
    EXPECT_FALSE(sees(noLinesYet()));
    EXPECT_TRUE(sees(textOf("ROOM.CLICK_INPUT_CHAT_MESSAGE")));
    // A tap outside the pop-up closes it.
    tapAt(at(1100, 200));
    EXPECT_FALSE(sees(POP_UP));
}

TEST_F(Chat, AnotherPlayersWordsShowAsTypedAndAreNeverCutInsideAnEmoji) {
    sitAt({.opponents = {{.seat = 2, .nick = "Hà"}}});
    // Markup, an emoji and Thai script together show that the text is displayed letter by letter
    // and not read as formatting.
    const QString mixed = "<b>hi</b> 😀 สวัสดี";
    hear(mixed);
    EXPECT_TRUE(sees(text("Hà : " + mixed).within(BAR)));
    EXPECT_TRUE(sees(text(mixed).within(BUBBLE)));

    // The hand and its skin tone are two code points, four UTF-16 units in a QString. Sixty of
    // them make 240 units, too long for the bar and the bubble.
    const QString thumb = "👍🏽";
    hear(thumb.repeated(60));
    for (const Query& place : {BAR, BUBBLE}) {
        QString shown = find(textContaining(thumb).within(place))->shownText();
        // Takes away the name and every whole emoji. If the cut had fallen inside one, a piece
        // would remain beside the two dots.
        EXPECT_EQ(shown.remove("Hà : ").remove(thumb), "..");
    }

    open();
    EXPECT_EQ(textsIn(HISTORY), QStringList({"Hà : " + mixed, "Hà : " + thumb.repeated(60)}));
    shot("chat/phrases");

    // Twelve more lines fill the history past its height, so the view has to follow the newest
    // line and the first one leaves it.
    for (int line = 1; line <= 12; ++line)
        hear(QString("Câu %1").arg(line));
    EXPECT_TRUE(sees(text("Hà : Câu 12").within(HISTORY)));
    EXPECT_FALSE(sees(textContaining(mixed).within(HISTORY)));
}

TEST_F(Chat, TheLastSmallLoudspeakerIsHeardAndThenTheStoreIsOffered) {
    server.hold({.props = {{Prop::SMALL_LOUDSPEAKER, 1}, {Prop::BIG_LOUDSPEAKER, 12}}});
    sitAt();
    open();
    chooseSmallLoudspeaker();
    type("Ai vào bàn không?");
    // The return key sends the line just as the button does.
    pressKey(Qt::Key_Return);
    waitFor(text("Lan : Ai vào bàn không?").within(BAR));
    shot("chat/loudspeaker-line");

    // The spent kind is missing from the next list.
    open();
    EXPECT_TRUE(sees(picture("icon_toptip_small_laba").within(HISTORY)));
    // The loudspeaker is still chosen from before, so this line tries to use one that is no longer
    // there.
    say("Alô");
    waitFor(textOf("ROOM.NO_SMALL_LABA"));
    // Only the first line reached the server; the second was stopped in the client.
    EXPECT_EQ(server.journal().count("lb/speak"), 1);

    advance(5s);
    open();
    tap(SELECTOR);
    EXPECT_TRUE(sees(text("0").within(ofType<ChatWayChoice>())));
    shot("chat/modes");
    // Choosing a kind with none left offers to buy it and does not select it.
    tap(textOf("ROOM.SMALL_LABA"));
    answer("ROOM.ROOM_CHAT_XIAO_LA_BA_PROMPT", "GIFT.BUY");
    waitForNo(POP_UP);
    EXPECT_EQ(storePage, StoreRequest::PROPS_PAGE);
}

TEST_F(Chat, ARefusedLoudspeakerSaysSo) {
    server.hold({.props = {{Prop::SMALL_LOUDSPEAKER, 1}}});
    sitAt();
    open();
    chooseSmallLoudspeaker();
    // The stock is emptied after the client has loaded it. The client still counts one and sends
    // the line, so the refusal comes from the server.
    server.hold({.props = {{Prop::SMALL_LOUDSPEAKER, 0}}});
    say("Alô");
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(sees(textContaining("Alô")));
}

TEST_F(Chat, TheCensoredChannelLosesItsForbiddenWords) {
    server.nextLogin("channel", "yidong");
    sitAt();
    open();
    say("Ai bán chip không");
    // On this channel the forbidden words are cut out without stars. Both blanks around them stay,
    // which leaves two in a row.
    waitFor(text("Lan : Ai  không").within(BAR));
}

TEST_F(Chat, AStandingPlayerMayBrowseEmotesButNotSendThem) {
    watch();
    open("chat-emt-btn-up");
    shot("chat/emotes");
    tap(emote(3));
    waitFor(textOf("ROOM.SIT_DOWN_PLAY_EMOTION"));

    const QPointF sheet = centerOf(ofType<EmotePanel>());
    // Both ends lie 30 above the centre, so the finger moves 700 straight to the left and turns
    // one page.
    flick(sheet + at(350, -30), sheet - at(350, 30));
    advance(2s);
    EXPECT_EQ(refCast<PageIndicator>(find(ofType<PageIndicator>().within(POP_UP)))->selectedIndex(), 1);
    // The tapped emote was held back by the client, not merely refused by the server.
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::EMOTE), 0);
}

TEST_F(Chat, WithoutVipOnlyFreeEmotesAreSent) {
    server.player().vip = 0;
    sitAt();
    open("chat-emt-btn-up");
    tap(picture("chat-vip-expression-icon"));
    // The emote comes from the VIP set, so an offer appears in its place.
    tap(emote(61));
    advance(0.5s);
    shot("chat/vip-offer");
    answer("ROOM.GOLD_CARD_PLAY_EMOTION", "LOGIN.BECOME_VIP");
    advance(1s);
    EXPECT_EQ(storePage, StoreRequest::VIP_PAGE);
    pressBack();
    advance(500ms);

    // The pop-up has outlasted the offer and the store, so the free set can be chosen without
    // opening it again.
    tap(picture("chat-normal-expression-icon"));
    tap(emote(3));
    EXPECT_FALSE(sees(POP_UP));
    waitFor(pictureStartingWith("expression-3-"));
    // One request in the whole test: the free emote was sent and number 61 was not.
    EXPECT_EQ(server.journal().count(Link::Room, RoomRequest::EMOTE), 1);
}

TEST_F(Chat, AVipSendsTheBear) {
    server.player().vip = 1;
    sitAt();
    open("chat-emt-btn-up");
    tap(picture("chat-vip-bear-expression-icon"));
    shot("chat/bears");
    tap(emote(10104));
    EXPECT_FALSE(sees(POP_UP));
    // The pictures of this set have a prefix of their own, unlike the free emotes above.
    waitFor(pictureStartingWith("racoon-expression-10104-"));
}

} // namespace cardora

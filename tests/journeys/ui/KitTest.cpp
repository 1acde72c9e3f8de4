/*
 * Puts the shared interface parts on a stage and checks their texts, pictures, positions and
 * timing: the summary of a stay at a table, the item page, discounts, particle bursts, hints and
 * buttons. The summary and the item page are opened by events and take their content from the
 * model, so the model must be filled before the event goes out. The other parts are made directly,
 * and the animated ones are followed by moving time on and sampling their state. Shots are taken
 * along the way for the looks that no check covers.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/room/UserPlayGameData.h"
#include "domain/social/ShareFeed.h"
#include "domain/store/ProductVO.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Check.h"
#include "tests/journeys/ui/UiJourney.h"
#include "tests/support/RecordedSounds.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/buttons/HeaderSmallButton.h"
#include "ui/buttons/VXButton.h"
#include "ui/effects/CommonRewardAnimation.h"
#include "ui/effects/CommonRibbonAnimation.h"
#include "ui/effects/TurningImage.h"
#include "ui/hints/NewerTip.h"
#include "ui/hints/NewerTipItem.h"
#include "ui/inputs/CommonSettingCheck.h"
#include "ui/popups/InviteCardInfoPage.h"
#include "ui/popups/MatchCountDialog.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "ui/tabs/TabNavigator.h"
#include "ui/widgets/DiscountLabel.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using namespace UIEventNames;

const Query SUMMARY = ofType<MatchCountDialog>();
const Query DETAIL = ofType<InviteCardInfoPage>();

class Kit : public UiJourney {
public:
    // Stores the figures in the model and only then asks for the summary, because the event itself
    // carries none. The change is worked out here as after - before, so a loss is negative.
    void leaveTable(int played, int won, qint64 before, qint64 after) {
        model().setData(ModelKeys::ROOM_USER_PLAY_GAME_DATA,
                        make<UserPlayGameData>(UserPlayGameData{.userPlayGameCounts = played,
                                                                .userPlayGameWinCounts = won,
                                                                .userBeforeOwnMoney = before,
                                                                .userCurrentOwnMoney = after,
                                                                .userOwnMoneyChange = after - before}));
        context().dispatchEventWith(SHOW_MATCH_COUNTS_DIALOG);
        frames(1);
    }

    // A player with no stored choice counts as wanting summaries. The key is made from the uid, so
    // one player's choice does not touch another's.
    static bool wantsSummaries(int uid) {
        return cookieService().readBoolean(CookieKeys::forUser(CookieKeys::MATCK_COUNT_DIALOG_ON_OFF, uid),
                                           true);
    }

    void tapOverlay() { tapAt(at(40, 680)); }

    // The texts are grouped by outcome: 0 to 2 cheer a win, 3 to 5 go with a loss, and 6 is for a
    // stay that ended even.
    static QString cheer(int index) {
        return Localization::getArrayText("COMMON.MATCH_COUNTS_DIALOG_DESC", index);
    }
};

TEST_F(Kit, TheSummaryOfAStayCheersAWinAndItsBoxStopsSummariesForThatPlayerOnly) {
    setUser({{"uid", 5}});
    model().setData(ModelKeys::SOCIAL_SHARE_ENABLED, true);
    QString post;
    context().addEventListener(CommandEventNames::SOCIAL_SHARE,
                               {this, [&](const ShareFeed& feed) { post = feed.message; }});
    // The gain is 3,250,000 - 2,000,000 = 1,250,000, the amount expected in the headline and
    // again, written out in full, in the shared post.
    leaveTable(14, 6, 2'000'000, 3'250'000);
    EXPECT_TRUE(sees(textOf("COMMON.USER_WIN_DESC", Formatter::formatChips(1'250'000))));
    EXPECT_TRUE(sees(textOf("COMMON.PLAY_GAME_COUNTS_DESC", 14, 6)));
    EXPECT_TRUE(sees(textOf("COMMON.PLAY_GAME_MONEY_DESC", Formatter::formatChips(2'000'000),
                            Formatter::formatChips(3'250'000))));
    // Which of the three winning texts appears is not fixed, so any one of them will do.
    EXPECT_TRUE(sees(text(cheer(0))) || sees(text(cheer(1))) || sees(text(cheer(2))));
    shot("ui/match-count");
    tap(textOf("SOCIAL.SHARE"));
    EXPECT_TRUE(post.contains("1,250,000 chip")) << post.toStdString();
    // Sharing leaves the summary open, so it can still be closed by the overlay below.
    EXPECT_TRUE(sees(SUMMARY));

    bool switchedOff = false;
    context().addEventListener(CommandEventNames::SYSTEM_MATCK_COUNT_SWITCH_CHANGE,
                               {this, [&](bool isOn) { switchedOff = !isOn; }});
    tapOverlay();
    EXPECT_FALSE(sees(SUMMARY));
    EXPECT_TRUE(wantsSummaries(5)) << "an unticked box writes nothing";

    // Equal amounts make a change of 0, which has its own headline and text and offers no share
    // button, although sharing is still enabled.
    leaveTable(3, 0, 500'000, 500'000);
    EXPECT_TRUE(sees(textOf("COMMON.USER_NO_LOSE_NO_WIN_DESC")));
    EXPECT_TRUE(sees(text(cheer(6))));
    EXPECT_FALSE(sees(textOf("SOCIAL.SHARE")));
    shot("ui/match-count-even");
    // The box is ticked first and the summary closed after it. By then the choice is stored for
    // uid 5 and the switch event has gone out, while uid 6 still has the default.
    tap(textOf("COMMON.UPDATE_NOT_PROMPT"));
    tap(named("close"));
    EXPECT_FALSE(wantsSummaries(5));
    EXPECT_TRUE(switchedOff);
    EXPECT_TRUE(wantsSummaries(6));
}

TEST_F(Kit, ASummaryOpenedAfterALossSaysSo) {
    setUser({{"uid", 5}});
    leaveTable(8, 1, 900'000, 400'000);
    // 400,000 - 900,000 is -500,000, but the headline gives the size of the loss without a sign.
    EXPECT_TRUE(sees(textOf("COMMON.USER_LOSE_DESC", Formatter::formatChips(500'000))));
    EXPECT_TRUE(sees(text(cheer(3))) || sees(text(cheer(4))) || sees(text(cheer(5))));
}

TEST_F(Kit, TheDetailPageShowsTheInvitationCardOrAVipCardInPlace) {
    // Item 0 stands for no item, so no page opens.
    context().dispatchEventWith(SHOW_INVITE_CARD_INFO_PAGE, 0);
    frames(1);
    EXPECT_FALSE(sees(DETAIL));

    auto card = make<PropsProductVO>();
    card->id = "43";
    card->desc = "Thẻ VIP 3: nhận thêm 30% chip khi nạp và huy hiệu vàng bên ảnh đại diện.";
    auto invitation = make<PropsProductVO>();
    invitation->id = "77";
    // This text must not appear: the invitation card shows its own fixed description even when the
    // product list holds one for it.
    invitation->desc = "Không dùng";
    model().setData(ModelKeys::STORE_PRODUCT_LIST_VIPS, RecordList<ProductVO>{card, invitation});

    context().dispatchEventWith(SHOW_INVITE_CARD_INFO_PAGE, InviteCardInfoPage::INVITE_CARD);
    frames(1);
    EXPECT_TRUE(sees(picture("store_pro_small_77")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_USER_PRO_INVITE_CARD_DESC")));
    shot("ui/item-detail");

    // The page is still open from the invitation card. It takes the new content in place, so there
    // is one page and not two.
    context().dispatchEventWith(SHOW_INVITE_CARD_INFO_PAGE, 43);
    frames(1);
    EXPECT_EQ(count(DETAIL), 1);
    EXPECT_TRUE(sees(picture("store_pro_small_43")));
    EXPECT_TRUE(sees(text(card->desc)));
    shot("ui/item-detail-vip");

    // No product in the list has the id 12, so the page falls back to the default picture and the
    // text for a missing description.
    context().dispatchEventWith(SHOW_INVITE_CARD_INFO_PAGE, 12);
    frames(1);
    EXPECT_TRUE(sees(picture("store_pro_small_default")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_USER_PRO_NO_DESC")));
    tap(textOf("COMMON.CONFIRM"));
    EXPECT_FALSE(sees(DETAIL));
}

TEST_F(Kit, AProductsDiscountIsItsOwnElseThatOfItsKind) {
    setUser(
        {{"itemDiscount",
          Value::object({{"discount", 5}, {"item7", 20}, {"chipDiscount", 10}, {"mirrunDiscount", -15}})}});
    // Takes the pointer by value and hands it back with its own type, so the product's kind is
    // kept. The temporary lives until the end of the full expression, long enough for the raw
    // pointer passed on below.
    const auto product = [](auto made, const char* id) {
        made->id = id;
        return made;
    };
    // With no product the general 5 applies. Chips with id 7 have a rate of their own, 20, which
    // goes before the 10 for chips, and id 8 falls back to that 10. A rate may be negative, as -15
    // shows. The last product has neither rate and gets 0, not the general 5.
    EXPECT_EQ(DiscountLabel::getItemDiscount(), 5);
    EXPECT_EQ(DiscountLabel::getItemDiscount(product(make<ChipsProductVO>(), "7").get()), 20);
    EXPECT_EQ(DiscountLabel::getItemDiscount(product(make<ChipsProductVO>(), "8").get()), 10);
    EXPECT_EQ(DiscountLabel::getItemDiscount(product(make<MirrunProductVO>(), "8").get()), -15);
    EXPECT_EQ(DiscountLabel::getItemDiscount(product(make<PropsProductVO>(), "8").get()), 0);
    setUser({});
    EXPECT_EQ(DiscountLabel::getItemDiscount(product(make<ChipsProductVO>(), "7").get()), 0);
}

TEST_F(Kit, ARewardFliesTenChipsToTheGoalAndLeavesHalfASecondAfterTheLast) {
    // A frame now lasts a thirtieth of a second, about 0.033, which lies within the 0.04 allowed
    // for the time of the sound.
    FrameLoop::instance().setFrameRate(30);
    const QPointF goal{layoutScale(277), stageHeight() - layoutScale(85)};
    const Duration start = Clock::now();
    const auto burst = make<CommonRewardAnimation>();
    const auto stamped = [&] { return burst->particlesShown(); };
    burst->show(at(640, 300), goal);
    advance(100ms);
    frames(1);
    EXPECT_EQ(stamped(), 10);
    frames(6);
    shot("ui/reward-burst");
    waitUntil([&] { return stamped() == 0; }, "the last chip's landing", 1s);
    // The last chip must have landed at most 1.1 seconds after the start.
    EXPECT_LE(Seconds(Clock::now() - start).count(), 0.1 + 0.9 + 0.1);
    // The ten chips share one sound, played about 0.2 seconds after the start.
    EXPECT_EQ(sounds().count("ChipDropping"), 1);
    EXPECT_NEAR(Seconds(sounds().played.back().time - start).count(), 0.2, 0.04);

    // 450 ms after the last landing the burst is still on the stage, and at 550 ms it is gone,
    // which brackets the half second.
    advance(450ms);
    EXPECT_TRUE(burst->isOnStage());
    advance(100ms);
    EXPECT_FALSE(burst->isOnStage());
}

TEST_F(Kit, ConfettiBurstsOutwardsFortyPiecesAtOnce) {
    const auto burst = make<CommonRibbonAnimation>();
    const auto stamped = [&] { return burst->particlesShown(); };
    burst->show(at(640, 360));
    advance(100ms);
    frames(1);
    EXPECT_EQ(stamped(), 40);
    frames(8);
    EXPECT_EQ(stamped(), 40) << "the launching is over before any piece falls";
    shot("ui/confetti-burst");
    // The burst takes itself off the stage when its pieces are done, within two seconds.
    waitUntil([&] { return !burst->isOnStage(); }, "the burst's end", 2s);
}

TEST_F(Kit, AHintSlidesOutOfItsAnchorKeepsOnTheScreenAndVanishesOnTime) {
    const auto anchor = put<Image>({100, 600}, "common-green-btn-up");
    anchor->setSize(layoutScale(QSizeF(200, 40)));
    const auto item = make<NewerTipItem>("blank", "slot", "Chạm vào đây để quay máy xèng và thử vận may!");
    item->setButton(anchor);
    item->direction = NewerTipDirection::VERTICAL;

    ASSERT_TRUE(item->showTip(3s));
    const auto bubble = item->bubble();
    EXPECT_EQ(bubble->direction(), NewerTipDirection::DOWN);
    // The anchor spans x from 100 to 300 and y from 600 to 640. The bubble starts at the middle of
    // its lower edge, (200, 640), and half a second later rests at its upper edge, (200, 600).
    EXPECT_EQ(bubble->position(), at(200, 640));
    advance(500ms);
    EXPECT_EQ(bubble->position(), at(200, 600));
    EXPECT_EQ(bubble->alpha(), 1);
    shot("ui/hint");
    // 0.5 + 2.3 = 2.8 seconds in, the bubble is still fully opaque. At 3.1 it has vanished, as the
    // three seconds passed to showTip() demand.
    advance(2300ms);
    EXPECT_EQ(bubble->alpha(), 1);
    advance(300ms);
    EXPECT_EQ(bubble->alpha(), 0);

    const QPointF corner(stageWidth() - layoutScale(100), stageHeight() - layoutScale(320));
    anchor->setPosition(corner);
    anchor->setSize(layoutScale(QSizeF(100, 100)));
    ASSERT_TRUE(item->showTip(3s));
    EXPECT_EQ(bubble->direction(), NewerTipDirection::DOWN);
    // 50 is half of the anchor's width. The start lies 64 below its top and not at its full height
    // of 100, unlike the lower anchor above, where the bubble set out from the very edge.
    EXPECT_EQ(bubble->position(), corner + layoutScale(50, 64));
    advance(500ms);
    // The anchor touches the right edge of the stage, so a bubble centred on it would stick out
    // unless it were shifted. Half a pixel is left for rounding.
    EXPECT_LE(bubble->stageBounds().right(), stageWidth() + 0.5) << "the bubble keeps on the screen";
    shot("ui/hint-edge");

    // This item was never given a button to point at, so there is nowhere to show the hint and
    // showTip() says so.
    EXPECT_FALSE(make<NewerTipItem>("blank", "none", "?")->showTip(3s));
    item->remove();
    EXPECT_FALSE(sees(ofType<NewerTip>()));
}

TEST_F(Kit, TheButtonsBarsBadgesAndGlowsShowSideBySide) {
    const auto& styles = textStyles();
    const auto green =
        put<DynamicHitAreaButton>({60, 40}, Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                  Skins::disabledScale9Textures);
    green->setLabel(Localization::getText("COMMON.CONFIRM"), styles.smallLightTextFormat);
    green->setSize(layoutScale(QSizeF(200, 64)));
    const auto disabled =
        put<DynamicHitAreaButton>({290, 40}, Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                  Skins::disabledScale9Textures);
    disabled->setLabel(Localization::getText("COMMON.CONFIRM"), styles.smallLightTextFormat);
    disabled->setSize(layoutScale(QSizeF(200, 64)));
    disabled->setEnabled(false);
    // The named constructors return a button that is not yet on the screen, so it is added and
    // placed by hand, where put() does both.
    const auto confirm = VXButton::withText(Localization::getText("COMMON.CONFIRM"),
                                            styles.smallLightTextFormat, Skins::yellowBtnBig);
    confirm->setSize(layoutScale(QSizeF(220, 74)));
    screen->addChild(confirm);
    confirm->setPosition(at(520, 36));
    const auto cancel = VXButton::withText(Localization::getText("COMMON.CANCEL"),
                                           styles.smallLightTextFormat, Skins::blueBtnBig);
    cancel->setSize(layoutScale(QSizeF(220, 74)));
    screen->addChild(cancel);
    cancel->setPosition(at(770, 36));
    const auto close = VXButton::withIcon("closeBtn");
    screen->addChild(close);
    close->setPosition(at(1040, 40));
    put<HeaderSmallButton>({1140, 40}, "common-return-icon-up", "common-return-icon-down");

    put<NewCommonTabBar>({60, 170}, QStringList{"Hôm nay", "Tuần này", "Tất cả"}, layoutScale(520));
    put<TabNavigator>({640, 160}, layoutScale(620), QStringList{"Gửi chip", "Rút chip"})->gotoTab(1);

    // Must come before the labels are made: the small one is given no discount of its own and
    // takes the 20 from here, shown as "+20%". The two big ones are set by hand.
    setUser({{"itemDiscount", Value::object({{"discount", 20}})}});
    put<DiscountLabel>({80, 300}, DiscountLabel::TYPE_SMALL);
    put<DiscountLabel>({220, 290}, DiscountLabel::TYPE_BIG, false)->setDiscount(-15);
    put<DiscountLabel>({360, 290}, DiscountLabel::TYPE_BIG, false)->setDiscount(35);
    const auto glow = put<TurningImage>({640, 380}, "turning-glow-image", TurningImage::turnsPerSecond(1));
    put<Image>({580, 330}, "common-win-dialog-chips")->setScale(0.7);
    put<CommonSettingCheck>({860, 320}, Localization::getText("COMMON.UPDATE_NOT_PROMPT"),
                            styles.dialogCheckLabelUnselectWinFmt, styles.dialogCheckLabelSelectWinFmt,
                            "common-check-default-yellow", "common-check-selected-dark");
    put<CommonSettingCheck>({860, 400}, Localization::getText("COMMON.UPDATE_NOT_PROMPT"),
                            styles.dialogCheckLabelUnselectWinFmt, styles.dialogCheckLabelSelectWinFmt,
                            "common-check-default-yellow", "common-check-selected-dark")
        ->setSelected(true);
    // At one turn a second this is half a turn, as far from the starting angle as the glow gets. A
    // whole second would bring it back to where it began.
    advance(500ms);
    shot("ui/buttons-and-bars");
    EXPECT_TRUE(sees(text("+20%")));
    // The label set to -15 shows the figure without its sign and uses the "off" picture instead.
    EXPECT_TRUE(sees(text("15%")));
    EXPECT_TRUE(sees(picture("discount-label-off")));
    EXPECT_NE(glow->rotation(), 0);
}

} // namespace

} // namespace cardora

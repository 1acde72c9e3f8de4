/*
 * Puts single widgets on a blank screen, plays touches, typing and passing time at them, and reads
 * back their state, pictures, sounds and stored cookies. Widgets are placed in design pixels,
 * while their bounds are in the coordinates that taps use, so fixed points go through at() first.
 * Time moves with advance(), which makes delays add up across the steps of a test. The last test
 * lays many widgets out together for screenshots and checks a few sizes and touch areas on the
 * way.
 */
#include "domain/CookieKeys.h"
#include "framework/Layout.h"
#include "framework/PhotoCache.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Texture.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/TimelineClip.h"
#include "tests/journeys/ui/UiJourney.h"
#include "tests/support/RecordedSounds.h"
#include "ui/Skins.h"
#include "ui/buttons/HeaderSmallButton.h"
#include "ui/buttons/VXButton.h"
#include "ui/buttons/VXSprite.h"
#include "ui/effects/Juhua.h"
#include "ui/effects/VXAnimation.h"
#include "ui/effects/VXAnimationLoadManage.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/inputs/CommonCheck.h"
#include "ui/inputs/SettingCheck.h"
#include "ui/inputs/SlotCheck.h"
#include "ui/photos/HeadImageFrame.h"
#include "ui/photos/PhotoLoader.h"
#include "ui/photos/VXPhotoLoader.h"
#include "ui/photos/VXUser.h"
#include "ui/tabs/HallTabBar.h"
#include "ui/widgets/GameBackground.h"
#include "ui/widgets/LabelWithBackground.h"
#include "ui/widgets/PokerTable.h"
#include "ui/widgets/TimeLabel.h"
#include "ui/widgets/TrackImage.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

class Widgets : public UiJourney {
public:
    // The dev server hands out these photos, so loading one takes a real request and some time to
    // pass.
    [[nodiscard]] QString photoUrl(const QString& name) {
        return server.world().settings.address("images/photos/" + name);
    }
};

TEST_F(Widgets, APressedButtonForgivesASlipOfAQuarterInch) {
    const auto button = put<DynamicHitAreaButton>({400, 300}, "blueBtnBig");
    int triggers = 0;
    button->triggered.add({this, [&] { ++triggers; }});
    // A point to the right of the button, the given distance from its edge. With 160 pixels to the
    // inch, 0.2 inches is 32 pixels and 0.3 is 48, on either side of the 40 that a quarter inch
    // makes.
    const auto beside = [&](double inches) {
        return button->bounds().bottomRight() + QPointF(inches * device().facts.density, -10);
    };
    drag(button->bounds().center(), beside(0.2));
    drag(button->bounds().center(), beside(0.3));
    // The tolerance is for a finger that slips after pressing. A touch that starts outside does
    // not press the button, so the count stays at one.
    tapAt(beside(0.2));
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(sounds().count("ButtonClick"), 1);
}

TEST_F(Widgets, PressFeedbackShrinksAboutTheCentreAndLeavesTheOwnersPlacingAlone) {
    const auto button = put<VXButton>({100, 100});
    // A scale other than 1 shows that releasing returns to the owner's scale and not to a fixed
    // one.
    button->setScale(2);
    button->setSkin(VXButton::ICON, {}, true, {}, "common-return-icon-up");
    button->setHasClickSound(true);
    const auto sprite = put<VXSprite>({400, 100});
    sprite->add<Image>("blueBtnBig");

    // Each object is pressed twice and moved down by 100 before each press. If a release went back
    // to a place remembered from an earlier press, the second round would fail.
    for (const auto& object : std::vector<Ref<DisplayObject>>{button, sprite, button, sprite}) {
        object->setY(object->y() + 100);
        const QRectF resting = object->bounds();
        press(resting.center());
        EXPECT_NEAR(object->width(), resting.width() * 0.95, 0.01);
        EXPECT_LT((object->bounds().center() - resting.center()).manhattanLength(), 0.01);
        release();
        EXPECT_EQ(object->bounds(), resting);
    }
    EXPECT_EQ(sounds().count("ButtonClick"), 0);

    // With a glow colour set, the glow replaces the shrinking, so the scale stays at 2 during the
    // press.
    button->setGlowColor(0xFFD45A);
    press(button->bounds().center());
    EXPECT_TRUE(button->glow() && button->scaleX() == 2);
    release();
    EXPECT_FALSE(button->glow());
}

TEST_F(Widgets, TheSpinnerWaitsAFullSecondEachTime) {
    const auto spinner = put<Juhua>({100, 100});
    advance(500ms);
    // The spinner turns once a second even while it is invisible, so half a second gives about
    // half a turn. The absolute value accepts an angle reported as either plus or minus pi.
    EXPECT_NEAR(std::abs(spinner->rotation()), M_PI, 0.3);
    // Coming back to the stage starts the wait again: after 900 ms it is still hidden, although
    // 1400 ms have passed since it was first added.
    spinner->removeFromParent();
    screen->addChild(spinner);
    advance(900ms);
    EXPECT_EQ(spinner->alpha(), 0);
    advance(200ms);
    EXPECT_EQ(spinner->alpha(), 1);
}

TEST_F(Widgets, APhotoIsFittedCachedAndKeptWhenTheNextFailsOrIsCancelled) {
    const auto loader = put<PhotoLoader>({0, 0}, 100, 100);
    // Photos are fitted whole into the 100 by 100 square and centred. One of 200 by 100 is halved
    // to 100 by 50, leaving 25 above and below; one of 40 by 40 is enlarged to fill it.
    const std::pair<QSize, QRectF> FITS[] = {
        {{200, 100}, {0, 25, 100, 50}}, {{100, 200}, {25, 0, 50, 100}}, {{40, 40}, {0, 0, 100, 100}}};
    for (const auto& [size, place] : FITS) {
        loader->setData(Texture::fromImage(Bitmaps::transparent(size)));
        EXPECT_EQ(loader->image()->bounds(), place);
    }

    QStringList notices;
    loader->completed.add({this, [&] { notices += "completed"; }});
    loader->failed.add({this, [&] { notices += "failed"; }});
    loader->loadPhoto("1_100", photoUrl("1.png"));
    // Asking for the second photo before the first has arrived cancels the first, which then
    // raises no notice and never reaches the cache.
    loader->loadPhoto("2_100", photoUrl("2.png"));
    advance(200ms);
    EXPECT_TRUE(PhotoCache::instance().hasCache("2_100"));
    const auto entry = PhotoCache::instance().getCache("2_100");

    loader->loadPhoto("3_100", "http://127.0.0.1:1/gone.png");
    advance(200ms);
    EXPECT_EQ(notices, QStringList({"completed", "failed"}));
    // After the failure the second photo is still shown, but its cache entry is no longer marked
    // as in use.
    EXPECT_EQ(loader->image()->texture(), entry->texture);
    EXPECT_FALSE(entry->isUsing || PhotoCache::instance().hasCache("1_100"));
}

TEST_F(Widgets, AnAvatarIsCutRoundAndLoadedAgainOnlyForANewAddress) {
    const auto avatar = put<VXPhotoLoader>({0, 0}, 100, 100, false);
    int downloads = 0;
    avatar->completed.add({this, [&] { ++downloads; }});
    for (const QString& photo :
         {photoUrl("1.png"), QString("3"), photoUrl("1.png"), photoUrl("2.png"), QString("999")}) {
        avatar->loadPhoto(8, photo);
        advance(200ms);
    }
    // The two downloads are 1.png and 2.png. The plain numbers raise no completed notice, and
    // neither does coming back to 1.png after "3".
    EXPECT_EQ(downloads, 2);
    const QImage round = avatar->image()->texture()->source();
    // The corner is transparent and the middle opaque, so the round cut is in the picture itself
    // and not in a mask over it.
    EXPECT_EQ(qAlpha(round.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(round.pixel(round.rect().center())), 255);
}

TEST_F(Widgets, TheHeadFrameAsksForEditingOnlyWhileEditable) {
    const auto frame = put<HeadImageFrame>({100, 100});
    int edits = 0;
    frame->addEventListener(HeadImageFrame::EVENT_EDIT, {this, [&] { ++edits; }});
    tap(exactly(frame));
    frame->setEditable(true);
    frames(1);
    // This point lies 6 design pixels left of the frame's own x and still presses it.
    press(at(94, 150));
    advance(300ms);
    EXPECT_TRUE(sees(picture("head_frame_edit_icon_down")));
    release();
    EXPECT_TRUE(sees(picture("head_frame_edit_icon_up")));
    EXPECT_EQ(edits, 1);
    // Both taps click, though only the one made while editable asks for editing.
    EXPECT_EQ(sounds().count("ButtonClick"), 2);
}

TEST_F(Widgets, EffectsLoadOnceAndTheLatestRequestFirst) {
    QStringList order;
    const auto request = [&](const QString& name, const QString& id, EffectType type) {
        VXAnimationLoadManage::instance().loadMC(id, type, {this, [&order, name] { order += name; }});
    };
    // The first request starts loading at once, and the next two wait behind it. Both want the
    // same effect, so one load answers them, the later request first.
    request("running", "4002", EffectType::Frames);
    request("a", "eff_0018", EffectType::Timeline);
    request("b", "eff_0018", EffectType::Timeline);
    advance(200ms);
    // An effect that is already loaded is answered during the call itself, with no time passing.
    request("known", "4002", EffectType::Frames);
    EXPECT_EQ(order, QStringList({"running", "b", "a", "known"}));
}

TEST_F(Widgets, AnEffectKeepsToItsScreenItsDelayAndItsTimeline) {
    // This effect belongs to the screen "other", so showing it while "blank" is up creates no
    // clip.
    VXAnimation stars("4002", "xx", screen.get(), {}, EffectType::Frames, "other");
    stars.showMovieClip();
    advance(200ms);
    EXPECT_EQ(stars.mc(), nullptr);

    showBlankScreen("other");
    stars.showMovieClip(8, true, 500ms);
    const auto clip = refCast<MovieClip>(stars.mc());
    ASSERT_TRUE(clip);
    // The clip exists during its 500 ms delay without playing. Stopping it now has to cancel the
    // pending start, or it would be running 600 ms later.
    stars.stopMC();
    advance(600ms);
    EXPECT_FALSE(clip->isPlaying());
    // Playing again goes through the delay again: the clip runs at 600 ms and has finished its
    // single pass a second later.
    stars.playMC();
    advance(600ms);
    EXPECT_TRUE(clip->isPlaying());
    advance(1s);
    EXPECT_FALSE(clip->isPlaying()) << "a delayed effect plays once";

    VXAnimation glint("eff_0018", "eff_0018", screen.get(), {}, EffectType::Timeline);
    glint.showMovieClip();
    advance(200ms);
    const auto first = glint.mc();
    // Changing the linkage swaps the clip: the old one leaves the stage and the new one plays
    // without another call to show it.
    glint.setLinkage("Main");
    EXPECT_FALSE(first->isOnStage());
    EXPECT_TRUE(glint.mc()->isOnStage() && refCast<TimelineClip>(glint.mc())->isPlaying());
}

TEST_F(Widgets, TheAccountFieldChecksAnAddressOnLosingTheFocus) {
    const auto field =
        put<AccountTextInput>({100, 200}, Skins::inputScale9Textures, "Email", layoutScale(400), false, true);
    // The tap elsewhere takes the focus away, and that is what sets off the check; typing alone
    // does not.
    const auto enter = [&](const QString& entry) {
        field->reset();
        tap(exactly(field));
        EXPECT_FALSE(sees(text("Email")));
        type(entry);
        tapAt(at(900, 600));
    };
    // Blanks alone count as no entry, so the prompt returns and neither mark appears. In the next
    // entry the spaces around the address are ignored.
    enter("  ");
    EXPECT_TRUE(sees(text("Email")) && !sees(pictureStartingWith("verify-")));
    enter(" thu.ha_1-a@viet-mail.vn ");
    EXPECT_TRUE(field->inputCorrect() && sees(picture("verify-correct")));
    enter("thu@mail");
    EXPECT_TRUE(!field->inputCorrect() && sees(picture("verify-wrong")));
    waitFor(textOf("LOGIN.WRONG_EMAIL_FORMAT"));

    // Each entry breaks one rule: doubled, leading or trailing dots, a plus sign, a space, a
    // letter outside plain ASCII, a second at sign.
    for (const char* wrong :
         {"a..b@c.vn", ".a@c.vn", "a@c.vn.", "a+b@c.vn", "a b@c.vn", "hà@c.vn", "a@b@c.vn"})
        EXPECT_FALSE(AccountTextInput::isEmailAddress(wrong)) << wrong;
}

TEST_F(Widgets, TheClockRunsOnAndCatchesUpAfterTheBackground) {
    // Two seconds before the minute ends, so that three seconds carry the label from 9:05 to 9:06.
    Clock::freeze(QDateTime({2025, 3, 14}, {9, 5, 58}));
    const auto clock = put<TimeLabel>({0, 0});
    EXPECT_EQ(clock->text(), "9:05");
    advance(3s);
    EXPECT_EQ(clock->text(), "9:06");
    suspend();
    // The time jumps while the game is suspended. After resuming, two seconds cross midnight, and
    // the hour is written without a leading zero.
    Clock::freeze(QDateTime({2025, 3, 14}, {23, 59, 59}));
    resume();
    advance(2s);
    EXPECT_EQ(clock->text(), "0:00");
}

TEST_F(Widgets, ATapOnItsAnchorFinishesAHintForGood) {
    auto& hints = NewerTipManager::instance();
    const auto former = put<Image>({100, 100}, "blueBtnBig");
    const auto anchor = put<Image>({100, 300}, "blueBtnBig");
    hints.registerNewerTip("gameRoom", "buyChip", NewerTipDirection::UP, former);
    // Registering the same hint again moves it to the new anchor, so a tap on the former one
    // finishes nothing.
    hints.registerNewerTip("gameRoom", "buyChip", NewerTipDirection::UP, anchor);
    tap(exactly(former));
    EXPECT_EQ(hints.finishedIDs(), "");
    // The hint is finished by the double tap and again by the call below, yet its id is stored
    // once.
    doubleTap(exactly(anchor));
    hints.finishNewerTip("gameRoom", "unlisted");
    hints.finishNewerTip("gameRoom", "buyChip");
    EXPECT_EQ(cookieService().readString(CookieKeys::NEWER_TIP_FINISHED_IDS),
              ",gameRoom_buyChip,gameRoom_unlisted");

    // A second manager reads the cookie and so already counts buyChip as done. With the six hints
    // below only privateBank is left, and finishing that completes the set.
    NewerTipManager afterRestart;
    afterRestart.initialize();
    for (const char* id : {"changeDealer", "switchRoom", "calculator", "expression", "slot", "userInfo"})
        afterRestart.finishNewerTip("gameRoom", id);
    EXPECT_FALSE(afterRestart.isFinished());
    afterRestart.finishNewerTip("mainPage", "privateBank");
    EXPECT_TRUE(afterRestart.isFinished());
}

TEST_F(Widgets, TheSmallWidgetsShowSideBySide) {
    const auto& styles = textStyles();
    const TextFormat& light = styles.smallLightTextFormat;
    setUser({{"uid", 7}, {"sex", "m"}});
    put<HeaderSmallButton>({30, 14}, "common-return-icon-up", "common-return-icon-down");
    put<TimeLabel>({130, 32}, 0xFFFFFF);
    put<HallTabBar>({360, 12}, QStringList{"Sơ cấp", "Trung cấp", "Cao cấp"})->gotoTab(1);
    put<Juhua>({1200, 48});

    put<HeadImageFrame>({60, 130})->setMale(true);
    const auto editable = put<HeadImageFrame>({200, 130});
    editable->setEditable(true);
    editable->loadImage(photoUrl("7.png"));
    // Odd ranks take a built-in picture by its number, even ranks a photo from the server, so both
    // sources appear in the picture.
    for (int rank = 1; rank <= 4; ++rank) {
        const auto user = put<VXUser>({250.0 + rank * 150, 130}, false);
        user->setSkin(layoutScale(100), layoutScale(100), styles.tinyLightCenterTextFormat, layoutScale(20));
        user->setData(rank, rank % 2 ? QString::number(rank) : photoUrl(QString("%1.png").arg(rank)),
                      "Nguyễn Thu Hà", rank);
    }

    // Row 0 shows each widget unselected or empty, and row 1, 90 design pixels lower, selected or
    // filled in.
    for (const int row : {0, 1}) {
        const double top = 320 + row * 90;
        put<SlotCheck>({60, top}, "Thẻ cào", light, light)->setSelected(row);
        put<CommonCheck>({300, top + 3}, "Không nhắc lại", light, light)->setSelected(row);
        put<SettingCheck>({560, top}, "Tự mua chip", light, light)->setSelected(row);
        const auto field = put<AccountTextInput>({820, top - 8}, Skins::inputScale9Textures, "Địa chỉ email",
                                                 layoutScale(360));
        field->setText(row ? "thuha@mail.vn" : "");
        field->setInputCorrect(row);
    }
    put<TrackImage>({60, 540}, layoutScale(412));
    const auto badge = put<LabelWithBackground>({560, 528}, light);
    badge->setBackground(Skins::tabBarSelector.image());
    badge->setText("12 / 20");
    // Long enough for the photos to arrive and for the spinner to get past its hidden first
    // second.
    advance(1200ms);
    shot("ui/widgets");
    // Four ranks are shown, but only three of them have an icon.
    EXPECT_EQ(count(pictureStartingWith("rank_icon")), 3);
    EXPECT_EQ(badge->size(), find(text("12 / 20"))->size() + layoutScale(QSizeF(16, 8)));

    // This point is between the two rows and hits nothing. The next tap, 180 design pixels to the
    // right of the upper slot check's x, still selects it, which makes two with the one below.
    tapAt(at(200, 370));
    EXPECT_EQ(sounds().count("ButtonClick"), 0);
    tapAt(at(240, 338));
    EXPECT_EQ(count(picture("slot-check-selected")), 2) << "a check box takes touches well beyond its label";

    screen->add<GameBackground>();
    // The table is as wide as two copies of its picture that overlap by 2 design pixels.
    EXPECT_NEAR(put<PokerTable>({170, 136})->width(), 2 * Image("poker-table").width() - layoutScale(2),
                0.01);
    shot("ui/table");
}

} // namespace

} // namespace cardora

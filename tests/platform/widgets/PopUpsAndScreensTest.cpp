/*
 * Follows controls, pop-ups and screens through the stage's frames and clock. Most checks write
 * short logs from events and overrides, so that the order of steps is compared and not just the
 * outcome. The screen tests share a navigator that already shows the login screen, and move on
 * from there by event or by name while time is advanced by hand.
 */
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/widgets/PopUp.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "tests/support/StageTest.h"

#include <QPainter>
#include <QTemporaryDir>

namespace cardora {
namespace {

using Controls = StageTest;
using PopUps = StageTest;

TEST_F(Controls, InitializeOnceAndDrawOncePerFrameUnlessAskedWhileDrawing) {
    struct Probe : Control {
        void initialize() override { log += 'i'; }
        void draw() override {
            log += isInvalid(Invalid::Data) ? 'D' : 'd';
            // The exchange makes the request happen once; otherwise each draw would ask for
            // another.
            if (std::exchange(drawAgain, false))
                invalidate(Invalid::State);
        }

        QString log;
        bool drawAgain = true;
    };
    const auto probe = make<Probe>();
    probe->addedToStage.add({this, [&] { probe->log += '+'; }});
    stage().addChild(probe);
    frames(2);
    probe->removeFromParent();
    probe->setSize(10, 10);
    stage().addChild(probe);
    frames(2);
    // Initializing comes before the added event, and only the first time. The first draw finds its
    // data invalid, and the request made during it yields the "d". Back on stage, the new size
    // costs a single draw over two frames.
    EXPECT_EQ(probe->log, "i+Dd+d");
}

TEST_F(PopUps, StayCentredAndTakeTheirOverlayAlongHoweverTheyLeave) {
    const auto popUp = make<PopUp>();
    popUpManager().addPopUp(popUp);
    // Adding it again must not bring a second overlay: the two children are the pop-up and its one
    // overlay.
    popUpManager().addPopUp(popUp);
    popUp->setSize(200, 100);
    EXPECT_EQ(stage().numChildren(), 2);
    // The size was set after adding, and the position is already right without a frame: (1280 -
    // 200) / 2 and (720 - 100) / 2.
    EXPECT_EQ(popUp->position(), QPointF(540, 310));

    popUp->removeFromParent();
    // By now the pop-up has left by itself, so removing it has to do nothing.
    popUpManager().removePopUp(popUp);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(popUpManager().topPopUp(), nullptr);
}

class Screens : public StageTest {
public:
    static constexpr Event<> TO_HALL{"toHall"};

    Screens() {
        navigator->setFadeDuration(0.5s);
        // The map ties an event of the login screen to the name of the screen it leads to.
        navigator->addScreen("login", login, {{TO_HALL, "hall"}});
        navigator->addScreen("hall", hall);
        navigator->addScreen("table", table);
        navigator->showScreen("login");
    }

    Ref<ScreenNavigator> navigator = stage().add<ScreenNavigator>();
    Ref<Screen> login = make<Screen>();
    Ref<Screen> hall = make<Screen>();
    Ref<Screen> table = make<Screen>();
};

TEST_F(Screens, TheNewOneIsActiveAtOnceAndTheOldOneLeavesAfterTheFade) {
    QString log;
    hall->addedToStage.add({this, [&] { log += "added "; }});
    navigator->transitionStarted.add({this, [&] { log += "started "; }});
    navigator->transitionCompleted.add({this, [&] { log += "completed"; }});
    login->dispatchEventWith(TO_HALL);
    EXPECT_EQ(navigator->activeScreen(), hall);
    advance(0.4s);
    EXPECT_TRUE(login->isOnStage());
    advance(0.1s);
    EXPECT_FALSE(login->isOnStage());
    // The new screen is on stage before the transition is announced, so a listener of the start
    // can already use it.
    EXPECT_EQ(log, "added started completed");
}

// The next screen's large pictures are decoded beside the main thread while the one before stands, and its
// first frame shows them as read there; another screen shown instead lets them go.
TEST_F(Screens, ThePicturesOfTheNextOneAreDecodedAheadUntilItOrAnotherIsShown) {
    struct Hall : Screen {
        std::vector<ShownPicture> picturesOnArrival() override { return {{room, {40, 20}}}; }
        Ref<Texture> room;
    };
    QTemporaryDir folder;
    const QString file = folder.filePath("room.png");
    // Twice the size at which it is shown, in two colours, so that pixels scaled wrongly or read
    // in another way would differ.
    QImage pixels(80, 40, QImage::Format_RGB32);
    pixels.fill(QColor(20, 120, 200));
    QPainter(&pixels).fillRect(0, 0, 40, 40, QColor(230, 80, 30));
    ASSERT_TRUE(pixels.save(file));
    // Hides the fixture's hall of the same name, which stays registered as "hall".
    const auto hall = make<Hall>();
    hall->room = make<Texture>("room", file, QSizeF(40, 20));
    navigator->addScreen("lit hall", hall);

    navigator->decodeAhead("lit hall");
    // No time has passed since the request, so its result cannot have been taken in yet.
    EXPECT_FALSE(navigator->isDecodedAhead("lit hall"));
    EXPECT_TRUE(navigator->isDecodedAhead("table")) << "nothing is decoded for it";
    advance(0.25s);
    EXPECT_TRUE(navigator->isDecodedAhead("lit hall"));
    navigator->showScreen("lit hall");
    // The second texture is read on demand, and the one decoded ahead must match it pixel for
    // pixel.
    EXPECT_EQ(hall->room->pixels({40, 20}), make<Texture>("room", file, QSizeF(40, 20))->pixels({40, 20}));

    navigator->showScreen("login");
    advance(1s);
    // A fresh texture has no pixels from the first visit, so the request has work to do again.
    hall->room = make<Texture>("room", file, QSizeF(40, 20));
    navigator->decodeAhead("lit hall");
    EXPECT_FALSE(hall->room->isDecodedAhead());
    navigator->showScreen("table");
    // True here means that nothing is awaited any more, as for the table, which has no pictures.
    EXPECT_TRUE(hall->room->isDecodedAhead()) << "what the hall would have shown is let go";
}

TEST_F(Screens, OneMayMoveOnWhileItIsBeingShown) {
    // Shows another screen from inside the call that is still showing this one.
    hall->addedToStage.add({this, [&] { navigator->showScreen("table"); }});
    navigator->showScreen("hall");
    advance(1s);
    EXPECT_EQ(navigator->children(), std::vector<Ref<DisplayObject>>{table});
    // Screens skipped or faded out must be left visible, or they could not be shown again.
    EXPECT_TRUE(login->isVisible() && hall->isVisible());
}

} // namespace
} // namespace cardora

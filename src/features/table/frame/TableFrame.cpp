/*
 * Builds what the table's screen shows, then refreshes it, cleans it up and hides what does not
 * apply. The constructor adds the parts one after another, and that order decides which lies on
 * top. Parts that can be put away are registered in controls with a shown and a hidden height. The
 * tabletop managers are reached through static calls, so refreshLayers and cleanUpLayers need no
 * frame.
 */
#include "features/table/frame/TableFrame.h"

#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "features/actionbar/OperationManager.h"
#include "features/chat/ChatButtonPanel.h"
#include "features/minigames/TableMiniGames.h"
#include "features/review/calculator/CalculatorPanel.h"
#include "features/seateffects/SeatEffects.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/frame/GameTableSprite.h"
#include "features/table/frame/SignalLabel.h"
#include "features/table/frame/TopBar.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/loading/LabelLoading.h"
#include "ui/widgets/GameBackground.h"
#include "ui/widgets/TimeLabel.h"

namespace cardora {

namespace {

constexpr double TOP_BAR_Y = 8;
// Negative, and so above the screen's upper edge. The controls at the bottom use stageHeight() as
// their hidden position, just under the lower edge.
constexpr double TOP_BAR_HIDDEN_Y = -76;
constexpr double CHAT_BAR_X = 8;
constexpr double CALCULATOR_X = 10;
/// From the screen's lower edge.
constexpr double CALCULATOR_RISE = 154;
constexpr double BOTTOM_ROW_RISE = 82;
/// From the middle of the screen's upper edge: the signal's right end, and the clock's left one.
constexpr QPointF SIGNAL_OFFSET{-60, 10};
constexpr QPointF CLOCK_OFFSET{52, 8};

void addStatusLabels(Sprite& screen) {
    const QPointF topMiddle(stageWidth() / 2, 0);
    const auto signal = screen.add<SignalLabel>();
    // The offset names the signal's right end, while a position is the left one, so the width is
    // taken off. At scale 1 a label 30 wide starts 60 + 30 = 90 left of the middle. Its width must
    // therefore be known as soon as it is built.
    signal->setPosition(topMiddle + layoutScale(SIGNAL_OFFSET) - QPointF(signal->width(), 0));
    screen.add<TimeLabel>()->setPosition(topMiddle + layoutScale(CLOCK_OFFSET));
}

} // namespace

// addRoom has to come first, because the calculator panel and the action bar are handed
// gameBackground. The mini games receive controls after the action bar has been registered there.
// The loading label is only made here, not added to the screen.
TableFrame::TableFrame(GameRoomScreen& screen) {
    addRoom(screen);
    addCalculatorButton(screen);
    addStatusLabels(screen);
    addLayers(screen);
    addActionBar(screen);
    miniGames = make<TableMiniGames>(screen, controls);
    addChatBar(screen);
    roomLoading = make<LabelLoading>();
}

void TableFrame::addRoom(Sprite& screen) {
    gameBackground = screen.add<GameBackground>();
    gameBackground->setTouchable(true);

    topBar = screen.add<TopBar>();
    controls.add(topBar, layoutScale(TOP_BAR_Y), layoutScale(TOP_BAR_HIDDEN_Y));

    gameTableSprite = screen.add<GameTableSprite>();
    // The table's height on the screen comes from the ring geometry rather than from a constant of
    // this frame.
    gameTableSprite->setY(RingGeometry::instance().tableTop());
}

void TableFrame::addCalculatorButton(Sprite& screen) {
    calculatorButton = screen.add<DynamicHitAreaButton>("calculator-btn-up", "calculator-btn-down");
    calculatorButton->setX(layoutScale(CALCULATOR_X));
    // The rise is measured from the lower edge, so the button keeps its distance from it on a
    // screen of any height.
    controls.add(calculatorButton, layoutBottom(layoutScale(CALCULATOR_RISE)), stageHeight());
    NewerTipManager::instance().registerNewerTip(ScreenNames::GAME_ROOM, "calculator",
                                                 NewerTipDirection::LEFT, calculatorButton);
    // The panel is made with the button, the screen and the background, so all three must exist by
    // now.
    calculatorPanel = make<CalculatorPanel>(*calculatorButton, screen, *gameBackground);
}

void TableFrame::addLayers(Sprite& screen) {
    // The number of children is read anew for each manager, so each starts above whatever the ones
    // before it have added. Swapping two calls changes what covers what: cards, seats, dealt
    // cards, chips, then animations.
    PublicCardManager::initialize(screen, screen.numChildren());
    SeatManager::initialize(screen, screen.numChildren());
    DealCardManager::initialize(screen, screen.numChildren());
    ChipManager::initialize(screen, screen.numChildren());
    AnimationManager::initialize(screen, screen.numChildren());
    PublicCardManager::setContainerPosition();
}

void TableFrame::addActionBar(GameRoomScreen& screen) {
    // The total is asked for through a function, so it is the value at the time of asking and not
    // the one at building. The function holds a reference to the screen, which must outlive its
    // use.
    OperationManager::initialize(screen, screen.numChildren(),
                                 {gameBackground, [&screen] { return screen.getTotalChipsInTable(); }});
    // The container is fetched after initialize. Unlike the other controls registered here, it is
    // marked as shown in the tutorial.
    controls.add(OperationManager::buttonContainer(), layoutBottom(layoutScale(BOTTOM_ROW_RISE)),
                 stageHeight(), TableControls::InTutorial::Shown);
}

// Shares the rise of the bottom row with the action bar, so both stand at the same height and hide
// at the same place.
void TableFrame::addChatBar(Sprite& screen) {
    chatBar = screen.add<ChatButtonPanel>();
    chatBar->setX(layoutScale(CHAT_BAR_X));
    controls.add(chatBar, layoutBottom(layoutScale(BOTTOM_ROW_RISE)), stageHeight());
}

void TableFrame::refreshLayers() {
    PublicCardManager::refresh();
    SeatManager::refresh();
    ChipManager::refresh();
    DealCardManager::refresh();
    // The tutorial leaves its win banner up for as long as it likes.
    if (!isTutoriaRunning())
        AnimationManager::refresh();
    OperationManager::refresh();
}

// Goes further than refreshLayers: the seat effects are cleaned up too, and the animations even
// while the tutorial runs.
void TableFrame::cleanUpLayers() {
    PublicCardManager::cleanUp();
    SeatManager::cleanUp();
    SeatEffects::cleanUp();
    ChipManager::cleanUp();
    DealCardManager::cleanUp();
    AnimationManager::cleanUp();
    OperationManager::cleanUp();
}

// The tutorial's rules are applied first and those for the login after them, so that a missing
// login has the last word on these buttons.
void TableFrame::showAvailableControls() const {
    controls.setTutorialRunning(isTutoriaRunning());
    const bool isLoggedIn = userData() != nullptr;
    topBar->taskButton->setVisible(isLoggedIn);
    chatBar->setTouchable(isLoggedIn);
    // Standing up and the calculator are only ever hidden here. With a player logged in they are
    // left as they were, whereas the task button and the chat bar are set both ways.
    if (!isLoggedIn) {
        topBar->standUpButton->setVisible(false);
        calculatorButton->setVisible(false);
    }
}

} // namespace cardora

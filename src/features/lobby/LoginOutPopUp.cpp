/*
 * Builds a pop-up that offers three shortcut tiles and, below them, the choice to stay or to log
 * out. The content is stacked from both ends: the prompt hangs from the header, the buttons and
 * the reminder rise from the bottom, and the tiles take the band left between them. Staying
 * removes the pop-up, and logging out sends a command. A shortcut removes the pop-up and then
 * sends the event that opens its page.
 */
#include "features/lobby/LoginOutPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityVO.h"
#include "features/activity/icons/TaskIcon.h"
#include "features/activity/icons/WheelIcon.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <algorithm>

namespace cardora {

namespace {

// In layout units: SIZE and BOTTOM_BAND go to the base class as they are, the other lengths
// through layoutScale where they are used.
constexpr QSizeF SIZE{740, 480};
constexpr double BOTTOM_BAND = 32;
constexpr double GAP = 12;
constexpr double TEXT_MARGIN = 16;
constexpr int FRAMES_HIDDEN = 2;

constexpr SlicedSkin TILE_SKIN{"tutoria_gift_background", {16, 16, 8, 128}};
constexpr QSizeF TILE{149, 160};
constexpr double TILE_TITLE_TOP = 20;
// Comes to (74.5, 100), which is 20 below the tile's middle and so leaves the top to the title.
constexpr QPointF TILE_ICON_CENTER{TILE.width() / 2, TILE.height() / 2 + 20};

constexpr QSizeF BUTTON{246, 60};
constexpr double BUTTON_GAP = 46;

// The width is a minimum, so a long translation may widen the button; callers must place it by its
// actual width, as addButtons does.
Ref<Button> makeButton(const char* textId, const TextFormat& format, const Skin& up, const Skin& down) {
    const auto button = make<DynamicHitAreaButton>(up, down);
    button->setLabel(Localization::getText(textId), format);
    button->setPadding(paddingOf(layoutScale(GAP), 0));
    button->setMinWidth(layoutScale(BUTTON.width()));
    button->setHeight(layoutScale(BUTTON.height()));
    return button;
}

// A user without the list counts as having the wheel open. Once there is a list, it must name the
// wheel, so an empty one closes it. Entries that are not numbers are passed over.
bool isWheelOpen() {
    const Value activities = userField("freeChipList");
    const auto isWheel = [](const Value& id) { return id.isNumber() && id.toInt() == ActivityVO::WHEEL; };
    return !activities.exists() || std::ranges::any_of(activities.items(), isWheel);
}

void logOut() {
    context().dispatchEventWith(CommandEventNames::LOGOUT);
}

} // namespace

LoginOutPopUp::LoginOutPopUp()
    : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT, BOTTOM_BAND) {}

// The pop-up is opened at once but kept invisible until a task two frames later, so the player
// does not see it in between.
void LoginOutPopUp::show() {
    open();
    setVisible(false);
    taskExecutor().callLater({this, [this] { setVisible(true); }}, FRAMES_HIDDEN);
}

void LoginOutPopUp::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("COMMON.DIALOG_TITLE"));

    const auto prompt = addLine("LOGIN.LOGIN_OUT_POPUP_CONFRIM_LABEL", textStyles().loginOutPopupPromptFmt);
    prompt->setY(HEADER_HEIGHT + layoutScale(GAP));
    const auto reminder = addLine("LOGIN.LOGIN_OUT_POPUP_LABEL", textStyles().loginOutPopupTitleFmt);
    // addButtons builds the buttons and gives their top edge, so this call has to come before the
    // tiles are placed. The reminder's lower edge ends up one GAP above the buttons, however many
    // lines its text wraps to.
    reminder->setY(addButtons() - layoutScale(GAP) - reminder->height());
    addShortcuts({QPointF(0, prompt->bounds().bottom()), QPointF(POPUP_WIDTH, reminder->y())});
}

double LoginOutPopUp::addButtons() {
    const auto stay = makeButton("COMMON.RETURN_GAME", textStyles().loginOutPopupReturnButtonFmt,
                                 Skins::blueUpScale9Textures, Skins::blueDownScale9Textures);
    const auto leave = makeButton("COMMON.CONFIRM_LOGIN_OUT", textStyles().smallLightTextFormat,
                                  Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    stay->triggered.add({this, &LoginOutPopUp::removeFromParent});
    leave->triggered.add(&logOut);

    const double gap = layoutScale(BUTTON_GAP);
    const double top = bottomArea().top() - layoutScale(GAP + BUTTON.height());
    // The two buttons are centred as one block by their real widths. At their least width and a
    // scale of 1 the block measures 246 + 46 + 246 = 538.
    stay->setPosition(layoutCenter(0, POPUP_WIDTH, stay->width() + gap + leave->width()), top);
    leave->setPosition(stay->bounds().right() + gap, top);
    addChild(stay);
    addChild(leave);
    return top;
}

Ref<Label> LoginOutPopUp::addLine(const char* textId, const TextFormat& format) {
    const auto line = add<Label>(Localization::getText(textId), format.aligned(TextAlign::Center));
    line->setX(layoutScale(TEXT_MARGIN));
    // The margin is read back from x, so setX must come first for the text to keep the same
    // distance on both sides. Wrapping also settles the height by which initialize stacks the
    // lines.
    line->wrapAt(POPUP_WIDTH - 2 * line->x());
    return line;
}

void LoginOutPopUp::addShortcuts(const QRectF& area) {
    const std::array tiles{
        addShortcut("ACTIVITY.ACT_WHEEL_TITLE", make<WheelIcon>(), {this, &LoginOutPopUp::openWheel}),
        addShortcut("LOGIN.LOGIN_OUT_POPUP_DAILY_TASK_LABEL", make<TaskIcon>(),
                    {this, &LoginOutPopUp::openTasks}),
        addShortcut("LOGIN.LOGIN_OUT_POPUP_NEW_ACTIVITY_LABEL", make<Image>("act-icon-newest"),
                    {this, &LoginOutPopUp::openActivities}),
    };
    const QSizeF size = layoutScale(TILE);
    // Three tiles leave four equal gaps. In an area 740 wide at a scale of 1 that is (740 - 447) /
    // 4 = 73.25, so the tiles start at 73.25, 295.5 and 517.75, rounded to 73, 296 and 518. The
    // running value stays unrounded, so the rounding does not add up.
    const double gap = (area.width() - tiles.size() * size.width()) / (tiles.size() + 1);
    double left = gap;
    for (const auto& tile : tiles) {
        tile->setPosition(qRound(left), layoutCenter(area.top(), area.height(), size.height()));
        left += size.width() + gap;
    }
}

Ref<Button> LoginOutPopUp::addShortcut(const char* titleId, const Ref<DisplayObject>& icon,
                                       const Callback<>& action) {
    const auto tile = add<Button>(TILE_SKIN);
    tile->setSize(layoutScale(TILE));
    tile->setLabel(Localization::getText(titleId), textStyles().loginOutPopupTaskTitleFmt);
    tile->setContentAlign(Align::Center, Align::Start);
    tile->setPadding({0, layoutScale(TILE_TITLE_TOP), 0, 0});
    tile->triggered.add(action);
    tile->addChild(icon);
    // The centre is in the tile's own coordinates, so the icon moves along when addShortcuts
    // places the tile afterwards.
    icon->centerAt(layoutScale(TILE_ICON_CENTER));
    return tile;
}

void LoginOutPopUp::openWheel() {
    // A closed wheel brings just a tip, and the pop-up stays for another choice.
    if (!isWheelOpen())
        return Utils::showTopTipById("MAIN.NO_OPEN");
    removeFromParent();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
}

void LoginOutPopUp::openTasks() {
    removeFromParent();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_TASK);
}

void LoginOutPopUp::openActivities() {
    removeFromParent();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, std::nullopt);
}

} // namespace cardora

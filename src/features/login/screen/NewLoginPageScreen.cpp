#include "features/login/screen/NewLoginPageScreen.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "features/login/screen/LoginButtonColumn.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/entry/PlatformEntryBase.h"
#include "framework/entry/PluginCallbacks.h"
#include "framework/localization/Localization.h"
#include "platform/device/Device.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/effects/VXAnimation.h"
#include "ui/hub/UIControl.h"
#include "ui/widgets/TimeLabel.h"
#include "ui/widgets/ViewBackground.h"
#include "util/Questions.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double CHARACTER_X = 242;
constexpr char CHARACTER_EFFECT[] = "eff_0002";
constexpr double DESK_SCALE = 2;
constexpr QPointF STAKES_POSITION{60, -34};
constexpr QSizeF LOGO_SIZE{396, 198};
constexpr double LOGO_RIGHT_MARGIN = 104;
constexpr double LOGO_ABOVE_MIDDLE = 152;
// Left of the top banner, which starts 100 in from the left edge.
constexpr QPointF CLOCK_POSITION{12, 18};
constexpr double HELP_MARGIN = 22;

constexpr double LOCAL_NOTICE_MARGIN = 40;
constexpr double LOCAL_NOTICE_ALPHA = 0.4;
constexpr double ENGLISH_NOTICE_MARGIN = 14;
constexpr double ENGLISH_NOTICE_ALPHA = 0.5;

constexpr auto ENTRANCE_STEP = 0.5s;
constexpr int FEEDBACK_TAB = 3;

QRectF screenLess(double margin) {
    return QRectF({}, runtimeInfo().stageSize()) - layoutScale(Padding(margin, margin, margin, margin));
}

void exit() {
    device().exit();
}

void askBeforeExit() {
    askToConfirm("COMMON.ANDROID_EXIT_CONFIRM_MESSAGE", &exit, "COMMON.ANDROID_EXIT_CONFIRM_TITLE");
}

} // namespace

NewLoginPageScreen::NewLoginPageScreen() {
    removedFromStage.add({this, &NewLoginPageScreen::dropCharacter});
}

void NewLoginPageScreen::initialize() {
    add<ViewBackground>("public-background");
    _characterContainer = add<Sprite>();
    _characterContainer->setTouchable(false);
    _characterContainer->setY(stageHeight());
    addDesk();
    addLogo();
    addClock();
    addNotice("NEWLOGIN.DESCRIBE_LOCAL", textStyles().newLoginPage_describe_localFmt, LOCAL_NOTICE_MARGIN,
              LOCAL_NOTICE_ALPHA);
    addNotice("NEWLOGIN.DESCRIBE_EH", textStyles().newLoginPage_describe_enFmt, ENGLISH_NOTICE_MARGIN,
              ENGLISH_NOTICE_ALPHA);
    _column = add<LoginButtonColumn>();
    addHelpButton();
    loadCharacter();

    ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
    navigator.transitionStarted.add({this, &NewLoginPageScreen::hideForEntrance});
    navigator.transitionCompleted.add({this, &NewLoginPageScreen::playEntrance});
}

void NewLoginPageScreen::addDesk() {
    _desk = add<Sprite>();
    const auto table = _desk->add<Image>("newLogin-desk-background");
    table->setScale(DESK_SCALE);
    table->setWidth(std::max(table->width(), stageWidth()));
    _desk->add<Image>("newLogin-desk-stakes")->setPosition(layoutScale(STAKES_POSITION));
}

void NewLoginPageScreen::addLogo() {
    const auto logo = add<Image>("newLogin-logo");
    logo->setSize(layoutScale(LOGO_SIZE));
    const QRectF area(0, 0, layoutRight(layoutScale(LOGO_RIGHT_MARGIN)),
                      stageHeight() / 2 - layoutScale(LOGO_ABOVE_MIDDLE));
    placeIn(*logo, area, Align::End, Align::End);
}

void NewLoginPageScreen::addClock() {
    const auto clock = add<TimeLabel>();
    clock->setFormat(textStyles().newLoginPage_timeLabelFmt);
    clock->setPosition(layoutScale(CLOCK_POSITION));
}

void NewLoginPageScreen::addNotice(const char* textId, const TextFormat& format, double bottomMargin,
                                   double alpha) {
    const auto notice = add<Label>(Localization::getText(textId), format);
    notice->setAlpha(alpha);
    placeIn(*notice, screenLess(bottomMargin), Align::Center, Align::End);
}

void NewLoginPageScreen::addHelpButton() {
    const auto help = add<Button>("HelpBtn");
    help->triggered.add(
        {this, [] { context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, FEEDBACK_TAB); }});
    placeIn(*help, screenLess(HELP_MARGIN), Align::End, Align::End);
}

void NewLoginPageScreen::loadCharacter() {
    _character = make<VXAnimation>(CHARACTER_EFFECT, CHARACTER_EFFECT, _characterContainer.get(), QPointF(),
                                   EffectType::Timeline, ScreenNames::LOGIN_PAGE);
    _character->setAutoPlay(false);
    _character->showMovieClip();
}

void NewLoginPageScreen::dropCharacter() {
    if (_character)
        std::exchange(_character, nullptr)->removeMC();
}

bool NewLoginPageScreen::isActive() const {
    return isOnStage() && FrameworkGlobal::activeScreenID() == ScreenNames::LOGIN_PAGE;
}

void NewLoginPageScreen::hideForEntrance() {
    if (!isActive())
        return;
    _column->setAlpha(0);
    _desk->setAlpha(0);
    _characterContainer->setAlpha(0);
}

void NewLoginPageScreen::playEntrance() {
    if (!isActive())
        return;
    bringInCharacter();
    _column->slideIn(ENTRANCE_STEP);
    raiseDesk();
}

void NewLoginPageScreen::bringInCharacter() {
    if (!_character)
        loadCharacter();
    if (runtimeInfo().playEff())
        _character->playMC();

    killTweensOf(_characterContainer);
    _characterContainer->setAlpha(0);
    _characterContainer->setX(layoutCenter(0, stageWidth(), _characterContainer->width()));
    tween(_characterContainer, ENTRANCE_STEP).x(layoutScale(CHARACTER_X)).alpha(1);
}

void NewLoginPageScreen::raiseDesk() {
    killTweensOf(_desk);
    _desk->setAlpha(0);
    _desk->setY(stageHeight());
    tween(_desk, ENTRANCE_STEP)
        .y(layoutBottom(_desk->localBounds().bottom()))
        .alpha(1)
        .delay(ENTRANCE_STEP)
        .then({this, &NewLoginPageScreen::onEntranceComplete});
}

void NewLoginPageScreen::onEntranceComplete() {
    if (isActive() && runtimeInfo().playEff())
        _column->startGlows();
}

void NewLoginPageScreen::onBackKey() {
    if (UIControl::instance().removeTopPopup())
        return;
    if (const auto exit = FrameworkGlobal::entry()->getPluginCallback(PluginCallbacks::EXIT))
        exit();
    else
        askBeforeExit();
}

void NewLoginPageScreen::onMenuKey() {
    PluginCallbacks::menuButtonHandler();
}

} // namespace cardora

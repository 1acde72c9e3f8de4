#include "features/login/screen/LoginButtonColumn.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

using Look = LoginButton::Look;

constexpr Look SOCIAL{"NEWLOGIN.LOGINTYPE_FB", "newLogin-fb-btn", nullptr, "Facebook", {-7, -7}, 500ms};
constexpr Look EMAIL{
    "NEWLOGIN.LOGINTYPE_EMAIL", "newLogin-normal-btn", "newLogin-email-icon", "Mail", {-3, -3}, 1500ms};
constexpr Look GUEST{
    "NEWLOGIN.LOGINTYPE_GUEST", "newLogin-normal-btn", "newLogin-guest-icon", "Guest", {-3, -2}, 2500ms};

constexpr double BUTTON_GAP = 24;
constexpr double RIGHT_MARGIN = 102;

constexpr auto FIRST_SLIDE_DELAY = 400ms;
constexpr auto SLIDE_STAGGER = 50ms;
constexpr auto GLOW_PERIOD = 7s;

/// A guest who has since got an account of either kind logs in with that.
bool offersGuestLogin() {
    return cookieService().readString(CookieKeys::DEFAULT_VX_EMAIL).isEmpty() &&
           !cookieService().readBoolean(CookieKeys::FACKBOOK_ACCOUNT_BINDING);
}

} // namespace

LoginButtonColumn::LoginButtonColumn() {
    using namespace LoginTypes;
    if (model().getData(ModelKeys::SUPPORTED_LOGIN_TYPE).contains(LOGIN_TYPE_FACEBOOK))
        addButton(LOGIN_TYPE_FACEBOOK, SOCIAL);
    addButton(LOGIN_TYPE_VX, EMAIL, cookieService().readString(CookieKeys::LOGIN_VX_EMAIL));
    if (offersGuestLogin())
        _guestButton = addButton(LOGIN_TYPE_GUEST, GUEST, cookieService().readString(CookieKeys::USER_NICK));
    layOut();

    removedFromStage.add({this, &LoginButtonColumn::stopGlows});
    context().addEventListener(UIEventNames::HIDE_GUEST_LOGIN_BUTTON,
                               {this, &LoginButtonColumn::removeGuestButton});
}

Ref<LoginButton> LoginButtonColumn::addButton(const QString& loginType, const Look& look,
                                              const QString& lastAccount) {
    const auto button = add<LoginButton>(look, lastAccount);
    button->triggered.add(
        {this, [loginType] { context().dispatchEventWith(CommandEventNames::DO_LOGIN, loginType); }});
    _buttons.push_back(button);
    return button;
}

void LoginButtonColumn::removeGuestButton() {
    if (!_guestButton)
        return;
    std::erase(_buttons, _guestButton);
    std::exchange(_guestButton, nullptr)->dispose();
    layOut();
}

void LoginButtonColumn::layOut() {
    const double gap = layoutScale(BUTTON_GAP);
    double top = 0;
    for (const auto& button : _buttons) {
        button->setY(std::round(top));
        top += button->height() + gap;
    }
    const double left = layoutRight(layoutScale(RIGHT_MARGIN) + _buttons.back()->width());
    setPosition(std::round(left), layoutCenter(0, stageHeight(), top - gap));
}

void LoginButtonColumn::slideIn(Duration time) {
    setAlpha(1);
    Duration delay = FIRST_SLIDE_DELAY;
    for (const auto& button : _buttons) {
        killTweensOf(button);
        button->setAlpha(0);
        button->setX(button->width() / 2);
        tween(button, time).x(0).alpha(1).delay(delay);
        delay += SLIDE_STAGGER;
    }
}

void LoginButtonColumn::startGlows() {
    for (const auto& button : _buttons)
        button->flash();
    _glowCycle.cancel();
    _glowCycle = setTimeout(GLOW_PERIOD, {this, &LoginButtonColumn::startGlows});
}

void LoginButtonColumn::stopGlows() {
    _glowCycle.cancel();
    for (const auto& button : _buttons)
        button->stopFlashing();
}

} // namespace cardora

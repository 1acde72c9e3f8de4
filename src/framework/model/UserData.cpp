#include "framework/model/UserData.h"

#include "framework/FrameworkGlobal.h"
#include "framework/model/LoginState.h"
#include "framework/model/Model.h"
#include "platform/core/Immortal.h"
#include "platform/widgets/ScreenNavigator.h"

#include <algorithm>

namespace cardora {

void UserData::takeServersMoney(qint64 chips) {
    _isMoneyTold = true;
    setMoney(chips - _uncollected);
}

void UserData::holdUncollected(qint64 chips) {
    _uncollected = std::max<qint64>(chips, 0);
    _isMoneyTold = false;
}

void UserData::collect(qint64 chips) {
    const qint64 collected = std::clamp<qint64>(chips, 0, _uncollected);
    _uncollected -= collected;
    if (_isMoneyTold)
        addMoney(collected);
}

Ref<UserData> userData() {
    return model().getData(UserData::KEY);
}

Value userField(QAnyStringView field) {
    const auto user = userData();
    return user ? user->get(field) : Value();
}

Signal<>& loginEnded() {
    static Immortal<Signal<>> signal;
    return *signal;
}

namespace {

Owner& loginOwner() {
    static Immortal<Owner> login;
    return *login;
}

} // namespace

const Owner& thisLogin() {
    return loginOwner();
}

Callback<> forThisLogin(Callback<> callback) {
    return {&thisLogin(), [callback = std::move(callback)] { callback(); }};
}

void endThisLogin() {
    // Its screens go first, while the keys still hold what they show: what they end as they leave the stage
    // is then emptied with the rest.
    if (ScreenNavigator* navigator = FrameworkGlobal::screenNavigator())
        navigator->letGoOfMadeScreens();
    // Before the login's callbacks are dropped, so that whatever the emptied keys' watchers and the values
    // put back set going is the ending login's too.
    model().endLogin();
    detail::LoginBound::endAll();
    loginOwner().dropCallbacks();
}

} // namespace cardora

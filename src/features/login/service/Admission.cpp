#include "features/login/service/Admission.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "features/login/service/LoginDevice.h"
#include "features/login/service/LoginResultTypes.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "platform/device/vendor/AttributionExtension.h"
#include "util/ProxyList.h"

namespace cardora {

namespace {

Value completed(Value record) {
    if (record["nick"].toString().isEmpty())
        record.set("nick", (runtimeInfo().isAndroid() ? "Android " : "iPhone ") + record["uid"].toString());
    record.set("totalMoney", totalMoneyOf(record));
    if (!record["itemDiscount"].exists())
        record.set("itemDiscount", Value::object());
    return record;
}

void signLaterRequests(const Value& record) {
    IHttpService& http = httpService();
    http.addDefaultParams("mtkey", record["mtkey"].toString());
    http.addDefaultParams("skey", record["skey"].toString());
    http.addDefaultParams("uid", record["uid"].toString());
    http.addDefaultParams("version", runtimeInfo().getConfigText("version"));
    http.addDefaultParams("device", runtimeInfo().device());
    http.addDefaultParams("channel", record["channel"].toString());
    http.addDefaultParams("mac", loginDevice().getMacAddress());
    http.addDefaultParams("openUDID", loginDevice().getOpenUDID());
    http.setDefaultURL(record["CGI_ROOT"].toString());
}

void takeProxies(const Value& record) {
    if (record["token"].isTruthy()) {
        QStringList alternatives;
        for (const Value& token : record["token_array"].items())
            alternatives << token.toString();
        proxyList().proxyDecrypt(record["mtkey"].toString(), record["token"].toString(), alternatives);
    } else if (record["proxyip"].exists() && record["proxyport"].exists()) {
        proxyList().setProxy({record["proxyip"].toString(), record["proxyport"].toInt()});
    }
}

/// The Arabic edition counts each player's first entry towards its campaigns.
void reportFirstEntry(const QString& uid) {
    const QString key = CookieKeys::FIRST_ENTER_GAME_RECORD + uid;
    auto* attribution = findExtension<AttributionExtension>();
    if (!Localization::isArabic() || !attribution || cookieService().readBoolean(key))
        return;
    const char* setting = runtimeInfo().isAndroid() ? "FirstEntryTokenAndroid" : "FirstEntryTokenIOS";
    attribution->trackEvent(runtimeInfo().getConfigText(setting), Value::object({{"userid", uid}}));
    cookieService().writeBoolean(key, true);
}

} // namespace

void admitPlayer(const Value& reply, const QString& loginType) {
    const Value record = completed(reply);
    if (loginType == LoginTypes::LOGIN_TYPE_GUEST)
        cookieService().writeString(CookieKeys::USER_NICK, record["nick"].toString());
    signLaterRequests(record);
    model().setData(UserData::KEY, make<UserData>(record));
    context().dispatchEventWith(CommandEventNames::LOGIN_RESULT, LoginResultTypes::SUCCESS);
    takeProxies(record);
    reportFirstEntry(record["uid"].toString());
}

qint64 totalMoneyOf(const Value& userFields) {
    return userFields["money"].toLong() + userFields["bank_money"].toLong();
}

} // namespace cardora

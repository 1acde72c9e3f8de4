/*
 * Asks the server for an update notice and shows a prompt if a newer version is announced.
 * requestUpdateNotice posts the device, its system version and the pay value, and onNotice judges
 * the reply when it arrives.
 */
#include "features/login/UpdateNotice.h"

#include "features/login/service/LoginServiceBase.h"
#include "framework/RuntimeInfo.h"
#include "framework/service/IHttpService.h"
#include "ui/update/PromptUpdate.h"
#include "util/Version.h"

namespace cardora {

namespace {

void onNotice(const QString& text) {
    const Value notice = Value::parse(text);
    // A prompt needs these three fields; updateUrl is not required and is passed on as it comes.
    if (!notice.has("curVersion") || !notice.has("verMessage") || !notice.has("verTitle"))
        return;
    const QString newest = notice["curVersion"].toString();
    // An equal or newer installed version ends here, so checkNotPrompt is consulted only when
    // there is something to announce.
    if (getVersionNumber(runtimeInfo().getConfigText("version")) >= getVersionNumber(newest) ||
        PromptUpdate::checkNotPrompt())
        return;
    make<PromptUpdate>(notice["verTitle"].toString(), notice["verMessage"].toString(),
                       notice["updateUrl"].toString())
        ->show();
}

} // namespace

void requestUpdateNotice(const QString& lastLoginType) {
    const IHttpService::Params fields{{"device", runtimeInfo().device()},
                                      {"noticeVersion", "noticeVersion"},
                                      {"pay", LoginConfig(runtimeInfo(), lastLoginType).pay()},
                                      {"osVersion", runtimeInfo().versionNumber()}};
    httpService().POST_URL(LoginServiceBase::specialCGI(), fields, &onNotice);
}

} // namespace cardora

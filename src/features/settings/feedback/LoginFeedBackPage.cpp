#include "features/settings/feedback/LoginFeedBackPage.h"

#include "domain/feedback/UserFeedback.h"
#include "features/login/service/LoginServiceBase.h"
#include "features/settings/feedback/FeedbackMessageBox.h"
#include "features/settings/feedback/FeedbackReplies.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double BESIDE_FIELD = 160;
constexpr double GAP = 14;
constexpr double FIELD_HEIGHT = 200;
constexpr char SPECIAL_CGI[] = "mobilespecial.php";
constexpr char ORIGIN_PREFIX[] = "FeedbackOriginPrefix";

constexpr int ACCEPTED = 0;
constexpr int TOO_MANY_TODAY = 1;

/// The MAC address; the OpenUDID on a device that has none.
QString deviceId() {
    ICommonNativeService* device = nativeService();
    if (!device)
        return {};
    const QString mac = device->getMacAddress();
    return mac.isEmpty() ? device->getOpenUDID() : mac;
}

QString secret() {
    return QString::fromLatin1((runtimeInfo().getConfigText(ORIGIN_PREFIX) + deviceId()).toUtf8().toBase64());
}

} // namespace

LoginFeedBackPage::LoginFeedBackPage(double width, double height) : _size(width, height) {
    setSize(_size);
}

LoginFeedBackPage::~LoginFeedBackPage() = default;

void LoginFeedBackPage::initialize() {
    const double gap = layoutScale(GAP);
    const QRectF field(0, 0, _size.width() - layoutScale(BESIDE_FIELD) - 2 * gap, layoutScale(FIELD_HEIGHT));
    const QRectF room(field.right(), 0, _size.width() - field.right(), field.height());
    _messageBox = std::make_unique<FeedbackMessageBox>(
        *this, field, room, QStringList{Localization::getText("SETTING.LOGIN_FEED_BACK_QUESTION")});
    _messageBox->sent.add({this, &LoginFeedBackPage::send});
}

void LoginFeedBackPage::send(const QString& text) {
    const QString version = runtimeInfo().getConfigText("version");
    httpService().POST_URL(LoginServiceBase::loginURL() + SPECIAL_CGI,
                           {{"secret", secret()},
                            {"mod", "feedback"},
                            {"act", "setBeforeLogin"},
                            {"type", int(FeedbackType::BeforeLogin)},
                            {"content", text + "  V" + version}},
                           {this, &LoginFeedBackPage::onReply}, &Utils::badNetworkHandler);
}

// Every answer has its tip; one that cannot be read too, since the message may not have arrived.
void LoginFeedBackPage::onReply(const QString& text) {
    const auto code = FeedbackReplies::resultCode(text);
    if (code == ACCEPTED)
        return Utils::showTopTipById("SETTING.FEEDBACK_SUCCEED");
    Utils::showTopTipById(code == TOO_MANY_TODAY ? "SETTING.FEEDBACK_TIMES_LIMIT" : "SETTING.FEEDBACK_FAIL");
}

} // namespace cardora

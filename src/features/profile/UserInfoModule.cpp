#include "features/profile/UserInfoModule.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "features/profile/accounts/AccountRequests.h"
#include "features/profile/bank/BankPasswordModify.h"
#include "features/profile/bank/BankPasswordModifyPopUP.h"
#include "features/profile/bank/BankPasswordSetting.h"
#include "features/profile/bank/PassWordPopup.h"
#include "features/profile/bank/VipOffer.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/details/UserDetails.h"
#include "features/profile/edit/UserInfoEdit.h"
#include "features/profile/edit/UserInfoEditPopupPage.h"
#include "features/profile/glory/GloryLoader.h"
#include "features/profile/glory/GloryPopUp.h"
#include "features/profile/prompts/RewardPrompts.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "ui/hub/KeptPopUp.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr auto DETAILS_ERROR = "error";

void changeField(UserData& user, const char* field, const QString& value) {
    if (!value.isEmpty() && value != user.get(field).toString())
        user.set(field, value);
}

} // namespace

UserInfoModule::UserInfoModule()
    : _prompts(std::make_unique<RewardPrompts>()), _glory(std::make_unique<GloryLoader>()) {}

UserInfoModule::~UserInfoModule() = default;

void UserInfoModule::initialize() {
    using namespace CommandEventNames;
    _gloryPopup = make<GloryPopUp>(
        Localization::getText("GLORY.GLORY_POPUP_TITLE"),
        std::vector<PageTabGroupData>{
            {Localization::getText("LOGIN.DT_ACHI"), Localization::getArray("GLORY.GLORY_CATEGORY_ITEM")},
            {Localization::getText("LOGIN.DT_STAT"), Localization::getArray("GLORY.GLORY_COUNT_ITEM")}});
    _userInfoEditPage = make<UserInfoEditPopupPage>();
    listenForTheBank();
    _accounts = std::make_unique<AccountRequests>(*_userInfoEditPage);
    _accounts->listen();
    context().addEventListener(SHOW_USER_INFO_EDIT_POPUP,
                               {_userInfoEditPage.get(), &UserInfoEditPopupPage::show});
    context().addEventListener(OPEN_GLORY_POP_UP, {this, &UserInfoModule::openGlory});
    context().addEventListener(GLORY_COUNT_PAGE_TOPTAB_CHANGE,
                               {_glory.get(), &GloryLoader::onCountPageStatTimeChange});
    context().addEventListener(USER_LOGGED_IN, {this, &UserInfoModule::onLoggedIn});
    context().addEventListener(OPEN_USER_INFO_PAGE, {this, &UserInfoModule::loadUserDetailInfo});
    context().addEventListener(MODIFY_USER_INFO, {this, &UserInfoModule::onModifyUserInfo});
    context().addEventListener(UIEventNames::SHOW_BANK_VIP_POPUP, &UserInfoModule::bankvipPopup);
    context().addEventListener(UIEventNames::LOGIN_REWARD_REMOVED,
                               {_prompts.get(), &RewardPrompts::onLoginRewardRemoved});
    context().addEventListener(UIEventNames::REGISTER_REWARD_REMOVED,
                               {_prompts.get(), &RewardPrompts::onRegisterRewardRemoved});
}

/// Each pop-up is made at its first opening under a login, with nothing of another player's; whether the bank
/// asks for its password is the raiser's choice.
void UserInfoModule::listenForTheBank() {
    using namespace UIEventNames;
    context().addEventListener(SHOW_BANK_POPUP, [] { keptPopUp<newCashPopup>()->show(); });
    context().addEventListener(SHOW_BANK_PASSWORD, [] { keptPopUp<PassWordPopup>()->show(); });
    context().addEventListener(PRIVATE_BANK_SETTING_PASSWORD,
                               [] { keptPopUp<BankPasswordSetting>()->show(); });
    context().addEventListener(PRIVATE_BANK_MODIFY_PASSWORD, [] { keptPopUp<BankPasswordModify>()->show(); });
    context().addEventListener(PRIVATE_BANK_MODIFY_PASSWORD_POPUP,
                               [] { keptPopUp<BankPasswordModifyPopUP>()->show(); });
}

void UserInfoModule::bankvipPopup() {
    if (!maySetBankPassword())
        offerVip();
}

void UserInfoModule::openGlory() {
    _glory->loadGloryIfNeeded();
    _glory->loadStatIfNeeded();
    _gloryPopup->show();
}

void UserInfoModule::onLoggedIn() {
    _userInfoEditPage->setAccountStatus();
}

void UserInfoModule::loadUserDetailInfo() {
    model().clearData(ModelKeys::USER_DETAIL_INFO);
    const auto fail = [] {
        Utils::badNetworkHandler();
        model().setData(ModelKeys::USER_DETAIL_INFO, QString(DETAILS_ERROR));
    };
    httpService().POST({{"mod", "user"}, {"act", "main"}}, {this, &UserInfoModule::onUserDetailInfo},
                       {this, fail}, {this, fail});
}

void UserInfoModule::onUserDetailInfo(const QString& text) {
    const Value reply = Value::parse(text);
    if (reply.isObject())
        model().setData(ModelKeys::USER_DETAIL_INFO, make<UserDetails>(UserDetails::parse(reply)));
}

void UserInfoModule::onModifyUserInfo(const UserInfoEdit& edit) {
    if (const auto user = userData()) {
        changeField(*user, "nick", edit.nick);
        changeField(*user, "sex", edit.sex.value_or(QString()));
        if (!edit.img.isEmpty() && edit.img != user->get("s_picture").toString()) {
            for (const char* field : {"s_picture", "m_picture", "b_picture"})
                user->set(field, edit.img);
        }
    }
    httpService().POST({{"mod", "user"},
                        {"act", "modifyInfo"},
                        {"nick", edit.nick},
                        {"s", edit.sex ? Value(*edit.sex) : Value(nullptr)},
                        {"pic", edit.img}});
    // The servers keep the name they had for an empty one, and so does the login screen.
    if (cookieService().readString(CookieKeys::LOGIN_TYPE) == LoginTypes::LOGIN_TYPE_GUEST &&
        !edit.nick.trimmed().isEmpty())
        cookieService().writeString(CookieKeys::USER_NICK, edit.nick);
}

} // namespace cardora

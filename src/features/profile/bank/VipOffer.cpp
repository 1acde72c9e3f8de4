/*
 * Decides who may have a bank password and offers VIP status to the others: offerVip opens a
 * dialog whose answer goes to openVipPage.
 */
#include "features/profile/bank/VipOffer.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"

namespace cardora {

namespace {

constexpr int PASSWORD_LEVEL = 7;

void openVipPage(DialogCallback answer) {
    // Any other answer is dropped, and the store stays shut.
    if (answer == DialogCallback::CONFIRM)
        context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                    StoreRequest{StoreRequest::VIP_PAGE});
}

} // namespace

bool maySetBankPassword() {
    // Either is enough: a VIP at level 1 passes, as does level 7 without VIP; level 6 without VIP
    // does not.
    return userField("vip").toInt() > 0 || userField("level").toInt() >= PASSWORD_LEVEL;
}

void offerVip() {
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                DialogRequest{.message = Localization::getText("LOGIN.VIP_PROMPT"),
                                              .confirm = Localization::getText("LOGIN.BECOME_VIP"),
                                              .callback = &openVipPage});
}

} // namespace cardora

/*
 * Works out the invite channels afresh on every call from the supported login types, the platform
 * and the current locale, with nothing cached.
 */
#include "features/friends/InviteChannels.h"

#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"

namespace cardora::InviteChannels {

namespace {
// The match is exact, so an id such as zh_Hant does not count as the Chinese edition.
bool isChineseEdition() {
    return Localization::currentLocaleId() == u"zh_Hans";
}
} // namespace

bool offersSocialNetwork() {
    return model().getData(ModelKeys::SUPPORTED_LOGIN_TYPE).contains(LoginTypes::LOGIN_TYPE_FACEBOOK) &&
           !isChineseEdition();
}

bool offersPhone() {
    return runtimeInfo().isAndroid() && !isChineseEdition();
}

bool offersInvites() {
    return offersSocialNetwork() || offersPhone();
}

} // namespace cardora::InviteChannels

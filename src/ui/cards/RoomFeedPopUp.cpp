/*
 * Shows room feeds as bottom cards whose button either shares or just confirms. show queues the
 * card, operationLabel picks the button's text when its turn comes, and operate gets that text
 * back on a tap.
 */
#include "ui/cards/RoomFeedPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Immortal.h"
#include "ui/sharing/FeedTable.h"

namespace cardora {

RoomFeedPopUp& RoomFeedPopUp::instance() {
    // Made on the first call and then shared, so that these cards wait in one queue.
    static Immortal<Ref<RoomFeedPopUp>> card([] { return make<RoomFeedPopUp>(); });
    return **card;
}

void RoomFeedPopUp::show(const QString& title, const QString& feedId, const CardPicture& image,
                         const FeedFiller& callBack) {
    queue({.title = title, .feedId = feedId, .image = image, .callBack = callBack});
}

QString RoomFeedPopUp::operationLabel() const {
    // Sharing needs a Facebook login and the table sharing switch, which counts as on when nothing
    // is stored.
    const bool canShare =
        cookieService().readString(CookieKeys::LOGIN_TYPE) == LoginTypes::LOGIN_TYPE_FACEBOOK &&
        cookieService().readBoolean(CookieKeys::TABLE_SHARING_SWITCH, true);
    return Localization::getText(canShare ? "SOCIAL.SHARE" : "COMMON.CONFIRM");
}

void RoomFeedPopUp::operate(const ShareData& card, const QString& label) {
    // The text alone tells a share from a confirm, so the two translations must differ in every
    // language. A confirm only sinks the card.
    if (label != Localization::getText("SOCIAL.SHARE"))
        return;
    context().dispatchEventWith(
        CommandEventNames::SOCIAL_SHARE,
        FeedTable::feedFor(card.feedId, card.callBack, FeedTable::Fields::WithoutDescription));
}

} // namespace cardora

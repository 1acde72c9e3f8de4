/*
 * Adapts the shared friend pop-up to giving a doll away: full-strength picture, the operation
 * "send", and a line with the number the player still holds. That number comes with the DollChoice
 * from the tapped cell, so opening needs no request of its own.
 */
#include "features/dolls/friends/DollPresentPopup.h"

#include "features/dolls/friends/DollFriendRow.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "util/Utils.h"

namespace cardora {

DollPresentPopup::DollPresentPopup()
    : DollFriendPopup({.title = "ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL",
                       .caption = "ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_TITLE",
                       .button = "ACTIVITY.ACT_DOLL_COLLECT_PRESENT",
                       .frame = "gift-collect-gift-background",
                       .pictureAlpha = 1,
                       .operation = "send"}) {}

Ref<List<Ref<FriendVO>>> DollPresentPopup::makeList() const {
    return make<List<Ref<FriendVO>>>(rowsOf<PresentItemRender>);
}

void DollPresentPopup::onOpening() {
    countLine->setText(
        Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_DOLL_SURPLUS_NUMBER", doll().dollNumber));
    // The line is centred by its width, which must first follow the new text.
    countLine->validate();
    countLine->setX(layoutCenter(0, layoutScale(COLUMN), countLine->width()));
}

// The code 0 means too few dolls and -1 no chosen friend; any other code counts as a network
// fault.
void DollPresentPopup::onRefusal(const QString& text) {
    if (text == u"0")
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_INSUFFICIENT_QUANTITY");
    if (text == u"-1")
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_NO_CHOICE_FRIEND");
    Utils::badNetworkHandler();
}

} // namespace cardora

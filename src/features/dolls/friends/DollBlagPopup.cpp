/*
 * Adapts the shared friend pop-up to asking for a doll. The constructor supplies the texts, the
 * faded look and the operation "ask"; initialize() adds a line with the asks left in a band above
 * the friend list, and listArea() frees that band. Each opening fetches the number anew, and
 * onRefusal() turns the server's codes into tips.
 */
#include "features/dolls/friends/DollBlagPopup.h"

#include "features/dolls/friends/DollFriendRow.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

// In design pixels.
constexpr double ASKS_BAND = 40;

} // namespace

DollBlagPopup::DollBlagPopup()
    : DollFriendPopup({.title = "ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL",
                       .caption = "ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_TITLE",
                       .button = "ACTIVITY.ACT_DOLL_COLLECT_BLAG",
                       .frame = "gift-collect-no-gift-background",
                       .pictureAlpha = 0.6,
                       .operation = "ask"}) {}

void DollBlagPopup::initialize() {
    DollFriendPopup::initialize();
    // The asks-left line takes the place of the count line, which only the give pop-up fills.
    countLine->setVisible(false);
    // The line reads 0 until the answer to getTimes arrives.
    _asksLeft = add<Label>(Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_BLAG_SURPLUS_TIME", 0),
                           textStyles().DollCollectBlagSurplusLabelFmt);
    _asksLeft->setName("asks-left");
    _asksLeft->setTouchable(false);
    const double column = layoutScale(COLUMN);
    _asksLeft->validate();
    // At layout scale 1 the line starts at x = 260 + 24 = 284 and is centred vertically in the 40
    // high band at the panel's top.
    _asksLeft->setPosition(column + layoutScale(2 * PANEL_INSET),
                           HEADER_HEIGHT + layoutScale(PANEL_INSET) +
                               (layoutScale(ASKS_BAND) - _asksLeft->height()) / 2);
}

// The base class calls this from its initialize(), before _asksLeft is created, so it must not use
// that label. Only the top edge moves down by the band; the bottom edge stays.
QRectF DollBlagPopup::listArea(const QRectF& panel) const {
    return panel.adjusted(0, layoutScale(ASKS_BAND), 0, 0);
}

Ref<List<Ref<FriendVO>>> DollBlagPopup::makeList() const {
    return make<List<Ref<FriendVO>>>(rowsOf<BlagItemRender>);
}

void DollBlagPopup::onOpening() {
    httpService().POST({{"mod", "doll"}, {"act", "getTimes"}},
                       {this, [this](const QString& text) {
                            // The body of the answer goes into the text as it came. An empty one
                            // leaves the number of the previous opening.
                            if (!text.isEmpty())
                                _asksLeft->setText(Localization::getText(
                                    "ACTIVITY.ACT_DOLL_COLLECT_BLAG_SURPLUS_TIME", text));
                        }});
}

// The codes belong to this operation alone: -1 means the limit here, but no chosen friend in the
// give pop-up.
void DollBlagPopup::onRefusal(const QString& text) {
    if (text == u"-1")
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_BEYOND_LIMIT");
    if (text == u"-2")
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_NOT_TIMES");
    if (text == u"-5")
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_NO_CHOICE_FRIEND");
    Utils::badNetworkHandler();
}

} // namespace cardora

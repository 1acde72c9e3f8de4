/*
 * Draws one player's row of a ranking and lets the viewer claim yesterday's reward from it. The
 * parts are made once in initialize(); draw() then refills and places them whenever the row's data
 * is invalid. Whether the claim button shows depends on DiamondVO::shared(), which holds the
 * viewer's own standing for all rows. A granted claim is written back there and the row is
 * invalidated, so the button goes away through the normal redraw, and a share card is offered.
 */
#include "features/diamond/ranking/DiamondRankRow.h"

#include "domain/CommandEventNames.h"
#include "domain/notices/ShareCard.h"
#include "features/diamond/ranking/RankingLook.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/photos/PhotoBox.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

// Design pixels from the row's top left, and from its right end.
constexpr double PLACE_CENTRE = 34;
constexpr double PLACE_ICON_SCALE = 0.48;
constexpr double PHOTO = 50;
constexpr double PHOTO_LEFT = 72;
constexpr double NICK_LEFT = 136;
constexpr double NICK_WIDTH = 220;
constexpr QSizeF CLAIM_BUTTON{150, 50};
constexpr double CLAIM_RIGHT = 30;
/// Clear of the claim button, with room for a count of seven digits between them.
constexpr double COUNT_ICON_RIGHT = CLAIM_RIGHT + CLAIM_BUTTON.width() + 110;
constexpr double COUNT_GAP = 8;
// The only `ret` of a claim reply that counts as success.
constexpr int GRANTED = 1;
constexpr double LIST_NARROWER = 32;

} // namespace

// Each skin's row binds its look here, so that a list can make rows without passing one.
ActDiamondRankRender::ActDiamondRankRender() : DiamondRankRow(diamondRankingLook()) {}
ActgoldenRankRender::ActgoldenRankRender() : DiamondRankRow(goldenKeyRankingLook()) {}

void DiamondRankRow::initialize() {
    ItemRenderer::initialize();
    setSize(layoutScale(QSizeF(_look.size.width() - LIST_NARROWER, HEIGHT)));
    // Just a first picture; showPlace() sets the right one once there is data.
    _placeIcon = add<Image>(_look.podium[0]);
    _placeNumber = add<Label>();
    textStyles().tryUseBitmapFont(*_placeNumber, textStyles().smallLightTextFormat);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setData(assets().getTexture("room-default-female-photo"));
    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick, textStyles().smallLightTextFormat);
    _countIcon = add<Image>(_look.rowCountIcon);
    _countIcon->setScale(_look.rowCountIconScale);
    _count = add<Label>();
    _count->setName("count");
    textStyles().tryUseBitmapFont(*_count, textStyles().smallLightTextFormat);
    _claim = add<Button>(_look.claimUp, _look.claimDown);
    _claim->setName("claim");
    _claim->setSize(layoutScale(CLAIM_BUTTON));
    textStyles().tryUseBitmapFont(*_claim, textStyles().smallLightTextFormat);
    _claim->setLabel(Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_GET_THE_REWARD"));
    // Hidden until draw() has data to judge by.
    _claim->setVisible(false);
    _claim->triggered.add({this, &DiamondRankRow::claim});
}

/// The row at the player's own place of yesterday, while its reward is owed. The uid is not compared.
bool DiamondRankRow::isClaimable() const {
    const DiamondVO::Shared& standing = DiamondVO::shared();
    // With a rank of 2, a rankStatus of 0 and a list of type "0", only the row at index 1
    // qualifies.
    return data() && index() >= 0 && index() < PODIUM && standing.rank == index() + 1 &&
           data()->type == "0" && standing.rankStatus == 0;
}

void DiamondRankRow::draw() {
    if (isInvalid(Invalid::Data)) {
        // A row without data is hidden whole, and its old contents are left as they are.
        setVisible(data() != nullptr);
        if (const auto& player = data()) {
            showPlace(index() + 1);
            showPhoto(*player);
            // Long nicks are fitted to one line of 220 design pixels, which ends the nick at 136 +
            // 220 = 356.
            Formatter::spliceSingleLineLongString(player->nick, layoutScale(NICK_WIDTH), *_nick);
            _count->setText(QString::number(qint64(player->diamondNum)));
            _claim->setVisible(isClaimable());
            // Last, since the placing depends on the sizes of the texts and pictures just set.
            layOut();
        }
    }
    ItemRenderer::draw();
}

void DiamondRankRow::showPlace(int place) {
    const bool onPodium = place >= 1 && place <= PODIUM;
    // The first place takes podium[0]. Past the podium all places share one picture, and the
    // number tells them apart.
    _placeIcon->setPicture(onPodium ? _look.podium[place - 1] : _look.otherPlace);
    // Set each time, because a row can pass from a podium place to another and back.
    _placeIcon->setScale(onPodium ? PLACE_ICON_SCALE : 1);
    _placeNumber->setVisible(!onPodium);
    _placeNumber->setText(QString::number(place));
}

// A row without a picture shows the default photo of the viewer's sex, as its nick is still shown.
void DiamondRankRow::showPhoto(const DiamondVO& player) {
    _photo->loadRowPhoto({QString("%1_100").arg(player.uid), player.pictUrl},
                         PhotoBox::defaultPhoto(userField("sex").toString()));
}

// The counts of all rows stand in one column, left of where a claimable row's button stands, so that the own
// row's count is read where everyone's is.
void DiamondRankRow::layOut() {
    const double middle = height() / 2;
    _placeIcon->centerAt({layoutScale(PLACE_CENTRE), middle});
    // Labels are validated before their sizes are read, or the new text would be centred by the
    // old text's size.
    _placeNumber->validate();
    _placeNumber->setPosition(layoutScale(PLACE_CENTRE) - _placeNumber->width() / 2,
                              middle - _placeNumber->height() / 2);
    _photo->setPosition(layoutScale(PHOTO_LEFT), middle - _photo->height() / 2);
    _nick->validate();
    _nick->setPosition(layoutScale(NICK_LEFT), middle - _nick->height() / 2);
    _count->validate();
    // The icon's centre lies 30 + 150 + 110 = 290 design pixels from the right end, 110 to the
    // left of the claim button. The count starts after the icon and grows towards the button.
    _countIcon->centerAt({width() - layoutScale(COUNT_ICON_RIGHT), middle});
    _count->setPosition(_countIcon->x() + _countIcon->width() + layoutScale(COUNT_GAP),
                        middle - _count->height() / 2);
    _claim->setPosition(width() - layoutScale(CLAIM_RIGHT) - _claim->width(), middle - _claim->height() / 2);
}

// Claiming

void DiamondRankRow::claim() {
    // The id is the place, counted from 1; on a claimable row it equals the viewer's own rank.
    httpService().POST({{"mod", "diamond"}, {"act", "rankReward"}, {"id", index() + 1}},
                       {this, &DiamondRankRow::onClaimReply});
}

void DiamondRankRow::onClaimReply(const QString& text) {
    const Value reply = Value::parse(text);
    // An empty or unreadable reply changes nothing, so the button stays and the claim can be sent
    // again.
    if (text.isEmpty() || !reply.exists())
        return;
    if (reply["ret"].toInt() != GRANTED) {
        Utils::showTopTipById("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_FAIL");
        // Hides the button without touching rankStatus, so the next redraw for new data decides
        // afresh.
        _claim->setVisible(false);
        return;
    }
    Utils::showTopTipById("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_SUCCEED");
    // Must come before the invalidate: isClaimable() reads it in the redraw and then turns false.
    DiamondVO::shared().rankStatus = 1;
    invalidate(Invalid::Data);
    const QString desc = reply["desc"].toString();
    const QString image = _look.feedImage;
    // Captures its texts by value, as the locals are gone once this method returns.
    const auto fillFeed = [desc, image](ShareFeed* feed) {
        feed->message.replace("{0}", desc);
        feed->picture.replace("{0}", image);
    };
    context().dispatchEventWith(
        CommandEventNames::ROOM_FACEBOOK_SHARE,
        ShareCard{.title = Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_FEED_TITLE", desc),
                  .feedId = _look.feedId,
                  .image = image,
                  .callBack = {this, fillFeed}});
}

} // namespace cardora

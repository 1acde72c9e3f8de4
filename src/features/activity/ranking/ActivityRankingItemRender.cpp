/*
 * Shows one ranked player in a list row. The parts are built once in initialize; draw fills them
 * when the data has changed and then places them by their new sizes. After a draw either the medal
 * or the place shows, not both. A tap is judged by the touch helper and opens a card by way of an
 * event on the context, which needs the user data to be there.
 */
#include "features/activity/ranking/ActivityRankingItemRender.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityRankingVO.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/room/TableUserData.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr const char* MEDALS[] = {"ranking_1st", "ranking_2nd", "ranking_3rd"};
constexpr SlicedSkin DIVIDER{"store_page_buy_history_part_line", 1, 398};
constexpr double DIVIDER_SHORTER = 36;
constexpr QRgb PLACE_COLOR = 0xA6C9EF;
constexpr double PLACE_SIZE = 32;
constexpr double PHOTO = 50;
constexpr double NAME_WIDTH = 300;
/// The left edges of the place, the photo and the name, and the right edge of the number.
constexpr double PLACE_CENTRE = 56;
constexpr double PHOTO_LEFT = 112;
constexpr double NAME_LEFT = 186;
constexpr double NUMBER_RIGHT = 660;
constexpr auto DEFAULT_PHOTO = "room-default-male-photo";

} // namespace

void ActivityRankingItemRender::initialize() {
    ItemRenderer::initialize();
    setSize(QSizeF(int(layoutScale(SIZE.width())), int(layoutScale(SIZE.height()))));
    // Half of this is taken off each end, so 36 design pixels leave 18 free on either side.
    const double shorter = layoutScale(DIVIDER_SHORTER);
    const auto divider = DIVIDER.addTo(*this, {shorter / 2, height() - 2, width() - shorter, 2});
    divider->setTouchable(false);

    _place = add<Label>(QString(), textStyles().numberStyle(PLACE_SIZE, PLACE_COLOR, 0));
    _medal = add<Image>(MEDALS[0]);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    // Stands in until showPhoto asks for the player's own picture.
    _photo->setData(assets().getTexture("hall-default-male-photo"));
    _name = add<Label>(QString(), textStyles().matchListFrameTextFmt);
    _number = add<Label>(QString(), textStyles().matchListFrameTextFmt);
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{_place, _medal, _photo, _name, _number})
        part->setTouchable(false);

    // A clear cover over the row takes its touches.
    setHitArea(QRectF({}, size()));
    touched.add({this, &ActivityRankingItemRender::onTouch});
}

void ActivityRankingItemRender::draw() {
    if (isInvalid(Invalid::Data)) {
        // A row without a player is hidden and keeps its old content, which the next player
        // overwrites.
        setVisible(data() != nullptr);
        if (const auto& player = data()) {
            showRank(player->rank);
            showPhoto(*player);
            Formatter::spliceSingleLineLongString(player->name, layoutScale(NAME_WIDTH), *_name);
            _number->setText(player->number);
            // Comes after the texts and pictures, because the placing uses the sizes they give.
            layOut();
        }
    }
    ItemRenderer::draw();
}

void ActivityRankingItemRender::showRank(int rank) {
    // Ranks 1 to 3 have medals; 0, negative ranks and 4 upward go to formatPlace.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(MEDALS);
    _medal->setVisible(hasMedal);
    _place->setVisible(!hasMedal);
    if (hasMedal)
        _medal->setPicture(MEDALS[rank - 1]);
    else
        _place->setText(Formatter::formatPlace(rank));
}

void ActivityRankingItemRender::showPhoto(const ActivityRankingVO& player) {
    _photo->loadRowPhoto({QString("%1_50").arg(player.uid), player.picUrl},
                         assets().getTexture(DEFAULT_PHOTO));
}

void ActivityRankingItemRender::layOut() {
    const double middle = height() / 2;
    const auto centreAt = [middle](DisplayObject& part, double x) {
        // A position is the top left corner, so half the size comes off: at a scale of 1, a medal
        // 40 wide centred on 56 starts at 36.
        part.setPosition(x - part.width() / 2, middle - part.height() / 2);
    };
    centreAt(*_medal, layoutScale(PLACE_CENTRE));
    centreAt(*_place, layoutScale(PLACE_CENTRE));
    _photo->setPosition(layoutScale(PHOTO_LEFT), middle - _photo->height() / 2);
    _name->setPosition(layoutScale(NAME_LEFT), middle - _name->height() / 2);
    // The right edge is fixed, so longer values grow to the left.
    _number->setPosition(layoutScale(NUMBER_RIGHT) - _number->width(), middle - _number->height() / 2);
}

void ActivityRankingItemRender::onTouch(const Touch& touch) {
    const auto& player = data();
    // The player test comes first, so the helper sees touches only while the row has a player;
    // without user data a click does nothing.
    if (!player || _touchHelper.check(touch, *this) != TouchHelper::CLICK || !userData())
        return;
    // The player's own row sends the own record; another's sends just the uid, with this row as
    // the parent.
    if (player->uid == userData()->uid())
        return context().dispatchEventWith(UIEventNames::SHOW_USER_INFO, TableUserData::ofOwnRecord());
    context().dispatchEventWith(CommandEventNames::OPEN_USER_INFO_POP_UP,
                                {.uid = player->uid, .parent = refTo(this)});
}

} // namespace cardora

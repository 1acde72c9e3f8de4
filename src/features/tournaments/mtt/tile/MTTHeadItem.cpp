/*
 * Stacks a default face, the player's photo and a crown in one item, with an optional name
 * underneath. The children are made once in initialize(), and setData() then only changes their
 * contents, so an item can be given another player.
 */
#include "features/tournaments/mtt/tile/MTTHeadItem.h"

#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/photos/VXPhotoLoader.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QPointF CROWN_OFFSET{-20, -10};
constexpr int FIRST_CROWN = 1;

// Gives null for a place without a crown, which setData() relies on to hide the picture.
[[nodiscard]] Ref<Texture> crownOf(int place) {
    // The server may name more leaders than there are crowns; those wear none.
    return assets().findTexture("headCrown_" + QString::number(place), "new-main-texture");
}

} // namespace

MTTHeadItem::MTTHeadItem(double photo_width, double photo_height, bool show_name)
    : _photoSize(layoutScale(QSizeF(photo_width, photo_height))), _showName(show_name) {}

void MTTHeadItem::initialize() {
    _face = add<Image>(assets().getTexture("defaultface", "sub-texture"));
    _face->setSize(_photoSize);
    // Other players' built-in faces are the round ones.
    _photo = add<VXPhotoLoader>(_photoSize.width(), _photoSize.height(), false);
    // The first crown only gives the image a texture to start with; setData() picks the one for
    // the place.
    _crown = add<Image>(crownOf(FIRST_CROWN));
    _crown->setPosition(layoutScale(CROWN_OFFSET));
    if (_showName) {
        _name = add<Label>(QString(), textStyles().mttHall_headNameFmt);
        _name->setTruncates(true);
        _name->setWidth(_photoSize.width());
        _name->setY(_photoSize.height());
    }
    // The size covers the photo alone; the name begins at its lower edge and lies outside it.
    setSize(_photoSize);
    setTouchable(false);
}

void MTTHeadItem::setData(const TournamentVO::Player& player, int place) {
    validate();
    _photo->loadPhoto(player.uid, player.url);
    const auto crown = crownOf(place);
    _crown->setVisible(crown != nullptr);
    if (crown)
        _crown->setTexture(crown);
    if (_name)
        _name->setText(player.name);
}

} // namespace cardora

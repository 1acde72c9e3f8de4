/*
 * Draws a prop's tile for the up and down states, and turns a tap into the chosen signal with the
 * prop's id.
 */
#include "features/players/cards/HddjButton.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr QRectF CELL{0, 0, 118, 120};
constexpr double ICON_SCALE = 0.8;

// Layers and icon are all centred on the sprite's origin, so pictures of different sizes share one
// middle. The icon is added last, to lie on top.
Ref<Sprite> tile(std::initializer_list<const char*> layers, int hddjId) {
    const auto tile = make<Sprite>();
    for (const char* layer : layers)
        tile->add<Image>(layer)->centerAt({});
    const auto icon = tile->add<Image>(QString("hddj-%1").arg(hddjId));
    icon->setScale(ICON_SCALE);
    icon->centerAt({});
    return tile;
}

} // namespace

HddjButton::HddjButton(int hddjId) {
    setSize(layoutScale(CELL.size()));
    setIcon(tile({"user-info-hddj-btn-up"}, hddjId));
    setIcon(ButtonState::Down, tile({"user-info-hddj-btn-up", "main_page_btn_down_skin"}, hddjId));
    triggered.add({this, [this, hddjId] { chosen.emit(hddjId); }});
}

} // namespace cardora

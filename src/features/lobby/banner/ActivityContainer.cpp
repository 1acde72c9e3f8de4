/*
 * Shows one activity as an icon above its description, the two centred together as a block. A
 * placeholder holds the icon's place until the remote picture has been loaded into a box at the
 * same position.
 */
#include "features/lobby/banner/ActivityContainer.h"

#include "domain/activity/ActivityEntry.h"
#include "framework/Layout.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF ICON{50, 50};
constexpr double TEXT_GAP = 8;

} // namespace

ActivityContainer::ActivityContainer(const ActivityEntry& entry, QSizeF size) {
    const QSizeF icon = layoutScale(ICON);
    // The whole description, wrapped at the slide's own width.
    const auto text = add<Label>(entry.desc, textStyles().mainPageActivityCenterNewsFmt);
    text->wrapAt(size.width());
    // An empty description takes no height and no gap, so the icon alone is centred.
    const double textHeight = entry.desc.isEmpty() ? 0 : layoutScale(TEXT_GAP) + text->height();
    const QSizeF blockSize(std::max(icon.width(), text->textWidth()), icon.height() + textHeight);
    const QRectF block(aligned(blockSize, {{}, size}, Align::Center, Align::Center), blockSize);
    placeIn(*text, block, Align::Center, Align::End);

    _placeholder = add<Image>("room_act_disable_icon");
    _placeholder->setSize(icon);
    placeIn(*_placeholder, block, Align::Center, Align::Start);
    _iconBox = add<Sprite>();
    _iconBox->setPosition(_placeholder->position());
    // The listener is set before the request, so a completion reported during the call itself is
    // not missed.
    _iconBox->addEventListener(IRemoteCacheService::COMPLETE, {this, &ActivityContainer::onIconLoaded});
    remoteCacheService().cacheImage(entry.img4, _iconBox);
}

void ActivityContainer::onIconLoaded() {
    // If completion brings no picture, the placeholder stays.
    if (const auto icon = _iconBox->childAt(0)) {
        icon->setSize(layoutScale(ICON));
        _placeholder->removeFromParent();
    }
}

} // namespace cardora

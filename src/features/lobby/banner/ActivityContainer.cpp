#include "features/lobby/banner/ActivityContainer.h"

#include "domain/activity/ActivityEntry.h"
#include "framework/Layout.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF ICON{50, 50};
constexpr double TEXT_GAP = 8;
constexpr int TEXT_LINES = 2;
constexpr SlicedSkin PLATE_SKIN{"main_banner_plate", {18, 18, 4, 64}};
constexpr Padding PLATE_PADDING = paddingOf(18, 14);

} // namespace

ActivityContainer::ActivityContainer(const ActivityEntry& entry, QSizeF size) {
    const QSizeF icon = layoutScale(ICON);
    const Padding padding = layoutScale(PLATE_PADDING);
    const auto plate = PLATE_SKIN.addTo(*this);

    const auto text = add<Label>(entry.desc, textStyles().mainPageActivityCenterNewsFmt);
    text->wrapAt(size.shrunkBy(padding).width());
    text->setMaxLines(TEXT_LINES);
    const double textHeight = entry.desc.isEmpty() ? 0 : layoutScale(TEXT_GAP) + text->height();
    const QSizeF blockSize(std::max(icon.width(), text->textWidth()), icon.height() + textHeight);
    const QRectF block(aligned(blockSize, {{}, size}, Align::Center, Align::Center), blockSize);
    fitTo(*plate, block + padding);
    placeIn(*text, block, Align::Center, Align::End);

    _placeholder = add<Image>("room_act_disable_icon");
    _placeholder->setSize(icon);
    placeIn(*_placeholder, block, Align::Center, Align::Start);
    _iconBox = add<Sprite>();
    _iconBox->setPosition(_placeholder->position());
    _iconBox->addEventListener(IRemoteCacheService::COMPLETE, {this, &ActivityContainer::onIconLoaded});
    remoteCacheService().cacheImage(entry.img4, _iconBox);
}

void ActivityContainer::onIconLoaded() {
    if (const auto icon = _iconBox->childAt(0)) {
        icon->setSize(layoutScale(ICON));
        _placeholder->removeFromParent();
    }
}

} // namespace cardora

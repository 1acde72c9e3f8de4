/*
 * Draws a dealer above the origin and her name plate below it, and switches between a lit and a
 * dimmed look. The plate is a button whose enabled state stands for the selection, not for being
 * tapped: the whole item ignores touches.
 */
#include "features/dealer/DealerItem.h"

#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double UNSELECTED_ALPHA = 0.6;
constexpr double UNSELECTED_SCALE = 0.86;

} // namespace

DealerItem::DealerItem(int id, const QString& name, const Ref<Texture>& picture) : _id(id) {
    const auto figure = add<Image>(picture);
    figure->setPosition(-figure->width() / 2, -figure->height());

    _namePlate = add<Button>("checked", nullptr, "nochecked");
    _namePlate->setSize(_namePlate->skin().naturalSize());
    _namePlate->setLabel(name);
    textStyles().tryUseTextField(*_namePlate, textStyles().roomDealerSelectorItemLabelNormalFmt, {},
                                 textStyles().roomDealerSelectorItemLabelChoiceFmt);
    _namePlate->setX(-_namePlate->width() / 2);
    _namePlate->setVisible(!name.isEmpty());

    setTouchable(false);
    setSelected(false);
}

void DealerItem::setSelected(bool selected, std::optional<Duration> time) {
    _namePlate->setEnabled(selected);
    // An earlier timed change still running would otherwise go on overwriting the alpha and scale
    // set here.
    killTweensOf(this);
    const double alpha = selected ? 1 : UNSELECTED_ALPHA;
    const double scale = selected ? 1 : UNSELECTED_SCALE;
    if (time) {
        tween(this, *time).alpha(alpha).scale(scale);
    } else {
        setAlpha(alpha);
        setScale(scale);
    }
}

} // namespace cardora

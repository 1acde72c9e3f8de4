/*
 * Lays out a label between two copies of one ornament and lets touches pass it by; the row is as
 * tall as the label, whatever the ornament's height.
 */
#include "ui/pages/DecoratedTitle.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"

namespace cardora {

DecoratedTitle::DecoratedTitle(const QString& text, const TextFormat& format, const QString& ornament,
                               double gap) {
    setTouchable(false);
    const auto left = add<Image>(ornament);
    const auto label = add<Label>(text, format);
    const auto right = add<Image>(ornament);

    // Room is kept on both sides so that the label stays centred: an ornament of 20 and a gap of 8
    // around a label of 100 make a row of 156.
    const double ornamentRoom = left->width() + layoutScale(gap);
    const QRectF row(0, 0, label->width() + 2 * ornamentRoom, label->height());
    placeIn(*left, row, Align::Start);
    placeIn(*label, row);
    placeIn(*right, row, Align::End);
}

} // namespace cardora

/*
 * Puts together a photo, a name and a medal. `setSkin` must run before `setData`, which uses the
 * three children without checking that they exist.
 */
#include "ui/photos/VXUser.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/photos/VXPhotoLoader.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double NAME_GAP = 2;
constexpr int MEDALS = 3;
} // namespace

void VXUser::setSkin(double imageW, double imageH, const std::optional<TextFormat>& textFormat,
                     double labeW) {
    if (_photo)
        return;
    _photo = add<VXPhotoLoader>(imageW, imageH, _isUser);
    // The photo is centred over the wider name: with `labeW` 40 it starts at 20.
    _photo->setX(layoutCenter(0, imageW + labeW, imageW));

    _name = add<Label>();
    _name->setY(imageH + layoutScale(NAME_GAP));
    _name->setWidth(imageW + labeW);
    if (textFormat)
        textStyles().tryUseTextField(*_name, *textFormat);

    _medal = add<Image>();
}

void VXUser::setData(qint64 uid, const QString& url, const QString& name, int rank) {
    _photo->loadPhoto(uid, url);
    _name->setText(name);
    // Rank 0 or 4 hides the medal, and no picture is looked up for it.
    _medal->setVisible(rank >= 1 && rank <= MEDALS);
    if (_medal->isVisible())
        _medal->setPicture("rank_icon" + QString::number(rank));
}

} // namespace cardora

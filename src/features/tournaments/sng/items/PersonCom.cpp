/*
 * Sets a faded label to the right of an icon and reports the two together as the control's size.
 */
#include "features/tournaments/sng/items/PersonCom.h"

#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double LABEL_OPACITY = 0.6;

} // namespace

PersonCom::PersonCom(const QString& pictureName, const QString& text) {
    _icon = add<Image>(pictureName);
    _label = add<Label>(text, textStyles().newPersonLabelFmt);
    _label->setAlpha(LABEL_OPACITY);
    setTouchable(false);
}

void PersonCom::setLabelStr(const QString& text) {
    _label->setText(text);
    // New text can change the label's width, so draw has to measure again.
    invalidate();
}

void PersonCom::draw() {
    // An icon 24 high and a label 16 high put the label at y 4.
    _label->setPosition(_icon->width(), (_icon->height() - _label->height()) / 2);
    setMeasuredSize({_icon->width() + _label->width(), _icon->height()});
}

} // namespace cardora

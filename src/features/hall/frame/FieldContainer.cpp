/*
 * Gives a field's view its full-screen background and, on top of it, a spinner or a tip. Each
 * exists only while shown, so a null pointer means that it is not.
 */
#include "features/hall/frame/FieldContainer.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/effects/Juhua.h"
#include "ui/widgets/ViewBackground.h"
#include "util/TextFormatManager.h"

namespace cardora {

FieldContainer::FieldContainer(const QString& backgroundPicture) {
    setSize(stageWidth(), stageHeight());
    add<ViewBackground>(backgroundPicture);
}

// Takes the tip away even if the spinner is already there; a second call adds no second spinner.
void FieldContainer::addLoading() {
    removeTip();
    if (isLoading())
        return;

    _loading = add<Juhua>();
    _loading->setPosition(contentArea().center());
}

void FieldContainer::removeLoading() {
    removeChild(std::exchange(_loading, nullptr));
}

void FieldContainer::addTip() {
    if (_tip)
        return;

    _tip = add<Label>(Localization::getText("HALL.CAN_NOT_FIND_TABLE"), textStyles().smallLightTextFormat);
    placeIn(*_tip, contentArea());
}

void FieldContainer::removeTip() {
    removeChild(std::exchange(_tip, nullptr));
}

} // namespace cardora

/*
 * Shows a number in short form, centred on the control's own origin. The text is kept in _value
 * apart from the label, so a value may come before the label exists or after it.
 */
#include "features/diamond/activity/InformationLabel.h"

#include "features/diamond/DiamondManger.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

void InformationLabel::initialize() {
    _label = add<Label>();
    // Read once, when the cell is initialized; for a switch of neither skin the label keeps its
    // default style.
    switch (userField("diamond").toInt()) {
    case DiamondManger::DIAMOND_SKIN:
        textStyles().tryUseBitmapFont(*_label, textStyles().actDiamondWinnerRewardValueLabelFmt);
        break;
    case DiamondManger::GOLDEN_KEY_SKIN:
        textStyles().tryUseBitmapFont(*_label, textStyles().glodenKeRightRewardValueLabelFmt);
        break;
    default: break;
    }
    _label->setText(_value);
}

void InformationLabel::getLabelValue(const QString& value) {
    _value = Formatter::formatBigNumber(Value(value).toNumber());
    // Before initialize() there is no label yet; the kept text is set there.
    if (_label)
        _label->setText(_value);
    invalidate();
}

QString InformationLabel::text() const {
    return _value;
}

void InformationLabel::draw() {
    _label->validate();
    // Half the label's size to the left and up, hence the owner places the cell by its centre.
    _label->setPosition(-_label->width() / 2, -_label->height() / 2);
}

} // namespace cardora

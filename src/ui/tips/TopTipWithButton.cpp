#include "ui/tips/TopTipWithButton.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/tips/TipMargins.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double HEIGHT = 92;
constexpr double RESTING_Y = -8;
constexpr double INSET = 10;
constexpr QSizeF BUTTON_SIZE{128, 62};
constexpr double BUTTON_TOP = 16;
constexpr int MAX_LINES = 2;
constexpr auto SLIDE = 0.5s;
constexpr auto LIFE = 4.5s;
} // namespace

// What the banner offers, a friend's table or the store's page, is for the login that it was offered to: the
// login's end takes the banner off the screen and drops the offer.
TopTipWithButton::TopTipWithButton(const QString& text, const Callback<>& callBack, const QString& btnText)
    : _callBack(forThisLogin(callBack)) {
    const QRectF banner(0, 0, stageWidth() - layoutScale(2 * TipMargins::WITH_BUTTON), layoutScale(HEIGHT));
    setSize(banner.size());
    setPosition(layoutScale(TipMargins::WITH_BUTTON, -HEIGHT));
    Skins::topTipBackground.addTo(*this, banner);

    const QRectF textArea = banner - layoutScale(Padding(INSET, 0, BUTTON_SIZE.width() + INSET, 0));
    const auto label = add<Label>(text, textStyles().topTipTextFormat);
    label->wrapAt(textArea.width());
    label->setMaxLines(MAX_LINES);
    placeIn(*label, textArea);

    addButton(btnText.isEmpty() ? Localization::getText("COMMON.CONFIRM") : btnText);
    addedToStage.add({this, &TopTipWithButton::slideIn});
}

void TopTipWithButton::addButton(const QString& label) {
    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel(label, textStyles().middleLightTextFormat);
    button->setSize(layoutScale(BUTTON_SIZE));
    button->setPosition(actualWidth() - layoutScale(BUTTON_SIZE.width() + INSET), layoutScale(BUTTON_TOP));
    button->triggered.add({this, &TopTipWithButton::accept});
}

void TopTipWithButton::show() {
    popUpManager().addPopUp(refTo(this), {.modal = false, .centered = false});
}

void TopTipWithButton::slideIn() {
    tween(this, SLIDE).y(layoutScale(RESTING_Y));
    _timeout = forTheRun::setTimeout(LIFE, {this, &TopTipWithButton::slideOut});
}

// A second press on the leaving banner must not take the offer up twice.
void TopTipWithButton::accept() {
    std::exchange(_callBack, {})();
    slideOut();
}

void TopTipWithButton::slideOut() {
    _timeout.cancel();
    tween(this, SLIDE).y(layoutScale(-HEIGHT)).then({this, &TopTipWithButton::dispose});
}

} // namespace cardora

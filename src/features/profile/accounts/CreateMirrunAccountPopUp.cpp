#include "features/profile/accounts/CreateMirrunAccountPopUp.h"

#include "domain/CommandEventNames.h"
#include "features/profile/accounts/AccountOffer.h"
#include "features/profile/accounts/NewAccount.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/buttons/HeaderSmallButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/popups/ClearOverlay.h"
#include "ui/widgets/MatchHallBackground.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double TOP_BAND = 72;
constexpr double FIELD_WIDTH = 420;
constexpr double FIRST_FIELD_TOP = 120;
constexpr double FIELD_HEIGHT = 52;
constexpr double FIELD_GAP = 20;
constexpr double TIP_MARGINS = 280;
constexpr double TIP_GAP = 20;
constexpr double BUTTONS_GAP = 92;
constexpr double BUTTON_WIDTH = 280;
constexpr double BUTTONS_BELOW_TIP = 30;
constexpr double NARROW_SCREEN = 960;
constexpr SlicedSkin FIELD_BACKGROUND{"text_input_background", {4, 4, 4, 4}};
constexpr auto SLIDE = 0.5s;

/// Widths follow the screen's.
double widthFactor() {
    return stageWidth() / layoutScale(NARROW_SCREEN);
}

} // namespace

void CreateMirrunAccountPopUp::show() {
    if (isOpen() && !_isLeaving)
        return;
    killTweensOf(this);
    _isLeaving = false;
    _isArmed = true;
    if (!isOpen())
        popUpManager().addPopUp(refTo(this), {.centered = false, .overlay = &clearOverlay});
    setY(-stageHeight());
    tween(this, SLIDE).y(0);
}

void CreateMirrunAccountPopUp::hide() {
    if (!isOpen() || _isLeaving)
        return;
    _isLeaving = true;
    killTweensOf(this);
    tween(this, SLIDE).y(-stageHeight()).then({this, &CreateMirrunAccountPopUp::onComplete});
}

void CreateMirrunAccountPopUp::dismiss() {
    hide();
}

void CreateMirrunAccountPopUp::initialize() {
    setSize(stageWidth(), stageHeight());
    const auto background = add<MatchHallBackground>();
    background->setTouchable(true);
    add<Image>("create-account-top-bg")->setWidth(stageWidth());

    const auto back = add<HeaderSmallButton>("common-return-icon-up", "common-return-icon-down");
    back->setX(layoutScale(12));
    back->triggered.add({this, &CreateMirrunAccountPopUp::hide});
    const auto title =
        add<Label>(Localization::getText("LOGIN.CREATE_VX_ACCOUNT_TITLE"), textStyles().titleTextFormat);
    title->setTouchable(false);
    placeIn(*title, QRectF(0, 0, stageWidth(), layoutScale(TOP_BAND)));

    const double pitch = FIELD_HEIGHT + FIELD_GAP;
    _emailInput = addField("LOGIN.YOUR_EMAIL", false, true, FIRST_FIELD_TOP);
    _passwordInput = addField("LOGIN.YOUR_PASSWORD", true, false, FIRST_FIELD_TOP + pitch);
    _confirmInput = addField("LOGIN.CONFIRM_PASSWORD", true, false, FIRST_FIELD_TOP + 2 * pitch);
    _emailInput->setReturnKey(Qt::EnterKeyNext);
    _passwordInput->setReturnKey(Qt::EnterKeyNext);
    _emailInput->entered.add({_passwordInput.get(), &TextInput::setFocus});
    _passwordInput->entered.add({_confirmInput.get(), &TextInput::setFocus});
    _confirmInput->entered.add({this, &CreateMirrunAccountPopUp::onConfirmInputEnter});
    for (const auto& field : {_passwordInput, _confirmInput})
        field->focusOut.add({this, [this, each = field.get()] { onInputFocusOut(*each); }});

    const auto tip =
        add<Label>(Localization::getText("LOGIN.CREATE_VX_ACCOUNT_TIP", AccountOffer::freeChipsText()),
                   textStyles().mirrunAccountTipFmt);
    tip->setTouchable(false);
    tip->wrapAt(stageWidth() - layoutScale(TIP_MARGINS) * widthFactor());
    placeIn(*tip, QRectF(0, _confirmInput->bounds().bottom() + layoutScale(TIP_GAP), stageWidth(), 0),
            Align::Center, Align::Start);

    const auto addButton = [this](const char* textId, const SlicedSkin& up, const SlicedSkin& down) {
        const auto button = add<DynamicHitAreaButton>(up, down);
        button->setLabel(Localization::getText(textId), textStyles().middleLightTextFormat);
        button->setPadding(layoutScale(paddingOf(16, 0)));
        button->setMinWidth(layoutScale(BUTTON_WIDTH));
        return button;
    };
    const auto hasAccount =
        addButton("COMMON.HAS_ACCOUNT", Skins::blueUpScale3Textures, Skins::blueDownScale3Textures);
    const auto create =
        addButton("COMMON.CREATE", Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    const double width = std::max(hasAccount->width(), create->width());
    const double gap = layoutScale(BUTTONS_GAP);
    const double top = tip->bounds().bottom() + layoutScale(BUTTONS_BELOW_TIP);
    hasAccount->setWidth(width);
    create->setWidth(width);
    hasAccount->setPosition(layoutCenter(0, stageWidth(), 2 * width + gap), top);
    create->setPosition(hasAccount->x() + width + gap, top);
    hasAccount->triggered.add({this, &CreateMirrunAccountPopUp::onHasAccountBtn});
    create->triggered.add({this, &CreateMirrunAccountPopUp::onCreateBtn});
}

Ref<AccountTextInput> CreateMirrunAccountPopUp::addField(const char* promptId, bool isMasked, bool isEmail,
                                                         double top) {
    const auto field = add<AccountTextInput>(FIELD_BACKGROUND, Localization::getText(promptId),
                                             layoutScale(FIELD_WIDTH) * widthFactor(), isMasked, isEmail);
    field->setPosition(layoutCenter(0, stageWidth(), field->width()), layoutScale(top));
    return field;
}

void CreateMirrunAccountPopUp::onCreateBtn() {
    const bool isComplete =
        _emailInput->inputCorrect() && _passwordInput->inputCorrect() && _confirmInput->inputCorrect();
    if (!isComplete) {
        for (const auto& field : {_emailInput, _passwordInput, _confirmInput}) {
            if (!field->inputCorrect())
                field->setInputCorrect(false);
        }
        return;
    }
    context().dispatchEventWith(CommandEventNames::CREATE_VX_ACCOUNT,
                                NewAccount{_emailInput->text().trimmed(), _passwordInput->text().trimmed(),
                                           _confirmInput->text().trimmed()});
}

void CreateMirrunAccountPopUp::onHasAccountBtn() {
    context().dispatchEventWith(CommandEventNames::OPEN_SET_DEFAULT_ACCOUNT);
}

// The texts are compared as typed: a trailing blank makes them differ.
void CreateMirrunAccountPopUp::onInputFocusOut(AccountTextInput& left) {
    if (!_isArmed)
        return;
    const QString& password = _passwordInput->text();
    const QString& confirmation = _confirmInput->text();
    if (password.isEmpty() || confirmation.isEmpty() || password == _passwordInput->defaultText() ||
        confirmation == _confirmInput->defaultText())
        return;
    if (password != confirmation) {
        left.setInputCorrect(false);
        Utils::showTopTipById("LOGIN.WRONG_CONFIRM_PASSWORD");
    }
}

void CreateMirrunAccountPopUp::onConfirmInputEnter() {
    _confirmInput->clearFocus();
}

void CreateMirrunAccountPopUp::onComplete() {
    _isLeaving = false;
    _isArmed = false;
    removeFromParent();
    for (const auto& field : {_emailInput, _passwordInput, _confirmInput})
        field->reset();
}

} // namespace cardora

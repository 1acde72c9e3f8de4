#include "features/profile/accounts/AccountBindPopUp.h"

#include "domain/CommandEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{600, 400};
constexpr double SPACING = 12;
constexpr double TIPS_TOP = 80;
constexpr double FIRST_ROW_TOP = 150;
constexpr double ROW_GAP = 24;
constexpr QSizeF BUTTON{115, 50};
constexpr double TIPS_MARGIN = 24;
constexpr double ICON = 64;
constexpr double ROW_PADDING = 24;
constexpr double ROW_MARGIN = 48;
constexpr SlicedSkin ROW{"account_bind_page_item_backgriound", {8, 8, 8, 8}};
constexpr double FIRST_SCALE = 0.8;
constexpr auto GROW = 0.2s;

} // namespace

AccountBindPopUp::AccountBindPopUp() : LoginFormPopUp(SIZE, "HALL.FACEBOOK_ACCOUNT_BIND_POP_UP_TITLE") {
    context().addEventListener(CommandEventNames::FACEBOOK_ACCOUNT_BINDING_POP_UP_HIDE,
                               {this, &AccountBindPopUp::hidePopup});
}

void AccountBindPopUp::show() {
    if (isOpen())
        return;
    open();
    // Grows about its centre, so that it stays centred on the screen at every step.
    setPivot(QPointF(POPUP_WIDTH / 2.0, POPUP_HEIGHT / 2.0));
    setPosition(stageWidth() / 2, stageHeight() / 2);
    setScale(FIRST_SCALE);
    tween(this, GROW).scale(1);
}

void AccountBindPopUp::hidePopup() {
    removeFromParent();
}

void AccountBindPopUp::initialize() {
    LoginFormPopUp::initialize();
    addParagraph(Localization::getText("HALL.FACEBOOK_ACCOUNT_BIND_POP_UP_TIPS"),
                 textStyles().middleLightCenterTextFormat, TIPS_TOP,
                 SIZE.width() - 2 * SPACING - TIPS_MARGIN);
    addRow("friend_page_invite_facebook_icon_up", "HALL.FACEBOOK_ACCOUNT_BIND_FB_BIND_DESC", FIRST_ROW_TOP,
           {this, &AccountBindPopUp::fbButtonTriggered});
    const double rowHeight = ICON + ROW_PADDING;
    addRow("friend_page_invite_email_icon_up", "HALL.FACEBOOK_ACCOUNT_BIND_VX_BIND_DESC",
           FIRST_ROW_TOP + rowHeight + ROW_GAP, {this, &AccountBindPopUp::emailButtonTriggered});
}

void AccountBindPopUp::addRow(const char* iconName, const char* descriptionId, double top,
                              const Callback<>& action) {
    const double spacing = layoutScale(SPACING);
    const double rowWidth = backgroundUp->width() - layoutScale(ROW_MARGIN);
    const auto icon = make<Image>(iconName);
    icon->setSize(layoutScale(QSizeF(ICON, ICON)));
    const QRectF row(layoutCenter(0, POPUP_WIDTH, rowWidth), layoutScale(top), rowWidth,
                     icon->height() + layoutScale(ROW_PADDING));
    ROW.addTo(*this, row)->setTouchable(false);
    addChild(icon);
    icon->setTouchable(false);
    icon->setPosition(row.left() + spacing, row.top() + (row.height() - icon->height()) / 2);

    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    button->setLabel(Localization::getText("HALL.FACEBOOK_ACCOUNT_BIND_BTN_TEXT"),
                     textStyles().middleLightTextFormat);
    button->setSize(layoutScale(BUTTON));
    button->setPosition(row.right() - spacing - button->width(),
                        row.top() + (row.height() - button->height()) / 2);
    button->triggered.add(action);

    const auto description =
        add<Label>(Localization::getText(descriptionId), textStyles().smallLightTextFormat);
    description->setTouchable(false);
    description->wrapAt(POPUP_WIDTH - icon->bounds().right() - button->width() - 5 * spacing);
    description->setPosition(icon->bounds().right() + spacing,
                             row.top() + (row.height() - description->height()) / 2);
}

void AccountBindPopUp::fbButtonTriggered() {
    context().dispatchEventWith(CommandEventNames::FACEBOOK_ACCOUNT_BINDING);
}

void AccountBindPopUp::emailButtonTriggered() {
    context().dispatchEventWith(CommandEventNames::OPEN_CREATE_VX_ACCOUNT);
    hidePopup();
}

} // namespace cardora

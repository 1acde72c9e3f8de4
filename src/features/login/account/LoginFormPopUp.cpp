/*
 * Builds the title, fields, paragraphs and buttons from which the login forms are put together.
 * Each control is created first, given its text and size, and then centred at a distance from the
 * panel's top. Callers pass design pixels, which are scaled here, so a value that is already
 * scaled must not be passed in.
 */
#include "features/login/account/LoginFormPopUp.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr Padding BUTTON_PADDING = paddingOf(16, 0);

/// Up and down, by `ButtonColor`.
constexpr std::pair<SlicedSkin, SlicedSkin> BUTTON_SKINS[] = {
    {Skins::greenUpScale3Textures, Skins::greenDownScale3Textures},
    {Skins::blueUpScale3Textures, Skins::blueDownScale3Textures},
    {Skins::greyUpScale3Textures, Skins::greyDownScale3Textures},
};

} // namespace

// Just the pointer to the title id is kept until `initialize` reads it, so the text must outlive
// the constructor, as a string literal does.
LoginFormPopUp::LoginFormPopUp(QSizeF size, const char* titleId, double headerHeight, double bottomHeight)
    : DefaultPopUp(size.width(), size.height(), headerHeight, bottomHeight), _titleId(titleId) {}

void LoginFormPopUp::initialize() {
    DefaultPopUp::initialize();
    if (_titleId)
        addTitle(Localization::getText(_titleId));
}

Ref<AccountTextInput> LoginFormPopUp::addField(FieldKind kind, const char* promptId, double top,
                                               double width) {
    const auto field =
        add<AccountTextInput>(Skins::inputScale9Textures, Localization::getText(promptId), layoutScale(width),
                              kind == FieldKind::Secret, kind == FieldKind::Email);
    placeCentered(*field, top);
    return field;
}

Ref<Label> LoginFormPopUp::addParagraph(const QString& text, const TextFormat& format, double top,
                                        double width) {
    const auto paragraph = add<Label>(text, format);
    paragraph->setTouchable(false);
    // Wrapping comes before placing, because it changes the size by which the label is centred.
    paragraph->wrapAt(layoutScale(width));
    placeCentered(*paragraph, top);
    return paragraph;
}

Ref<Button> LoginFormPopUp::addButton(const char* textId, ButtonColor color, double top, double minWidth) {
    // The enum value is the index into the table, so both must keep the same order.
    const auto& [up, down] = BUTTON_SKINS[int(color)];
    const auto button = add<DynamicHitAreaButton>(up, down);
    button->setLabel(Localization::getText(textId), textStyles().middleLightTextFormat);
    button->setPadding(layoutScale(BUTTON_PADDING));
    button->setMinWidth(layoutScale(minWidth));
    placeCentered(*button, top);
    return button;
}

// The wider button sets the width of both, so call this once the labels are set. In a panel 640
// wide with buttons 200 wide, the default gap is (640 - 400) / 3 = 80; the pair then takes 480,
// which leaves 80 at either side. Just the horizontal position changes, so both need the same top.
void LoginFormPopUp::pairButtons(Button& left, Button& right, std::optional<double> gap) const {
    const double width = std::max(left.width(), right.width());
    const double between = gap ? layoutScale(*gap) : (POPUP_WIDTH - 2 * width) / 3;
    left.setWidth(width);
    right.setWidth(width);
    left.setX(layoutCenter(0, POPUP_WIDTH, 2 * width + between));
    right.setX(std::round(left.x() + width + between));
}

void LoginFormPopUp::placeCentered(DisplayObject& object, double top) const {
    placeIn(object, frameArea().translated(0, layoutScale(top)), Align::Center, Align::Start);
}

} // namespace cardora

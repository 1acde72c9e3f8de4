/*
 * Asks for a serial number and hands it on as an application event, without contacting a server
 * itself. initialize() creates the field and two buttons, then centres them as one block below the
 * header. Enter and the confirm button both lead to confirm(), which dispatches a non-empty text
 * and shows a tip for an empty one; it makes no call to close the pop-up.
 */
#include "features/activity/codes/SerialNumberExchangeReward.h"

#include "domain/CommandEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

/// The field and the buttons keep four edges from the sides.
constexpr int SIDE_EDGES = 4;
constexpr double BUTTON_HEIGHT = 68;
constexpr double BUTTON_SPARE = 12;
constexpr double BUTTON_DROP = 50;

} // namespace

SerialNumberExchangeReward::SerialNumberExchangeReward()
    : DefaultPopUp(SIZE.width(), SIZE.height(), HEADER) {}

void SerialNumberExchangeReward::showPopUp() {
    // A call while the pop-up is already open does nothing.
    if (!isOpen())
        open();
}

void SerialNumberExchangeReward::initialize() {
    DefaultPopUp::initialize();
    // The title stands in the usual header height, a little deeper than this pop-up's own band.
    const auto title = add<Label>(Localization::getText("ACTIVITY.ACT_REWARD_SERIAL_NUM_EXCHANGED_TITLE"),
                                  textStyles().titleTextFormat);
    title->setTouchable(false);
    placeIn(*title, {0, 0, double(POPUP_WIDTH), layoutScale(DEFAULT_HEADER_HEIGHT)});

    // One margin serves the field and both buttons, so their outer edges line up.
    const double side = SIDE_EDGES * EDGE_DISTANCE;
    _input =
        add<AccountTextInput>(Skins::inputScale9Textures,
                              Localization::getText("ACTIVITY.ACT_INPUT_CODE_TIP"), POPUP_WIDTH - 2 * side);
    _input->setReturnKey(Qt::EnterKeyDone);
    _input->entered.add({this, &SerialNumberExchangeReward::confirm});
    // The field is emptied when the pop-up leaves the stage, so a number typed earlier is not
    // there at the next showing.
    removedFromStage.add({_input.get(), &AccountTextInput::reset});

    // A button grows with a longer label from half the field's width on.
    const auto button = [this](const Skin& up, const Skin& down, const char* textId) {
        const auto made = add<DynamicHitAreaButton>(up, down);
        made->setLabel(Localization::getText(textId), textStyles().smallLightTextFormat);
        // Half the field's width less 12, which leaves 24 between two buttons of minimum width: at
        // a scale of 1 a field of 600 gives 288 for each.
        made->setMinWidth((POPUP_WIDTH - 2 * SIDE_EDGES * EDGE_DISTANCE) / 2 - layoutScale(BUTTON_SPARE));
        made->setHeight(layoutScale(BUTTON_HEIGHT));
        // The size is settled now, because the placing below reads the width and height of the
        // finished buttons and the width depends on the label.
        made->validate();
        return made;
    };
    const auto cancel = button(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures, "COMMON.CANCEL");
    cancel->triggered.add({this, &SerialNumberExchangeReward::hidePopUp});
    const auto confirmButton =
        button(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures, "COMMON.CONFIRM");
    confirmButton->triggered.add({this, &SerialNumberExchangeReward::confirm});

    const double drop = layoutScale(BUTTON_DROP);
    // The block is the field, the drop and one row of buttons. The confirm button's height stands
    // for the row, since both buttons are given the same height.
    const double spare = POPUP_HEIGHT - HEADER_HEIGHT - (_input->height() + confirmButton->height() + drop);
    _input->setPosition(side, HEADER_HEIGHT + spare / 2);
    cancel->setPosition(side, _input->y() + _input->height() + drop);
    // Placed by its right edge, so a longer label widens the button to the left while it stays
    // flush with the end of the field.
    confirmButton->setPosition(_input->x() + _input->width() - confirmButton->width(), cancel->y());
}

void SerialNumberExchangeReward::confirm() {
    // Any text goes, blanks too; the activity's server judges it.
    if (const QString code = _input->text(); !code.isEmpty())
        return context().dispatchEventWith(CommandEventNames::ENTER_SERIAL_NUM_EXCHANGE, code);
    // Only an empty field gets here; no event is sent.
    Utils::showTopTipById("ACTIVITY.ACT_REWARD_SERIAL_NUM_EXCHANGED_TOP_TIPS");
}

} // namespace cardora

/*
 * Keeps a copy of the contact, writes it into two labels and posts it when the player confirms.
 * The copy is what lets show() come before initialize(), which fills the labels from it at its
 * end. The server's reply only brings up a tip; hide(), bound to the cancel button, is what takes
 * the pop-up away.
 */
#include "features/wheel/contact/ActivityWheelRewardConfirmPopup.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double TEXT_LEFT = 60;
constexpr double TEXT_TOP = 40;
constexpr double TEXT_GAP = 30;
constexpr QSizeF BUTTON_SIZE{210, 76};

} // namespace

ActivityWheelRewardConfirmPopup::ActivityWheelRewardConfirmPopup()
    : DefaultPopUp(SIZE.width(), SIZE.height(), HEADER) {}

void ActivityWheelRewardConfirmPopup::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_TITLE"),
             textStyles().largeLightTextFormat);

    double top = HEADER_HEIGHT + layoutScale(TEXT_TOP);
    const auto addLine = [&](const QString& text) {
        const auto line = add<Label>(text, textStyles().smallLightTextFormat);
        line->setTouchable(false);
        line->setPosition(layoutScale(TEXT_LEFT), top);
        // The height is read on the next line to move `top` on, so the label has to be laid out
        // first.
        line->validate();
        top += line->height() + layoutScale(TEXT_GAP);
        return line;
    };
    addLine(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_CONFIRM"));
    // Both contact lines get their places while still empty; showContact() fills them later
    // without moving anything.
    _iphoneConfirmLabel = addLine(QString());
    _emailConfirmLabel = addLine(QString());

    const QSizeF size = layoutScale(BUTTON_SIZE);
    // Two buttons leave three equal gaps. At scale 1 that is (640 - 420) / 3, about 73.3, which
    // puts confirm at 73.3 and cancel at 356.7.
    const double gap = (POPUP_WIDTH - 2 * size.width()) / 3;
    const double buttonTop = (top + POPUP_HEIGHT - size.height()) / 2;
    for (const auto& [text, left, action] :
         {std::tuple{"INTRO.CONFIRM", gap, &ActivityWheelRewardConfirmPopup::confirm},
          std::tuple{"COMMON.CANCEL", 2 * gap + size.width(), &ActivityWheelRewardConfirmPopup::hide}}) {
        const auto button =
            add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
        button->setLabel(Localization::getText(text), textStyles().smallLightTextFormat);
        button->setSize(size);
        button->setPosition(left, buttonTop);
        button->triggered.add({this, action});
    }
    showContact();
}

void ActivityWheelRewardConfirmPopup::show(const WheelPrizeContact& contact) {
    _contact = contact;
    // Until initialize() has run there are no labels to write to.
    if (isInitialized())
        showContact();
    if (!isOpen())
        open();
}

void ActivityWheelRewardConfirmPopup::showContact() {
    _iphoneConfirmLabel->setText(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_IPHONE") +
                                 _contact.iphone);
    _emailConfirmLabel->setText(Localization::getText("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_EMAIL") +
                                _contact.email);
}

void ActivityWheelRewardConfirmPopup::confirm() {
    // The stored contact is sent, not the text of the labels, which carries a caption in front.
    // The id is the fixed RECORD_ID, whatever prize was won.
    httpService().POST({{"mod", "dazhuanpan"},
                        {"act", "recordmsg"},
                        {"phoneNum", _contact.iphone.trimmed()},
                        {"email", _contact.email.trimmed()},
                        {"id", QString::number(RECORD_ID)}},
                       {this, &ActivityWheelRewardConfirmPopup::onRecorded}, &Utils::badNetworkHandler,
                       &Utils::badNetworkHandler);
}

void ActivityWheelRewardConfirmPopup::onRecorded(const QString& text) {
    // An empty reply passes without a tip. Otherwise only "1", with blanks around it allowed,
    // counts as success; a reply of blanks alone is reported as a failure.
    if (text.isEmpty())
        return;
    Utils::showTopTipById(text.trimmed() == u"1" ? "ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_SUBMIT_SUCCED"
                                                 : "ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_SUBMIT_FAIL");
}

} // namespace cardora

/*
 * Fetches the channels of a page, turns them into buttons and arranges these in the drop-down
 * panel. Opening the panel sends the request; onList() flattens the reply, rebuilds the buttons
 * only if the records have changed, lays them out and then applies a preset that was waiting. The
 * app store button is kept as the last entry of _localPayBtnVct, and both the lookup and the
 * layout count on that place. Failed requests and refused replies leave the buttons as they were.
 */
#include "features/store/localpay/StorePopUpLocalPayControl.h"

#include "domain/store/LocalPayChannel.h"
#include "features/store/localpay/LocalPayButton.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <cmath>

// The drop-down panel of the channels: the list asked for at each showing, its buttons, grouped by accounts
// and cards.

namespace cardora {

namespace {

constexpr double PANEL_TITLE_SPACE = 50;
constexpr double PANEL_BOTTOM_SPACE = 24;
// Limits in design pixels for the panel's height; a longer list scrolls inside it.
constexpr double PANEL_MIN_HEIGHT = 300;
constexpr double PANEL_MAX_HEIGHT = 400;
constexpr double PANEL_ESTIMATE_SPARE = 48;
constexpr double STACK_GAP = 12;
constexpr double STACK_MARGIN = 8;
constexpr int PER_ROW = 3;
constexpr double BUTTON_GAP = 20;
constexpr double TITLED_BUTTONS_TOP = 32;
constexpr double UNTITLED_BUTTONS_TOP = 12;
constexpr double GROUP_END = 16;
constexpr double APP_STORE_GROUP_END = 8;

constexpr SlicedSkin PANEL_BACK{"store_local_pay_page_background_back", {20, 20, 8, 8}};
constexpr SlicedSkin PANEL_FACE{"store_local_pay_page_background_up", {16, 16, 8, 8}};

Ref<LocalPayChannel> copyWith(const Value& record,
                              std::initializer_list<std::pair<const char*, Value>> fields) {
    Value copy = record;
    for (const auto& [name, value] : fields)
        copy.set(name, value);
    return make<LocalPayChannel>(copy);
}

/// The records of the buttons that one record of the server's list makes, by its kind.
std::vector<Ref<LocalPayChannel>> buttonRecordsOf(const Value& record) {
    // Kinds "3" and "4" give two buttons, one in each group, which share the record's other
    // fields; only the card one of kind "4" is marked as special. Kinds "5" and "6" give one
    // button with a flag that onChoice() reads later.
    const QString kind = record["payType"].toString();
    if (kind == "3")
        return {copyWith(record, {{"payType", LocalPayChannel::CARD_GROUP}}),
                copyWith(record, {{"payType", LocalPayChannel::ACCOUNT_GROUP}})};
    if (kind == "4")
        return {copyWith(record, {{"payType", LocalPayChannel::CARD_GROUP}, {"isSpecialCard", true}}),
                copyWith(record, {{"payType", LocalPayChannel::ACCOUNT_GROUP}})};
    if (kind == "5") {
        const bool isAccount = record["stab"].toString() == "zingPay";
        return {copyWith(
            record, {{"isSmsPay", true},
                     {"payType", isAccount ? LocalPayChannel::ACCOUNT_GROUP : LocalPayChannel::CARD_GROUP}})};
    }
    if (kind == "6")
        return {copyWith(record, {{"payType", LocalPayChannel::ACCOUNT_GROUP}, {"isMimopay", true}})};
    // Other records keep their own payType. layOutPanel() places a button only if that is the
    // account or the card group.
    return {make<LocalPayChannel>(record)};
}

/// Whether the two lists are alike, record by record, in their JSON texts.
bool isSameList(const Value& shown, const Value& received) {
    // Order counts: the same records in another sequence are a different list, and the buttons are
    // then rebuilt in the new order. The sizes are compared first, so one index serves both lists.
    const auto& before = shown.items();
    const auto& after = received.items();
    if (before.size() != after.size())
        return false;
    for (size_t index = 0; index < before.size(); ++index) {
        if (before[index].toJson() != after[index].toJson())
            return false;
    }
    return true;
}

} // namespace

// Makes the panel without adding it to the control, which toggleLocalPayPage() does. Sizes and
// positions are left to layOutPanel(), because they depend on the number of buttons.
void StorePopUpLocalPayControl::addPanel() {
    _localPayPage = make<Sprite>();
    _localPayPage->setName("local-pay-page");
    _panelBack = PANEL_BACK.addTo(*_localPayPage);
    _panelArrow = _localPayPage->add<Image>("store_local_pay_page_background_arrow");
    _panelFace = PANEL_FACE.addTo(*_localPayPage);
    const auto title = _localPayPage->add<Label>(Localization::getText("STORE.STORE_LOCAL_PAY_PAGE_TITLE"),
                                                 textStyles().newStorePopupLocalPageTitleFmt);
    title->setTouchable(false);
    _panelTitle = title;
    _scroller = _localPayPage->add<ScrollContainer>(Layout{.gap = layoutScale(STACK_GAP),
                                                           .padding = paddingOf(layoutScale(STACK_MARGIN)),
                                                           .horizontalAlign = Align::Center,
                                                           .verticalAlign = Align::Center});
    _scroller->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _scroller->setScrollBars(ScrollBars::Fading);
    _localPayPage->addedToStage.add({this, &StorePopUpLocalPayControl::onPanelShown});
}

// Each time the panel comes on screen the list is asked for again.
void StorePopUpLocalPayControl::onPanelShown() {
    // Both failure callbacks lead to the same network message; neither touches the buttons or a
    // waiting preset.
    httpService().POST({{"mod", "morePay"}, {"act", "list"}, {"type", pageType()}},
                       {this, &StorePopUpLocalPayControl::onList}, Callback<>(&Utils::badNetworkHandler),
                       Callback<>(&Utils::badNetworkHandler));
}

void StorePopUpLocalPayControl::onList(const QString& reply) {
    // A reply that is no object, or whose ret is not "0", is dropped here, so a waiting preset
    // goes on waiting for the next list.
    const Value list = Value::parse(reply);
    if (!list.isObject() || list["ret"].toString() != "0")
        return;
    // The data may be an array or an object with a record under each key. Both loops fill one flat
    // array, without the keys, so the comparison and the rebuild see a single form.
    Value records = Value::array();
    for (const Value& record : list["data"].items())
        records.append(record);
    for (const auto& [key, record] : list["data"].members())
        records.append(record);
    // An unchanged list keeps its buttons and with them the selection. The second test is for the
    // first reply: an empty one equals the initial empty _localPayData, yet rebuild() must still
    // run to make the app store button.
    if (!isSameList(_localPayData, records) || _localPayBtnVct.empty()) {
        _localPayData = records;
        std::vector<Ref<LocalPayChannel>> channels;
        for (const Value& record : records.items())
            std::ranges::move(buttonRecordsOf(record), std::back_inserter(channels));
        rebuild(channels);
    }
    // New buttons have no parent until this call puts them into the scroller.
    layOutPanel();
    // The exchange clears the waiting channel before it is used. Since rebuild() adds at least the
    // app store button, applyPreset() finds buttons here and does not store the channel again.
    if (const auto waiting = std::exchange(_localPayType, std::nullopt))
        applyPreset(_pageName, *waiting);
}

void StorePopUpLocalPayControl::rebuild(const std::vector<Ref<LocalPayChannel>>& channels) {
    for (const auto& button : _localPayBtnVct)
        button->removeFromParent();
    _localPayBtnVct.clear();
    for (const auto& channel : channels) {
        auto button = make<LocalPayButton>(_pageName);
        button->setData(channel);
        _localPayBtnVct.push_back(std::move(button));
    }
    // Pushed after the channels, because appStoreButton() returns the last entry and layOutPanel()
    // leaves that entry out of the groups.
    auto appStore = make<LocalPayButton>(_pageName, APP_STORE_LOGO);
    appStore->setData(LocalPayChannel::appStore());
    _localPayBtnVct.push_back(appStore);
    // Triggered once it is in the list, so a rebuilt panel starts from the app store; a waiting
    // preset comes after this in onList() and can replace it.
    appStore->setBtnTriggered();
}

// Null until the first list has been built.
Ref<LocalPayButton> StorePopUpLocalPayControl::appStoreButton() const {
    return _localPayBtnVct.empty() ? nullptr : _localPayBtnVct.back();
}

void StorePopUpLocalPayControl::layOutPanel() {
    if (!isInitialized())
        return;
    const int count = int(_localPayBtnVct.size());
    // Only an estimate, as the result is clamped and the scroller takes what does not fit. Rows
    // are rounded to the nearest: 7 buttons count as 2 rows and 8 as 3. Without buttons the
    // estimate is -20 + 48 + 50 + 24 = 102, which is raised to 300.
    const double rows = std::round(count / double(PER_ROW));
    const double estimate = rows * LocalPayButton::mHeight + (rows - 1) * BUTTON_GAP + PANEL_ESTIMATE_SPARE +
                            PANEL_TITLE_SPACE + PANEL_BOTTOM_SPACE;
    const double height = layoutScale(std::clamp(estimate, PANEL_MIN_HEIGHT, PANEL_MAX_HEIGHT));
    _panelBack->setSize({_width, height});
    // The arrow stands on the panel's upper edge and overlaps it by 2 design pixels, so that no
    // gap shows between them.
    _panelArrow->setPosition((_width - _panelArrow->width()) / 2, -_panelArrow->height() + layoutScale(2));
    // The face leaves 50 above for the title and 24 below: a panel 300 high has a face of 226 in
    // design pixels.
    const QRectF face{0, layoutScale(PANEL_TITLE_SPACE), _width,
                      height - layoutScale(PANEL_TITLE_SPACE) - layoutScale(PANEL_BOTTOM_SPACE)};
    fitTo(*_panelFace, face);
    _panelTitle->setPosition((_width - _panelTitle->width()) / 2, (face.top() - _panelTitle->height()) / 2);
    _scroller->setPosition(face.topLeft());
    _scroller->setSize(face.size());

    std::vector<Ref<LocalPayButton>> accounts;
    std::vector<Ref<LocalPayButton>> cards;
    // Covers the buttons ahead of the app store one. The max keeps the count from becoming -1 when
    // there are no buttons yet. Each button leaves its old group sprite here, before those sprites
    // are removed from the stack.
    for (const auto& button : std::span(_localPayBtnVct).first(std::max(0, count - 1))) {
        button->removeFromParent();
        const QString group = button->data()->payType();
        if (group == LocalPayChannel::ACCOUNT_GROUP)
            accounts.push_back(button);
        else if (group == LocalPayChannel::CARD_GROUP)
            cards.push_back(button);
    }
    const auto appStore = appStoreButton();
    if (appStore)
        appStore->removeFromParent();
    auto& stack = _scroller->content();
    stack.removeChildren();
    // Titles are needed only to tell two groups apart; a single group goes without and starts
    // higher.
    const bool titled = !accounts.empty() && !cards.empty();
    const double groupWidth = _width - 2 * layoutScale(STACK_MARGIN);
    // The width of three columns counts a gap after the third button too. The margin is taken off
    // because the stack's padding already moves the group to the right by that much.
    const double left =
        (_width - PER_ROW * layoutScale(LocalPayButton::mWidth + BUTTON_GAP)) / 2 - layoutScale(STACK_MARGIN);
    // The app store button closes the accounts group, or the cards group if there are no accounts.
    const bool appStoreWithAccounts = !accounts.empty();
    // Takes the buttons by value, so adding the app store button changes neither accounts nor
    // cards.
    const auto addGroup = [&](std::vector<Ref<LocalPayButton>> buttons, const char* titleId,
                              bool takesAppStore) {
        if (buttons.empty())
            return;
        const auto group = stack.add<Sprite>();
        // Holds the group's height, which reaches below its last button.
        const auto spacer = group->add<Quad>(groupWidth, 0);
        spacer->setAlpha(0);
        spacer->setTouchable(false);
        double top = layoutScale(UNTITLED_BUTTONS_TOP);
        if (titled) {
            const auto title = group->add<Label>(Localization::getText(titleId),
                                                 textStyles().newStorePopupLocalPageTitleFmt);
            title->setPosition(left, 0);
            title->setTouchable(false);
            top = layoutScale(TITLED_BUTTONS_TOP);
        }
        if (takesAppStore && appStore)
            buttons.push_back(appStore);
        const double stepX = layoutScale(LocalPayButton::mWidth + BUTTON_GAP);
        const double stepY = layoutScale(LocalPayButton::mHeight + BUTTON_GAP);
        // Fills the rows from left to right: index 4 lands in the second column of the second row.
        for (size_t index = 0; index < buttons.size(); ++index) {
            group->addChild(buttons[index]);
            buttons[index]->setPosition(left + double(index % PER_ROW) * stepX,
                                        top + double(index / PER_ROW) * stepY);
        }
        // With the app store button, places is the index of the last button: 4 buttons give 3,
        // which is the second row. Without it the full count is used, so a row filled by 3 buttons
        // reserves the height of one more row below.
        const size_t places = takesAppStore && appStore ? buttons.size() - 1 : buttons.size();
        const double placeBottom =
            top + double(places / PER_ROW) * stepY + layoutScale(LocalPayButton::mHeight);
        spacer->setSize({groupWidth, placeBottom + layoutScale(takesAppStore && appStore ? APP_STORE_GROUP_END
                                                                                         : GROUP_END)});
    };
    // The order of these calls puts the accounts above the cards in the stack.
    addGroup(accounts, "STORE.STORE_LOCAL_PAY_PAGE_ACCOUNT_PAY", appStoreWithAccounts);
    addGroup(cards, "STORE.STORE_LOCAL_PAY_PAGE_CARD_PAY", !appStoreWithAccounts);
    _scroller->invalidate();
}

} // namespace cardora

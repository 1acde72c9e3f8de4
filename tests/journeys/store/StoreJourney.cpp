/*
 * Drives the store's pop-up as a player would, giving the store tests their steps for opening it,
 * choosing a payment channel, paying and reading the outcome. The channel steps build on one
 * another: the page name held by the fixture picks the tab's control, the control yields the
 * channel buttons, and a chosen button is scrolled to, tapped and followed by a wait for rows.
 * Paying outside the pop-up runs through the payment page's address, which is fetched, searched
 * for its form and posted back to the test server. Most steps end by advancing the clock, so the
 * next tap meets a settled screen.
 */
#include "tests/journeys/store/StoreJourney.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/store/LocalPayChannel.h"
#include "features/store/localpay/LocalPayButton.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "features/store/rows/NewStorePropsAndVipListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/TextInput.h"
#include "tests/support/RecordedBrowser.h"
#include "ui/loading/AnswerWait.h"
#include "ui/popups/Dialog.h"
#include "ui/web/WebWindow.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace cardora {

// Joins the lists in a fixed order of keys, which matters to callers that pick by a seeded index:
// another order would replay a seed with other goods. The result is empty until at least one list
// has arrived, so an empty result can serve as the sign to keep waiting.
RecordList<ProductVO> StoreJourney::productsOnSale() {
    RecordList<ProductVO> products;
    for (const auto* key : {&ModelKeys::STORE_PRODUCT_LIST_CHIPS, &ModelKeys::STORE_PRODUCT_LIST_VX,
                            &ModelKeys::STORE_PRODUCT_LIST_PROPS}) {
        const auto list = model().getData(*key);
        // A key that holds no product list yet adds nothing instead of failing.
        if (const auto* shown = std::get_if<RecordList<ProductVO>>(&list))
            products.insert(products.end(), shown->begin(), shown->end());
    }
    return products;
}

void StoreJourney::openFromTable() {
    tap(picture("room-head-icon-cash"));
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
}

void StoreJourney::openFromTheMainPage() {
    tap(picture("main_shop_btn_icon"));
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
}

// A code without an entry in the map comes back as itself, so a wait for it then looks for the
// bare code on screen.
QString StoreJourney::resultText(const QString& code) {
    return Localization::findMapText("STORE.BUY_RESULT_MSG", code).value_or(code);
}

Query StoreJourney::resultTip(const QString& code) {
    return text(resultText(code));
}

void StoreJourney::waitForResult(const QString& code) {
    // The first wait accepts the words wherever they stand; the dialog is checked afterwards,
    // because a top tip has no button to close.
    waitFor(resultTip(code));
    // An outcome that ends a wait stands in a dialog until the player closes it.
    if (sees(resultTip(code).within(ofType<Dialog>()))) {
        tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        advance(500ms);
    }
}

void StoreJourney::awaitTheOutcome() {
    // The wait indicator gets half a second to appear. Without this the loop could find nothing
    // waiting and end before the purchase had begun to wait.
    advance(500ms);
    for (auto waited = 0s; waited < 60s && AnswerWait::isWaiting(); waited += 1s)
        advance(1s);
    // Unlike waitForResult, this closes whichever dialog offers the confirm button, so a caller
    // that cares how the purchase ended has to check that itself.
    if (sees(textOf("COMMON.CONFIRM").within(ofType<Dialog>()))) {
        tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        advance(500ms);
    }
}

void StoreJourney::closeStore() {
    tap(named("close").within(ofType<StorePopUp>()));
    advance(500ms);
}

// Several tabs can have a control on stage at once, so the page name decides. The result is not
// null: a page without a control throws, and callers dereference it directly.
Ref<StorePopUpLocalPayControl> StoreJourney::chipsControl() const {
    for (const auto& found : findAll(ofType<StorePopUpLocalPayControl>())) {
        auto control = std::dynamic_pointer_cast<StorePopUpLocalPayControl>(found);
        if (control && control->pageName() == _page)
            return control;
    }
    throw std::runtime_error("no local payment control on " + _page.toStdString());
}

void StoreJourney::openChannels() {
    tap(named("channel-box").within(exactly(chipsControl())));
    // The control is looked up again on each poll. More than one button must be there before the
    // logos are waited for.
    waitUntil([this] { return chipsControl()->localPayBtnVct().size() > 1; }, "the channel buttons");
    waitFor(pictureStartingWith(userField("CNDURL").toString() + "images/localPay/"));
    advance(300ms);
}

void StoreJourney::scrollChannels(double by) {
    const QPointF centre = centerOf(ofType<ScrollContainer>().within(named("local-pay-page")));
    // A positive amount moves the finger up and so brings lower buttons into view; a negative one
    // goes back towards the top.
    drag(centre, centre - QPointF(0, by));
    advance(1s);
}

// Keeps the control found last and looks it up again when the page has changed or the control has
// left the stage, as after a new login. The channel id and the kind of record must both match.
Ref<LocalPayButton> StoreJourney::button(const QString& stab, const QString& payType) {
    // A store is the login's: the next login's control is another.
    if (!_control || _control->pageName() != _page || !_control->isOnStage())
        _control = chipsControl();
    for (const auto& button : _control->localPayBtnVct()) {
        if (button->data()->stab() == stab && button->data()->payType() == payType)
            return button;
    }
    throw std::runtime_error("no button for " + stab.toStdString());
}

void StoreJourney::chooseChannel(const QString& stab, const QString& payType) {
    tapChannel(stab, payType);
    // The props and VIP pages list their goods in another row type, so waiting for the chips rows
    // there would run into the timeout.
    if (_page == "STORE_PROPS_PAGE" || _page == "STORE_VIP_PAGE")
        waitForRows<NewStorePropsAndVipListItemRenderer>();
    else
        waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
}

void StoreJourney::tapChannel(const QString& stab, const QString& payType) {
    if (!chipsControl()->isLocalPayPageShown())
        openChannels();
    // Looked up after the drop-down is open, since openChannels waits for the buttons to be filled
    // in.
    const auto chosen = button(stab, payType);
    // The drop-down opens where it was last scrolled to.
    for (const double by : {300.0, -600.0}) {
        // The second scroll undoes the first and goes as far again beyond it: from an offset of
        // 400, the tries reach 700 and then 100. A button already in view causes no scroll.
        if (!sees(exactly(chosen)))
            scrollChannels(by);
    }
    tap(exactly(chosen));
    // The next call decides by this state whether to open the drop-down, so returning while it is
    // still closing would make that call skip the opening.
    waitUntil([this] { return !chipsControl()->isLocalPayPageShown(); }, "the drop-down closes");
}

Ref<TextInput> StoreJourney::field(int index) const {
    const auto fields = findAll(ofType<TextInput>().within(exactly(chipsControl())));
    return std::dynamic_pointer_cast<TextInput>(fields.at(size_t(index)));
}

void StoreJourney::typeInto(int index, const QString& text) {
    // Typing names no field, so the tap beforehand is what selects it.
    tap(exactly(field(index)));
    type(text);
}

QString StoreJourney::fetch(const devserver::HttpRequest& request) {
    // The reply is shared with the callback, so an answer that comes after the wait has given up
    // still writes to live memory. The optional tells an empty body from no answer yet.
    const auto reply = std::make_shared<std::optional<QString>>();
    server.request(request,
                   [reply](const devserver::HttpReply& answer) { *reply = QString::fromUtf8(answer.body); });
    waitUntil([&] { return reply->has_value(); }, "the page");
    return **reply;
}

QString StoreJourney::payOnThePaymentPage(bool postsTwice) {
    waitUntil(
        [] {
            // The order of the checks matters: the current page is asked for its loads once there
            // is a page at all.
            return WebWindow::instance().isOpen() && !browser().pages.empty() &&
                   !browser().page().loads.isEmpty();
        },
        "the payment page");
    browser().page().finishLoading();
    return payAt(browser().page().loads.back(), postsTwice);
}

// Plays the browser's part in two requests: it gets the page, then posts the form's hidden fields
// to the form's action. A hidden field "order" with the value "17" gives the body
// "order=17&pay=1". A page without a form throws with its text, which shows what the server said
// instead.
QString StoreJourney::payAt(const QString& address, bool postsTwice) {
    const QString page = fetch({.url = address});
    static const QRegularExpression form(R"re(<form method="post" action="([^"]+)">)re");
    static const QRegularExpression hidden(R"re(<input type="hidden" name="([^"]+)" value="([^"]*)">)re");
    const auto action = form.match(page);
    if (!action.hasMatch())
        throw std::runtime_error("no button on the page: " + page.toStdString());
    QUrlQuery fields;
    for (const auto& each : hidden.globalMatch(page))
        fields.addQueryItem(each.captured(1), each.captured(2));
    fields.addQueryItem("pay", "1");
    const devserver::HttpRequest post{.url = action.captured(1),
                                      .body = fields.toString(QUrl::FullyEncoded).toUtf8()};
    const QString answer = fetch(post);
    // The second post goes out after the first has been answered, so the server sees a repeat of a
    // finished request, not two at once.
    return postsTwice ? fetch(post) : answer;
}

void StoreJourney::tapTab(int labelIndex, const char* arrayId) {
    // The search stays within the pop-up, so the same words elsewhere on the screen are not
    // tapped.
    tap(text(Localization::getArrayText(arrayId, labelIndex)).within(ofType<StorePopUp>()));
    advance(300ms);
}

} // namespace cardora

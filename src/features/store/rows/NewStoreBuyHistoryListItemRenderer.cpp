/*
 * Turns a pay record into three texts and lays them out in one line, with the product on the left,
 * then the date, and the status at the right edge. The static textsOf picks the texts without
 * touching the display, and draw measures the date and status first, because the product text
 * wraps in the width that they leave.
 */
#include "features/store/rows/NewStoreBuyHistoryListItemRenderer.h"

#include "domain/Amount.h"
#include "domain/store/PayRecordVO.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double MARGIN = 12;

// NaN, zero and negative figures all count as no amount.
bool isPositive(double amount) {
    return !std::isnan(amount) && amount > 0;
}

} // namespace

NewStoreBuyHistoryListItemRenderer::Texts
NewStoreBuyHistoryListItemRenderer::textsOf(const PayRecordVO* purchase) {
    if (!purchase)
        return {};
    Texts texts;
    if (purchase->buyTime)
        texts.date = Formatter::formatDate(*purchase->buyTime, "yyyy-MM-dd");
    // The mirrun figure wins when both are positive; the record's own detail text serves when
    // neither is.
    if (isPositive(purchase->buyMirrun))
        texts.product = Localization::getText("STORE.BUY_XXX_VX", Value(purchase->buyMirrun).toString());
    else if (isPositive(purchase->buyMoney))
        texts.product = Localization::getText("STORE.BUY_XXX_CHIPS", Amount::of(purchase->buyMoney));
    else
        texts.product = purchase->detail;
    if (!purchase->status.isEmpty())
        texts.status = Localization::findMapText("STORE.ORDER_STATUS", purchase->status).value_or(QString());
    return texts;
}

void NewStoreBuyHistoryListItemRenderer::initialize() {
    setTouchable(false);
    const TextFormat& format = textStyles().newStorePropsNameFmt;
    _product = add<Label>(QString(), format);
    _product->setWordWrap(true);
    _date = add<Label>(QString(), format);
    _status = add<Label>(QString(), format);
    _line = add<Image>("store_page_buy_history_part_line");
}

void NewStoreBuyHistoryListItemRenderer::draw() {
    const Texts texts = textsOf(data().get());
    _date->setText(texts.date);
    _status->setText(texts.status);
    const double m = layoutScale(MARGIN);
    const double width = explicitWidth().value_or(owner() ? owner()->width() : 0);
    // The four margins stand at both edges and between the three texts: a width of 480 with a
    // status of 80, a date of 100 and a margin of 12 leaves 252.
    _product->wrapAt(std::max(0.0, width - _status->width() - _date->width() - 4 * m));
    _product->setText(texts.product);
    const double height = _product->height() + 2 * m + _line->height();
    setSize({width, height});
    _product->setPosition(m, m);
    _status->setPosition(width - m - _status->width(), m);
    // Placed from the status, which must have its position by now.
    _date->setPosition(_status->x() - m - _date->width(), m);
    _line->setPosition(m, _product->height() + 2 * m);
    _line->setWidth(std::max(0.0, width - 2 * m));
}

} // namespace cardora

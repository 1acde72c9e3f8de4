/*
 * Shows a group's buy-in range and blinds on one centred line over a background picture. It
 * remembers the stakes it shows, so that repeated calls during scrolling end early.
 */
#include "features/hall/senior/AdvancedFieldBringTitle.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double AMOUNT_SIZE = 28;
constexpr QRgb AMOUNT_COLOR = 0xFFE400;

QString lineOf(const QString& buyIn, const QString& blinds) {
    return QString("%1 %2  %3 %4")
        .arg(Localization::getText("NEW_HALL.BRING_SET_RENDER_TITLE_1").trimmed(), buyIn,
             Localization::getText("NEW_HALL.BRING_TXT"), blinds);
}

QString stressed(const QString& amounts) {
    return Markup::font(amounts, layoutScale(AMOUNT_SIZE), AMOUNT_COLOR);
}

} // namespace

AdvancedFieldBringTitle::AdvancedFieldBringTitle() {
    setTouchable(false);
    // The control takes its size from the picture, and the text is later centred in that.
    setSize(add<Image>("newHallRoom_titleBg")->size());
    _label = add<Label>(QString(), textStyles().newHallAdvanedHeadTitleFmt);
}

void AdvancedFieldBringTitle::setData(const Stakes& stakes) {
    // Stores the new stakes and compares the former ones in one step. On the first call there are
    // none, which counts as different, so the text is set.
    if (std::exchange(_stakes, stakes) == stakes)
        return;

    // Arabic gets plain text in one format, the others get larger, coloured amounts through
    // markup.
    if (Localization::isArabic())
        _label->setText(lineOf(stakes.buyInText('-'), stakes.blindsText()));
    else
        _label->setMarkup(lineOf(stressed(stakes.buyInText('-')), stressed(stakes.blindsText())));
    // Repeated for each text, because its width changes with the amounts.
    placeIn(*_label, localBounds());
}

} // namespace cardora

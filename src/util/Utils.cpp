/*
 * Small helpers that keep no state of their own: the tips and the store openers turn a call into
 * an event on the shared context, while the others turn an input into a result. The tips all end
 * in showTopTip and the dialog callbacks in openStoreOnConfirm, so each kind of event is built in
 * one place.
 */
#include "util/Utils.h"

#include "domain/CommandEventNames.h"
#include "domain/LoginLocation.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"

#include <QRegularExpression>

namespace cardora::Utils {

namespace {

void openStoreOnConfirm(DialogCallback answer, const QString& page) {
    if (answer == DialogCallback::CONFIRM)
        context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = page});
}

// A pattern that is invalid, or that would match between any two letters, is passed over.
void mask(QString& text, QAnyStringView patternsId, const QString& stars) {
    // The patterns run one after another, each on text that the earlier ones have already masked.
    for (const TextResource& entry : Localization::getArray(patternsId)) {
        const QRegularExpression pattern(entry.text, QRegularExpression::CaseInsensitiveOption |
                                                         QRegularExpression::UseUnicodePropertiesOption);
        if (pattern.isValid() && !pattern.match(QString()).hasMatch())
            text.replace(pattern, stars);
    }
}

// Climbs from parent to parent until it meets the ancestor. A null object, given at the start or
// reached above the topmost parent, ends the climb with false.
bool isWithin(const DisplayObject* object, const DisplayObject& ancestor) {
    return object && (object == &ancestor || isWithin(object->parent(), ancestor));
}

} // namespace

void showTopTip(const QString& message) {
    context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP, {.message = message});
}

void showTopTipById(QAnyStringView textId) {
    showTopTip(Localization::getText(textId));
}

void badNetworkHandler() {
    showTopTipById("COMMON.BAD_NETWORK");
}

void openChipShopHandler(DialogCallback answer) {
    openStoreOnConfirm(answer, StoreRequest::CHIPS_PAGE);
}

void openMirrunShopHandler(DialogCallback answer) {
    openStoreOnConfirm(answer, StoreRequest::VX_PAGE);
}

QString processPhotoUrl(const QString& url) {
    const bool isInternational =
        runtimeInfo().getConfigText("location") == LoginLocation::LOGIN_INTERNATIONAL;
    if (isInternational && !url.contains(u"?width=100&height=100"))
        return url;
    // An address that ends in "/50" loses its last two characters and gains "100", so it ends in
    // "/100". Any other ending is left alone.
    return url.endsWith(u"/50") || url.endsWith(u"/30") ? url.chopped(2) + "100" : url;
}

QString dirtyWordFilter(QString text) {
    if (text.isEmpty())
        return text;
    // The place names apply to one locale only, and only where its texts bring the list. They are
    // masked before the dirty words, which then see the stars.
    if (Localization::currentLocaleId() == u"zh_Hans" && Localization::hasArray("ROOM.MASKED_PLACE_NAMES"))
        mask(text, "ROOM.MASKED_PLACE_NAMES", "**");
    mask(text, "ROOM.DIRTY_WORD", "***");
    return text;
}

bool checkClick(const Touch& touch, const DisplayObject& object, double margin) {
    if (!touch.ended() || !isWithin(touch.target, object))
        return false;
    const QPointF point = touch.positionIn(object);
    // Measured in the object's own coordinates: with a margin of 10, bounds from 0 to 100 reach
    // from -10 to 110. The comparisons below are strict, so a point exactly on the widened edge
    // misses.
    const QRectF area = object.localBounds().adjusted(-margin, -margin, margin, margin);
    return point.x() > area.left() && point.x() < area.right() && point.y() > area.top() &&
           point.y() < area.bottom();
}

// The guest's only credential, so it is drawn as a secret is.
QString getRandomMac() {
    constexpr int MAC_BYTES = 6;
    return secretBytes(MAC_BYTES).toHex(':');
}

std::optional<int> wholeNumberOf(const QString& reply) {
    bool isNumber = false;
    // The flag stays false for empty text, trailing letters and values beyond int: " 42 " gives
    // 42, but "42a" and "3000000000" give nothing. A real 0 thus differs from a failure.
    const int number = reply.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace cardora::Utils

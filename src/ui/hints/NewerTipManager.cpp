/*
 * Keeps the hints of the language file that the player has not finished, and a stored string of
 * the keys of those that are. initialize() fills both, registerNewerTip() gives a pending hint its
 * target, and finishNewerTip() moves a hint from the pending list to the record.
 */
#include "ui/hints/NewerTipManager.h"

#include "domain/CookieKeys.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "framework/support/Singleton.h"

#include <algorithm>

namespace cardora {

NewerTipManager& NewerTipManager::instance() {
    return Singleton::getInstance<NewerTipManager>();
}

void NewerTipManager::initialize() {
    // The record must be read before the loop, which leaves out the hints found in it.
    _finishedIDs = cookieService().readString(CookieKeys::NEWER_TIP_FINISHED_IDS);
    for (const Xml& screen : Localization::getXml("COMMON.NEWER_TIP_TEXT").children()) {
        for (const Xml& hint : screen.children()) {
            if (!isRecorded(screen.attribute("id"), hint.attribute("id")))
                _pending.push_back(
                    make<NewerTipItem>(screen.attribute("id"), hint.attribute("id"), hint.text()));
        }
    }
}

void NewerTipManager::registerNewerTip(const QString& screenName, const QString& id,
                                       NewerTipDirection direction, const Ref<DisplayObject>& button,
                                       std::optional<QRectF> bounds) {
    if (const auto item = findPending(screenName, id)) {
        // All three values are replaced, so leaving out the button or the area drops the one set
        // earlier.
        item->direction = direction;
        item->bounds = bounds;
        item->setButton(button);
    }
}

void NewerTipManager::finishNewerTip(const QString& screenName, const QString& id) {
    if (isRecorded(screenName, id))
        return;
    // The comma goes in front even for the first key: an empty record and hint 2 of "hall" give
    // ",hall_2".
    setFinishedIDs(_finishedIDs + ',' + formatCookieID(screenName, id));
    // This reference keeps the item alive past the erase, which matters because the two names may
    // be the item's own fields, as they are after a tap on its anchor.
    if (const auto item = findPending(screenName, id)) {
        item->remove();
        std::erase(_pending, item);
    }
}

QString NewerTipManager::formatCookieID(const QString& screenName, const QString& id) {
    return screenName + '_' + id;
}

void NewerTipManager::setFinishedIDs(const QString& record) {
    // The old value is compared after the swap, so an unchanged record costs no write. The pending
    // list is not touched.
    if (std::exchange(_finishedIDs, record) != record)
        cookieService().writeString(CookieKeys::NEWER_TIP_FINISHED_IDS, record);
}

bool NewerTipManager::isRecorded(const QString& screenName, const QString& id) const {
    return _finishedIDs.contains(formatCookieID(screenName, id));
}

Ref<NewerTipItem> NewerTipManager::findPending(const QString& screenName, const QString& id) const {
    const auto found = std::ranges::find_if(
        _pending, [&](const auto& item) { return item->screenName == screenName && item->id == id; });
    return found == _pending.end() ? nullptr : *found;
}

} // namespace cardora

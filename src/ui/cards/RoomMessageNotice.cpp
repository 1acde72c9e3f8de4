/*
 * Queues a picture and a title as a card with a confirm label; feedId and callBack stay empty, so
 * the card carries no feed to post.
 */
#include "ui/cards/RoomMessageNotice.h"

#include "framework/localization/Localization.h"
#include "platform/core/Immortal.h"

namespace cardora {

RoomMessageNotice& RoomMessageNotice::instance() {
    static Immortal<Ref<RoomMessageNotice>> card([] { return make<RoomMessageNotice>(); });
    return **card;
}

void RoomMessageNotice::show(const QString& title, const CardPicture& image) {
    queue({.title = title, .image = image});
}

QString RoomMessageNotice::operationLabel() const {
    return Localization::getText("COMMON.CONFIRM");
}

} // namespace cardora

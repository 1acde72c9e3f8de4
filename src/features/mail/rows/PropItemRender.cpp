/*
 * Shows one attachment as a plate with a picture loaded from the server and a centred amount on
 * top, none of which takes touches itself.
 */
#include "features/mail/rows/PropItemRender.h"

#include "domain/mail/MessageVO.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double AMOUNT_BOTTOM = 6;
} // namespace

PropItemRender::PropItemRender() {
    const auto plate = add<Image>("mail-attach-tile");
    plate->setSize(layoutScale(QSizeF(SIZE, SIZE)));
    _picture = add<Sprite>();
    // The server draws each picture as large as the tile, with room for the amount beneath the object.
    _picture->addEventListener(IRemoteCacheService::COMPLETE,
                               {this, [this] { _picture->setSize(layoutScale(QSizeF(SIZE, SIZE))); }});
    _amount = add<Label>(QString(), textStyles().mailAttachNumFmt);
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{plate, _picture, _amount})
        part->setTouchable(false);
}

void PropItemRender::updatedata(const MailAttachment& attachment) {
    // The picture's address is the user data's base followed by the attachment's own path. Its
    // size is set by the COMPLETE listener of the constructor, since it is not known before the
    // load ends.
    remoteCacheService().cacheImage(userField("CNDURL").toString() + attachment.pic, _picture);
    _amount->setText("x" + Formatter::glance(attachment.val));
    const double size = layoutScale(SIZE);
    // Placed after the text is set, as centring needs the new width; a text 20 high stands at 100
    // - 6 - 20 = 74.
    _amount->setPosition((size - _amount->width()) / 2,
                         size - layoutScale(AMOUNT_BOTTOM) - _amount->height());
}

} // namespace cardora

/*
 * Serves each gift's picture, drawn from its emoji, and gives the client the pictures' address
 * with the login.
 */
#include "devserver/base/EmojiPicture.h"
#include "devserver/http/Site.h"
#include "devserver/world/Gifts.h"

namespace cardora::devserver {

namespace {

constexpr char FOLDER[] = "images/gifts/";
constexpr int SIZE = 100;
constexpr int EMOJI_SIZE = 80;

/// The picture "<gift id>.png".
std::optional<QByteArray> giftPicture(const QString& name) {
    // Text that is no number becomes 0 here, which the range check refuses like any unknown id.
    const int giftId = name.section('.', 0, 0).toInt();
    if (giftId < 1 || giftId > GIFT_COUNT) {
        return std::nullopt;
    }
    return emojiPicture(GIFT_EMOJI[giftId - 1], SIZE, EMOJI_SIZE);
}

} // namespace

void addGiftPictures(Site& site) {
    site.folder(FOLDER, giftPicture);
    site.loginField("SWFURL", site.address(FOLDER));
}

} // namespace cardora::devserver

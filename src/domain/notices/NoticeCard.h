#pragma once

#include "platform/core/Ref.h"

#include <QString>

#include <variant>

namespace cardora {

class DisplayObject;

/// A card's picture: the name of a file in the feed folder, or a ready image.
using CardPicture = std::variant<QString, Ref<DisplayObject>>;

/// A notice that rises in the bottom-left corner.
struct NoticeCard {
    QString title;
    CardPicture image;
};

} // namespace cardora

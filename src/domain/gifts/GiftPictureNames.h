#pragma once

#include <QHash>
#include <QString>

namespace cardora {

/// The file name of each gift's picture, without its extension.
struct GiftPictureNames {
    QHash<QString, QString> byGiftId;
};

} // namespace cardora

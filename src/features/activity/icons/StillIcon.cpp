/*
 * Makes the whole icon from one picture, lowered by a scaled design offset.
 */
#include "features/activity/icons/StillIcon.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

StillIcon::StillIcon(const QString& picture, double top) {
    add<Image>(picture)->setY(layoutScale(top));
}

} // namespace cardora

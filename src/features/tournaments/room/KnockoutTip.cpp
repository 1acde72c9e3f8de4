/*
 * Words the banner's single line from the number that it holds.
 */
#include "features/tournaments/room/KnockoutTip.h"

#include "framework/localization/Localization.h"

namespace cardora {

QString KnockoutTip::text() const {
    return Localization::getText("ROOM.PLEASE_WAIT_OTHERS", data());
}

} // namespace cardora

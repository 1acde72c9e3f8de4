#pragma once

#include "platform/core/Duration.h"
#include "platform/text/TextFormat.h"
#include "ui/SlicedSkin.h"

#include <QSizeF>

#include <array>

namespace cardora {

/// What one skin of the diamond activity's pop-up draws and says: the diamond's jewel blue or the golden
/// key's lacquer. Behaviour is the same in both.
struct DiamondLook {
    struct Tier {
        const char* picture;
        double pictureScale;
        /// The golden keys' frame on both sides of the tier; null for none.
        const char* frame;
        TextFormat textFormat;
    };

    QSizeF size;
    /// The opening fade.
    double fadeFrom;
    Duration fade;
    /// The panel is this much shorter than the pop-up; the band lies below it.
    double panelShortfall;

    const char* tooFewText;
    const char* rankButtonText;
    const char* diamondsCaption;
    const char* feedId;
    const char* feedImage;

    SlicedSkin panel;
    /// The band in one piece, or its middle between two ends.
    SlicedSkin band;
    const char* bandLeft;
    const char* bandRight;
    double bandMiddleInset;
    /// Where the place begins, from the nick's left.
    double placeLeft;
    const char* title;
    /// The gems on both sides of the title, or null.
    const char* titleLeft;
    const char* titleRight;
    /// Null for the shared round close button.
    const char* closeButton;
    const char* rankUp;
    const char* rankDown;
    QSizeF rankButtonSize;
    /// Stretched to `zoneSize` when set, else drawn at `zoneScale`.
    const char* zone;
    double zoneScale;
    QSizeF zoneSize;
    std::array<Tier, 3> tiers;
    SlicedSkin exchangeUp;
    SlicedSkin exchangeDown;
    SlicedSkin exchangeDisabled;
    /// Before the exchange buttons' labels, or null.
    const char* exchangeIcon;
    const char* countIcon;
    double countIconScale;
    SlicedSkin numberZone;
    SlicedSkin tableStrip;

    TextFormat rankButtonFormat;
    TextFormat bandTextFormat;
    TextFormat captionFormat;
};

[[nodiscard]] const DiamondLook& diamondLook();
[[nodiscard]] const DiamondLook& goldenKeyLook();

} // namespace cardora

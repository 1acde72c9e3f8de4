/*
 * Stacks the tiled hall pattern and, added second and so above it, the shading picture, both over
 * the whole stage.
 */
#include "ui/widgets/MatchHallBackground.h"

#include "framework/Layout.h"
#include "platform/display/TiledImage.h"
#include "ui/widgets/ViewBackground.h"

namespace cardora {

MatchHallBackground::MatchHallBackground() {
    add<TiledImage>("match-hall-background")->setSize(stageWidth(), stageHeight());
    add<ViewBackground>("common-background-overlay");
    setTouchable(false);
}

} // namespace cardora

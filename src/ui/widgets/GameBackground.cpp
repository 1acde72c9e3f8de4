#include "ui/widgets/GameBackground.h"

#include "framework/Layout.h"

namespace cardora {

GameBackground::GameBackground() : TiledImage("common-background") {
    setSize(stageWidth(), stageHeight());
    setTouchable(false);
}

} // namespace cardora

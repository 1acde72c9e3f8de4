/*
 * Sets the picture to the stage's size once, when it is made.
 */
#include "ui/widgets/ViewBackground.h"

#include "framework/Layout.h"

namespace cardora {

ViewBackground::ViewBackground(const QString& pictureName) : Image(pictureName) {
    setSize(stageWidth(), stageHeight());
}

} // namespace cardora

#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

#include <QPointF>

namespace cardora {

class Button;
class Sprite;

/// The round close button of the pop-ups, which clicks. It is named "close", for the tests and the tutorial.
[[nodiscard]] Ref<Button> makeCloseButton();

/// Puts one on a pop-up that has no frame to place it, centred on the corner given.
void addCloseButton(Sprite& popUp, QPointF corner, const Callback<>& close);

} // namespace cardora

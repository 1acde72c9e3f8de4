#pragma once

#include "platform/core/Callback.h"

#include <QString>

namespace cardora {

class Sprite;
class VXButton;

enum class PressFeedback { Shrink, Glow };

/// Adds one of the main page's picture buttons, which clicks and then acts.
Ref<VXButton> addIconButton(Sprite& parent, const QString& picture, const Callback<>& action,
                            PressFeedback feedback = PressFeedback::Shrink);

} // namespace cardora

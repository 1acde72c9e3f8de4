#pragma once

#include "platform/widgets/Button.h"

namespace cardora {

/// One emote of the chat pop-up. A tap sends it, or tells why the player may not.
class ExpressionButton : public Button {
public:
    explicit ExpressionButton(int id);

    /// The frame that stands for an emote.
    [[nodiscard]] static QString pictureOf(int id);

private:
    void send() const;

    int _id;
};

} // namespace cardora

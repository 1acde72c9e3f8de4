#pragma once

#include "ui/cards/BottomCard.h"

namespace cardora {

/// The card that shows a notice, such as a friend's use of the player's invite code.
class RoomMessageNotice : public BottomCard {
public:
    static RoomMessageNotice& instance();

    void show(const QString& title, const CardPicture& image);

private:
    [[nodiscard]] QString operationLabel() const override;
    void operate(const ShareData&, const QString&) override {}
};

} // namespace cardora

#pragma once

#include "ui/cards/BottomCard.h"

namespace cardora {

/// The card that tells of a moment worth sharing, and offers to post it for a player who logged in through
/// the social network and shares from the table.
class RoomFeedPopUp : public BottomCard {
public:
    static RoomFeedPopUp& instance();

    void show(const QString& title, const QString& feedId, const CardPicture& image,
              const FeedFiller& callBack);

private:
    [[nodiscard]] QString operationLabel() const override;
    void operate(const ShareData& card, const QString& label) override;
};

} // namespace cardora

#pragma once

#include "features/dolls/friends/DollFriendPopup.h"

namespace cardora {

class Label;

/// Asks the marked friends for the doll, within the asks that the server allows.
class DollBlagPopup : public DollFriendPopup {
public:
    DollBlagPopup();

protected:
    void initialize() override;
    void onOpening() override;
    void onRefusal(const QString& text) override;
    QRectF listArea(const QRectF& panel) const override;
    Ref<List<Ref<FriendVO>>> makeList() const override;

private:
    Ref<Label> _asksLeft;
};

} // namespace cardora

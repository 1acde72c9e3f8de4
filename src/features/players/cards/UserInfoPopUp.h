#pragma once

#include "domain/room/TableUserData.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class PlayerFacts;
class PlayerPortrait;
class ScrollContainer;
class SendChipPanel;

/// The card of another player at the table, from which to befriend them, throw a prop at them, give them
/// chips or, as the owner of a private table, remove them.
class UserInfoPopUp : public DefaultPopUp {
public:
    UserInfoPopUp();

    void show(const TableUserData& seatData);

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void addPlayerColumn();
    void addActionColumn();
    void showPlayer();
    void showActions();

    void onFriendButton();
    void requestFriendship() const;
    void openGifts() const;
    void throwProp(int hddjId);
    void giveChips(double amount);
    void kick();

    /// A copy, since the seat's own record passes to whoever sits there next.
    TableUserData _seatData;
    bool _isFriend = false;

    Ref<PlayerPortrait> _portrait;
    Ref<Label> _uid;
    Ref<PlayerFacts> _facts;
    Ref<Button> _kickButton;
    Ref<Button> _friendButton;
    Ref<ScrollContainer> _props;
    Ref<SendChipPanel> _chipPanel;
};

} // namespace cardora

#pragma once

#include "domain/Lists.h"
#include "ui/pages/CommonPagePopUpNotTabGroup.h"
#include "util/TouchHelper.h"

#include <array>

namespace cardora {

class FriendDetailsPage;
class FriendInvitePage;
class Image;
class Label;
class NineSliceImage;
class PageHint;
template <class Item>
class List;
struct FriendVO;

/// The player's friend window: the friends in a column under the invite tab, and beside them either the page
/// of the chosen friend or the ways to invite new ones. It opens on the invite page wherever invites are
/// offered, and on the first friend otherwise.
class FriendPopUp : public CommonPagePopUpNotTabGroup {
public:
    explicit FriendPopUp(const QString& title);

protected:
    void initialize() override;
    void OnShowComplete() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void addInviteTab();
    void addList();
    void layOutColumn();

    void onFriends(const ListOrHint<FriendVO>& shown);
    void onListIsNull();
    void onSelection(int index);
    void onItemChange(const Ref<FriendVO>& person);
    void onInviteTabTouch(const Touch& touch);
    void onPopUpTouch(const Touch& touch);

    void chooseInviteTab(bool chosen);
    void showInvitePage();
    void showDetailsPage();
    void attach(const Ref<Sprite>& page, bool attached);
    [[nodiscard]] bool isAttached(const Ref<Sprite>& page) const;
    void showSelectedFriend();

    bool isInviteBtnSelect = false;

    Ref<Sprite> _inviteTab;
    Ref<NineSliceImage> _inviteTabNormal;
    Ref<NineSliceImage> _inviteTabChosen;
    Ref<List<Ref<FriendVO>>> _list;
    std::array<Ref<DisplayObject>, 2> _shades;
    Ref<PageHint> _hint;
    Ref<FriendDetailsPage> _details;
    Ref<FriendInvitePage> _invites;
    TouchHelper _tabTouch;
    TouchHelper _popUpTouch;
};

} // namespace cardora

#pragma once

#include "ui/hub/BackLayers.h"
#include "ui/hub/HubFeatures.h"
#include "ui/hub/TexturesRestoringTip.h"
#include "ui/hub/TutorialFlow.h"
#include "util/TouchHelper.h"

namespace cardora {

class DisplayObject;
class NetWorkDialog;
class Touch;
struct NetworkDialogRequest;

/// The hub: it turns the presentation events of the bus into dialogs, banners, cards and pages, and closes
/// the topmost pop-up for the back key and for a tap beside it. Pop-ups without an overlay are none of its
/// business.
class UIControl : public Owner {
public:
    static UIControl& instance();

    HubFeatures features;

    void initialize();

    /// Asks the topmost modal pop-up to go, or else the topmost layer over the screen. False when there is
    /// neither; true also when the pop-up chooses to stay. A screen's back key calls this first, and does
    /// nothing more when it gives true: one press closes one thing.
    bool removeTopPopup();

    /// A drop-down or panel of a screen that the back key closes while it shows (see `BackLayers`).
    void addBackLayer(DisplayObject& layer, const Callback<>& close) { _backLayers.add(layer, close); }

    /// Asks each modal pop-up to go, and removes those that stay.
    void removeAllPopup();

    /// Ends all that a login showed over the screens, whoever showed it: after the modal pop-ups, every other
    /// pop-up, tip, card and banner, each layer that the back key would close, whatever else lies on the
    /// stage above the game root, and the top tips that wait with a button. A logout calls it, which a server
    /// stop and a double login end in too.
    void removeEverythingShown();

    /// Covers the screen for a few seconds while the phone rebuilds its pictures.
    void addTexturesRestoringTip() { _texturesRestoringTip.show(); }

private:
    void listenForNotices();
    void listenForFeatures();
    void listenForTutorial();

    void touchStageHandler(const Touch& touch);
    void openNetWorkDialog(const NetworkDialogRequest& request);
    void showUserInfo(const Ref<TableUserData>& seat) const;
    void openCommonUserInfoPage(const UserCardRequest& request) const;
    void openInvitePage(int itemId) const;
    void showMatchCountDialog() const;
    void showSuperLottoReward(const Ref<SuperLottoVO>& win) const;
    void openTutoriaDialogHandler() const;
    void taskRewardAnimation(const QString& message) const;
    void loginSucc(const Ref<LoginSuccData>& snapshot) const;

    TouchHelper _touchHelper;
    WeakRef<NetWorkDialog> _netWorkDialog;
    TutorialFlow _tutorial{features};
    TexturesRestoringTip _texturesRestoringTip;
    BackLayers _backLayers;
};

} // namespace cardora

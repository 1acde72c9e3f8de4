#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Callback.h"
#include "platform/core/Timeout.h"
#include "platform/core/Value.h"

namespace cardora {

class DisplayObject;
struct HubFeatures;

/// The hub's part in the tutorial: it keeps the running view, and gives the player their gift back
/// afterwards.
class TutorialFlow : public Owner {
public:
    explicit TutorialFlow(const HubFeatures& features);

    /// `onLeft` is called when the tutorial's room is left.
    void userStartTutoriaHandler(const Callback<>& onLeft);
    void userCompleteTutoriaHandler();
    void userQuitTutoriaHandler();

private:
    void restoreGift() const;
    void removeView();

    const HubFeatures& _features;
    /// The view and whom it calls back are the login's: at its end the view goes at once, the next player
    /// starts afresh, and nobody is called back.
    LoginState<Ref<DisplayObject>> _tutoriaStart;
    LoginState<Callback<>> _callback;
    int _userGiftId = 0;
    Timeout _lingering;
};

} // namespace cardora

#pragma once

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
    void onLoginEnded();

    const HubFeatures& _features;
    Ref<DisplayObject> _tutoriaStart;
    Callback<> _callback;
    int _userGiftId = 0;
    Timeout _lingering;
};

} // namespace cardora

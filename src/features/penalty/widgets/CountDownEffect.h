#pragma once

#include "framework/task/LoginTime.h"
#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// The 3-2-1-go in the middle of the screen before every round of the penalty kick. It calls its owner back
/// at "go", and its owner stops it when the game closes so that no round follows.
class CountDownEffect : public Sprite {
public:
    CountDownEffect(Sprite& parent, Callback<> completion);

    void startCountDown();
    void stop();

private:
    void onTick();
    void showPicture(const QString& name);

    Sprite* _parent;
    Callback<> _completion;
    Timer _timer;
    Ref<Image> _picture;
};

} // namespace cardora

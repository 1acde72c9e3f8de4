/*
 * Holds back a pop-up until the activity's picture folder is loaded. A list that lasts as long as
 * the login holds the waiting pop-ups, while the load callback carries only a plain pointer, used
 * to find the entry again.
 */
#include "features/diamond/DiamondPictures.h"

#include "framework/model/LoginState.h"
#include "platform/core/Immortal.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayObject.h"

#include <vector>

namespace cardora {

namespace {

constexpr auto FOLDER = "act/diamond";
constexpr auto FOLDER_PICTURE = "act-common-diamond-background-icon";

std::vector<Ref<DisplayObject>>& waitingForPictures() {
    static Immortal<LoginState<std::vector<Ref<DisplayObject>>>> waiting;
    return **waiting;
}

} // namespace

void whenDiamondPicturesLoaded(const Ref<DisplayObject>& popUp, const Callback<>& show) {
    // One texture stands for the whole folder: if it is found, `show` runs before this function
    // returns and nothing is queued.
    if (assets().findTexture(FOLDER_PICTURE))
        return show();
    waitingForPictures().push_back(popUp);
    assets().enqueue(FOLDER);
    assets().loadQueue({popUp.get(), [popUp = popUp.get(), show](double progress) {
                            // Progress comes in steps, and only 1 means that the queue is done.
                            if (progress != 1)
                                return;
                            std::erase_if(waitingForPictures(),
                                          [popUp](const auto& held) { return held.get() == popUp; });
                            show();
                        }});
}

} // namespace cardora

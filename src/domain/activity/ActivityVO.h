#pragma once

#include "platform/core/Callback.h"

#include <QString>

#include <functional>

namespace cardora {

class DisplayObject;

/// One tile of the main page's activity drop-down.
struct ActivityVO {
    enum Id { WHEEL = 1, LOTTERY_TICKET = 2, DAILY_TASKS = 3, REWARD_CODE = 4, SIGN_IN = 5 };

    /// The progress, rounded; 0 for an activity without a plan or a target.
    [[nodiscard]] int percent() const { return plan && target > 0 ? qRound(count * 100 / target) : 0; }

    int id = 0;
    /// The address of the picture of a tile that is not special.
    QString bimg;
    /// A tile without one is hidden.
    QString title;
    /// Whether the activity has a progress to show.
    bool plan = false;
    double count = 0;
    double target = 0;
    bool isShowInManPage = false;

    /// A special tile has an icon and an action of its own. The action is told whether an event asked for it.
    bool isSpecial = false;
    Callback<bool> specialProc;
    std::function<Ref<DisplayObject>()> iconFactory;
};

} // namespace cardora

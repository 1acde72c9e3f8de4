#pragma once

#include "features/rewards/daily/LoginRewardEntry.h"
#include "platform/widgets/Control.h"

#include <set>

namespace cardora {

class Button;
class Label;
class NewLoginRewardBubble;

/// The day's login rewards as floating bubbles over the whole screen, collected one at a time or all at once
/// with its one button; collected chips fly to the chip counter and are added to the balance. It has no
/// close button and ends only by collecting, or with the login.
class NewLoginRewardPopup : public Control {
public:
    NewLoginRewardPopup();
    ~NewLoginRewardPopup() override;

    /// Shows the rewards of the login reply, if it holds any.
    void show();
    /// Fades out and goes.
    void hide();
    /// Goes at once and credits nothing more, as when the login ends.
    void leave();

    [[nodiscard]] const std::vector<Ref<NewLoginRewardBubble>>& bubbles() const { return _rewardVct; }

private:
    struct Record {
        qint64 chips = 0;
        std::vector<Ref<LoginRewardEntry>> entries;
    };

    [[nodiscard]] bool readRecord();
    void putOnStage();
    void buildBubbles();
    void holdTheChipsToCollect();
    void releaseTheChipsToCollect();
    void enter();
    void entered();
    void onBubbleTriggered(const Ref<LoginRewardEntry>& entry);
    void collectAll();
    void flyChipsFrom(const NewLoginRewardBubble& bubble, Duration delay);
    void credit(qint64 chips);
    void finish(Duration delay);
    void removeButton();
    void onRemovedFromStage();

    [[nodiscard]] bool isCollected(const NewLoginRewardBubble& bubble) const;

    std::optional<Record> _rewardData;
    std::vector<Ref<NewLoginRewardBubble>> _rewardVct;
    /// Each bubble is counted once, whether collected by a tap, by the button or not collectable at all.
    std::set<const NewLoginRewardBubble*> _collected;
    Ref<Button> _claim;
    Ref<Label> _tip;
    bool _isLeaving = false;
};

} // namespace cardora

#pragma once

#include "domain/Amount.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class CommonSettingCheck;
class Label;
class ShareButton;
struct UserPlayGameData;

/// Sums up a stay at a cash table once the player is back in the lobby: the hands played and won, the chips
/// before and after, and a cheer. Its box, once ticked, turns these summaries off for this player.
class MatchCountDialog : public PopUp {
public:
    MatchCountDialog();

    /// Shows the stay last written to the model.
    void open();

protected:
    void initialize() override;
    void draw() override;

private:
    void addBackground();
    void addTexts();
    void addControls();
    void showResult(const UserPlayGameData& visit);
    void onRemoved();

    bool _checkIsSelect = false;
    /// Of the stay shown, for the post.
    Amount _winnings;

    Ref<Label> _title;
    Ref<DisplayObject> _chips;
    Ref<Label> _result;
    Ref<Label> _counts;
    Ref<Label> _money;
    Ref<Label> _cheer;
    Ref<ShareButton> _share;
    Ref<CommonSettingCheck> _check;
};

} // namespace cardora

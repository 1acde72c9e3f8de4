#pragma once

#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

#include <variant>

namespace cardora {

class BestPoker;
class Button;
class HeadImageFrame;
class Image;
class Label;
class Value;
class ProgressBar;
class ScrollContainer;
struct UserDetails;

/// The panel that rises out of the main page's user bar: who the player is, the chips, the level, and
/// below them the records and the newest achievement, with the ways to the profile, the bank and the
/// achievements.
class UserDetailsPage : public Control {
public:
    /// `background` is what lies behind the page, whose touches close the panel.
    UserDetailsPage(Sprite& screen, DisplayObject& background);

    /// Drops the panel out of the user bar, or takes it back when it is out.
    void showPopup();
    /// Takes the panel away at once and lets the user bar know, whether it was out or not.
    void hidePopup();

    [[nodiscard]] bool isShown() const { return parent() != nullptr; }

protected:
    void initialize() override;

private:
    void addUpperArea();
    void addAmounts();
    void addLevelRow();
    void addRecords();
    /// A line of the records, its height in design pixels, as stretched to fill the panel.
    [[nodiscard]] double recordHeight(double designHeight) const;
    Ref<Label> addRecordLine(const char* captionId, double designHeight);
    void watchUser();
    void listenForTaps();

    void onAddedToStage();
    void onRemovedFromStage();
    void onBackgroundTouch(const Touch& touch);
    void onEdit();

    void showNick(const Value& nick);
    void showLevel(const Value& level);
    void showVip(const Value& vip);
    void showPicture(const Value& picture);
    void showExperience(const Value& experience);
    void showDetails(const std::variant<Ref<UserDetails>, QString>& details);
    void showAchievement(const QStringList& ids);
    void forgetRecords();

    Sprite& _screen;
    DisplayObject& _background;
    /// How much taller than drawn the record lines stand, to fill a tall panel.
    double _recordStretch = 1;

    Ref<HeadImageFrame> _photo;
    Ref<Label> _nick;
    Ref<Sprite> _nickArea;
    TouchHelper _nickTaps;
    Ref<Image> _vip;
    Ref<Label> _uid;
    Ref<Button> _bank;
    Ref<Label> _chips;
    Ref<Image> _mirrunIcon;
    Ref<Label> _mirrun;
    Ref<Label> _level;
    Ref<ProgressBar> _experience;
    Ref<Image> _experienceGlow;
    Ref<Label> _title;
    Ref<Label> _experienceNumbers;

    Ref<ScrollContainer> _records;
    Ref<Label> _maxMoney;
    Ref<Label> _maxAward;
    Ref<Label> _winRate;
    Ref<BestPoker> _bestPoker;
    /// Where the best hand and the newest achievement would be, while there are none.
    Ref<Label> _noBestPoker;
    Ref<Label> _noAchievement;
    Ref<Sprite> _achievement;

    Timeout _nickDelay;
};

} // namespace cardora

#pragma once

#include "ui/popups/DefaultPopUp.h"

#include <array>

namespace cardora {

class Button;
class DollBlagPopup;
class DollCollectHelpPopup;
class DollPresentPopup;
class DollImageContainer;
class Image;
class Label;
class NineSliceImage;
class Value;
struct DollChoice;

/// The doll collection: twelve dolls in three groups of four, each full group traded for chips and a gift
/// bag. The server keeps the counts and opens the groups; the page shows them and sends the exchanges.
class DollCollectPopupPage : public DefaultPopUp {
public:
    static constexpr int DOLLS = 12;
    static constexpr int GROUPS = 3;
    static constexpr int PER_GROUP = 4;

    DollCollectPopupPage();
    ~DollCollectPopupPage() override;

    /// Opens the page locked and loads the collection.
    void show();
    void hide() { removeFromParent(); }
    void loadData();
    void updateLabelStauts();

    [[nodiscard]] bool isGroupOpen(int group) const { return _isCheck[group - 1]; }
    [[nodiscard]] const Ref<DollImageContainer>& cell(int position) const { return imageContainer[position]; }

protected:
    void initialize() override;

private:
    /// What opens the second and the third row.
    static constexpr const char* UNLOCK_RULES[GROUPS - 1] = {"ACTIVITY.ACT_DOLL_COLLECT_UNLOCK_RULE_ONE",
                                                             "ACTIVITY.ACT_DOLL_COLLECT_UNLOCK_RULE_TWO"};

    struct Group {
        Ref<Button> rewardButton;
        Ref<Label> rewardChip;
        Ref<Label> giftBagLabel;
        Ref<NineSliceImage> lockBar;
        Ref<NineSliceImage> lockBackground;
        Ref<Image> divisionLine;
        Ref<Image> padlock;
        Ref<Label> rule;
        Ref<Image> plus;
        /// Every doll of the row is held: a tap trades them.
        bool isFull = false;
    };

    void buildHeader();
    void placeTitle();
    void buildGroup(int group);
    void lock();
    void unlock(int group);
    void onReply(const QString& text);
    void applyCounts(const Value& reply);
    void showFull(int group, bool isFull);
    void exchange(int group);
    void onExchangeReply(const QString& text);
    void openHelp();
    void fadeIn();

    std::array<Ref<DollImageContainer>, DOLLS> imageContainer;
    std::array<Group, GROUPS> _groups;
    std::array<bool, GROUPS> _isCheck{true, false, false};
    Ref<Label> _title;
    std::array<Ref<Image>, 2> _decorations;
    Ref<Label> rewardDetail;
    Ref<DollCollectHelpPopup> helpPopup;
    Ref<DollPresentPopup> giftPresent;
    Ref<DollBlagPopup> giftBlag;
};

} // namespace cardora

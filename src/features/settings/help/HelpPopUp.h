#pragma once

#include "ui/pages/CommonPagePopUp.h"

#include <array>

namespace cardora {

class HelpPopUpFeedBackPage;

/// The help window: common questions, how to play, the levels and the messages to the staff, one page at a
/// time beside a column of tabs. Its pages are made at the first opening and keep their state.
class HelpPopUp : public CommonPagePopUp {
public:
    static constexpr int FEEDBACK_TAB = 3;

    /// The sizes are in design pixels.
    HelpPopUp(const QString& title, std::vector<PageTabGroupData> tabGroupDataV, double defaultWidth = 868,
              double defaultHeight = 572);

protected:
    void initialize() override;
    void OnShowComplete() override;
    void onRemovedFromStage() override;
    void onToggleGroup() override;

private:
    void takeContentOut();

    enum Page { Problems, Introduction, Rating, Feedback, LoginFeedback, PAGE_COUNT };

    std::array<Ref<DisplayObject>, PAGE_COUNT> _pages;
    Ref<HelpPopUpFeedBackPage> _feedbackPage;
};

} // namespace cardora

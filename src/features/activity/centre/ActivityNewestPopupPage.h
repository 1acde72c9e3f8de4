#pragma once

#include "domain/Lists.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class Button;
class NewestContent;
class NewestTabBar;
struct ActivityNewestVO;

/// The activity centre: the page of the selected activity above a row of three tabs. Every opening asks for
/// the list again, and a list that changed replaces the tabs.
class ActivityNewestPopupPage : public PopUp {
public:
    static constexpr QSizeF SIZE{900, 550};

    ActivityNewestPopupPage();

    void show();
    void hide();
    void dismiss() override { hide(); }

    /// The tab to select when the next changed list arrives; -1 for none.
    int toTabIndex = -1;

    [[nodiscard]] const NewestContent& content() const { return *_content; }
    [[nodiscard]] const NewestTabBar& tabBar() const { return *_tabBar; }

protected:
    void initialize() override;

private:
    void onAddedToStage();
    void onList(const QString& text = {});
    void onTabChange(const Ref<ActivityNewestVO>& activity);

    Ref<Button> _closeButton;
    Ref<Sprite> _pageHolder;
    Ref<NewestContent> _content;
    Ref<NewestTabBar> _tabBar;
    std::optional<QString> _lastList;
};

} // namespace cardora

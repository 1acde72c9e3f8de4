#pragma once

#include "platform/widgets/PopUp.h"
#include "ui/tips/TopTipData.h"

#include <deque>

namespace cardora {

class TopTipView;

/// The one banner that slides down from the top edge. It shows the tips of "SHOW_TOP_TIP" one after another.
/// A tip with a button plays only while no pop-up with an overlay is open, and a logout takes such tips away,
/// since they would act for the account that has gone.
class TopTip : public PopUp {
public:
    TopTip();

    static TopTip& instance();

    /// Drops a tip that is waiting or showing already. One with a key replaces the tip of that key in its
    /// place.
    void show(const TopTipRequest& request);

    /// Takes back the tip of that key: one that waits is never shown, and one on show leaves at once.
    void withdraw(const QString& key);

    /// Starts the next tip unless one is playing; with none waiting, the banner leaves the stage.
    void playNext();

    void dismiss() override {}

    /// A plain tip plays on past the login; one whose button acts for the last player goes.
    void dropButtonTips();

private:
    void onPopUpsChanged();
    enum class Step { SHOWING, REMAINING, SCROLL_BEGIN_WAITING, SCROLLING, SCROLL_END_WAITING, HIDE };

    [[nodiscard]] TopTipData dataFor(const TopTipRequest& request) const;
    void display(const TopTipData& tip);
    void listenToButton(bool listen);
    void enter(Step step, Duration wait = {});
    void advance(Duration passed);
    void slideIn(double seconds);
    void scroll(double seconds);
    void slideOut(double seconds);
    void hide() { enter(Step::HIDE); }
    [[nodiscard]] double hiddenY() const;

    Ref<TopTipView> _view;
    Ref<DisplayObject> _imageLaba;
    Ref<DisplayObject> _imageMsg;
    std::deque<TopTipData> _waitQueue;
    /// Present while a tip is playing.
    std::optional<TopTipData> _currentData;
    Step _step = Step::SHOWING;
    Duration _waitLeft{};
    double _scrollPos = 0;
};

} // namespace cardora

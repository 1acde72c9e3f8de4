#pragma once

#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class ChangeHead;
class Check;
class VXAnimation;
template <class Item>
class List;
struct ChangeHeadEvent;
struct HomeRanking;
struct RankingVO;

/// The strip on the main page's left edge that lists the richest players of the world or among the friends,
/// and that can be slid out of the way.
class UserRanking : public Control {
public:
    static constexpr QSizeF SIZE{215, 696};

    /// Slides the strip in for the first time, and then asks for the rankings.
    void playButton();
    /// The strip's tab; selected while the strip is slid out.
    [[nodiscard]] Check& showCheck() const { return *_showCheck; }

protected:
    void initialize() override;

private:
    enum class Scope { World, Friends };

    void addHeader();
    void addList();
    void addTab();

    void onArrived();
    void onLoggedIn();
    void onShowCheck(bool isSlidOut);
    void onHeaderTouch(const Touch& touch);
    void onHeaderTurned(const ChangeHeadEvent& event);
    void takeRanking(const Ref<HomeRanking>& ranking);
    void forgetRanking();
    void showList();

    Ref<ChangeHead> _header;
    Ref<VXAnimation> _headerGlint;
    Ref<List<Ref<RankingVO>>> _list;
    Ref<Check> _showCheck;
    Ref<HomeRanking> _ranking;
    Scope _scope = Scope::World;
    TouchHelper _touchHelper;
};

} // namespace cardora

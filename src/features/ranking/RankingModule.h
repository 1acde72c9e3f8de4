#pragma once

#include "domain/Lists.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

#include <array>
#include <optional>

namespace cardora {

class RankingPopUp;
class Value;
struct RankingTabs;
struct RankingVO;

/// The rankings by chips, level and achievements, among all players and among the player's friends with
/// the player's own row added. It works out the player's place and the gap to the place above, publishes the
/// ranking that the window shows, and at each login the ids by which the game tells friends from strangers.
class RankingModule : public ModuleBase {
public:
    void initialize() override;

private:
    /// One ranking and the player's standing in it.
    struct Standing {
        RecordList<RankingVO> rows;
        QString place;
        QString desc;
    };
    using Standings = std::array<Standing, 3>;

    void onUserLoggedIn();
    void openPopUp(std::optional<int> leftTab);

    void refreshAllRankingData();
    void refreshFriendRankingData();
    void cacheFriendList();

    void onRefreshRankingDataResult(const QString& reply);
    void refreshFriendListResult(const QString& reply);
    void cacheFriendListResult(const QString& reply);
    void defaultErrorHandler();

    void takeWorldRanking(const Value& ranking, int measure);
    void describeFriendAchievements();

    void rankingTabChangeHandler(const RankingTabs& tabs);
    void rankingTopTabChangeHandler(int topTab);
    void publish();

    /// What the rankings hold of one login: the next player sees nothing of this one's, and opens the window
    /// as at the first time.
    struct Held {
        Standings world;
        Standings friends;
        /// The player's achievements, as the last world ranking gave them, and the friend that the sentence
        /// on the friend achievements measures against.
        int myAchiData = 0;
        Ref<RankingVO> myCompAchiData;
        int currentTabIndex = 0;
        int topTabIndex = 0;
    };

    [[nodiscard]] RankingPopUp& popUp();

    LoginState<Ref<RankingPopUp>> _popUp;
    LoginState<Held> _login;
};

} // namespace cardora

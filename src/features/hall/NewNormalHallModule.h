#pragma once

#include "features/hall/data/NewNormalHallData.h"
#include "features/hall/data/SeniorFilter.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

#include <map>

namespace cardora {

/// Fetches the hall's tables one field at a time, keeps them for a short while, filters the senior field's,
/// and finds the friends who play in a buy-in group.
class NewNormalHallModule : public ModuleBase {
public:
    /// The senior field's tiles have faded in during this visit of the hall.
    static inline bool advancedTeen = false;

    NewNormalHallModule();

    void initialize() override;

    /// Every field is fetched again when it is next asked for.
    static void clearData();

    /// False for a field whose tables are fresh, and for one that was never fetched.
    [[nodiscard]] static bool isOutdated(int field) { return validityOf(field) == false; }

private:
    [[nodiscard]] static std::optional<bool> validityOf(int field);

    void requestField(int field);
    void onFieldReply(int askedField, const QString& reply);
    void store(const HallRoomData& data);
    void publishCurrentField();

    void filterByTables(int tables);
    void filterBySeats(int seats);
    bool publishFiltered(SeniorFilter filter);

    void traceFriends(const TraceFriendsQuery& query);
    void showTracedFriends(const QString& reply);

    /// By field.
    static inline LoginState<std::vector<std::optional<bool>>> dataValidArray;

    std::map<int, HallRoomData> _cache;
    int _currentField = 0;
    SeniorFilter _filter;
    NewNormalHallData _data;
};

} // namespace cardora

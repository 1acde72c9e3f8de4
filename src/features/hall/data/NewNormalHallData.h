#pragma once

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"

namespace cardora {

/// Holds what the hall shows, and publishes each change in the model.
class NewNormalHallData {
public:
    [[nodiscard]] const Ref<HallRoomData>& currentMatchData() const { return _currentMatchData; }

    void setCurrentMatchData(const Ref<HallRoomData>& data) {
        _currentMatchData = data;
        model().setData(ModelKeys::NEW_HALL_ROOM_DATA, data);
    }

private:
    Ref<HallRoomData> _currentMatchData;
};

} // namespace cardora

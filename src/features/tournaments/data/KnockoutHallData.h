#pragma once

#include "features/tournaments/data/KnockoutHallList.h"

namespace cardora {

/// Holds the sit-and-go tiers that the hall shows and whether they are being fetched, and publishes each
/// change in the model.
class KnockoutHallData {
public:
    [[nodiscard]] const Ref<KnockoutHallList>& currentMatchData() const { return _currentMatchData; }
    void setCurrentMatchData(Ref<KnockoutHallList> data);

    [[nodiscard]] bool isLoading() const { return _isLoading; }
    void setIsLoading(bool isLoading);

private:
    Ref<KnockoutHallList> _currentMatchData;
    bool _isLoading = false;
};

} // namespace cardora

/*
 * Each setter stores its value first and then writes the same value to the model under its own
 * key, so the getters already agree with what watchers receive.
 */
#include "features/tournaments/data/KnockoutHallData.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"

namespace cardora {

void KnockoutHallData::setCurrentMatchData(Ref<KnockoutHallList> data) {
    _currentMatchData = std::move(data);
    model().setData(ModelKeys::KNOCKOUT_HALL_CURRENT_MATCH_DATA, _currentMatchData);
}

void KnockoutHallData::setIsLoading(bool isLoading) {
    _isLoading = isLoading;
    model().setData(ModelKeys::KNOCKOUT_HALL_IS_LOADING, isLoading);
}

} // namespace cardora

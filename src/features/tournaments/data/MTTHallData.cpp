/*
 * Publishes the shown list and the loading flag through the model, and keeps apart from them a
 * pool with one slot per list type, about which the model is not told.
 */
#include "features/tournaments/data/MTTHallData.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"

namespace cardora {

void MTTHallData::setCurrentMatchData(Ref<MttHallList> data) {
    _currentMatchData = std::move(data);
    model().setData(ModelKeys::MTT_HALL_CURRENT_MATCH_DATA, _currentMatchData);
}

void MTTHallData::setIsLoading(bool isLoading) {
    _isLoading = isLoading;
    model().setData(ModelKeys::MTT_HALL_IS_LOADING, isLoading);
}

void MTTHallData::storeData(int type, RecordList<TournamentVO> list, Duration validity) {
    // The slots run from 0 to 3, so a type such as MATCH_NOT_FOUND, 100, is dropped here.
    if (!isListType(type))
        return;
    Entry& entry = (*_pool)[size_t(type)];
    // A timer left from the earlier list would otherwise reset the new one before its own time is
    // up.
    entry.expiry.cancel();
    if (validity == 0s)
        return;
    entry.list = std::move(list);
    if (validity > 0s)
        entry.expiry = setTimeout(validity, {this, [this, type] { (*_pool)[size_t(type)].list.reset(); }});
}

const RecordList<TournamentVO>* MTTHallData::getData(int type) const {
    return isListType(type) && (*_pool)[size_t(type)].list ? &*(*_pool)[size_t(type)].list : nullptr;
}

void MTTHallData::clearDataPool() {
    for (Entry& entry : *_pool) {
        entry.expiry.cancel();
        entry.list.reset();
    }
}

} // namespace cardora

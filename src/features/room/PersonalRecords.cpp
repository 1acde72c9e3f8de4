/*
 * Updates the local user first, then posts the record under the same field name; without a user it
 * does neither.
 */
#include "features/room/PersonalRecords.h"

#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"

namespace cardora {

void savePersonalRecord(const char* field, const Value& record) {
    const auto user = userData();
    if (!user)
        return;
    user->set(field, record);
    httpService().POST({{"mod", "user"}, {"act", "setMostStat"}, {field, record}});
}

} // namespace cardora

#include "features/table/flow/BarCues.h"

#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OperationResultData.h"
#include "domain/room/OperationTurnToData.h"
#include "features/table/cards/HandCard.h"
#include "features/table/flow/HandState.h"
#include "features/table/seats/SeatManager.h"
#include "features/table/seats/UserSeat.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICommonNativeService.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace BarCues {

// TODO(join): the calls of OperationManager.

void onSnapshot(const LoginSuccData&, CurrentHand&) {}
void onTurn(const OperationTurnToData&, const CurrentHand&) {}
void onResult(const OperationResultData&, qint64) {}
void onOwnFold() {}
void offerSeat(const LoginSuccData&) {}

} // namespace BarCues

} // namespace cardora

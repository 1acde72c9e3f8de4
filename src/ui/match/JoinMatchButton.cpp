/*
 * Acts on a tap according to the active screen: in the game room it only puts the entry into the
 * model, and elsewhere it enters the entry's table from the lobby.
 */
#include "ui/match/JoinMatchButton.h"

#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "framework/model/Model.h"
#include "protocol/CommonFunction.h"
#include "ui/match/SmallGreenButton.h"

namespace cardora {

JoinMatchButton::JoinMatchButton(const QString& label, MatchEntry entry, std::optional<double> width,
                                 std::optional<double> height)
    : _entry(std::move(entry)) {
    styleSmallGreenButton(*this, label, width, height);
    triggered.add({this, &JoinMatchButton::join});
}

// In a tournament hall, or before login, there is nowhere to go from.
void JoinMatchButton::join() const {
    // The model gets its own copy, which does not depend on how long this button lives.
    if (CommonFunction::activeScreenId() == ScreenNames::GAME_ROOM)
        return model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, make<MatchEntry>(_entry));
    CommonFunction::enterFromLobby(_entry.table());
}

} // namespace cardora

/*
 * Marks a tournament as pushed when the button is built, and sends it with the sign-up event on a
 * tap.
 */
#include "ui/match/RegisterButton.h"

#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "framework/FrameworkContext.h"
#include "ui/match/SmallGreenButton.h"

namespace cardora {

RegisterButton::RegisterButton(const QString& label, Ref<TournamentVO> tournament,
                               std::optional<double> width, std::optional<double> height)
    : _tournament(std::move(tournament)) {
    // The object is shared, so its other holders see the mark too, even without a tap. It must not
    // be null.
    _tournament->push = "true";
    styleSmallGreenButton(*this, label, width, height);
    triggered.add({this, &RegisterButton::signUp});
}

void RegisterButton::signUp() const {
    context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_APPLY, _tournament);
}

} // namespace cardora

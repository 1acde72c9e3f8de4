#include "ui/web/PageCalls.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "platform/core/Value.h"
#include "ui/web/PageActions.h"

#include <array>

namespace cardora::PageCalls {

namespace {

using namespace UIEventNames;
using Origin = RequestLoginData::Origin;

/// The event of each code that only opens something, and so needs nothing from the page.
constexpr std::array<std::pair<int, const Event<>*>, 12> OPENERS{{
    {3, &SHOW_ACT_WHEEL},
    {10, &DOLL_COLLECT_POPUP},
    {11, &SHOW_ACT_LOTTERY},
    {12, &CommandEventNames::OPEN_FRIEND_POP_UP},
    {14, &ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP},
    {17, &DIDMOND_WINNER_REWARD_POPUP},
    {18, &SHOW_REWARD_CODE},
    {19, &SHOW_PENALTY_KICK_POPUP},
    {20, &GOLDEN_KEY_WINNER_REWARD_POPUP},
    {22, &SHOW_ACT_TASK},
    {23, &CommandEventNames::OPEN_FRIEND_POP_UP},
    {24, &CHECK_AUTO_HTML_PAGE},
}};

/// The codes that only close the view.
constexpr std::array CLOSERS{0, 9};

const Event<>* openerOf(int code) {
    const auto found = std::ranges::find(OPENERS, code, &std::pair<int, const Event<>*>::first);
    return found == OPENERS.end() ? nullptr : found->second;
}

std::optional<QString> textOf(const Value& field) {
    return field.exists() ? std::optional(field.toString()) : std::nullopt;
}

void openStore(const Value& data) {
    PageActions::openStore(textOf(data["type"]), textOf(data["stab"]));
}

} // namespace

bool isKnown(int code) {
    constexpr std::array OTHERS{1, 2, 4, 5, 7, 8, 25};
    const auto isIn = [code](const auto& codes) { return std::ranges::find(codes, code) != codes.end(); };
    return isIn(CLOSERS) || isIn(OTHERS) || openerOf(code) != nullptr;
}

void answer(int code, const Value& data) {
    if (const auto* opener = openerOf(code))
        return context().dispatchEventWith(*opener);
    switch (code) {
    case 1: return PageActions::playNow();
    case 2: return openStore(data);
    case 4:
        if (data.exists())
            PageActions::playInField(data.toInt());
        return;
    case 5: return PageActions::openNormalHall(data.toInt());
    case 7: return PageActions::openTournamentHall(Origin::SNG_HALL, ScreenNames::KNOCKOUT_HALL);
    case 8: return PageActions::openTournamentHall(Origin::MTT_HALL, ScreenNames::MTTHall);
    case 25: return context().dispatchEventWith(SHOW_ACT_Centre, data.toString());
    default: return;
    }
}

} // namespace cardora::PageCalls

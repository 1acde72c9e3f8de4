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

/// The events of the codes that only pages send, beyond the openers they share with the activities' buttons.
constexpr std::array<std::pair<int, const Event<>*>, 3> PAGE_OPENERS{{
    {22, &SHOW_ACT_TASK},
    {23, &CommandEventNames::OPEN_FRIEND_POP_UP},
    {24, &CHECK_AUTO_HTML_PAGE},
}};

/// The codes that only close the view.
constexpr std::array CLOSERS{0, 9};

/// The event of a code that only opens something, and so needs nothing from the page.
const Event<>* openerOf(int code) {
    if (const auto* shared = PageActions::openerOf(code))
        return shared;
    const auto found = std::ranges::find(PAGE_OPENERS, code, &std::pair<int, const Event<>*>::first);
    return found == PAGE_OPENERS.end() ? nullptr : found->second;
}

void openStore(const Value& data) {
    PageActions::openStore(data["type"].text(), data["stab"].text());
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

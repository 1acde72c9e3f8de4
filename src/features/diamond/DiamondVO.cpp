/*
 * Keeps one set of activity figures for the login and fills it from a "show" reply. The lists are
 * matched by position, so the same index across the tier lists, or across the blind lists, speaks
 * of one tier or one blind.
 */
#include "features/diamond/DiamondVO.h"

#include "framework/model/LoginState.h"
#include "platform/core/Immortal.h"
#include "platform/core/Value.h"

namespace cardora {

namespace {

/// Writes each entry at its own position, lengthening the list where the reply is longer.
void copyEntries(QStringList& list, const Value& entries, int count) {
    for (int index = 0; index < count; ++index) {
        const Value& entry = entries.at(index);
        if (entry.isAbsent())
            continue;
        // If a list has six cells and entry 6 is absent, entry 7 first appends two empty cells so
        // that index 7 exists.
        while (list.size() <= index)
            list.append(QString());
        list[index] = entry.toString();
    }
}

} // namespace

DiamondVO::Shared& DiamondVO::shared() {
    static Immortal<LoginState<Shared>> state;
    return **state;
}

void DiamondVO::copyShowReply(const Value& reply) {
    Shared& state = shared();
    const int tiers = reply["desc"].size();
    copyEntries(state.diamondDesc, reply["desc"], tiers);
    copyEntries(state.diamondExchangeNum, reply["exchangeNum"], tiers);
    copyEntries(state.buttonStatus, reply["on"], tiers);
    const int blinds = reply["exchange"].size();
    copyEntries(state.diamondChange, reply["exchange"], blinds);
    copyEntries(state.diamondExchangeRule, reply["exchangeRule"], blinds);
}

} // namespace cardora

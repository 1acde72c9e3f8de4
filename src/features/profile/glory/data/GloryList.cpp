/*
 * Merges the shipped achievement list with the server's states into two groups for display. Each
 * list element is sorted by its id into careers or records, and its texts are then joined with the
 * first state of the same id. Without a state the achievement stays locked; with one it is either
 * unlocked or shows how far the count has come.
 */
#include "features/profile/glory/data/GloryList.h"

#include "features/profile/glory/data/GloryGroup.h"
#include "framework/localization/Localization.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

#include <cmath>

namespace cardora::GloryList {

namespace {

// Careers lie below this limit and records within the closed range below, so an id such as 2500
// belongs to neither group and is left out.
constexpr int CAREER_LIMIT = 2000;
constexpr int RECORDS_FIRST = 3001;
constexpr int RECORDS_LAST = 3999;

/// The first state of that id, in the reply's order; the reply may be an array or an object of states.
const Value* stateOf(const QString& id, const Value& states) {
    // Ids are compared as numbers, so a state may send its id as a number while the list holds
    // text.
    const double wanted = id.toDouble();
    const auto matches = [wanted](const Value& state) { return state["a"].number() == wanted; };
    for (const Value& state : states.items()) {
        if (matches(state))
            return &state;
    }
    for (const auto& [name, state] : states.members()) {
        if (matches(state))
            return &state;
    }
    return nullptr;
}

// Scales, rounds and scales back: 0.126 becomes 12.6, then 13, then 0.13.
double roundedToHundredths(double fraction) {
    return std::round(fraction * 100) / 100;
}

} // namespace

GloryVO calcGlory(const Xml& element, const Value& states) {
    GloryVO glory{
        .id = element.attribute("id"),
        .title = element.child("b").text(),
        .description = Localization::getText("LOGIN.ACHI_DESTINATION") + element.child("c").text(),
    };
    // An absent or empty reward text leaves the optional unset, which keeps the achievement from
    // counting as claimable.
    if (const QString reward = element.child("f").text(); !reward.isEmpty())
        glory.reward = Localization::getText("LOGIN.ACHI_REWARD") + reward;

    const Value* state = stateOf(glory.id, states);
    if (!state)
        return glory;
    // An unlocked achievement returns here, so it carries no progress even if the state still
    // holds a count.
    if ((*state)["c"].toNumber() != 0) {
        glory.isLocked = false;
        glory.hasClaimed = (*state)["b"].toNumber() == 1;
        return glory;
    }
    // Without a target there is nothing to count towards.
    const int target = element.child("g").text().toInt();
    const Value& count = (*state)["d"];
    if (target == 0)
        return glory;
    // Written before the check for a zero count, so a locked achievement at 0 of 50 still reads
    // "0/50" while its progress stays NaN.
    glory.progressNum = count.toString() + '/' + QString::number(target);
    const bool isNone = count.isString() ? count.toString().isEmpty() : count.toNumber() == 0;
    if (isNone)
        return glory;
    glory.hasProgress = true;
    // The cast keeps the division from truncating: 12 of 50 gives 0.24 instead of 0.
    glory.progress = roundedToHundredths(double(count.toLong()) / target);
    return glory;
}

RecordList<GloryGroup> groups(const Xml& list, const Value& states) {
    auto career = make<GloryGroup>(GloryGroup{.header = Localization::getText("LOGIN.SHENGYA")});
    auto records = make<GloryGroup>(GloryGroup{.header = Localization::getText("LOGIN.ZHANJI")});
    for (const Xml& element : list.descendants("a")) {
        bool isNumber = false;
        const int id = element.attribute("id").toInt(&isNumber);
        if (!isNumber)
            continue;
        if (id < CAREER_LIMIT)
            career->children.push_back(make<GloryVO>(calcGlory(element, states)));
        else if (id >= RECORDS_FIRST && id <= RECORDS_LAST)
            records->children.push_back(make<GloryVO>(calcGlory(element, states)));
    }
    // Both groups are returned even when empty, careers first.
    return {career, records};
}

} // namespace cardora::GloryList

#include "features/room/broadcast/AccountUpdates.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/OwnSeat.h"
#include "domain/social/OpenGraphStory.h"
#include "features/room/PersonalRecords.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "util/ExpUtil.h"
#include "util/sound/SoundManager.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace {

constexpr auto WHEEL_SPIN = 7s;

/// The chips in hand and at a table together; nothing when the update does not tell them. At a cash table
/// the stack is counted as the table shows it: chips still flying to the seat reach the money with it.
std::optional<qint64> totalOf(const Value& update) {
    const auto money = update["money"].number();
    if (!money)
        return std::nullopt;
    if (const auto stack = countedOwnStack())
        return Value(*money).toLong() + *stack;
    return Value(*money + update["chips"].toNumber()).toLong();
}

void apply(UserData& user, const Value& update) {
    const auto total = totalOf(update);
    if (total)
        user.takeServersMoney(*total);
    if (update["mirrun"].number())
        user.set("mirrun", update["mirrun"].toLong());
    if (update["exp"].toLong() > 0)
        user.set("experience", update["exp"].toLong());
    if (total && *total > user.get("maxmoney").toLong())
        savePersonalRecord("maxmoney", *total);
}

} // namespace

void AccountUpdates::levelUp(UserData& user, int level) {
    user.set("level", level);
    SoundManager::playSound(Sounds::LevelUp);
    VoiceManager::play(VoiceIds::LEVEL_UP);
    context().dispatchEventWith(CommandEventNames::SOCIAL_OG, {.type = "level", .data = level});
    TaskReporter::instance().reportUserLevel(level);
    const QString title = ExpUtil::instance().getTitleByExp(user.get("experience").toInt());
    if (!title.isEmpty() && title != user.get("title").toString())
        user.set("title", title);
}

void AccountUpdates::updateChips(UserData& user, const Value& update) {
    if (!update.isObject())
        return;
    _lastChipUpdate = update;
    // The day's reward page need not hold the balance back: the chips that it is still to show being
    // collected are left out of every balance that the servers tell.
    if (model().getData(ModelKeys::IS_ACTIVITY_WHEEL_OPENED))
        setTimeout(WHEEL_SPIN, {this, &AccountUpdates::applyHeldUpdate});
    else
        apply(user, update);
}

void AccountUpdates::applyHeldUpdate() const {
    if (const auto user = userData())
        apply(*user, _lastChipUpdate);
}

} // namespace cardora

#pragma once

#include "framework/model/Key.h"
#include "framework/model/OpenRecord.h"

namespace cardora {

/// The logged-in player: every field of the login reply, and whatever the features add to it.
/// Screens follow single fields with `Model::watchProperty`.
class UserData : public OpenRecord {
public:
    static constexpr Key<Ref<UserData>> KEY{"USER_DATA"};

    using OpenRecord::OpenRecord;

    [[nodiscard]] int uid() const { return get("uid").toInt(); }
    [[nodiscard]] QString nick() const { return get("nick").toString(); }
    [[nodiscard]] int level() const { return get("level").toInt(); }
    [[nodiscard]] qint64 money() const { return get("money").toLong(); }
    void setMoney(qint64 chips) { set("money", chips); }
    void addMoney(qint64 chips) { add("money", chips); }
};

/// Null before the login and after a logout; any reply or timer may come then.
[[nodiscard]] Ref<UserData> userData();

/// A field of the logged-in player; absent while nobody is logged in.
[[nodiscard]] Value userField(QAnyStringView field);

/// Raised by the login module at logout. Whatever belongs to one player (busy flags, kept pop-ups, cached
/// lists) subscribes to it and forgets.
[[nodiscard]] Signal<>& loginEnded();

} // namespace cardora

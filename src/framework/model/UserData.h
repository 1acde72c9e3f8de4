#pragma once

#include "framework/model/Key.h"
#include "framework/model/OpenRecord.h"
#include "platform/core/Callback.h"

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

/// Raised by the login module at logout. Whatever belongs to one player outside the model (busy flags, kept
/// pop-ups, a feature's own lists) subscribes to it and forgets; the model's keys need not, as the login's
/// are emptied after it.
[[nodiscard]] Signal<>& loginEnded();

/// The login under way as the owner of what it set going. The HTTP service and the links tie every request
/// to it, and a feature ties a delayed step with `forThisLogin`: all of it is dropped, never called, when
/// the login ends, after `loginEnded()` and the logout's notice have run, so what is asked for during the
/// logout itself is dropped too. Between two logins it is the coming one's.
[[nodiscard]] const Owner& thisLogin();

/// The callback, for as long as both its owner and the login under which it is made last.
[[nodiscard]] Callback<> forThisLogin(Callback<> callback);

/// Empties the model's keys of the login and drops all that it set going. The login module calls it last when
/// a login ends.
void endThisLogin();

} // namespace cardora

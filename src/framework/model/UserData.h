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

    /// A balance that the servers tell, with every chip that they hold for the player. Chips that they
    /// credited before the player has collected them on a page are left out, so a balance told before the
    /// collecting and one told after count them once.
    void takeServersMoney(qint64 chips);
    /// Chips that the servers have credited and the player is still to collect. A balance that the servers
    /// tell after this is shown without them; until one is told, the shown balance stays as it is, since it
    /// may or may not hold them.
    void holdUncollected(qint64 chips);
    /// The player collected chips of those held: the shown balance takes them once the servers' balance is
    /// known without them.
    void collect(qint64 chips);
    [[nodiscard]] qint64 uncollected() const { return _uncollected; }
    /// Whether the shown balance is one that the servers told, less the uncollected chips.
    [[nodiscard]] bool isMoneyTold() const { return _isMoneyTold; }

private:
    qint64 _uncollected = 0;
    bool _isMoneyTold = true;
};

/// Null before the login and after a logout; any reply or timer may come then.
[[nodiscard]] Ref<UserData> userData();

/// A field of the logged-in player; absent while nobody is logged in.
[[nodiscard]] Value userField(QAnyStringView field);

/// Raised by the login module at logout, before the login ends. What belongs to one player needs not hear of
/// it: the model's keys and every `LoginState` end with the login. The few that must, each for its reason,
/// are named in `scripts/check-includes` (`LOGIN_ENDED`).
[[nodiscard]] Signal<>& loginEnded();

/// The login under way as the owner of what it set going. The HTTP service and the links tie every request
/// to it, and a feature ties a delayed step with `forThisLogin`: all of it is dropped, never called, when
/// the login ends, after `loginEnded()` and the logout's notice have run, so what is asked for during the
/// logout itself is dropped too. Between two logins it is the coming one's.
[[nodiscard]] const Owner& thisLogin();

/// The callback, for as long as both its owner and the login under which it is made last.
[[nodiscard]] Callback<> forThisLogin(Callback<> callback);

/// Lets go of the screens made for the login, empties the model's keys of the login, puts back every
/// `LoginState`, and drops all that it set going. The login module calls it when a login ends.
void endThisLogin();

} // namespace cardora

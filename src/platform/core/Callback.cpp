#include "platform/core/Callback.h"

namespace cardora {

struct AnyCallback::Target {
    const Owner* owner;
    OwnerToken token;
    Function function;
    Identity identity;
};

AnyCallback::AnyCallback() = default;
AnyCallback::AnyCallback(const AnyCallback&) = default;
AnyCallback::AnyCallback(AnyCallback&&) noexcept = default;
AnyCallback& AnyCallback::operator=(const AnyCallback&) = default;
AnyCallback& AnyCallback::operator=(AnyCallback&&) noexcept = default;
AnyCallback::~AnyCallback() = default;

AnyCallback::AnyCallback(const Owner* owner, Function function, const Identity& identity)
    : _target(std::make_shared<Target>(
          Target{owner, owner ? owner->token() : OwnerToken{}, std::move(function), identity})) {}

AnyCallback::operator bool() const {
    return _target && (!_target->owner || !_target->token.expired());
}

bool AnyCallback::operator==(const AnyCallback& other) const {
    if (_target == other._target)
        return true;
    // A dead owner's address may have been reused, so only the living are compared.
    return *this && other && _target->identity != Identity{} &&
           _target->identity == other._target->identity && _target->owner == other._target->owner;
}

void AnyCallback::invoke(Arguments arguments) const {
    if (!*this)
        return;
    // The handler may overwrite this callback or drop the last reference to its owner.
    const auto target = _target;
    const auto keepAlive = target->owner ? target->owner->weak_from_this().lock() : nullptr;
    target->function(arguments);
}

} // namespace cardora

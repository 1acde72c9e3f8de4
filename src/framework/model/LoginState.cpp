/*
 * Registers living `LoginBound` values under rising numbers, so that `endAll` can renew them in
 * the order they were made.
 */
#include "framework/model/LoginState.h"

#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"

#include <map>
#include <vector>

namespace cardora::detail {

namespace {

std::map<unsigned long long, LoginBound*>& scope() {
    static Immortal<std::map<unsigned long long, LoginBound*>> values;
    return *values;
}

// Numbers are not reused, so one noted in `endAll` cannot come to mean a later value.
unsigned long long nextPlace() {
    static unsigned long long made = 0;
    return ++made;
}

} // namespace

LoginBound::LoginBound() : _place(nextPlace()) {
    scope().emplace(_place, this);
}

LoginBound::~LoginBound() {
    scope().erase(_place);
}

void LoginBound::endAll() {
    // Copied first, because renewing may add or remove entries during the walk.
    std::vector<unsigned long long> places;
    for (const auto& [place, value] : scope())
        places.push_back(place);
    // A value made while the others are put back is the next login's already.
    for (const unsigned long long place : places) {
        // Looked up again, as an earlier renewal may have destroyed this value.
        if (const auto found = scope().find(place); found != scope().end())
            Faults::guard([value = found->second] { value->renew(); });
    }
}

} // namespace cardora::detail

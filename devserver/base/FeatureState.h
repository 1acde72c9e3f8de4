#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace cardora::devserver {

/// Holds one value of any type, made on first use, so that a feature keeps its state in its own file.
class FeatureState {
public:
    template <typename State>
    State& get() {
        std::any& slot = _slots[typeid(State)];
        return slot.has_value() ? std::any_cast<State&>(slot) : slot.emplace<State>();
    }

    /// The value when it has been made, else null.
    template <typename State>
    State* find() {
        const auto found = _slots.find(typeid(State));
        return found == _slots.end() ? nullptr : &std::any_cast<State&>(found->second);
    }

private:
    std::map<std::type_index, std::any> _slots;
};

} // namespace cardora::devserver

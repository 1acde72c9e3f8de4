#pragma once

#include "devserver/base/FeatureState.h"
#include "devserver/base/Keeper.h"

#include <functional>

namespace cardora::devserver {

/// The kinds of feature state that outlive a restart, each under a name of its own. A feature adds its own
/// once, where it adds its operations; a kind that is not added is made afresh after a restart.
class KeptStates {
public:
    template <Kept State>
    void keep(const QString& name) {
        _kinds.push_back({name,
                          [](FeatureState& states, const Keeper& keeper) -> std::optional<Value> {
                              State* state = states.find<State>();
                              return state ? std::optional(keeper.written(*state)) : std::nullopt;
                          },
                          [](FeatureState& states, const Keeper& keeper, const Value& record) {
                              keeper.read(record, states.get<State>());
                          }});
    }

    /// Every kind that has been made, by name.
    [[nodiscard]] Value written(FeatureState& states, Keeper::Now now) const {
        const Keeper keeper = Keeper::writing(now);
        Value record = Value::object();
        for (const Kind& kind : _kinds) {
            if (auto written = kind.write(states, keeper))
                record.set(kind.name, std::move(*written));
        }
        return record;
    }

    void read(const Value& record, FeatureState& states, Keeper::Now now) const {
        const Keeper keeper = Keeper::reading(record, now);
        for (const Kind& kind : _kinds) {
            if (const Value& stored = record[kind.name]; !stored.isAbsent())
                kind.read(states, keeper, stored);
        }
    }

private:
    struct Kind {
        QString name;
        std::function<std::optional<Value>(FeatureState&, const Keeper&)> write;
        std::function<void(FeatureState&, const Keeper&, const Value&)> read;
    };

    std::vector<Kind> _kinds;
};

} // namespace cardora::devserver

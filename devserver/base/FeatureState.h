#pragma once

#include "devserver/base/Keeper.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <map>
#include <stdexcept>
#include <string_view>
#include <typeindex>

namespace cardora::devserver {

/// A kind of state that outlives a restart: a `keep(Keeper&, State&)` beside it names its fields, and it
/// names itself in the world's file.
///
///     struct Vault {
///         static constexpr std::string_view KEPT_AS = "vault";
///         int deposits = 0;
///     };
template <typename State>
concept KeptState = Kept<State> && requires {
    { State::KEPT_AS } -> std::convertible_to<std::string_view>;
};

/// A kind of state that starts afresh with the servers, and says why where it is declared.
///
///     struct Dice {
///         static constexpr std::string_view NOT_KEPT_BECAUSE = "drawn again from the seed at each start";
///     };
template <typename State>
concept TransientState = requires {
    { State::NOT_KEPT_BECAUSE } -> std::convertible_to<std::string_view>;
};

/// Holds one value of any type, made on first use, so that a feature keeps its state in its own file.
///
/// Every kind is either kept or transient, by its own declaration: a kind that says neither does not compile,
/// so that no state is forgotten at a restart by an omission. Kept kinds are written by the name that they
/// give; a kind read back from a record is put back when it is first asked for.
class FeatureState {
public:
    template <typename State>
    State& get() {
        declared<State>();
        Slot& slot = _slots[typeid(State)];
        if (!slot.value.has_value())
            make<State>(slot);
        return std::any_cast<State&>(slot.value);
    }

    /// The value when it has been made or read back, else null.
    template <typename State>
    State* find() {
        declared<State>();
        if (const auto found = _slots.find(typeid(State)); found != _slots.end())
            return &std::any_cast<State&>(found->second.value);
        if constexpr (KeptState<State>) {
            if (_stored.contains(nameOf<State>()))
                return &get<State>();
        }
        return nullptr;
    }

    /// Every kept kind by its name: those in use, and those read back that nothing has asked for yet.
    [[nodiscard]] Value written(Keeper::Now now) const {
        const Keeper keeper = Keeper::writing(now);
        std::map<QString, Value> byName;
        for (const auto& [name, stored] : _stored)
            byName[name] = stored.record;
        for (const auto& [type, slot] : _slots) {
            if (!slot.write)
                continue;
            if (!byName.try_emplace(slot.name, slot.write(slot.value, keeper)).second)
                throw std::logic_error("two kinds of state are kept as " + slot.name.toStdString());
        }
        Value record = Value::object();
        for (auto& [name, value] : byName)
            record.set(name, std::move(value));
        return record;
    }

    /// Takes back the kinds that a record holds, by name: over a kind in use at once, and any other when it
    /// is first asked for.
    void read(const Value& record, Keeper::Now now) {
        for (const auto& [name, stored] : record.members()) {
            const auto inUse = std::find_if(_slots.begin(), _slots.end(),
                                            [&](const auto& each) { return each.second.name == name; });
            if (inUse != _slots.end())
                inUse->second.read(inUse->second.value, Keeper::reading(stored, now), stored);
            else
                _stored[name] = {stored, now};
        }
    }

private:
    struct Slot {
        std::any value;
        /// Empty for a transient kind.
        QString name{};
        Value (*write)(const std::any&, const Keeper&) = nullptr;
        void (*read)(std::any&, const Keeper&, const Value&) = nullptr;
    };
    struct Stored {
        Value record;
        Keeper::Now now;
    };

    template <typename State>
    static constexpr void declared() {
        static_assert(KeptState<State> != TransientState<State>,
                      "a feature's state is either kept (KEPT_AS and a keep function beside it) or says why "
                      "it is not (NOT_KEPT_BECAUSE)");
    }

    template <typename State>
    static QString nameOf() {
        const std::string_view name = State::KEPT_AS;
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }

    template <typename State>
    void make(Slot& slot) {
        slot.value.emplace<State>();
        if constexpr (KeptState<State>) {
            checkKeepsEveryFieldOnce<State>();
            slot.name = nameOf<State>();
            slot.write = [](const std::any& value, const Keeper& keeper) {
                return keeper.written(std::any_cast<const State&>(value));
            };
            slot.read = [](std::any& value, const Keeper& keeper, const Value& stored) {
                keeper.read(stored, std::any_cast<State&>(value));
            };
            if (auto stored = _stored.extract(slot.name))
                slot.read(slot.value, Keeper::reading(stored.mapped().record, stored.mapped().now),
                          stored.mapped().record);
        }
    }

    std::map<std::type_index, Slot> _slots;
    std::map<QString, Stored> _stored;
};

} // namespace cardora::devserver

#pragma once

#include "framework/model/UserData.h"

namespace cardora {

/// The process-wide store through which modules and links hand state to screens. Every write notifies the
/// key's watchers at once. An empty slot reads as `T{}`; `hasData` and `findData` tell it from a stored zero.
/// What a login's keys hold is the login's: it is gone when the login ends, and only keys that say they
/// last for the run keep theirs.
class Model {
public:
    template <class T>
    using Exactly = std::type_identity_t<T>;

    Model();
    ~Model();

    static Model& instance();

    /// False for an empty slot and for a stored null; 0, false and the empty text count as present.
    template <class T>
    [[nodiscard]] bool hasData(Key<T> key) const {
        return find(key.name) != nullptr;
    }

    template <class T>
    [[nodiscard]] T getData(Key<T> key, Exactly<T> fallback = {}) const {
        const auto* stored = static_cast<const T*>(find(key.name));
        return stored ? *stored : std::move(fallback);
    }

    template <class T>
    [[nodiscard]] std::optional<T> findData(Key<T> key) const {
        const auto* stored = static_cast<const T*>(find(key.name));
        return stored ? std::optional<T>(*stored) : std::nullopt;
    }

    /// Notifies also when the value stays the same. An `OpenRecord` first notifies the property watchers of
    /// each of its fields, and goes on reporting its writes for as long as it is stored.
    template <class T>
    void setData(Key<T> key, Exactly<T> value) {
        Ref<OpenRecord> record;
        if constexpr (std::is_convertible_v<T, Ref<OpenRecord>>)
            record = value;
        store(key.name, key.lasting,
              isNull(value) ? Ref<const void>() : Ref<const void>(make<T>(std::move(value))), record);
    }

    /// Changes a copy of the value and stores it: `updateData(key, [](auto& list) { list.push_back(x); })`.
    template <class T, class Change>
    void updateData(Key<T> key, Change change) {
        T value = getData(key);
        change(value);
        setData(key, std::move(value));
    }

    template <class T>
    void clearData(Key<T> key) {
        store(key.name, key.lasting, nullptr, nullptr);
    }

    /// Watching again moves the watcher to the end of the line.
    template <class T>
    void watchData(Key<T> key, const Exactly<Callback<T>>& onchange, bool triggeredimmediately = true) {
        addWatcher(
            key.name, onchange, []() -> Ref<const void> { return make<T>(); }, triggeredimmediately);
    }

    template <class T>
    void clearWatcher(Key<T> key, const Exactly<Callback<T>>& onchange) {
        removeWatcher(key.name, onchange);
    }

    /// For a shared record that was changed in place.
    template <class T>
    void notifyDataChange(Key<T> key) {
        notify(key.name);
    }

    /// Follows one field of a stored record. The immediate call gives null while the slot is empty.
    template <std::derived_from<OpenRecord> Record>
    void watchProperty(Key<Ref<Record>> key, const QString& property, const Callback<Value>& callback,
                       bool triggeredimmediately = true) {
        addFieldWatcher(key.name, property, callback, triggeredimmediately);
    }

    template <std::derived_from<OpenRecord> Record>
    void removePropertyWatcher(Key<Ref<Record>> key, const QString& property,
                               const Callback<Value>& callback) {
        removeFieldWatcher(key.name, property, callback);
    }

    template <std::derived_from<OpenRecord> Record>
    void notifyPropertyChange(Key<Ref<Record>> key, const QString& property, const Value& value = {}) {
        notifyField(key.name, property, value);
    }

    /// The names of the login's keys that hold something now, in no order.
    [[nodiscard]] std::vector<std::string_view> loginKeysHeld() const;

    /// Empties every key of the login that ends, as `clearData` would, and then whatever their watchers
    /// write from nothing while they are told. The login's end calls it (`endThisLogin`).
    void endLogin();

private:
    class Slot;
    struct Slots;
    using MakeEmpty = Ref<const void> (*)();

    template <class T>
    static bool isNull(const T&) {
        return false;
    }
    template <class T>
    static bool isNull(const Ref<T>& value) {
        return !value;
    }
    template <class T>
    static bool isNull(const std::optional<T>& value) {
        return !value;
    }
    template <class... Shapes>
    static bool isNull(const std::variant<std::monostate, Shapes...>& value) {
        return value.index() == 0;
    }
    static bool isNull(const Value& value) { return !value.exists(); }

    [[nodiscard]] Slot& slot(std::string_view key) const;
    [[nodiscard]] const void* find(std::string_view key) const;
    void store(std::string_view key, Lasting lasting, Ref<const void> value, const Ref<OpenRecord>& record);
    void notify(std::string_view key);
    void addWatcher(std::string_view key, const AnyCallback& watcher, MakeEmpty makeEmpty, bool callNow);
    void removeWatcher(std::string_view key, const AnyCallback& watcher);
    void notifyField(std::string_view key, const QString& field, const Value& value);
    void addFieldWatcher(std::string_view key, const QString& field, const Callback<Value>& watcher,
                         bool callNow);
    void removeFieldWatcher(std::string_view key, const QString& field, const AnyCallback& watcher);

    std::unique_ptr<Slots> _slots;
};

[[nodiscard]] inline Model& model() {
    return Model::instance();
}

} // namespace cardora

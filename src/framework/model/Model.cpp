/*
 * Keeps one slot per key name and tells its watchers of every write. `store` is the path for
 * setting, clearing and ending a login: it puts the value in place, follows the record if there is
 * one, which tells the field watchers, and then tells the key's own watchers. Watchers may call
 * back into the model, so the order of steps and the lifetime of values matter throughout.
 */
#include "framework/model/Model.h"

#include "framework/support/LiveList.h"
#include "framework/support/Singleton.h"
#include "platform/core/Faults.h"

#include <map>
#include <unordered_map>

namespace cardora {

namespace {

/// A watcher told of an emptied key may write another from nothing, and so on down a chain; each round
/// empties what the last one's watchers wrote.
constexpr int ENDING_ROUNDS = 4;

} // namespace

/// One key's value and everybody who follows it.
class Model::Slot : public Owner {
public:
    // Null means empty. The type is erased here and restored by the `Key<T>` used to read, so one
    // name must go with one type.
    Ref<const void> value;
    Lasting lasting = Lasting::LOGIN;
    // Set by `addWatcher` before a watcher joins `watchers`, so `call` has it whenever it finds
    // the slot empty.
    MakeEmpty makeEmpty = nullptr;
    LiveList watchers;
    std::map<QString, LiveList> fieldWatchers;

    void call(const AnyCallback& watcher) const {
        // This reference keeps the value alive until the watcher returns, even if the watcher
        // overwrites the key.
        const auto held = value ? value : makeEmpty();
        const void* const arguments[] = {held.get()};
        watcher.invoke(arguments);
    }

    [[nodiscard]] Value field(const QString& name) const { return _record ? _record->get(name) : nullptr; }

    void notifyField(const QString& name, const Value& given) {
        const auto found = fieldWatchers.find(name);
        if (found == fieldWatchers.end())
            return;
        found->second.walk([&](const AnyCallback& watcher) {
            // A value that is not truthy is replaced by the record's current one, read afresh for
            // each watcher, so a later watcher sees what an earlier one changed.
            const Value current = given.isTruthy() ? given : field(name);
            const void* const arguments[] = {&current};
            watcher.invoke(arguments);
        });
    }

    // Leaves the old record before joining the new one, so a replaced record no longer reports
    // here and storing the same record again does not listen twice.
    void follow(const Ref<OpenRecord>& record) {
        if (_record)
            _record->written.remove({this, &Slot::onWritten});
        _record = record;
        if (!record)
            return;
        record->written.add({this, &Slot::onWritten});
        const Value fields = record->fields();
        for (const auto& member : fields.members())
            onWritten(member.first);
    }

private:
    void onWritten(const QString& name) { notifyField(name, field(name)); }

    Ref<OpenRecord> _record;
};

// References to elements of an `unordered_map` survive rehashing. Methods here rely on that,
// holding a `Slot&` while watchers may create further slots.
struct Model::Slots {
    // The names are those of key constants, which outlive the model.
    std::unordered_map<std::string_view, Slot> byKey;
};

Model::Model() : _slots(std::make_unique<Slots>()) {}

Model::~Model() = default;

Model& Model::instance() {
    return Singleton::getInstance<Model>();
}

// Creates the slot on first use, even for a read, so an existing slot does not mean that the key
// holds something.
Model::Slot& Model::slot(std::string_view key) const {
    return _slots->byKey[key];
}

const void* Model::find(std::string_view key) const {
    return slot(key).value.get();
}

void Model::store(std::string_view key, Lasting lasting, Ref<const void> value,
                  const Ref<OpenRecord>& record) {
    Slot& target = slot(key);
    target.lasting = lasting;
    // The swap leaves the old value in the parameter, so it is released only after the watchers
    // have been told.
    target.value.swap(value);
    target.follow(record);
    notify(key);
}

// Names are gathered into a list because emptying a key runs watchers, which may add slots and
// upset a walk over the map.
std::vector<std::string_view> Model::loginKeysHeld() const {
    std::vector<std::string_view> held;
    for (const auto& [key, slot] : _slots->byKey) {
        if (slot.value && slot.lasting == Lasting::LOGIN)
            held.push_back(key);
    }
    return held;
}

void Model::endLogin() {
    int round = 0;
    // If emptying A makes a watcher write B, and emptying B makes one write C, three rounds clear
    // them. Keys still held after the fourth are reported and left as they are.
    for (auto held = loginKeysHeld(); !held.empty(); held = loginKeysHeld()) {
        if (++round > ENDING_ROUNDS)
            return Faults::report("the watchers of a login's keys go on writing them as it ends");
        for (const std::string_view key : held)
            Faults::guard([&] { store(key, Lasting::LOGIN, nullptr, nullptr); });
    }
}

void Model::notify(std::string_view key) {
    Slot& source = slot(key);
    source.watchers.walk([&source](const AnyCallback& watcher) { source.call(watcher); });
}

void Model::addWatcher(std::string_view key, const AnyCallback& watcher, MakeEmpty makeEmpty, bool callNow) {
    Slot& source = slot(key);
    source.makeEmpty = makeEmpty;
    // Removed first, so that a watcher stands in the list once however often it is added.
    source.watchers.remove(watcher);
    source.watchers.append(watcher);
    if (callNow)
        Faults::guard([&] { source.call(watcher); });
}

void Model::removeWatcher(std::string_view key, const AnyCallback& watcher) {
    slot(key).watchers.remove(watcher);
}

void Model::notifyField(std::string_view key, const QString& field, const Value& value) {
    slot(key).notifyField(field, value);
}

void Model::addFieldWatcher(std::string_view key, const QString& field, const Callback<Value>& watcher,
                            bool callNow) {
    Slot& source = slot(key);
    LiveList& watchers = source.fieldWatchers[field];
    watchers.remove(watcher);
    watchers.append(watcher);
    // Only the new watcher is called, and it gets null when no record is stored.
    if (callNow)
        watcher(source.field(field));
}

void Model::removeFieldWatcher(std::string_view key, const QString& field, const AnyCallback& watcher) {
    slot(key).fieldWatchers[field].remove(watcher);
}

} // namespace cardora

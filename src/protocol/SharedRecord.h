#pragma once

#include "framework/model/Model.h"

namespace cardora {

/// The one object under which every message of a kind is published. Watchers may keep it and write into it:
/// it changes under them with the next message.
template <class Record>
class SharedRecord {
public:
    /// For a message that leaves some fields as they were.
    [[nodiscard]] Record copy() const { return *_record; }

    const Ref<Record>& refill(Record fields) {
        *_record = std::move(fields);
        return _record;
    }

    template <class Slot>
    void publish(Key<Slot> key, Record fields) {
        model().setData(key, refill(std::move(fields)));
    }

private:
    Ref<Record> _record = make<Record>();
};

} // namespace cardora

#pragma once

#include "domain/notices/DialogRequest.h"
#include "framework/model/Key.h"
#include "platform/core/Event.h"

#include <QStringList>

#include <map>
#include <typeindex>

namespace cardora {

/// Writes down whatever the links publish: a line for each model key, event and field of the user record,
/// with the name first and the fields after it in wire order.
class RoomLog : public Owner {
public:
    void listen();

    /// The lines since the last call, joined by " | ".
    [[nodiscard]] QString take() { return std::exchange(_lines, {}).join(" | "); }

    /// The same, of the lines that begin with `name`.
    [[nodiscard]] QString take(const QString& name);

    /// The published records that no longer hold what they were last published with.
    [[nodiscard]] QStringList changedRecords() const;

    /// The dialogs that are open, the last on top.
    std::vector<DialogRequest> dialogs;

private:
    struct Kept {
        std::function<QString()> describe;
        QString published;
    };

    template <class... T>
    void watch(Key<T>... keys);
    template <class T>
    void keep(const Ref<T>& record);
    template <class... Events>
    void hear(Events... events);
    template <class... Payload>
    void hearOne(Event<Payload...> event);
    void note(std::string_view name, const QString& fields);

    QStringList _lines;
    std::map<std::type_index, Kept> _records;
};

} // namespace cardora

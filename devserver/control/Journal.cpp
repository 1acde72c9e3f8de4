/*
 * Keeps what arrived as names, whole requests and whole packets, and answers questions about them
 * by filtering those lists. Each note goes through one private helper that logs it and tells the
 * caller whether to store the request or packet as well. The settings are held by reference and
 * read at each note, so they must outlive the journal, and a change to them takes effect with the
 * next note.
 */
#include "devserver/control/Journal.h"

#include "devserver/Settings.h"
#include "devserver/control/Overrides.h"

namespace cardora::devserver {

namespace {

// Returns a copy, because the callers pass in a temporary list that is gone after the call. The
// check must come first, as `back()` on an empty vector is undefined.
template <typename Item>
Item lastOf(const std::vector<Item>& items, const QString& name) {
    if (items.empty()) {
        throw std::out_of_range("the stand-in has not received " + name.toStdString());
    }
    return items.back();
}

} // namespace

// Counts by text, so this must build the name by the same `commandName` that `notePacket` uses.
int Journal::count(Link link, int command) const {
    return count(commandName(link, command));
}

std::vector<Form> Journal::requests(const QString& operation) const {
    // Filters a copy, so the record stays whole and the order of arrival is kept.
    std::vector<Form> found = _requests;
    std::erase_if(found, [&](const Form& form) { return form.operation() != operation; });
    return found;
}

std::vector<Packet> Journal::packets(Link link, int command) const {
    std::vector<Packet> found;
    for (const auto& [arrivedOn, packet] : _packets) {
        if (arrivedOn == link && packet.command() == command) {
            found.push_back(packet);
        }
    }
    return found;
}

Form Journal::last(const QString& operation) const {
    return lastOf(requests(operation), operation);
}

PacketReader Journal::last(Link link, int command) const {
    return PacketReader(lastOf(packets(link, command), commandName(link, command)));
}

void Journal::clear() {
    // These three go together, so that the counts by name still agree with the stored requests and
    // packets.
    _names.clear();
    _requests.clear();
    _packets.clear();
}

void Journal::noteRequest(const Form& form) {
    if (note(_names, form.operation())) {
        _requests.push_back(form);
    }
}

void Journal::notePacket(Link link, const Packet& packet) {
    if (note(_names, commandName(link, packet.command()))) {
        _packets.emplace_back(link, packet);
    }
}

void Journal::noteUnknown(const QString& name) {
    note(_unknown, name, "unknown: ");
}

void Journal::noteViolation(const QString& reason) {
    note(_violations, reason, "turned away: ");
}

void Journal::noteEndedLogin(const QString& operation) {
    note(_endedLogins, operation + " with keys that no login holds", "logged out: ");
}

bool Journal::note(QStringList& list, const QString& entry, const QString& prefix) {
    if (_settings.log) {
        // Line breaks and runs of spaces are folded for the log, so that an entry fills one line;
        // the list below gets the entry unchanged.
        _settings.log(prefix + entry.simplified());
    }
    if (_settings.keepsJournal) {
        list.append(entry);
    }
    return _settings.keepsJournal;
}

} // namespace cardora::devserver

#pragma once

#include "devserver/http/Http.h"
#include "devserver/wire/Commands.h"
#include "devserver/wire/PacketReader.h"

#include <QStringList>

#include <vector>

namespace cardora::devserver {

struct Settings;

/// The record of what the servers received, and the source of their log lines.
class Journal {
public:
    explicit Journal(const Settings& settings) : _settings(settings) {}

    /// The names of all operations and commands in order of arrival, such as "user/setmtkey" and "room
    /// 0x1001".
    [[nodiscard]] const QStringList& names() const { return _names; }
    [[nodiscard]] int count(const QString& operation) const {
        return static_cast<int>(_names.count(operation));
    }
    [[nodiscard]] int count(Link link, int command) const;

    [[nodiscard]] std::vector<Form> requests(const QString& operation) const;
    [[nodiscard]] std::vector<Packet> packets(Link link, int command) const;
    /// These two throw `std::out_of_range` when nothing of the kind has come.
    [[nodiscard]] Form last(const QString& operation) const;
    [[nodiscard]] PacketReader last(Link link, int command) const;

    /// The operations, files and commands that were asked for and that nothing answers.
    [[nodiscard]] const QStringList& unknown() const { return _unknown; }
    /// Why connections were closed and requests turned away for breaking the protocol.
    [[nodiscard]] const QStringList& violations() const { return _violations; }
    /// The operations that came with keys that no login holds, and were answered with the end of the
    /// login, as a server started again without its logins answers them.
    [[nodiscard]] const QStringList& endedLogins() const { return _endedLogins; }

    /// Forgets what was received, but not what was unknown or wrong.
    void clear();

    void noteRequest(const Form& form);
    void notePacket(Link link, const Packet& packet);
    void noteUnknown(const QString& name);
    void noteViolation(const QString& reason);
    void noteEndedLogin(const QString& operation);

private:
    /// Logs a line, and tells whether to keep what it is about.
    bool note(QStringList& list, const QString& entry, const QString& prefix = {});

    const Settings& _settings;
    QStringList _names;
    std::vector<Form> _requests;
    std::vector<std::pair<Link, Packet>> _packets;
    QStringList _unknown;
    QStringList _violations;
    QStringList _endedLogins;
};

} // namespace cardora::devserver

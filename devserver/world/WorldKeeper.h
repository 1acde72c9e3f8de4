#pragma once

#include "devserver/base/Units.h"
#include "devserver/world/WorldFile.h"

#include <cstddef>
#include <cstdint>

namespace cardora::devserver {

class World;

/// Keeps a world in its file. The world starts as the same seed made it, and `restore` puts back what the
/// file holds; after each unit of work, `commit` writes every person's account and shared state that it
/// changed in one transaction, with the ledger's entries that it made, and the bots' every few seconds.
/// Once the ledger has grown by `Settings::ledgerCheckpointAfter` moves, that transaction writes it summed
/// up in place of its moves.
class WorldKeeper {
public:
    WorldKeeper(World& world, WorldFile& file) : _world(world), _file(file) {}

    /// The seed of the world that the file holds; none for a new file.
    [[nodiscard]] static std::optional<std::uint32_t> seedIn(const WorldFile& file);

    /// A player who sat at a cash table gets the seat's chips back, as they stood when the hand under way
    /// began, since the tables start anew.
    void restore();
    void commit();

private:
    [[nodiscard]] std::vector<WorldFile::Record> records(bool withBots) const;
    /// The ledger's entries made since the last commit.
    [[nodiscard]] std::vector<WorldFile::Record> newLedgerEntries() const;
    /// Puts back the ledger, and the house's takings that the world kept with it.
    void restoreLedger(Chips takings);
    /// Names in the log each account and good that the kept ledger does not add up to.
    void warnOfUnreplayedGoods() const;

    World& _world;
    WorldFile& _file;
    std::map<std::pair<QString, QString>, QString> _written;
    std::optional<Duration> _botsWrittenAt;
    std::size_t _movesKept = 0;
    /// The ledger's length after its last summing up.
    std::size_t _movesSummed = 0;
};

} // namespace cardora::devserver

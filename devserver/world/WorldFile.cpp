/*
 * Keeps text records in an SQLite file, using a small wrapper that ties each prepared statement to
 * a scope. Opening goes in a fixed order: folder, database, version check, then journal settings
 * and table; a failure in any of these ends in refuse, which closes the connection before it
 * throws. Afterwards a read runs one select per kind, and a write puts its deletions and upserts
 * into one transaction.
 */
#include "devserver/world/WorldFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <stdexcept>

namespace cardora::devserver {

namespace {

// Kind and key together identify a row, so two kinds may use the same key. WITHOUT ROWID stores
// the rows in primary key order, which keeps one kind's rows together for SELECT and DELETE_KIND.
constexpr auto SCHEMA =
    "CREATE TABLE IF NOT EXISTS records (kind TEXT NOT NULL, key TEXT NOT NULL, body TEXT NOT NULL,"
    " PRIMARY KEY (kind, key)) WITHOUT ROWID";
constexpr auto UPSERT = "INSERT INTO records (kind, key, body) VALUES (?1, ?2, ?3)"
                        " ON CONFLICT (kind, key) DO UPDATE SET body = excluded.body";
constexpr auto SELECT = "SELECT key, body FROM records WHERE kind = ?1";
constexpr auto DELETE_KIND = "DELETE FROM records WHERE kind = ?1";
/// How long a write waits for another program that holds the file.
constexpr int BUSY_MILLISECONDS = 2'000;

/// A prepared statement, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* database, const char* text) : _database(database) {
        // A throw here skips the destructor, but nothing leaks: SQLite sets the statement to null
        // when preparing fails.
        if (sqlite3_prepare_v2(database, text, -1, &_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(database));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    Statement& bind(int index, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text at once; the bytes die when this method
        // returns, before the statement is stepped.
        sqlite3_bind_text(_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    /// True while it yields a row.
    bool step() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(_database));
        return result == SQLITE_ROW;
    }
    // A statement that was stepped must be reset before it takes new values. The old bindings stay
    // until they are bound over.
    void reset() { sqlite3_reset(_statement); }
    [[nodiscard]] QString text(int column) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(_statement, column)),
                                 sqlite3_column_bytes(_statement, column));
    }
    [[nodiscard]] int integer(int column) const { return sqlite3_column_int(_statement, column); }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

} // namespace

WorldFile::WorldFile(const QString& path) : _path(path) {
    const QFileInfo file(path);
    // Must be settled before the open, which can create the file. An empty file counts as new
    // because its user_version is 0, and the check below would refuse that against SCHEMA_VERSION
    // 1.
    _isNew = !file.exists() || file.size() == 0;
    if (!QDir().mkpath(file.absolutePath()))
        refuse("its folder cannot be made");
    // SQLite usually hands back a connection even when opening fails, so its message can be read
    // and refuse has something to close; the pointer is null only when memory ran out.
    if (sqlite3_open_v2(path.toUtf8().constData(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        refuse(_database ? sqlite3_errmsg(_database) : "it cannot be opened");
    }
    // It holds every account's session keys and password digest: its owner alone reads it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3_busy_timeout(_database, BUSY_MILLISECONDS);
    int stored = 0;
    try {
        Statement version(_database, "PRAGMA user_version");
        version.step();
        stored = version.integer(0);
    } catch (const std::runtime_error& error) {
        // The statement is already finalized here, since leaving the try block destroyed it;
        // sqlite3_close would not close a connection that still has one.
        refuse(error.what());
    }
    if (!_isNew && stored != SCHEMA_VERSION)
        refuse(QString("it holds version %1 of the world, and this program reads version %2")
                   .arg(stored)
                   .arg(SCHEMA_VERSION));
    try {
        execute("PRAGMA journal_mode = WAL");
        // This setting belongs to the connection, so each opening sets it again. With WAL, FULL
        // syncs the log at every commit, so a committed write also survives a power cut.
        execute("PRAGMA synchronous = FULL");
        execute(SCHEMA);
        execute(QString("PRAGMA user_version = %1").arg(SCHEMA_VERSION).toUtf8().constData());
    } catch (const std::runtime_error& error) {
        refuse(error.what());
    }
}

WorldFile::~WorldFile() {
    sqlite3_close(_database);
}

std::map<QString, QString> WorldFile::records(const QString& kind) const {
    std::map<QString, QString> found;
    Statement select(_database, SELECT);
    select.bind(1, kind);
    // The map sorts by key, which WorldKeeper relies on to get ledger moves back in order: its
    // padded keys put 000000000009 before 000000000010.
    while (select.step())
        found[select.text(0)] = select.text(1);
    return found;
}

void WorldFile::write(const std::vector<Record>& records, const std::vector<QString>& emptiedKinds) {
    if (records.empty() && emptiedKinds.empty())
        return;
    // Takes the write lock at the start, waiting up to BUSY_MILLISECONDS for it. It stands outside
    // the try block because a BEGIN that failed leaves nothing to roll back.
    execute("BEGIN IMMEDIATE");
    try {
        // Emptying comes before the upserts, so a record of an emptied kind in the same call is
        // kept. WorldKeeper's checkpoint needs this: it empties the ledger and writes its sums
        // together.
        Statement empty(_database, DELETE_KIND);
        for (const QString& kind : emptiedKinds) {
            empty.bind(1, kind).step();
            empty.reset();
        }
        Statement upsert(_database, UPSERT);
        for (const Record& record : records) {
            upsert.bind(1, record.kind).bind(2, record.key).bind(3, record.body);
            upsert.step();
            upsert.reset();
        }
        execute("COMMIT");
    } catch (...) {
        execute("ROLLBACK");
        throw;
    }
}

void WorldFile::execute(const char* statement) const {
    char* message = nullptr;
    if (sqlite3_exec(_database, statement, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(reason);
    }
}

// The constructor calls this, and a constructor that throws gets no destructor call, so the
// connection is closed here. The reason is a QString of its own and outlives SQLite's message
// buffer.
void WorldFile::refuse(const QString& reason) {
    sqlite3_close(std::exchange(_database, nullptr));
    throw std::runtime_error(
        QString("the world file %1 cannot be read as a world: %2").arg(_path, reason).toStdString());
}

} // namespace cardora::devserver

#pragma once

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace cardora::devserver {

/// The database file that a world is kept in: records of text under a kind and a key. What one unit of work
/// changed is written in one transaction, so that a kill at any moment leaves the file as it was after the
/// last one.
class WorldFile {
public:
    static constexpr int SCHEMA_VERSION = 1;

    struct Record {
        QString kind;
        QString key;
        QString body;
    };

    /// Opens the file, or makes it with its folder. Throws with a sentence that names the file when it cannot
    /// be read as a world of this version.
    explicit WorldFile(const QString& path);
    WorldFile(const WorldFile&) = delete;
    ~WorldFile();

    [[nodiscard]] const QString& path() const { return _path; }
    /// Whether it held a world when it was opened.
    [[nodiscard]] bool isNew() const { return _isNew; }
    /// Every record of one kind, by key.
    [[nodiscard]] std::map<QString, QString> records(const QString& kind) const;
    /// Writes the records in one transaction, after emptying those kinds of every record that they held.
    void write(const std::vector<Record>& records, const std::vector<QString>& emptiedKinds = {});

private:
    void execute(const char* statement) const;
    [[noreturn]] void refuse(const QString& reason);

    QString _path;
    sqlite3* _database = nullptr;
    bool _isNew = false;
};

} // namespace cardora::devserver

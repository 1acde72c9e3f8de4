#pragma once

#include "devserver/http/Http.h"
#include "devserver/world/World.h"
#include "platform/core/Value.h"

namespace cardora::devserver {

class Journal;

/// One operation of the main CGI, from an account whose keys have been checked.
struct Call {
    World& world;
    Account& account;
    const Form& form;
};

/// The web server: the login CGI, the main CGI and the files. Each feature adds its own to it.
class Site {
public:
    /// A text goes back as it stands, anything else as JSON.
    using Operation = std::function<Value(const Call&)>;
    using Script = std::function<Value(World&, const Form&)>;
    /// Gives the file of a name within a folder, or nothing.
    using Folder = std::function<std::optional<QByteArray>(const QString& name)>;
    using LoginFields = std::function<void(World&, Account&, Value& record)>;
    /// Makes a web page from the request that asked for it, which may be a posted form.
    using Page = std::function<QByteArray(World&, const Form&)>;

    static constexpr QLatin1String MAIN_CGI{"api.php"};
    static constexpr QLatin1String KEY_RENEWAL{"user/setmtkey"};

    Site(World& world, Journal& journal) : _world(world), _journal(journal) {}

    /// Answers "mod/act".
    void operation(const QString& name, Operation answer);
    /// Answers "mod/act" with the same reply every time.
    void constant(const QString& name, const Value& reply);
    /// Answers a path or "mod/act" without asking for a login.
    void script(const QString& name, Script answer);
    /// Serves a file under an address that changes with its content, and returns that address.
    QString file(const QString& path, const QByteArray& content);
    /// Serves the paths that begin with `prefix`.
    void folder(const QString& prefix, Folder files);
    /// Serves a web page at `path`, without asking for a login.
    void page(const QString& path, Page make);

    /// Adds to the user record of every login.
    void loginFields(LoginFields add);
    void loginField(const QString& name, const Value& value);
    /// Changes the next user record alone. An absent value removes the field.
    void nextLoginField(const QString& name, const Value& value);
    [[nodiscard]] Value userRecord(Account& account);

    [[nodiscard]] World& world() { return _world; }
    [[nodiscard]] QString address(const QString& path = {}) const { return _world.settings.address(path); }
    [[nodiscard]] HttpReply answer(const Form& form);

private:
    [[nodiscard]] Account* caller(const Form& form) const;
    /// The player's sentence for keys that no login holds: replaced by a later login, or forgotten.
    [[nodiscard]] QString whyEnded(const Form& form) const;
    [[nodiscard]] std::optional<QByteArray> findFile(const QString& path) const;

    World& _world;
    Journal& _journal;
    std::map<QString, Operation> _operations;
    std::map<QString, Script> _scripts;
    std::map<QString, QByteArray> _files;
    std::map<QString, Folder> _folders;
    std::map<QString, Page> _pages;
    std::vector<LoginFields> _loginFields;
    Value::Object _nextLoginFields;
};

/// The reply {"ret": code}.
[[nodiscard]] Value result(int code);

} // namespace cardora::devserver

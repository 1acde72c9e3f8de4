/*
 * Routes each parsed request to the handler registered for it and wraps the result as an HTTP
 * reply. The registering calls fill one map per kind of handler, and answer() searches them in a
 * fixed order where the first match wins: scripts, operations, pages, then files and folders.
 * Operations alone need an account, which caller() finds by uid and keys. userRecord() builds the
 * login record from the registered functions, then applies the one-time changes.
 */
#include "devserver/http/Site.h"

#include "devserver/control/Journal.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace cardora::devserver {

namespace {

constexpr int HASH_LENGTH = 8;

/// The answer to keys that no login holds, as after a start that forgot the logins: the client ends its
/// login and shows the words on the login screen.
constexpr int LOGIN_ENDED_UID = -100;
constexpr auto LOGIN_ENDED_WORDS =
    "Lượt đăng nhập của bạn không còn trên máy chủ, có thể vì máy chủ vừa khởi động lại. Vui lòng đăng nhập "
    "lại.";
/// The answer to the keys of a login that a later one of the same account has replaced.
constexpr auto LOGGED_IN_ELSEWHERE_WORDS = "Tài khoản của bạn vừa đăng nhập trên một thiết bị khác.";

// Goes by the text after the last dot, case included: "phone.png" gives image/png, while "PNG" or
// a path without a dot gets the general type.
QByteArray contentTypeOf(const QString& path) {
    static const std::map<QString, QByteArray> TYPES{{"xml", "text/xml; charset=utf-8"},
                                                     {"html", "text/html; charset=utf-8"},
                                                     {"png", "image/png"},
                                                     {"jpg", "image/jpeg"}};
    const auto type = TYPES.find(path.section('.', -1));
    return type == TYPES.end() ? "application/octet-stream" : type->second;
}

HttpReply replyOf(const Value& value) {
    return {.body = value.toString().toUtf8()};
}

} // namespace

void Site::operation(const QString& name, Operation answer) {
    _operations[name] = std::move(answer);
}

void Site::constant(const QString& name, const Value& reply) {
    // The lambda keeps its own copy of the reply, since it runs after the caller's reference may
    // have ended.
    operation(name, [reply](const Call&) { return reply; });
}

void Site::script(const QString& name, Script answer) {
    _scripts[name] = std::move(answer);
}

QString Site::file(const QString& path, const QByteArray& content) {
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    // New content changes the eight hex digits and so the address, which keeps a cached copy of
    // the old content from being used. The key has no leading slash, to match Form::path().
    const QString hashedPath = QString("static/%1/%2").arg(hash.left(HASH_LENGTH), path);
    _files[hashedPath] = content;
    return address(hashedPath);
}

void Site::folder(const QString& prefix, Folder files) {
    _folders[prefix] = std::move(files);
}

void Site::page(const QString& path, Page make) {
    _pages[path] = std::move(make);
}

void Site::loginFields(LoginFields add) {
    _loginFields.push_back(std::move(add));
}

void Site::loginField(const QString& name, const Value& value) {
    loginFields([=](World&, Account&, Value& record) { record.set(name, value); });
}

void Site::nextLoginField(const QString& name, const Value& value) {
    _nextLoginFields.emplace_back(name, value);
}

Value Site::userRecord(Account& account) {
    Value record = Value::object();
    for (const LoginFields& add : _loginFields) {
        add(_world, account, record);
    }
    // Applied last, so that these win over the registered fields. The exchange empties the list,
    // so they touch one record, whichever account it belongs to.
    for (const auto& [name, value] : std::exchange(_nextLoginFields, {})) {
        if (value.isAbsent()) {
            record.remove(name);
        } else {
            record.set(name, value);
        }
    }
    return record;
}

HttpReply Site::answer(const Form& form) {
    const QString name = form.operation();
    // With mod=dazhuanpan and act=Play the name is "dazhuanpan/Play"; without mod it is the path.
    // A name in both maps is answered as a script, with no login.
    if (_scripts.contains(name)) {
        return replyOf(_scripts.at(name)(_world, form));
    }
    if (_operations.contains(name)) {
        if (Account* account = caller(form)) {
            return replyOf(_operations.at(name)({_world, *account, form}));
        }
        _journal.noteEndedLogin(name);
        // The status stays 200; the client learns of the ended login from the uid in the body.
        return replyOf(Value::object({{"uid", LOGIN_ENDED_UID}, {"msg", whyEnded(form)}}));
    }
    if (_pages.contains(form.path())) {
        return {.body = _pages.at(form.path())(_world, form), .contentType = contentTypeOf(form.path())};
    }
    if (const auto content = findFile(form.path())) {
        return {.body = *content, .contentType = contentTypeOf(form.path())};
    }
    _journal.noteUnknown(name);
    return {.status = HttpReply::NOT_FOUND};
}

Account* Site::caller(const Form& form) const {
    Account* account = _world.account(form.integer("uid"));
    const Keys keys{form.text("mtkey"), form.text("skey")};
    // Without the test for an empty key, a form that sends no keys would match an account whose
    // keys are empty.
    if (!account || keys.mtkey.isEmpty()) {
        return nullptr;
    }
    // Outdated keys are accepted for the renewal operation alone.
    const bool isRenewing =
        form.operation() == KEY_RENEWAL && std::ranges::count(account->outdatedKeys, keys) > 0;
    // The replaced pair still works up to and including its expiry time.
    const bool isJustReplaced =
        keys == account->replacedKeys && _world.scheduler.now() <= account->replacedKeysExpire;
    return keys == account->keys || isJustReplaced || isRenewing ? account : nullptr;
}

QString Site::whyEnded(const Form& form) const {
    const Account* account = _world.account(form.integer("uid"));
    const Keys keys{form.text("mtkey"), form.text("skey")};
    // An unknown uid, or keys that the account does not list as outdated, count as a forgotten
    // login.
    const bool isReplaced = account && std::ranges::count(account->outdatedKeys, keys) > 0;
    return isReplaced ? LOGGED_IN_ELSEWHERE_WORDS : LOGIN_ENDED_WORDS;
}

std::optional<QByteArray> Site::findFile(const QString& path) const {
    if (_files.contains(path)) {
        return _files.at(path);
    }
    // Prefixes are tried in sorted order, and a folder that gives nothing passes the path on to
    // the next match. For "images/mobileWheel/phone.png" the wheel's folder is asked for
    // "phone.png".
    for (const auto& [prefix, files] : _folders) {
        if (auto content = path.startsWith(prefix) ? files(path.sliced(prefix.size())) : std::nullopt) {
            return content;
        }
    }
    return std::nullopt;
}

Value result(int code) {
    return Value::object({{"ret", code}});
}

} // namespace cardora::devserver

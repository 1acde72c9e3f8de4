/*
 * Checks the configuration file step by step and words the first fault found as a sentence for the
 * player. The file must be readable, then well-formed XML, then have the right root, and then hold
 * the required entries and a login server. Later checks rely on the earlier ones, so their order
 * matters.
 */
#include "platform/storage/ConfigurationCheck.h"

#include "platform/core/Xml.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

#include <algorithm>

namespace cardora {

namespace {

constexpr auto ROOT = "game_config";
/// What the first screen cannot do without: the texts' language and a server to log in at.
constexpr const char* REQUIRED[] = {"version", "supported_languages", "default_language"};
constexpr auto LOGIN_SERVER = "url";

// %1 takes the file's path and %2 one of the phrases below, whose own %1 is filled in beforehand.
constexpr auto SENTENCE = "Cardora không thể khởi động: tệp cấu hình %1 %2.";
constexpr auto MISSING = "không tồn tại";
constexpr auto UNREADABLE = "không đọc được";
constexpr auto CUT_SHORT = "bị cắt ngang, kết thúc giữa chừng ở dòng %1";
constexpr auto MALFORMED = "không phải XML hợp lệ, lỗi ở dòng %1";
constexpr auto FOREIGN = "không phải cấu hình của trò chơi: thiếu phần <%1>";
constexpr auto LACKING = "thiếu mục <%1>";

std::optional<QString> faultOfDocument(const QByteArray& document) {
    if (const auto fault = Xml::faultOf(document))
        return QString(fault->isCutShort ? CUT_SHORT : MALFORMED).arg(fault->line);
    const Xml config = Xml::parse(document);
    if (config.name() != ROOT)
        return QString(FOREIGN).arg(ROOT);
    for (const char* entry : REQUIRED) {
        // An entry that is present but empty counts as lacking too.
        if (config.child(entry).text().isEmpty())
            return QString(LACKING).arg(entry);
    }
    const auto servers = config.descendants(LOGIN_SERVER);
    // One server with an address is enough; empty ones beside it do no harm.
    if (std::ranges::none_of(servers, [](const Xml& server) { return !server.text().isEmpty(); }))
        return QString(LACKING).arg(LOGIN_SERVER);
    return std::nullopt;
}

} // namespace

std::optional<QString> configurationFault() {
    const QString path = Files::configurationPath();
    const auto document = Files::readConfiguration();
    std::optional<QString> fault;
    if (!document)
        fault = QFileInfo::exists(path) ? UNREADABLE : MISSING;
    else
        fault = faultOfDocument(*document);
    // Both places are filled in one pass, so a "%2" within the path stays as it is.
    return fault ? std::optional(QString(SENTENCE).arg(path, *fault)) : std::nullopt;
}

} // namespace cardora

/*
 * Builds letters as plain values and delivers none of them; putting one in a mailbox is left to
 * the caller. What varies in the wording travels apart from the body and title, as key and value
 * pairs in the fields.
 */
#include "tests/support/Letters.h"

#include "devserver/base/GoodsNames.h"

namespace cardora {

namespace {

constexpr int ROSE = 1;
constexpr devserver::Chips WELCOME_CHIPS = 100'000;

/// Fills one key of a letter's template.
QString field(const QString& key, const QString& value) {
    // For example, the key "time" with the value "02:00" gives "<#time##02:00#>".
    return "<#" + key + "##" + value + "#>";
}

} // namespace

devserver::Mail welcomeLetter(const devserver::Account& to) {
    return {.kind = devserver::MailKind::FROM_SYSTEM,
            .body = "1",
            .bodyFields = field("nick", to.nick),
            .title = "1",
            .items = {{.name = devserver::GoodsName::CHIPS, .chips = WELCOME_CHIPS, .picture = "chips"},
                      {.name = devserver::GoodsName::INVITATION_CARD,
                       .count = 1,
                       .prop = devserver::Prop::INVITATION_CARD,
                       .picture = "ticket"}}};
}

devserver::Mail roseFrom(const devserver::Account& sender) {
    // The nick is needed in the body's fields, the title's fields and the sender, all read from
    // the account when the letter is built.
    return {.kind = devserver::MailKind::FROM_FRIEND,
            .body = "1",
            .bodyFields = field("name", sender.nick),
            .title = "5",
            .titleFields = field("name", sender.nick),
            .items = {{.name = "Hoa hồng", .count = 1, .gift = ROSE, .picture = "gift"}},
            .from = sender.uid,
            .sender = sender.nick};
}

devserver::Mail maintenanceNotice() {
    return {.kind = devserver::MailKind::FROM_SYSTEM,
            .body = "2",
            .bodyFields = field("time", "02:00 ngày mai"),
            .title = "2",
            .isRead = true};
}

} // namespace cardora

#pragma once

#include "devserver/world/World.h"
#include "platform/core/Value.h"

#include <string_view>

namespace cardora::devserver {

class Keeper;

/// The kinds of mail, by the code of their body templates.
namespace MailKind {
inline constexpr int FROM_FRIEND = 103;
inline constexpr int FROM_SYSTEM = 302;
inline constexpr int PRIZE = 250;
} // namespace MailKind

/// Something to claim from a mail: chips, `count` props of a kind or `count` gifts of the catalogue.
struct MailItem {
    QString name;
    Chips chips = 0;
    int count = 0;
    /// A kind of `Prop`, or 0.
    int prop = 0;
    /// A gift's id in the catalogue, or 0; it comes from the mail's sender.
    int gift = 0;
    QString unit{};
    QString picture = "chips";
};

/// One mail in an account's box.
struct Mail {
    int id = 0;
    int kind = MailKind::FROM_SYSTEM;
    /// The body and title templates and what fills them, as "<#key##value#>" groups.
    QString body = "1";
    QString bodyFields{};
    QString title = "1";
    QString titleFields{};
    /// Seconds of Unix time.
    qint64 sent = 0;
    bool isRead = false;
    std::vector<MailItem> items{};
    bool isClaimed = false;
    int from = 0;
    /// The sender's nick, for a gift that the mail brings.
    QString sender{};
    /// The position of the doll that a friend's ask names, with the asker as `from`; -1 for none.
    int askedDoll = -1;
};

/// A notice of the dashboard, filled from its own templates.
struct DashboardNotice {
    int id = 0;
    QString text = "1";
    QString fields{};
    qint64 sent = 0;
};

void keep(Keeper& keeper, DashboardNotice& notice);

/// An account's mail, newest first, and the notices that every account sees.
struct Mailbox {
    static constexpr std::string_view KEPT_AS = "mailbox";

    int nextId = 1;
    std::vector<Mail> mails;
};

void keep(Keeper& keeper, Mailbox& box);

[[nodiscard]] Mailbox& mailboxOf(Account& account);

/// Puts a mail at the top of the account's box, with the next id and the time now, and tells its client.
Mail& deliverMail(World& world, Account& account, Mail mail);

/// Adds a notice to the dashboard and tells everybody who is online.
void postDashboardNotice(World& world, DashboardNotice notice);

} // namespace cardora::devserver

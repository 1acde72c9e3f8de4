/*
 * Keeps a mailbox for each account and one dashboard of notices for the whole world, and answers
 * the client's requests to list, read, claim and delete. Other features put mail in through
 * `deliverMail` and notices through `postDashboardNotice`; both give out the next id, stamp the
 * time, insert at the front and then push a message to the client. The texts travel as template
 * numbers with the values to fill them, and the templates themselves are files whose addresses go
 * out with the login. What a mail brings is credited only through `claim`, whether one mail or all
 * of them are asked for.
 */
#include "devserver/base/EmojiPicture.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/GiftCatalogue.h"
#include "devserver/features/Mailbox.h"
#include "devserver/http/Site.h"

#include <QDateTime>

namespace cardora::devserver {

namespace {

constexpr char TEMPLATES[] = "xml/msgtpl.xml";
constexpr char DASHBOARD_TEMPLATES[] = "xml/dashboard_msg.xml";
constexpr char PICTURES[] = "images/mail/";
constexpr char ALL[] = "-1";
/// Claiming every mail at once takes this VIP level.
constexpr int CLAIM_ALL_VIP = 1;
constexpr int PICTURE_SIZE = 100;
constexpr int EMOJI_SIZE = 56;
/// The amount is written under the picture.
constexpr int EMOJI_AREA = 76;

// The `msgtype` ids are the codes of `MailKind`, and the `a` ids beneath them are the values of
// `Mail::body`. Titles share one list for all the kinds. A mail with the default kind 302, body
// "1" and title "1" thus reads as the welcome gift. A changed id here would also change what mail
// already in the boxes says.
constexpr char TEMPLATE_FILE[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<msgtpl>
  <msgtype id="302">
    <a id="1"><b>Chào mừng {nick} đến với bàn chơi! Quà khởi đầu đang chờ bạn trong thư này, chúc bạn nhiều ván thắng.</b></a>
    <a id="2"><b>Máy chủ sẽ bảo trì lúc {time}. Trong thời gian này bạn tạm thời không vào bàn được. Mong bạn thông cảm.</b></a>
    <a id="3"><b>Cảm ơn bạn đã đồng hành cùng chúng tôi suốt {days} ngày. Đây là quà tri ân dành cho bạn.</b></a>
  </msgtype>
  <msgtype id="250">
    <a id="1"><b>Bạn về hạng {rank} ở giải {match}. Phần thưởng được gửi kèm thư này.</b></a>
  </msgtype>
  <msgtype id="103">
    <a id="1"><b>{name} gửi tặng bạn một món quà. Hãy vào bàn cùng nhau nhé!</b></a>
    <a id="2"><b>{name} tặng bạn búp bê {doll}. Búp bê đã vào bộ sưu tập của bạn.</b></a>
    <a id="3"><b>{name} xin bạn búp bê {doll}. Tặng bạn ấy từ bộ sưu tập búp bê nhé!</b></a>
  </msgtype>
  <msgtitle id="-1">
    <a id="1"><b>Quà chào mừng</b></a>
    <a id="2"><b>Thông báo bảo trì</b></a>
    <a id="3"><b>Quà tri ân</b></a>
    <a id="4"><b>Thưởng giải {match}</b></a>
    <a id="5"><b>Quà từ {name}</b></a>
    <a id="6"><b>Búp bê từ {name}</b></a>
    <a id="7"><b>{name} xin búp bê</b></a>
  </msgtitle>
</msgtpl>
)";

// The item ids are the values of `DashboardNotice::text`.
constexpr char DASHBOARD_FILE[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dashboard>
  <item><id>1</id><msg>Sự kiện {event} đang diễn ra, đừng bỏ lỡ!</msg></item>
  <item><id>2</id><msg>Giải {match} mở đăng ký lúc {time}.</msg></item>
</dashboard>
)";

/// The pictures of the things that mail brings.
const std::map<QString, QString> PICTURE_EMOJI{
    {"chips", "🪙"}, {"gift", "🎁"}, {"ticket", "🎟️"}, {"vip", "👑"}};

// Held in the world's state and not in an account's, so every account lists the same notices.
struct Dashboard {
    static constexpr std::string_view KEPT_AS = "dashboard";

    int nextId = 1;
    std::vector<DashboardNotice> notices;
};

void keep(Keeper& keeper, Dashboard& dashboard) {
    keeper("nextId", dashboard.nextId)("notices", dashboard.notices);
}

qint64 now(const World& world) {
    return world.calendar.unixTime();
}

// An item with chips shows their amount and any other shows its count: 500 chips give 500, three
// props give 3. The picture's address lies in the folder that `mailPicture` serves, as
// "images/mail/chips.png".
Value itemsOf(const Mail& mail) {
    Value items = Value::array();
    for (const MailItem& item : mail.items) {
        items.append(Value::object({{"name", item.name},
                                    {"val", item.chips > 0 ? item.chips : item.count},
                                    {"unit", item.unit},
                                    {"pic", QString(PICTURES) + item.picture + ".png"}}));
    }
    return items;
}

// Qt turns the seconds into the local time of the machine that runs the server, so second 0 reads
// "01/01/1970 07:00" at an offset of UTC+7.
QString spoken(qint64 sent) {
    return QDateTime::fromSecsSinceEpoch(sent).toString("dd/MM/yyyy HH:mm");
}

Value describe(const Mail& mail) {
    Value entry = Value::object({{"a", mail.id},
                                 {"b", mail.kind},
                                 {"c", mail.isRead ? 1 : 0},
                                 {"d", mail.sent},
                                 {"e", mail.bodyFields},
                                 {"f", mail.body},
                                 {"img", ""},
                                 {"j", mail.from},
                                 {"k", mail.title},
                                 {"n", mail.titleFields},
                                 {"o", spoken(mail.sent)}});
    // The claim fields go out only with a mail that brings something, so their absence differs
    // from an "m" of 0, which means still unclaimed.
    if (!mail.items.empty())
        entry.set("l", itemsOf(mail)).set("m", mail.isClaimed ? 1 : 0);
    // Position 0 is a doll like any other, which is why none is -1 and the test is not for zero.
    if (mail.askedDoll >= 0)
        entry.set("h", mail.askedDoll).set("i", mail.from);
    return entry;
}

Value listMail(const Call& call) {
    Value rows = Value::array();
    for (const Mail& mail : mailboxOf(call.account).mails)
        rows.append(describe(mail));
    return rows;
}

Value listDashboard(const Call& call) {
    Value rows = Value::array();
    for (const DashboardNotice& notice : call.world.state.get<Dashboard>().notices) {
        rows.append(Value::object({{"a", notice.id},
                                   {"b", notice.sent},
                                   {"c", notice.fields},
                                   {"d", ""},
                                   {"e", notice.text},
                                   {"o", spoken(notice.sent)}}));
    }
    return rows;
}

// Ids are compared as text, so "07" does not find mail 7. The pointer leads into the box's vector
// and holds only until a mail is added or removed.
Mail* findMail(Account& account, const QString& id) {
    for (Mail& mail : mailboxOf(account).mails) {
        if (QString::number(mail.id) == id)
            return &mail;
    }
    return nullptr;
}

Value markRead(const Call& call) {
    const QString id = call.form.text("id");
    Mail* mail = findMail(call.account, id);
    if (mail)
        mail->isRead = true;
    return result(mail ? 1 : 0).set("id", id);
}

/// Credits what one mail brings; false when there is nothing left to claim.
bool claim(World& world, Account& account, Mail& mail) {
    if (mail.items.empty() || mail.isClaimed)
        return false;
    // The mail is closed before anything is credited, and from here on another claim of it returns
    // false.
    mail.isClaimed = true;
    mail.isRead = true;
    Chips chips = 0;
    // Chips are summed over the items and paid in one change after the loop: items of 100 and 200
    // chips make a single change of 300. Props are credited item by item, with the count in one
    // call.
    for (const MailItem& item : mail.items) {
        chips += item.chips;
        if (item.prop != 0)
            world.changeGoods(account, World::Good::Prop, item.count, World::Party::House, item.prop);
        // A gift is presented once per piece, under the nick of the mail's sender. With `gift` at
        // 0 the condition fails at once and nothing is presented.
        for (int gift = 0; item.gift != 0 && gift < item.count; ++gift)
            presentGift(world, account, item.gift, mail.sender);
    }
    if (chips > 0)
        world.changeMoney(account, chips, World::Party::House, World::Tell::Client);
    return true;
}

Value claimItems(const Call& call) {
    const QString id = call.form.text("id");
    Value entries = Value::array();
    // A single mail can be claimed at any VIP level, and its entry tells success or failure. For
    // all at once, only the mails claimed by this very call are listed, so too low a level and a
    // box with nothing to claim both give an empty array.
    if (id != ALL) {
        Mail* mail = findMail(call.account, id);
        const bool claimed = mail && claim(call.world, call.account, *mail);
        entries.append(result(claimed ? 1 : 0).set("id", id));
        return entries;
    }
    if (call.account.vip < CLAIM_ALL_VIP)
        return entries;
    for (Mail& mail : mailboxOf(call.account).mails) {
        if (claim(call.world, call.account, mail))
            entries.append(result(1).set("id", mail.id));
    }
    return entries;
}

Value deleteMail(const Call& call) {
    const QString id = call.form.text("id");
    auto& mails = mailboxOf(call.account).mails;
    const auto removed =
        std::erase_if(mails, [&](const Mail& mail) { return id == ALL || QString::number(mail.id) == id; });
    // Deleting everything succeeds even when the box was empty, while an unknown single id gives
    // 0.
    return result(removed > 0 || id == ALL ? 1 : 0).set("id", id);
}

Value readPersonal(const Call& call) {
    if (Mail* mail = findMail(call.account, call.form.text("id")))
        mail->isRead = true;
    return QString("1");
}

// Answers "1" whether or not a mail was found. "-1" has no special meaning here, unlike in
// `deleteMail`; ids count up from 1, so it removes nothing.
Value deletePersonal(const Call& call) {
    const QString id = call.form.text("id");
    std::erase_if(mailboxOf(call.account).mails,
                  [&](const Mail& mail) { return QString::number(mail.id) == id; });
    return QString("1");
}

// Only the part before the first dot counts, so "gift.png" looks up "gift". The emoji gets the
// upper 76 of the picture's 100 pixels, which leaves 24 below for the amount.
std::optional<QByteArray> mailPicture(const QString& name) {
    const auto emoji = PICTURE_EMOJI.find(name.section('.', 0, 0));
    if (emoji == PICTURE_EMOJI.end())
        return std::nullopt;
    return emojiPicture(emoji->second, PICTURE_SIZE, EMOJI_SIZE, QRect(0, 0, PICTURE_SIZE, EMOJI_AREA));
}

} // namespace

Mailbox& mailboxOf(Account& account) {
    return account.state.get<Mailbox>();
}

// Whatever id and time the caller set are overwritten. Inserting at the front keeps the newest
// first, the order in which `listMail` sends them. The returned reference holds only until the box
// next changes.
Mail& deliverMail(World& world, Account& account, Mail mail) {
    Mailbox& box = mailboxOf(account);
    mail.id = box.nextId++;
    mail.sent = now(world);
    box.mails.insert(box.mails.begin(), std::move(mail));
    world.broadcast.tell(account.uid, Push::NEW_MESSAGE);
    return box.mails.front();
}

void postDashboardNotice(World& world, DashboardNotice notice) {
    Dashboard& dashboard = world.state.get<Dashboard>();
    notice.id = dashboard.nextId++;
    notice.sent = now(world);
    dashboard.notices.insert(dashboard.notices.begin(), std::move(notice));
    // The notice comes to each player as a message of one's own.
    for (const auto& [uid, account] : world.accounts()) {
        // Accounts out of reach get no push, but find the notice when they next list the
        // dashboard.
        if (world.broadcast.reaches(uid))
            world.broadcast.tell(uid, Push::NEW_DASHBOARD_MESSAGE);
    }
}

void keep(Keeper& keeper, MailItem& item) {
    keeper("name", item.name)("chips", item.chips)("count", item.count)("unit", item.unit)("picture",
                                                                                           item.picture);
    keeper("prop", item.prop)("gift", item.gift);
}

void keep(Keeper& keeper, Mail& mail) {
    keeper("id", mail.id)("kind", mail.kind)("body", mail.body)("bodyFields", mail.bodyFields);
    keeper("title", mail.title)("titleFields", mail.titleFields)("sent", mail.sent)("isRead", mail.isRead);
    keeper("items", mail.items)("isClaimed", mail.isClaimed)("from", mail.from)("sender", mail.sender);
    keeper("askedDoll", mail.askedDoll);
}

void keep(Keeper& keeper, DashboardNotice& notice) {
    keeper("id", notice.id)("text", notice.text)("fields", notice.fields)("sent", notice.sent);
}

// The next id is kept along with the mails; starting from 1 again would give a new mail the id of
// an old one, and `findMail` returns the first match.
void keep(Keeper& keeper, Mailbox& box) {
    keeper("nextId", box.nextId)("mails", box.mails);
}

void addMail(Site& site) {
    site.operation("msg/get", listMail);
    site.operation("msg/dashboard", listDashboard);
    site.operation("msg/read", markRead);
    site.operation("msg/reward", claimItems);
    site.operation("msg/ignore", deleteMail);
    site.operation("user/readmsg", readPersonal);
    site.operation("user/deletemsg", deletePersonal);
    site.folder(PICTURES, mailPicture);

    site.loginField("MSGTPL_ROOT", site.file(TEMPLATES, TEMPLATE_FILE));
    site.loginField("mobileDashboardMsg_XML", site.file(DASHBOARD_TEMPLATES, DASHBOARD_FILE));
    // The client is told the same level that `claimItems` checks.
    site.loginField("msgRewardLevelLimit", CLAIM_ALL_VIP);
}

} // namespace cardora::devserver

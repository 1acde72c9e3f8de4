#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/DailyLogins.h"
#include "devserver/features/GiftCatalogue.h"
#include "devserver/features/NewcomerBook.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/http/Site.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/Levels.h"

namespace cardora::devserver {

namespace {

constexpr int GRANTED = 2;
constexpr int REFUSED = 1;
constexpr int NOTHING_WON = 0;

constexpr Chips CHIPS_PER_DAY_IN_A_ROW = 10'000;
constexpr int MOST_DAYS_IN_A_ROW = 7;

constexpr int NO_GIFT = 0;
constexpr int TEDDY_BEAR = 9;
constexpr int GOLDEN_DRAGON = 15;
/// The sender that the newcomer's gifts name in the gift box.
constexpr char NEWCOMER_GIFT_FROM[] = "Quà tân thủ";

/// A step of the newcomer reward: its chips, double-experience cards, a gift of the shop's catalogue and
/// props to throw, as its lines say after the line of its chips.
struct NewcomerDay {
    Chips chips;
    int experienceCards;
    int gift;
    int throwables;
    QStringList lines;
};

const std::array<NewcomerDay, NewcomerBook::STEPS>& newcomerDays() {
    static const std::array<NewcomerDay, NewcomerBook::STEPS> days{{
        {20'000, 1, NO_GIFT, 1, {"Thẻ nhân đôi KN", "1 đạo cụ"}},
        {50'000, 0, TEDDY_BEAR, 1, {"Quà: Gấu bông", "1 đạo cụ"}},
        {100'000, 0, GOLDEN_DRAGON, 1, {"Quà: Rồng vàng", "1 đạo cụ"}},
    }};
    return days;
}

/// The days logged in a row that counting today makes; a day is counted once, by the reward that pays it.
int daysInARowWith(const DailyLogins& logins, qint64 today) {
    return logins.lastDay == today - 1 ? logins.daysInARow + 1 : 1;
}

Chips chipsForDaysInARow(int days) {
    return CHIPS_PER_DAY_IN_A_ROW * std::min(days, MOST_DAYS_IN_A_ROW);
}

/// The chips that today's login earns when the reward that pays it comes now; 0 once it has been paid.
Chips dayChipsOwed(const World& world, Account& account) {
    const DailyLogins& logins = account.state.get<DailyLogins>();
    const qint64 today = world.calendar.today();
    if (!world.settings.grantsDailyReward || logins.lastDay == today)
        return 0;
    return chipsForDaysInARow(daysInARowWith(logins, today));
}

/// The VIP card's extra on a day's login chips.
Chips vipExtraOn(Chips forLogin, const Account& account) {
    return forLogin * vipLoginBonus(account.vip) / 100;
}

/// Counts today as logged in, and gives the chips that it earns.
Chips countTheDay(const World& world, Account& account) {
    const Chips chips = dayChipsOwed(world, account);
    DailyLogins& logins = account.state.get<DailyLogins>();
    const qint64 today = world.calendar.today();
    if (chips > 0) {
        logins.daysInARow = daysInARowWith(logins, today);
        logins.lastDay = today;
    }
    return chips;
}

/// The three days as the newcomer's pop-up shows them from the first: each figure is what its step pays.
Value describeNewcomerDays(const Call&) {
    Value reply = Value::object({{"ret", 0}});
    for (int step = 1; step <= NewcomerBook::STEPS; ++step) {
        const NewcomerDay& day = newcomerDays()[step - 1];
        Value lines = Value::array({chipsText(day.chips)});
        for (const QString& line : day.lines)
            lines.append(line);
        reply.set(QString::number(step), lines);
    }
    return reply;
}

/// Grants the step that the login offered, once, and no other.
Value grantNewcomerStep(const Call& call) {
    NewcomerBook& book = call.account.state.get<NewcomerBook>();
    const qint64 today = call.world.calendar.today();
    if (book.offered == 0 || book.dueOn(today) != book.offered)
        return result(REFUSED);
    const NewcomerDay& day = newcomerDays()[book.granted];
    // A newcomer's day shows no page of the daily reward, since a granted step ends the greeting before it:
    // it counts among the days logged in a row, and pays what its step promised on the first day, no more.
    countTheDay(call.world, call.account);
    call.world.changeMoney(call.account, day.chips, World::Party::House, World::Tell::Client);
    call.world.changeGoods(call.account, World::Good::Prop, day.experienceCards, World::Party::House,
                           Prop::DOUBLE_EXPERIENCE);
    call.world.changeGoods(call.account, World::Good::Prop, day.throwables, World::Party::House,
                           Prop::THROWABLE);
    if (day.gift != NO_GIFT)
        presentGift(call.world, call.account, day.gift, NEWCOMER_GIFT_FROM);
    ++book.granted;
    book.lastDay = today;
    book.offered = 0;
    return result(GRANTED);
}

/// The step that a new account's login offers, when the stand-in offers the newcomer reward at all, kept as
/// the one that a claim may take; an account that was not new when it first logged in here gets none.
int offerNewcomerStep(const World& world, Account& account) {
    if (!world.settings.offersNewcomerReward || account.isBot)
        return 0;
    NewcomerBook& book = account.state.get<NewcomerBook>();
    const bool isNewcomer = book.isNewcomer.emplace(book.isNewcomer.value_or(account.logins <= 1));
    book.offered = isNewcomer ? book.dueOn(world.calendar.today()) : 0;
    return book.offered;
}

constexpr Chips QUIZ_REWARD = 10'000;
constexpr int QUIZ_GRANTED = 0;
constexpr int QUIZ_ALREADY_CLAIMED = -2;

struct QuizReward {
    static constexpr std::string_view KEPT_AS = "quizReward";

    bool isClaimed = false;
};

Value grantQuizReward(const Call& call) {
    QuizReward& reward = call.account.state.get<QuizReward>();
    if (reward.isClaimed)
        return result(QUIZ_ALREADY_CLAIMED);
    reward.isClaimed = true;
    call.world.changeMoney(call.account, QUIZ_REWARD, World::Party::House, World::Tell::Client);
    return result(QUIZ_GRANTED);
}

constexpr Chips INVITER_REWARD = 200'000;
constexpr Chips INVITED_REWARD = 50'000;
constexpr int INVITE_CODE_LEVEL = 5;
constexpr int CODE_REFUSED = 1;
/// A prompt that the client shows as a card in the corner.
constexpr int CARD_PROMPT = 2;

struct InviterCode {
    static constexpr std::string_view KEPT_AS = "inviterCode";

    bool isEntered = false;
};

/// An inviter's side of its code: the players who entered it and have yet to reach the level that pays the
/// inviter for them.
struct Invitations {
    static constexpr std::string_view KEPT_AS = "invitations";

    std::set<Uid> awaited;
};

/// An inviter's code is the inviter's uid; each player enters one, once, and is paid at once. The inviter
/// hears of it at once when online, and is paid once the player has reached the level that the login's
/// `inviteCodeReward` names, at the next login.
Value enterInviterCode(const Call& call) {
    InviterCode& entered = call.account.state.get<InviterCode>();
    bool isNumber = false;
    Account* inviter = call.world.account(call.form.text("code").toInt(&isNumber));
    if (entered.isEntered || !isNumber || !inviter || inviter == &call.account)
        return result(CODE_REFUSED);
    entered.isEntered = true;
    call.world.changeMoney(call.account, INVITED_REWARD, World::Party::House, World::Tell::Client);
    inviter->state.get<Invitations>().awaited.insert(call.account.uid);
    const QString news = QString("%1 vừa nhập mã mời của bạn. Bạn nhận %2 khi bạn ấy đạt cấp %3!")
                             .arg(call.account.nick)
                             .arg(chipsText(INVITER_REWARD))
                             .arg(INVITE_CODE_LEVEL);
    call.world.broadcast.tell(inviter->uid, Push::MESSAGE_PROMPT,
                              Value::object({{"type", CARD_PROMPT}, {"msg", news}}));
    return result(0);
}

/// What the inviter is owed for the players it invited who have reached the level since, each once.
Chips collectInvitations(World& world, Account& inviter) {
    Chips owed = 0;
    std::erase_if(inviter.state.get<Invitations>().awaited, [&](Uid uid) {
        const Account* invited = world.account(uid);
        const bool isReached = invited && levelOf(invited->experience) >= INVITE_CODE_LEVEL;
        owed += isReached ? INVITER_REWARD : 0;
        return isReached;
    });
    return owed;
}

constexpr int DAILY_LOGIN = 0;
constexpr int HANDS_PLAYED = 2;
constexpr int VIP_BONUS = 3;
constexpr int INVITATIONS = 4;
constexpr int COLLECTABLE = 0;
constexpr int NOT_YET = 1;

/// The first login of a day brings chips for the days logged in a row, with the VIP card's extra on them, and
/// shows the reward for the hands played, which a player earns only by playing today: a dark bubble without
/// chips, so that the total on the page's button is what collecting pays. Any login brings what the players
/// invited have earned the inviter since. The record has told the balance before the grant: the page adds
/// what the player collects, so nothing is pushed. A day that offers a step of the newcomer reward has no
/// page: the step's claim counts it among the days in a row.
void addDayReward(World& world, Account& account, Value& record) {
    if (const int step = offerNewcomerStep(world, account); step != 0) {
        record.set("loginRewardStep", step);
        return;
    }
    if (account.isBot)
        return;
    Value entries = Value::array();
    Chips granted = 0;
    if (const Chips forLogin = countTheDay(world, account); forLogin > 0) {
        const int days = account.state.get<DailyLogins>().daysInARow;
        entries.append(Value::object({{"id", DAILY_LOGIN},
                                      {"tag", COLLECTABLE},
                                      {"chips", forLogin},
                                      {"days", QString::number(days)}}));
        entries.append(Value::object({{"id", HANDS_PLAYED}, {"tag", NOT_YET}}));
        const Chips forVip = vipExtraOn(forLogin, account);
        if (forVip > 0)
            entries.append(Value::object({{"id", VIP_BONUS}, {"tag", COLLECTABLE}, {"chips", forVip}}));
        granted += forLogin + forVip;
    }
    if (const Chips forInvitations = collectInvitations(world, account); forInvitations > 0) {
        entries.append(Value::object({{"id", INVITATIONS}, {"tag", COLLECTABLE}, {"chips", forInvitations}}));
        granted += forInvitations;
    }
    if (entries.size() == 0)
        return;
    record.set("loginReward", Value::object({{"ret", 1}, {"chips", granted}, {"data", entries}}).toJson());
    world.changeMoney(account, granted, World::Party::House, World::Tell::Nobody);
}

} // namespace

void keep(Keeper& keeper, DailyLogins& logins) {
    keeper("lastDay", logins.lastDay)("daysInARow", logins.daysInARow);
}

void keep(Keeper& keeper, NewcomerBook& book) {
    keeper("granted", book.granted)("lastDay", book.lastDay)("isNewcomer", book.isNewcomer)("offered",
                                                                                            book.offered);
}

void keep(Keeper& keeper, QuizReward& reward) {
    keeper("isClaimed", reward.isClaimed);
}

void keep(Keeper& keeper, InviterCode& code) {
    keeper("isEntered", code.isEntered);
}

void keep(Keeper& keeper, Invitations& invitations) {
    keeper("awaited", invitations.awaited);
}

void addRewards(Site& site) {
    // Each of these pays once: a restart must not offer it again.
    site.loginFields(addDayReward);
    site.operation("registerReward/text", describeNewcomerDays);
    site.operation("registerReward/reward", grantNewcomerStep);
    site.operation("reward/cheat", grantQuizReward);
    site.operation("invite/inviteCode", enterInviterCode);
    // The inviter's side and the invited player's side of one code.
    site.loginField("inviteCodeReward", Value::object({{"inviteReward", INVITER_REWARD},
                                                       {"inviteLevel", INVITE_CODE_LEVEL},
                                                       {"invitedReward", INVITED_REWARD},
                                                       {"invitedLevel", INVITE_CODE_LEVEL}}));
    // Nobody here has won a place in yesterday's cup ranking; a test says otherwise with its own reply. The
    // diamond ranking's place is the diamonds' own.
    site.operation("mobileCup/rankReward", [](const Call&) { return result(NOTHING_WON); });
}

} // namespace cardora::devserver

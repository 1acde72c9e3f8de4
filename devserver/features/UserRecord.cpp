/*
 * Fills in the record that a login answers with: who the account is, what it owns, where the
 * servers are, and defaults for the game's limits and switches. Four functions of one shape each
 * write their part into the same record through setAll, and addUserRecord hands them to the site
 * as login fields. None of them reads what another wrote and no name is set by two of them, so
 * their order among themselves does not matter.
 */
#include "devserver/http/Site.h"
#include "devserver/wire/ProxyToken.h"
#include "devserver/world/Levels.h"
#include "devserver/world/Stakes.h"

namespace cardora::devserver {

namespace {

/// How the login names the servers' day, which the game counts its daily tasks by.
constexpr auto TODAY_FORM = "yyyyMMdd";

// The raw literal ends at the first closing bracket followed by a double quote, so the page must
// not contain that pair. Its text goes beyond ASCII, which is why the page declares its charset.
constexpr auto RATING_PAGE = R"(<!doctype html><meta charset="utf-8"><title>Cardora</title>
<body style="background:#101a2e;color:#f4e3b2;font:24px sans-serif;text-align:center;padding:15vh 1em">
<h1>Cardora</h1><p>Cảm ơn bạn đã đánh giá trò chơi!</p></body>)";

void setAll(Value& record, const Value::Object& fields) {
    for (const auto& [name, value] : fields) {
        record.set(name, value);
    }
}

// The first-login flags compare counters kept on the account: firstin is 1 only while logins is
// exactly 1, so that count must already include this login. Two logins on one day leave loginDay
// equal to previousLoginDay, and dailyFirstin is 0.
void addProfile(World& world, Account& account, Value& record) {
    // One address serves all three picture sizes.
    const QString picture = world.settings.pictureAddress(account.picture);
    setAll(record, {
                       {"uid", account.uid},
                       {"siteuid", account.uid},
                       {"mtkey", account.keys.mtkey},
                       {"skey", account.keys.skey},
                       {"nick", account.nick},
                       {"name", account.nick},
                       {"sex", account.gender()},
                       {"email", account.email},
                       {"hometownname", account.hometown},
                       {"s_picture", picture},
                       {"m_picture", picture},
                       {"b_picture", picture},
                       {"experience", account.experience},
                       {"level", levelOf(account.experience)},
                       {"title", titleOf(account.experience)},
                       {"vip", account.vip},
                       {"user_gift", account.giftId},
                       {"defaultHeguan", account.dealerId},
                       {"firstin", account.logins == 1 ? 1 : 0},
                       {"dailyFirstin", account.loginDay != account.previousLoginDay ? 1 : 0},
                   });
}

void addFortune(World& world, Account& account, Value& record) {
    // The tournament tickets are the invitation cards among the props.
    const int tickets = account.prop(Prop::INVITATION_CARD);
    // The best balance is raised to the present one when that is higher: a stored 5,000 with 8,000
    // in hand gives a maxmoney of 8,000, so it never falls below money.
    setAll(record, {
                       {"money", world.balance(account)},
                       {"bank_money", account.bank()},
                       {"mirrun", account.gold()},
                       {"score", account.points()},
                       {"ticket", tickets},
                       {"win", account.wins},
                       {"lose", account.losses},
                       {"bestpoker", account.bestHand},
                       {"maxaward", account.biggestWin},
                       {"maxmoney", std::max(account.mostMoney, world.balance(account))},
                   });
}

void addServers(World& world, Account& account, Value& record) {
    const Settings& settings = world.settings;
    // Read once, so that the day in the record and the day in the token key agree even if midnight
    // passes in between. Its eight digits fit an int.
    const QString today = world.calendar.wallTime().date().toString(TODAY_FORM);
    setAll(record, {
                       {"CGI_ROOT", settings.address(Site::MAIN_CGI)},
                       {"CNDURL", settings.address()},
                       {"BROADCAST_PORT", BROADCAST_PORT},
                       {"TIGER_PORT", SLOT_PORT},
                       {"today", today.toInt()},
                   });
    // A tableId of 0 means no table, and then the record carries none of these three fields.
    if (account.tableId != 0) {
        setAll(record, {{"tid", account.tableId}, {"ip", QString(HOST)}, {"port", ROOM_PORT}});
    }
    // The client gets either the plain proxy address or the tokens, never both, hence the early
    // return.
    if (settings.proxyForm == ProxyForm::Plain) {
        setAll(record, {{"proxyip", QString(HOST)}, {"proxyport", settings.proxyPort}});
        return;
    }
    // The day's digits followed directly by the uid: for uid 42 the key ends in 42 after the eight
    // digits of the day. It changes daily, so a token has to be made afresh at login.
    const QString addressKey = today + QString::number(account.uid);
    record.set("token", proxyToken(settings.proxyPort, account.keys.mtkey, addressKey));
    // The spare differs from the main token only in its port, and goes in an array even though it
    // is alone.
    record.set("token_array",
               Value::array({proxyToken(settings.spareProxyPort, account.keys.mtkey, addressKey)}));
}

/// The limits of the fields, and the switches in the position that leads straight into a normal game.
/// A feature that is listed later turns its own on.
void addDefaults(World&, Account&, Value& record) {
    // The largest limit, 80,000 million, does not fit 32 bits, so these products need a 64-bit
    // type. Some zeros are numbers and others, such as inviteNeedCode, are strings; keep each as
    // it is. STAKES must not be empty, as its first entry is read here.
    setAll(record, {
                       {"channel", "android_vn"},
                       {"domain", "cardora"},
                       {"smallBlid", STAKES.front().smallBlind},
                       {"CANCEL_LEVEL_LIMIT", 0},
                       {"CANCEL_MONEY", 10 * MILLION},
                       {"chujichang_limit", 2'000 * MILLION},
                       {"TABLE_MONEY_LIMIT", 2'000 * MILLION},
                       {"tableLimit1", 800 * MILLION},
                       {"tableLimit2", 80'000 * MILLION},
                       {"isSendChips", 1},
                       {"bank_password", 0},
                       {"discount", 0},
                       {"itemDiscount", Value::object()},
                       {"loginRewardStep", 0},
                       {"popList", ""},
                       {"recommendAct", ""},
                       {"slotSwitch", 0},
                       {"superLotto", 0},
                       {"superLottoSB", 0},
                       {"RoomAct", 0},
                       {"diamond", 0},
                       {"exchange", Value::array()},
                       {"exchangeRule", Value::array()},
                       {"dollOpen", 0},
                       {"football", 0},
                       {"inviteNeedCode", "0"},
                       {"inviteCodeStatus", "0"},
                       {"inviteCodeMsg", ""},
                   });
}

} // namespace

void addUserRecord(Site& site) {
    site.loginFields(addProfile);
    site.loginFields(addFortune);
    site.loginFields(addServers);
    site.loginFields(addDefaults);
    // The page's address is worked out once, at registration, while the functions above are handed
    // over to be called with the account that logs in.
    site.loginField("commentUrl", site.file("rate.html", RATING_PAGE));
}

} // namespace cardora::devserver

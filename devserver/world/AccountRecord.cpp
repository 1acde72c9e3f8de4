/*
 * Lists, for each kind of record, the fields that the keeper stores and the name each goes under.
 * The functions take their object by mutable reference, so that one list serves both writing and
 * reading back. An account's gifts and keys have lists of their own here for its entries to use,
 * while deeds and played hands are records apart, which the account's list does not name.
 */
#include "devserver/world/AccountRecord.h"

namespace cardora::devserver {

void keep(Keeper& keeper, OwnedGift& gift) {
    keeper("id", gift.id)("desc", gift.desc)("type", gift.type)("expire", gift.expire);
}

void keep(Keeper& keeper, Keys& keys) {
    keeper("mtkey", keys.mtkey)("skey", keys.skey);
}

// The unfinished runs are kept beside the finished streaks, so a cash hand won before a restart
// still counts towards the next pair or three, unless a new login clears the runs first.
void keep(Keeper& keeper, Deeds& deeds) {
    keeper("gifts", deeds.gifts)("props", deeds.props)("speakers", deeds.speakers)("tickets", deeds.tickets);
    keeper("boxes", deeds.boxes)("knockouts", deeds.knockouts)("tournaments", deeds.tournaments);
    keeper("knockoutWins", deeds.knockoutWins)("cashHands", deeds.cashHands)("cashWins", deeds.cashWins);
    keeper("middleWins", deeds.middleWins)("seniorWins", deeds.seniorWins);
    keeper("twoWinStreaks", deeds.twoWinStreaks)("threeWinStreaks", deeds.threeWinStreaks);
    keeper("biggestWinToday", deeds.biggestWinToday)("payments", deeds.payments)("shares", deeds.shares);
    keeper("invitations", deeds.invitations)("pairRun", deeds.pairRun)("threeRun", deeds.threeRun);
}

void keep(Keeper& keeper, PlayedHands& hands) {
    keeper("bySmallBlind", hands.bySmallBlind);
}

void keep(Keeper& keeper, Account& account) {
    keeper("uid", account.uid)("isBot", account.isBot)("nick", account.nick)("isMale", account.isMale);
    keeper("picture", account.picture)("hometown", account.hometown);
    // The holdings are read back as they were written, by the names that worlds kept before them used.
    Wealth& wealth = account.holdings._wealth;
    // Gold is stored as `mirrun` and points as `score`; renaming either to match its field would
    // cut existing world files off from their values.
    keeper("money", wealth.chips)("bank", wealth.bank)("mirrun", wealth.gold)("score", wealth.points);
    keeper("vip", account.vip)("giftId", account.giftId)("dealerId", account.dealerId)("props", wealth.props);
    keeper("gifts", account.holdings._gifts)("scratchTickets", account.holdings._tickets);
    keeper("experience", account.experience)("wins", account.wins)("losses", account.losses);
    keeper("bestHand", account.bestHand)("biggestWin", account.biggestWin)("mostMoney", account.mostMoney);
    keeper("reliefs", account.reliefs)("reliefDay", account.reliefDay);
    keeper("friends", account.friends)("daysOffline", account.daysOffline)("lastTableId",
                                                                           account.lastTableId);
    keeper("identity", account.identity)("email", account.email)("passwordDigest", account.passwordDigest);
    keeper("secondPasswordDigest", account.secondPasswordDigest);
    keeper("securityQuestion", account.securityQuestion)("securityAnswer", account.securityAnswer);
    keeper("logins", account.logins)("loginDay", account.loginDay)("previousLoginDay",
                                                                   account.previousLoginDay);
    // The outdated pairs are stored as well, so that after a restart a request with an old pair
    // can still be told from one whose keys were never given out.
    keeper("createdAt", account.createdAt)("keys", account.keys)("outdatedKeys", account.outdatedKeys);
    // A restart stands the player up and ends the renewal under way; the feature state has records of its
    // own.
    keeper.passOver(account.tableId).passOver(account.replacedKeys).passOver(account.replacedKeysExpire);
    keeper.passOver(account.state);
}

} // namespace cardora::devserver

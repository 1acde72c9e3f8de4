/*
 * Loads the bank state and the rankings over HTTP and stores them for the lobby to read. The
 * bank's part starts at login, goes through a request that can be retried, and ends in the user's
 * fields. The ranking's part starts on command, needs a logged-in user, and ends in the model as
 * one object.
 */
#include "features/lobby/HomeModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/social/RankingVO.h"
#include "features/lobby/HomeRanking.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"

namespace cardora {

namespace {

// A value that is no array gives no list, while an empty array gives an empty one, so
// HomeRanking::isComplete can tell the two apart.
std::optional<RecordList<RankingVO>> rankingOf(const Value& rows) {
    if (!rows.isArray())
        return std::nullopt;
    RecordList<RankingVO> ranking;
    for (const Value& row : rows.items())
        ranking.push_back(make<RankingVO>(row));
    return ranking;
}

/// The bank's mark is the number 1 or the text "1"; true, "1.0" and the rest mean no password.
bool hasBankPassword(const Value& tag) {
    return tag.isOne();
}

} // namespace

void HomeModule::initialize() {
    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, &HomeModule::loadBank});
    context().addEventListener(CommandEventNames::GET_RANKING_LIST, {this, &HomeModule::loadRanking});
}

void HomeModule::loadBank() {
    _bankRequest.post({{"mod", "mobileBank"}, {"act", "bankClick"}},
                      {.reply = {this, &HomeModule::onBank}, .timeout = &RetryingRequest::drop});
}

void HomeModule::onBank(const QString& text) {
    const auto user = userData();
    if (text.isEmpty() || !user)
        return;
    const Value reply = Value::parse(text);
    // Text that holds no value asks for another try; an empty text, or a user gone since the
    // request, ends it above without one.
    if (!reply.exists()) {
        _bankRequest.retry();
        return;
    }
    // A reply without a numeric balance keeps the old one, whereas the password mark and the token
    // are overwritten regardless.
    if (reply["bankmoney"].number())
        user->set("bank_money", reply["bankmoney"].toLong());
    user->set("bank_password", hasBankPassword(reply["tag"]));
    user->set("bank_token", reply["token"]);
}

void HomeModule::loadRanking() {
    if (userData())
        httpService().POST({{"mod", "rank"}, {"act", "mfmoney"}}, {this, &HomeModule::onRanking});
}

void HomeModule::onRanking(const QString& text) {
    const Value reply = Value::parse(text);
    if (reply.isAbsent())
        return;
    const HomeRanking ranking{reply["ret"].toInt(), rankingOf(reply["money"]), rankingOf(reply["friends"])};
    // An absent reply has left the stored ranking alone above; an explicit null gets here and
    // replaces it with null.
    model().setData(ModelKeys::MHOME_RANKING_DATA, reply.isNull() ? nullptr : make<HomeRanking>(ranking));
}

} // namespace cardora

/*
 * Builds and posts the bank's requests, digests passwords for them and reads the tag of their
 * replies.
 */
#include "features/profile/bank/BankRequest.h"

#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Digest.h"

namespace cardora::BankRequest {

namespace {

constexpr char REFRESH[] = "bankClick";
constexpr QStringView BLANKS = u" \t\n\r\f";

QString trimmedOfBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    // "  ab " gives start 2 and end 4, hence "ab"; a text of blanks alone ends with start equal to
    // end and yields an empty string.
    while (start < end && BLANKS.contains(text[start]))
        ++start;
    while (end > start && BLANKS.contains(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

} // namespace

QString passwordDigest(const QString& password) {
    return md5(md5(trimmedOfBlanks(password)));
}

void post(const QString& act, Value::Object fields, const HttpResultCallback& reply,
          const HttpFailureCallback& failure) {
    fields.insert(fields.begin(), {{"mod", "mobileBank"}, {"act", act}});
    // The refresh act goes without a token, since its own reply brings one, which newCashPopup
    // stores.
    if (act != REFRESH)
        fields.emplace_back("token", userField("bank_token"));
    httpService().POST(fields, reply, failure, failure);
}

std::optional<double> tagOf(const Value& reply) {
    return reply.isObject() ? reply["tag"].number() : std::nullopt;
}

} // namespace cardora::BankRequest

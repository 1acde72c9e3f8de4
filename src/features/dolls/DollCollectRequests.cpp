/*
 * Loads the doll collection, spreads the reply over the page's title, reward texts and cells, and
 * trades in a full group. loadData() posts the request; onReply() checks the answer, stores the
 * event-wide texts in DollVO::shared() and names the cells before applyCounts() sets their counts,
 * light and buttons. applyCounts() also records through showFull() which groups are complete, and
 * exchange() reads that record together with _isCheck to choose between a tip and a request. A
 * successful exchange is announced as an event; the reply itself changes no count here.
 */
#include "features/dolls/DollCollectPopupPage.h"

#include "domain/CommandEventNames.h"
#include "features/dolls/DollImageContainer.h"
#include "features/dolls/data/DollVO.h"
#include "framework/FrameworkContext.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "util/Utils.h"

// The doll collection's requests: the collection with its counts and open groups, and a group's exchange.

namespace cardora {

namespace {

constexpr double NOT_READY_ALPHA = 0.55;

bool isAbove0(const Value& count) {
    return count.toNumber() > 0;
}

} // namespace

// The collection

void DollCollectPopupPage::loadData() {
    const Callback<QString> onReply{this, &DollCollectPopupPage::onReply};
    // A failed request is passed on as an empty text, which onReply() drops at its first test, so
    // the page keeps what it shows.
    const Callback<> onFailure{this, [this] { this->onReply({}); }};
    httpService().POST({{"mod", "doll"}, {"act", "id"}}, onReply, onFailure, onFailure);
}

void DollCollectPopupPage::onReply(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return;
    const std::optional<double> ret = reply["ret"].number();
    // An answer that parses but has no zero ret, no id or no info is reported as a network fault,
    // while one that is empty or yields no value was dropped silently above.
    if (!reply.isObject() || !ret || *ret != 0 || !reply.has("id") || !reply.has("info"))
        return Utils::badNetworkHandler();
    validate();

    // The key id is read as an object, not as a number: it carries title, desc, cell and png.
    const Value& event = reply["id"];
    DollVO::Shared& shared = DollVO::shared();
    shared.mainTitle = event["title"].toString();
    _title->setText(shared.mainTitle);
    placeTitle();
    // A list that cannot be read ends the update there; a missing entry leaves its cell as it was.
    if (!event["desc"].isArray())
        return;
    const auto& texts = event["desc"].items();
    for (int index = 0; index < int(texts.size()) && index < DollVO::REWARD_TEXTS; ++index)
        shared.rewardDesc[index] = texts[index].toString();
    updateLabelStauts();

    const auto& names = event["cell"].items();
    const auto& pictures = event["png"].items();
    // More names than DOLLS would index past the cells. Returning here also skips applyCounts(),
    // so the counts stay as they were.
    if (!event["cell"].isArray() || !event["png"].isArray() || names.size() > DOLLS)
        return;
    for (int position = 0; position < int(names.size()); ++position) {
        const bool hasPicture = std::size_t(position) < pictures.size();
        const DollVO doll{.imageId = hasPicture ? pictures[position].toInt() : 0,
                          .dollName = names[position].toString()};
        imageContainer[position]->setLabel(doll.dollName);
        if (hasPicture)
            imageContainer[position]->addIcon(doll.imageId);
    }
    applyCounts(reply);
}

void DollCollectPopupPage::applyCounts(const Value& reply) {
    const Value& info = reply["info"];
    if (!info.isArray() || info.items().size() > DOLLS)
        return;
    const auto& counts = info.items();
    // With no counts at all only the buttons change: the first group shows them and the other
    // groups do not.
    if (counts.empty()) {
        for (const auto& cell : imageContainer)
            cell->setHideButton(cell->position() < PER_GROUP);
        return;
    }
    const Value& times = reply["exchg_times"];
    if (!times.isArray())
        return;
    // Group 1 has no entry in this list, so group 2 reads entry 0 and group 3 reads entry 1. This
    // runs before the cell loop, which takes a row's open state from _isCheck.
    for (int group = 2; group <= GROUPS; ++group) {
        if (times.items().size() > std::size_t(group - 2) && isAbove0(times.items()[group - 2]))
            unlock(group);
    }
    for (int position = 0; position < DOLLS; ++position) {
        const auto& cell = imageContainer[position];
        // The list may be shorter than DOLLS: a position beyond its end counts as zero and goes
        // unlit, but its number text is left alone.
        const bool isHeld = std::size_t(position) < counts.size();
        const Value count = isHeld ? counts[position] : Value(0);
        if (isHeld)
            cell->setNumber(count.toString(), position);
        const bool isOpen = _isCheck[position / PER_GROUP];
        cell->setLight(isOpen && isAbove0(count));
        if (isOpen)
            cell->setHideButton(true);
    }
    for (int group = 1; group <= GROUPS; ++group) {
        bool isFull = true;
        // One zero or missing count makes the group incomplete. _isCheck plays no part, so a
        // locked group can be full.
        for (int position = (group - 1) * PER_GROUP; position < group * PER_GROUP; ++position)
            isFull = isFull && std::size_t(position) < counts.size() && isAbove0(counts[position]);
        showFull(group, isFull);
    }
}

// A row that cannot be traded yet looks faded, and a tap on it says why.
void DollCollectPopupPage::showFull(int group, bool isFull) {
    Group& shown = _groups[group - 1];
    shown.isFull = isFull;
    shown.rewardButton->setAlpha(isFull ? 1 : NOT_READY_ALPHA);
}

// Exchanging

// A full row asks the servers, which know whether it is open; any other row says why it cannot be traded.
void DollCollectPopupPage::exchange(int group) {
    if (!_groups[group - 1].isFull && !_isCheck[group - 1])
        return Utils::showTopTipById(UNLOCK_RULES[group - 2]);
    if (!_groups[group - 1].isFull)
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_INSUFFICIENT_QUANTITY");
    httpService().POST({{"mod", "doll"}, {"act", "exchange"}, {"group", group}},
                       {this, &DollCollectPopupPage::onExchangeReply});
}

void DollCollectPopupPage::onExchangeReply(const QString& text) {
    const Value reply = Value::parse(text);
    if (text.isEmpty() || !reply.exists())
        return;
    // The codes differ from those in onReply(): here 0 means too few dolls and 1 means success.
    const std::optional<double> ret = reply["ret"].number();
    if (ret && *ret == 0)
        return Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_INSUFFICIENT_QUANTITY");
    if (!ret || *ret != 1)
        return Utils::badNetworkHandler();
    context().dispatchEventWith(CommandEventNames::ROLL_COLLECT_UPDATAE_STATUS);
    Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_SUCCEED");
}

} // namespace cardora

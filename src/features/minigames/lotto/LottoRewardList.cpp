/*
 * Shows the winners in a scrolling list and asks the server for them each time the page comes onto
 * the stage. The reply is parsed into records and stored in the model, and the watcher on that key
 * fills the list. The rows therefore have a single source, whoever writes the key.
 */
#include "features/minigames/lotto/LottoRewardList.h"

#include "domain/ModelKeys.h"
#include "domain/games/SuperLottoVO.h"
#include "features/minigames/lotto/LottoRewardItemRender.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/widgets/List.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/Utils.h"

namespace cardora {

using ModelKeys::LOTTO_REWARD_LIST;

LottoRewardList::LottoRewardList(double width, double height) {
    setSize(width, height);
    addedToStage.add({this, &LottoRewardList::onAdded});
}

void LottoRewardList::initialize() {
    Control::initialize();
    // The row size has to be set before the list exists, because rows take it when they are
    // initialized and the list reads it just below.
    LottoRewardItemRender::init(width(), layoutScale(ROW_HEIGHT));
    _list = add<List<Ref<SuperLottoVO>>>(rowsOf<LottoRewardItemRender>);
    _list->setSize(size());
    _list->setItemSize(LottoRewardItemRender::rowSize());
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fixed);
    model().watchData(LOTTO_REWARD_LIST, {this, &LottoRewardList::onWinners});
}

// Starts the spinner, sends the request and scrolls to the top. Both failure callbacks clear the
// spinner and report the bad network.
void LottoRewardList::onAdded() {
    JuhuaAndHintManager::showJuhua(*this);
    const Callback<> failed{this, [this] {
                                JuhuaAndHintManager::clear(*this);
                                Utils::badNetworkHandler();
                            }};
    httpService().POST({{"mod", "duojindao"}, {"act", "getRewardUids"}}, {this, &LottoRewardList::onReply},
                       failed, failed);
    resetPosition();
}

void LottoRewardList::resetPosition() {
    // There is nothing to scroll until initialize has made the list.
    if (_list)
        _list->scrollTo({0, 0});
}

// An answer without the list keeps the rows shown; an empty list clears them.
void LottoRewardList::onReply(const QString& reply) {
    // Cleared first, so that no early return below leaves the spinner turning.
    JuhuaAndHintManager::clear(*this);
    const Value answer = Value::parse(reply);
    // A reply that cannot be read is reported as a network problem; a readable one without the
    // list ends quietly.
    if (answer.isAbsent())
        return Utils::badNetworkHandler();
    const Value rows = answer["rewardUids"];
    if (!answer.isObject() || !rows.isArray())
        return;
    RecordList<SuperLottoVO> winners;
    for (const Value& row : rows.items()) {
        // An entry that is not an object is skipped, and the others are still shown.
        if (!row.isObject())
            continue;
        winners.push_back(make<SuperLottoVO>());
        winners.back()->parse(row);
    }
    // The list is not touched here: onWinners receives the records through the model.
    model().setData(LOTTO_REWARD_LIST, std::move(winners));
}

void LottoRewardList::onWinners(const RecordList<SuperLottoVO>& winners) {
    _list->setItems(winners);
}

} // namespace cardora

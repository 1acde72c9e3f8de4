/*
 * Keeps one login's box: the seconds left, the reward's text, whether the player sits and whether
 * the boxes have run out. The first picture on stage loads it from the server, and a successful
 * claim replaces it with the next box. Changes go out as events; the pictures answer by redrawing
 * and calling updateCountdown(), which starts the one-second timer or stops it. Between replies
 * the time is counted down here, while the server is told when the player sits or stands.
 */
#include "features/minigames/treasure/TreasureBoxState.h"

#include "domain/Amount.h"
#include "domain/UIEventNames.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/support/Singleton.h"
#include "platform/core/Value.h"
#include "util/Utils.h"

#include <cmath>

namespace cardora {

namespace {

constexpr auto COUNTDOWN_STEP = 1s;
/// The claim's answers: a box opened, and a box not due yet.
constexpr double OPENED = 2;
constexpr double NOT_DUE = 0;

void post(const char* act, const Callback<QString>& onReply = {}, const HttpFailureCallback& onFailure = {}) {
    httpService().POST({{"mod", "treasureBox"}, {"act", act}}, onReply, onFailure, onFailure);
}

/// The server writes chips as a number or a text; the box keeps the text, a number whole and grouped as every
/// amount paid is written.
[[nodiscard]] QString chipsText(const Value& chips) {
    // Tests whether a number is there, not whether it is nonzero, so a 0 is also written as an
    // amount.
    if (chips.number())
        return Amount::of(chips);
    return chips.toString();
}

} // namespace

// A box belongs to one player: the next login's is a new one.
TreasureBoxState& TreasureBoxState::instance() {
    return Singleton::ofThisLogin<TreasureBoxState>();
}

TreasureBoxState::TreasureBoxState() {
    context().addEventListener(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD,
                               {this, &TreasureBoxState::claim});
}

void TreasureBoxState::pictureAdded() {
    if (_picturesOnStage++ == 0)
        load();
}

void TreasureBoxState::pictureRemoved() {
    // Held at 0 or above: from -1 the next picture would not count as the first, and nothing would
    // be loaded.
    _picturesOnStage = std::max(0, _picturesOnStage - 1);
    if (_picturesOnStage == 0)
        clearTimer();
}

void TreasureBoxState::load() {
    post("get", {this, [this](const QString& reply) { onLoaded(reply); }});
}

void TreasureBoxState::onLoaded(const QString& reply) {
    const Value box = Value::parse(reply);
    if (!box.isObject() || box["code"].number() != 0)
        return;
    settle(box["remainTime"].toInt(), chipsText(box["rewardChip"]));
}

void TreasureBoxState::settle(int remainTime, const QString& reward) {
    _reward = reward;
    // Both must be gone. A reward with 0 seconds left is a box ready to open, and time left
    // without a reward text still counts down.
    setFinished(reward.isEmpty() && remainTime <= 0);
    changeRemainTime(remainTime);
}

void TreasureBoxState::setSitDown(bool seated) {
    // Several pictures may report the same seat; this lets one change through to the server once.
    if (seated == _seated)
        return;
    _seated = seated;
    if (userData())
        post(seated ? "sit" : "stand");
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_dATA_INVALIDE);
}

void TreasureBoxState::claim() {
    if (!userData())
        return;
    post("reward", {this, [this](const QString& reply) { onClaimed(reply); }},
         {this, [] { Utils::badNetworkHandler(); }});
}

void TreasureBoxState::onClaimed(const QString& reply) {
    const Value answer = Value::parse(reply);
    const std::optional<double> code = answer["code"].number();
    if (answer.isObject() && code == OPENED) {
        TaskReporter::instance().reportOpenBox();
        // The message needs the reward just won, so it comes before settle() overwrites _reward
        // with the next one.
        Utils::showTopTip(Localization::getText("ROOM.TREASURE_BOX_REWARD", _reward.value_or(QString())));
        settle(int(std::trunc(answer["nextRemainTime"].toNumber())), chipsText(answer["nextRewardChip"]));
    } else if (answer.isObject() && code == NOT_DUE && answer["remainTime"].toNumber() > 0) {
        changeRemainTime(answer["remainTime"].toInt());
    } else {
        Utils::badNetworkHandler();
    }
}

void TreasureBoxState::setFinished(bool finished) {
    if (finished == _finished)
        return;
    _finished = finished;
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_dATA_INVALIDE);
}

void TreasureBoxState::changeRemainTime(int seconds) {
    _remainTime = seconds;
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_TIME_CHANGE, seconds);
}

// The count runs only while the player sits; standing up keeps the time where it is.
void TreasureBoxState::updateCountdown() {
    if (_finished || !_seated || _remainTime <= 0)
        return clearTimer();
    if (!_countdown)
        _countdown.emplace(COUNTDOWN_STEP);
    // Runs at every redraw, so a timer already going is left alone. The listener is added only on
    // a start and removed in clearTimer(), which keeps it to one tick a second.
    if (!_countdown->isRunning()) {
        _countdown->ticked.add({this, &TreasureBoxState::tick});
        _countdown->start();
    }
}

void TreasureBoxState::clearTimer() {
    if (!_countdown)
        return;
    _countdown->reset();
    _countdown->ticked.remove({this, &TreasureBoxState::tick});
}

void TreasureBoxState::tick() {
    // At 1 this gives 0; the event makes the pictures redraw as ready, and their updateCountdown()
    // call then stops the timer.
    changeRemainTime(_remainTime - 1);
}

} // namespace cardora

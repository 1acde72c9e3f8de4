/*
 * Shows a start time that switches between a text and a two-box countdown, both built hidden.
 * Setting a tournament or coming back to the stage runs the same path, which works out the time
 * left afresh and either starts a one-second ticker or rests on the text. Each tick picks the face
 * to show and may ask for a new list; leaving the stage stops the ticker.
 */
#include "features/tournaments/mtt/tile/MTTStartTime.h"

#include "domain/CommandEventNames.h"
#include "domain/match/TournamentVO.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Clock.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ShrinkInto.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double BOX_GAP = 14;

} // namespace

MTTStartTime::MTTStartTime(double width) : _width(width) {
    _ticker.ticked.add({this, &MTTStartTime::tick});
    addedToStage.add({this, &MTTStartTime::onArrival});
    removedFromStage.add({this, &MTTStartTime::stop});
}

void MTTStartTime::initialize() {
    _text = add<Label>(QString(), textStyles().mttHall_startTimeFmt);
    _text->setVisible(false);

    _countdown = add<Sprite>();
    _countdown->setVisible(false);
    const double gap = layoutScale(BOX_GAP);
    for (int box = 0; box < 2; ++box) {
        _boxes[box] = _countdown->add<Image>("mttList-startTime-bg");
        _digits[box] = _countdown->add<Label>(QString(), textStyles().mttHall_startTimeDynamicFmt);
    }
    _boxes[1]->setX(_boxes[0]->width() + gap);
    _separator = _countdown->add<Label>(Localization::getText("MTTHALL.MTTHALL_SPLITTIME"),
                                        textStyles().mttHall_startTimeSplitFmt);
    _separator->setPosition(_boxes[0]->width() + (gap - _separator->width()) / 2,
                            (_boxes[0]->height() - _separator->height()) / 2);
    // Centred once here, while both digit labels are still empty; the digits are later placed
    // inside their boxes.
    _countdown->setX((_width - _countdown->width()) / 2);
    setTouchable(false);
}

// The time left counts from the list's arrival, so a tile that scrolls back into view goes on where it was.
void MTTStartTime::update(const Ref<TournamentVO>& tournament) {
    if (!tournament || tournament == _tournament)
        return;
    _tournament = tournament;
    show();
}

void MTTStartTime::show() {
    validate();
    const TournamentVO& tournament = *_tournament;
    _text->setText(tournament.startTime);
    shrinkInto(*_text, {0, 0, _width, _text->height()});
    // The listed figure is as old as the list: 700 s listed 100 s ago leaves 600 s.
    _remaining = tournament.remainStartTime - (Clock::now() - tournament.listedAt);
    // The test takes the listed figure, not the time left now. Listed at 25 minutes, a tile keeps
    // its plain text; listed at 20 or less, it ticks.
    if (tournament.remainStartTime > 0s && tournament.remainStartTime <= TIME_START_ANIMATION) {
        _reloadPending = tournament.remainStartTime >= TIME_TEN_MINITE &&
                         tournament.status != TournamentVO::Status::SIGN_UP;
        startTicking();
        return;
    }
    stop();
    showText();
}

void MTTStartTime::startTicking() {
    _ticker.reset();
    // Set just before the first tick, so that tick takes off almost nothing.
    _lastTick = Clock::now();
    _ticker.start();
    // The tile shows its time at once, not only from the first tick a second later.
    tick();
}

void MTTStartTime::tick() {
    const Duration now = Clock::now();
    // Takes off the time really passed, not a flat second, so late ticks don't make the countdown
    // lag.
    _remaining -= now - _lastTick;
    _lastTick = now;
    if (_reloadPending && _remaining <= TIME_TEN_MINITE) {
        // Cleared before the event goes out, so later ticks don't ask again.
        _reloadPending = false;
        context().dispatchEventWith(CommandEventNames::MTTHALL_REFRESH_LIST);
    }
    if (_remaining > TIME_FIVE_MINITE)
        showText();
    else
        showCountdown();
    // Exactly zero still shows the countdown; the first tick below zero ends it.
    if (_remaining < 0s) {
        _remaining = 0s;
        stop();
        showText();
        context().dispatchEventWith(CommandEventNames::MTTHALL_REFRESH_LIST);
    }
}

void MTTStartTime::showText() {
    _countdown->setVisible(false);
    _text->setVisible(true);
}

void MTTStartTime::showCountdown() {
    // The cast drops fractions: 299.7 s counts as 299, which is 4 minutes and 59 seconds.
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(_remaining).count();
    const std::array values{Formatter::secondTo0M(seconds), Formatter::secondTo0S(seconds)};
    for (int box = 0; box < 2; ++box) {
        _digits[box]->setText(values[box]);
        // Placed anew on every tick, because the width of the digits can change with their text.
        _digits[box]->setPosition(_boxes[box]->x() + (_boxes[box]->width() - _digits[box]->width()) / 2,
                                  (_boxes[box]->height() - _digits[box]->height()) / 2);
    }
    _text->setVisible(false);
    _countdown->setVisible(true);
}

void MTTStartTime::stop() {
    _ticker.stop();
}

// A tile scrolled out of view and back with the same run counts on from the list again.
void MTTStartTime::onArrival() {
    if (_tournament)
        show();
}

} // namespace cardora

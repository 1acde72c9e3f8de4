/*
 * Keeps the players in turn order and tracks whose turn it is, the bet to match and the smallest
 * full raise. Each move goes through act, which adjusts it to the limits from turn, pays the chips
 * and looks for the next player who must act. When turn is empty the round is complete: gatherBets
 * has to run next, and then dealNextStreet to open the following round.
 */
#include "devserver/poker/Hand.h"

#include <algorithm>
#include <utility>

namespace cardora::devserver {

Hand::Hand(std::vector<Player> players, int button, Chips smallBlind, Cards board)
    : _players(std::move(players)), _board(std::move(board)), _bigBlind(2 * smallBlind),
      _betToMatch(_bigBlind), _raiseStep(_bigBlind) {
    // Finds the first seat above the button and brings it to the front: seats 1, 3, 5 with the
    // button on 3 become 5, 1, 3.
    std::ranges::rotate(_players, std::ranges::upper_bound(_players, button, {}, &Player::seat));
    // Blinds go through pay, not bet, so actedAt stays empty and the big blind still gets a turn
    // when everybody just calls. The bet to match also stays a full big blind when that player is
    // too short to post it.
    pay(_players[smallBlindIndex()], smallBlind, Action::SmallBlind);
    pay(_players[bigBlindIndex()], _bigBlind, Action::BigBlind);
    passTurn(bigBlindIndex() + 1);
}

int Hand::liveCount() const {
    return static_cast<int>(std::ranges::count_if(_players, &Player::isLive));
}

bool Hand::isBettingOver() const {
    // One player with chips may still owe a call to an all-in, so this can be true while turn has
    // a value.
    return std::ranges::count_if(_players, &Player::canAct) < 2;
}

Chips Hand::chipsInPlay() const {
    Chips total = 0;
    for (const Player& player : _players) {
        total += player.inPots + player.bet;
    }
    return total;
}

Cards Hand::board() const {
    // The flop is 2 and shows three cards, the river is 4 and shows five.
    const int shown = _street == Street::PreFlop ? 0 : static_cast<int>(_street) + 1;
    return {_board.begin(), _board.begin() + shown};
}

std::optional<Turn> Hand::turn() const {
    if (!_toAct) {
        return std::nullopt;
    }
    const Player& player = _players[*_toAct];
    const Chips call = std::min(owed(player), player.stack);
    // An all-in for less than a full raise does not reopen the betting for those who have acted.
    const bool isOpen = !player.actedAt || _betToMatch - *player.actedAt >= _raiseStep;
    if (!isOpen || !hasOpponentWithChips(player)) {
        return Turn{player.seat, call, call, call};
    }
    // A stack too short for a full raise may still go all-in, as the minimum is cut to the stack.
    return Turn{player.seat, call, std::min(call + _raiseStep, player.stack), player.stack};
}

void Hand::act(Move move) {
    const Turn limits = turn().value();
    Player& player = _players[*_toAct];
    const bool pays = move.kind == Move::Kind::Call || move.kind == Move::Kind::RaiseTo;
    // A raise names the whole bet of the round, so what is already in front of the player comes
    // off.
    const Chips wanted = move.kind == Move::Kind::RaiseTo ? move.amount - player.bet : 0;

    // A stall counts as a check here: it folds when there is something to call.
    if (move.kind == Move::Kind::Fold || (!pays && limits.call > 0)) {
        player.action = Action::Fold;
    } else if (wanted > limits.call && limits.maxRaise > limits.call) {
        // A raise that is too small or too large is moved to the nearest limit. One that is not
        // allowed falls through to a call or check.
        bet(player, std::clamp(wanted, limits.minRaise, limits.maxRaise), Action::Raise);
    } else {
        bet(player, limits.call, limits.call > 0 ? Action::Call : Action::Check);
    }
    passTurn(*_toAct + 1);
}

void Hand::forfeit(int seat) {
    _players[indexOf(seat)].action = Action::Fold;
    if (_toAct) {
        // Starts at the current player, who keeps the turn unless the fold was theirs or left them
        // nothing to decide.
        passTurn(*_toAct);
    }
}

void Hand::changeStack(int seat, Chips change) {
    // The all-in mark is untouched, so chips added to an all-in player do not bring them back into
    // this hand's betting.
    _players[indexOf(seat)].stack += change;
}

void Hand::gatherBets() {
    for (Player& player : _players) {
        // Moves the bet without changing the total of chipsInPlay.
        player.inPots += std::exchange(player.bet, 0);
        player.actedAt.reset();
        if (player.canAct()) {
            player.action = Action::Ready;
        }
    }
    _betToMatch = 0;
    _raiseStep = _bigBlind;
}

void Hand::dealNextStreet() {
    _street = static_cast<Street>(static_cast<int>(_street) + 1);
    // Play starts left of the button. This relies on gatherBets having cleared actedAt; otherwise
    // nobody would have a turn.
    passTurn(0);
}

std::size_t Hand::indexOf(int seat) const {
    // The seat must be in this hand, or the index lies past the end.
    return std::ranges::find(_players, seat, &Player::seat) - _players.begin();
}

// Heads-up the button posts the small blind.
std::size_t Hand::smallBlindIndex() const {
    return _players.size() == 2 ? 1 : 0;
}

std::size_t Hand::bigBlindIndex() const {
    return (smallBlindIndex() + 1) % _players.size();
}

bool Hand::hasOpponentWithChips(const Player& player) const {
    return std::ranges::any_of(_players,
                               [&](const Player& other) { return &other != &player && other.canAct(); });
}

Chips Hand::owed(const Player& player) const {
    if (hasOpponentWithChips(player)) {
        return _betToMatch - player.bet;
    }
    // Against all-ins alone only what they staked has to be matched, which may be less than the big blind.
    Chips highest = player.bet;
    // A small blind of 10 facing a big blind all-in for 5 owes nothing, although the bet to match
    // is 20.
    for (const Player& other : _players) {
        highest = std::max(highest, other.isLive() ? other.bet : 0);
    }
    return highest - player.bet;
}

bool Hand::mustAct(const Player& player) const {
    return player.canAct() && (owed(player) > 0 || (!player.actedAt && hasOpponentWithChips(player)));
}

void Hand::pay(Player& player, Chips chips, Action action) {
    chips = std::min(chips, player.stack);
    player.stack -= chips;
    player.bet += chips;
    player.isAllIn = player.stack == 0;
    player.action = action;
}

void Hand::bet(Player& player, Chips chips, Action action) {
    pay(player, chips, chips == player.stack ? Action::AllIn : action);
    // Must come before the bet to match is updated. Going from 100 to 250 makes the step 150; a
    // later all-in for 280 leaves it there.
    _raiseStep = std::max(_raiseStep, player.bet - _betToMatch);
    _betToMatch = std::max(_betToMatch, player.bet);
    player.actedAt = _betToMatch;
}

void Hand::passTurn(std::size_t first) {
    // The search stops once a turn is set, so the old one is cleared first. If a full lap finds
    // nobody, the round is complete.
    _toAct.reset();
    for (std::size_t step = 0; step < _players.size() && !_toAct; ++step) {
        const std::size_t index = (first + step) % _players.size();
        if (mustAct(_players[index])) {
            _toAct = index;
        }
    }
}

} // namespace cardora::devserver

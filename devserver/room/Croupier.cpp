/*
 * Plays a table's hands as a chain of delayed steps: startHand deals, callTurn waits for a move,
 * play applies it and calls the next turn, closeRound deals a street or ends the hand, and
 * finishHand pays and sets the next startHand. The steps go through the one alarm in next. The
 * hand keeps its own stacks, and announce carries them over to the seats. A seat's isInHand marks
 * that the current hand includes it, so it is tested before the hand is touched.
 */
#include "devserver/room/Croupier.h"

#include "devserver/features/DoubleExperience.h"
#include "devserver/features/HandRecords.h"
#include "devserver/features/LuckyPot.h"
#include "devserver/poker/Bot.h"
#include "devserver/poker/Deck.h"
#include "devserver/poker/Pots.h"
#include "devserver/room/Chatter.h"
#include "devserver/room/ClientPace.h"
#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/PlayedHands.h"
#include "devserver/world/World.h"

#include <algorithm>
#include <map>
#include <utility>

namespace cardora::devserver {

namespace {

constexpr Duration BEFORE_FIRST_HAND = 2s;
// The pause before a round without further turns closes, and before an absent player's turn is
// played.
constexpr Duration BEAT = 600ms;
/// The first turn comes a moment after the hole cards show.
constexpr Duration AFTER_THE_DEAL = 200ms;
// From dealing a street until its first turn is called.
constexpr Duration GATHERING = 1500ms;
/// Added to a turn, so that the client's countdown ends first.
constexpr Duration GRACE = 1s;
constexpr Duration SCRIPTED_THINKING = 1s;
// A bot that is not scripted takes a time drawn between these two for its turn.
constexpr int QUICKEST_THINKING_MS = 700;
constexpr int SLOWEST_THINKING_MS = 2600;
// Counted once per payout, so a hand with two pots shows for 4 s.
constexpr Duration SHOWING_A_POT = 2s;
constexpr Duration CLEARING = 2500ms;

constexpr int BOARD_SIZE = 5;
// Given instead of the showdown's experience, not on top of it, and before experienceFactor
// multiplies it.
constexpr int WINNER_EXPERIENCE = 4;
constexpr int SHOWDOWN_EXPERIENCE = 1;

// Cards scripted for the seat itself come before those scripted for the person; a bot without its
// own is dealt by chance.
std::string scriptedCards(const Deal& deal, const Seat& seat) {
    if (deal.seats.contains(seat.id)) {
        return deal.seats.at(seat.id);
    }
    return seat.account->isBot ? std::string() : deal.player;
}

/// Gives each seat its hole cards, and returns the board.
Cards dealCards(const Deal& deal, const std::vector<Seat*>& seats, Chance& chance) {
    Deck deck(chance);
    // Scripted cards leave the deck before anything is filled by chance. Otherwise a chance card
    // for one seat could be the one scripted for a later seat or for the board.
    Cards board = deck.take(deal.board);
    std::map<Seat*, Cards> holes;
    for (Seat* seat : seats) {
        holes[seat] = deck.take(scriptedCards(deal, *seat));
    }
    // A second pass, because the scripts of all seats must have been taken first. It tops up a
    // hand scripted in part.
    for (Seat* seat : seats) {
        Cards& cards = holes[seat];
        deck.fill(cards, seat->cards.size());
        seat->cards = {cards[0], cards[1]};
    }
    deck.fill(board, BOARD_SIZE);
    return board;
}

/// Charges the tickets of this hand, and returns what to tell the table once the hand has begun.
std::vector<Packet> sellLottoTickets(Table& table, const std::vector<Seat*>& seats) {
    std::vector<Packet> receipts;
    const Chips price = table.rules.lottoPrice();
    for (Seat* seat : seats) {
        // A seat must keep at least one chip to play with: at a price of 100, a seat with 100 is
        // refused and one with 101 buys and plays on with 1.
        if (seat->lotto != Lotto::None && seat->chips <= price) {
            seat->lotto = Lotto::None;
            table.send(seat->account->uid,
                       Packet(RoomMessage::LOTTO_REFUSED).i16(Refusal::TOO_FEW_CHIPS_FOR_LOTTO));
        } else if (seat->lotto != Lotto::None) {
            // A ticket for a single hand is used up by this sale; only the standing order stays
            // for the next hand.
            seat->lotto = seat->lotto == Lotto::EveryHand ? Lotto::EveryHand : Lotto::None;
            seat->chips -= price;
            table.enterChips(*seat, -price, Party::House);
            seat->holdsTicket = true;
            sellLuckyPotTicket(table.world(), price);
            ++seat->account->state.get<Deeds>().tickets;
            receipts.push_back(
                Packet(RoomMessage::LOTTO_BOUGHT).i8(seat->id).i32(seat->account->uid).i64(seat->chips));
        }
    }
    return receipts;
}

/// What each seat of the hand won from the pots, less what it put in.
std::map<int, Chips> netResults(const Hand& hand, const std::vector<Payout>& payouts) {
    std::map<int, Chips> net;
    for (const Player& player : hand.players()) {
        // Starts from what was put in, as a loss, so that prizes can simply be added: a seat that
        // put in 100 and wins 250 ends at 150, a loser at -100.
        net[player.seat] = -(player.inPots + player.bet);
    }
    for (const Payout& payout : payouts) {
        for (const Winner& winner : payout.winners) {
            net[winner.seat] += winner.prize;
        }
    }
    return net;
}

/// The day's tasks count the hands of cash tables only, as the game does.
void countForTasks(Table& table, const Hand& hand, const std::vector<Payout>& payouts) {
    if (table.isMatch())
        return;
    for (const auto& [seat, net] : netResults(hand, payouts)) {
        // A player may have given up the seat during the hand, so it can be empty by now.
        if (const Seat* played = table.seat(seat); played && !played->account->isBot)
            played->account->state.get<Deeds>().countCashHand(net, table.rules.field);
    }
}

/// Pays the pots, and returns the experience that each seat has earned.
ExperienceBySeat payOut(Table& table, const Hand& hand, const std::vector<Payout>& payouts) {
    ExperienceBySeat experience{};
    for (const Player& player : hand.players()) {
        experience[player.seat] = player.isLive() ? SHOWDOWN_EXPERIENCE : 0;
    }
    countForTasks(table, hand, payouts);
    for (const Payout& payout : payouts) {
        for (const Winner& winner : payout.winners) {
            Seat& won = *table.seat(winner.seat);
            won.chips += winner.prize;
            table.enterChips(won, winner.prize, Party::Table);
        }
    }
    // The first payout decides who won the hand. A seat that takes only a later pot keeps the
    // showdown's experience and counts a loss below.
    for (const Winner& winner : payouts.front().winners) {
        experience[winner.seat] = WINNER_EXPERIENCE;
    }
    for (Seat* seat : table.seats()) {
        if (std::exchange(seat->isInHand, false)) {
            // The win is read from the experience, so this must come before the multiplication
            // below: with a factor of 2, a winner's 4 would already be 8 and no longer match.
            // Clearing isInHand in the condition counts a seat once and frees it for the next
            // hand.
            ++(experience[seat->id] == WINNER_EXPERIENCE ? seat->account->wins : seat->account->losses);
            experience[seat->id] *= experienceFactor(table.world(), *seat->account);
            if (table.rules.roomType == TableRules::CASH_TABLE)
                ++seat->account->state.get<PlayedHands>().bySmallBlind[table.rules.smallBlind];
            table.world().addExperience(*seat->account, experience[seat->id]);
        }
    }
    return experience;
}

CountedMove countedMove(const Player& player) {
    // Tested before the action, so a call or raise that takes the last chip counts as all-in. The
    // player must therefore be read after the move has been applied.
    if (player.isAllIn)
        return CountedMove::AllIn;
    switch (player.action) {
    case Action::Fold: return CountedMove::Fold;
    case Action::Check: return CountedMove::Check;
    case Action::Raise: return CountedMove::Raise;
    default: return CountedMove::Call;
    }
}

/// Tells each player's profile what the hand was to them.
void recordHands(Table& table, const Hand& hand, const std::vector<Payout>& payouts,
                 const std::map<int, Street>& streetActedOn) {
    const bool isShowdown = hand.liveCount() > 1 && hand.street() == Street::River;
    for (const Player& player : hand.players()) {
        Seat* seat = table.seat(player.seat);
        if (!seat || !seat->account)
            continue;
        HandOutcome outcome{.reached = player.isLive() ? hand.street() : Street::PreFlop,
                            .isShowdown = isShowdown && player.isLive(),
                            .wasAllIn = player.isAllIn,
                            .seats = table.rules.seats};
        // A player who folded reached only the street of their last action: one who bets the flop
        // and folds on the turn reached the turn. One who never acted stays at PreFlop.
        if (const auto acted = streetActedOn.find(player.seat);
            !player.isLive() && acted != streetActedOn.end())
            outcome.reached = acted->second;
        Chips prize = 0;
        for (const Payout& payout : payouts) {
            for (const Winner& winner : payout.winners) {
                if (winner.seat == player.seat) {
                    prize += winner.prize;
                    outcome.isWin = true;
                    outcome.winningType = outcome.isShowdown ? winner.type : HandType::Unshown;
                }
            }
        }
        // The net result: prizes from all pots less everything put in, so it is negative for a
        // loser.
        outcome.won = prize - player.inPots - player.bet;
        recordHand(table.world(), *seat->account, outcome);
    }
}

/// A ticket wins the lucky pot when its holder shows a prize hand down; every ticket is spent with the hand.
void drawLuckyPot(Table& table, const Hand& hand) {
    const bool isShowdown = hand.liveCount() > 1 && hand.street() == Street::River;
    for (Seat* seat : table.seats()) {
        // The exchange stands first so that the ticket is spent even when there is no showdown or
        // its holder has folded.
        if (!std::exchange(seat->holdsTicket, false) || !isShowdown || !hand.player(seat->id).isLive()) {
            continue;
        }
        Cards cards = hand.board();
        cards.insert(cards.end(), seat->cards.begin(), seat->cards.end());
        const HandType type = rankHand(cards).type;
        // Relies on HandType being ordered by strength. The hand is ranked from the full board and
        // both hole cards.
        if (type >= HandType::FourOfAKind) {
            winLuckyPot(table.world(), *seat->account, static_cast<int>(type), bestFive(cards));
        }
    }
}

} // namespace

std::optional<Turn> Croupier::turn() const {
    // The hand may already know whose turn is next while the client still shows the deal. Until
    // callTurn has told the table, no move is accepted; the flag is also down between hands, when
    // there is no hand to ask.
    return _isTurnCalled ? _hand->turn() : std::nullopt;
}

void Croupier::wake() {
    // A pending step will carry the game on by itself. When too few are ready, startHand sets no
    // further step, so the chain ends and has to be started again from here.
    if (!_nextStep.isSet() && _table.playsOn() && !readySeats().empty()) {
        next(BEFORE_FIRST_HAND, [this] { startHand(); });
    }
}

void Croupier::play(Seat& seat, Move move) {
    // Moves from timeOut and playBot come through here too, so one that no longer fits the called
    // turn is dropped.
    if (const auto called = turn(); called && called->seat == seat.id) {
        _streetActedOn[seat.id] = _hand->street();
        _hand->act(move);
        recordMove(_table.world(), *seat.account, countedMove(_hand->player(seat.id)));
        announce(_hand->player(seat.id));
        callTurn();
    }
}

void Croupier::release(Seat& seat) {
    // isInHand is tested first, since there may be no hand to look into. A seat that has folded
    // has nothing left to give up.
    if (!seat.isInHand || !_hand->player(seat.id).isLive()) {
        return;
    }
    if (_hand->liveCount() == 1) {
        closeRound(); // The others have folded: the pot leaves with its winner.
        return;
    }
    _hand->forfeit(seat.id);
    announce(_hand->player(seat.id));
    // Any action stops the client's countdown, so a turn in progress is called again.
    if (_isTurnCalled) {
        // callTurn asks the hand anew, so this may call the same seat again, another one, or close
        // the round if nobody is left to act.
        callTurn();
    }
}

void Croupier::changeStack(const Seat& seat, Chips change) {
    if (seat.isInHand) {
        // The hand's own stack must follow. If a seat went from 500 to 700 and the hand still held
        // 500, the next announce would book -200 and set the chips back to 500.
        _hand->changeStack(seat.id, change);
    }
}

void Croupier::next(Duration delay, std::function<void()> step) {
    _nextStep.set(_table.world().scheduler, delay, std::move(step));
}

/// Those who play the next hand; nobody when no hand can be played.
std::vector<Seat*> Croupier::readySeats() const {
    std::vector<Seat*> seats = _table.seats();
    // A match deals its hands to those who are away too, and folds them.
    const bool dealsToTheAway = _table.isMatch();
    std::erase_if(seats,
                  [&](const Seat* seat) { return (seat->isAway && !dealsToTheAway) || seat->chips == 0; });
    const bool hasPerson = std::ranges::any_of(seats, [](const Seat* seat) { return !seat->account->isBot; });
    // Clearing the list lets callers test for one thing only, an empty result.
    if (seats.size() < 2 || (_table.rules.waitsForPerson && !hasPerson) || _table.isAwaitingStart) {
        seats.clear();
    }
    return seats;
}

void Croupier::startHand() {
    // Tidying can change who sits here, so the seats and playsOn are read after it.
    _table.tidySeats();
    const std::vector<Seat*> seats = readySeats();
    if (seats.empty() || !_table.playsOn()) {
        return;
    }
    // The deal from the settings serves only when no script is queued; a queued script is used for
    // one hand.
    Deal deal = _table.world().settings.everyDeal.value_or(Deal{});
    if (!_deals.empty()) {
        deal = _deals.front();
        _deals.pop_front();
    }
    ++_handNumber;
    moveButton(seats, deal.button);
    // Tickets are paid before the stacks are copied into the hand. With 1000 chips and a price of
    // 100 the hand must start from 900, or the first announce would give the price back. The
    // receipts wait until the players have been told of the hand.
    const std::vector<Packet> receipts = sellLottoTickets(_table, seats);
    const Cards board = dealCards(deal, seats, _table.world().chance);

    std::vector<Player> players;
    for (Seat* seat : seats) {
        seat->isInHand = true;
        players.push_back({.seat = seat->id, .stack = seat->chips, .cards = seat->cards});
    }
    _table.sendToEach([&](const Account& viewer) { return handStartPacket(_table, seats, viewer); });
    std::ranges::for_each(receipts, [this](const Packet& receipt) { _table.sendToAll(receipt); });
    // A sale tells the pool anew; otherwise each hand does, as the pool of a busy server would change, so
    // that a table's icon that came after the pool told at the sitting down shows it too.
    if (receipts.empty() && _table.rules.roomType == TableRules::CASH_TABLE)
        tellLuckyPotPool(_table.world());

    _hand.emplace(players, _button, _table.rules.smallBlind, board);
    announce(_hand->smallBlind());
    announce(_hand->bigBlind());
    // With six players this is 1200 ms of dealing, 150 ms of flight, about 885 ms for turning up
    // and 200 ms more, some 2.4 s in all.
    next(ClientPace::dealing(int(seats.size())) + AFTER_THE_DEAL, [this] { callTurn(); });
}

void Croupier::moveButton(const std::vector<Seat*>& seats, std::optional<int> wanted) {
    // Finds the first seat at or after the wanted one, which needs the seats in order of id, and
    // wraps to the lowest. With seats 1, 2 and 5 the button goes from 2 to 5, then to 1. On the
    // first hand the search starts at 0.
    const auto following = std::ranges::lower_bound(seats, wanted.value_or(_button + 1), {}, &Seat::id);
    _button = (following == seats.end() ? seats.front() : *following)->id;
}

void Croupier::announce(const Player& player) {
    Seat& seat = *_table.seat(player.seat);
    // Books the difference between the hand's stack and the seat's chips while making them equal:
    // from 500 to 450 enters -50. Calling it again without a change enters 0.
    _table.enterChips(seat, player.stack - std::exchange(seat.chips, player.stack), Party::Table);
    _table.sendToAll(
        Packet(RoomMessage::ACTION).i8(player.seat).i8(static_cast<int>(player.action)).i64(player.bet));
}

void Croupier::callTurn() {
    const std::optional<Turn> due = _hand->turn();
    _isTurnCalled = due.has_value();
    if (!due) {
        // Nobody is left to act; the last action stays in view for a beat before the bets are
        // gathered.
        next(BEAT, [this] { closeRound(); });
        return;
    }
    _table.sendToAll(Packet(RoomMessage::TO_ACT).append(turnFields(*due)));

    Seat& seat = *_table.seat(due->seat);
    if (seat.isAway) {
        next(BEAT, [this, &seat] { play(seat, Move::check()); });
    } else if (!seat.account->isBot) {
        next(_table.rules.turnTime + GRACE, [this, &seat] { timeOut(seat); });
    } else {
        // Drawn for a scripted bot as well, though its fixed time is then used instead.
        const Duration thinking(_table.world().chance.between(QUICKEST_THINKING_MS, SLOWEST_THINKING_MS));
        next(seat.isScripted ? SCRIPTED_THINKING : thinking, [this, &seat] { playBot(seat); });
    }
}

void Croupier::playBot(Seat& seat) {
    // A scripted bot whose moves have run out calls. One that is not scripted plays any queued
    // moves first and then chooses for itself.
    Move move = Move::call();
    if (!seat.moves.empty()) {
        move = seat.moves.front();
        seat.moves.pop_front();
    } else if (!seat.isScripted) {
        move = chooseBotMove(*_hand, 2 * _table.rules.smallBlind, _table.world().chance);
    }
    if (move.kind == Move::Kind::Stall) {
        // The turn stays called while the bot stalls, and it then runs out as a person's would.
        next(_table.rules.turnTime, [this, &seat] { timeOut(seat); });
    } else {
        play(seat, move);
    }
}

void Croupier::timeOut(Seat& seat) {
    // Played while the turn is still the seat's; only then is the seat marked away.
    play(seat, Move::check());
    _table.markAway(seat);
}

void Croupier::closeRound() {
    // Lowered first, so that moves arriving while the street is dealt are ignored.
    _isTurnCalled = false;
    _hand->gatherBets();
    _table.sendToAll(Packet(RoomMessage::POTS).append(potFields(potsOf(*_hand))));

    if (_hand->liveCount() == 1 || _hand->street() == Street::River) {
        finishHand({});
    } else if (_hand->isBettingOver()) {
        // Read before the loop moves the street on. The river is handled above, so the streets
        // that get here must be numbered 1 to 3 to fit the array.
        const Duration runOut = ClientPace::RUN_OUTS[static_cast<int>(_hand->street()) - 1];
        _table.sendToAll(Packet(RoomMessage::ALL_IN));
        // The remaining streets are sent at once; the client's time to run them out is added to
        // the pause after the hand instead.
        while (_hand->street() != Street::River) {
            dealStreet();
        }
        finishHand(runOut);
    } else {
        dealStreet();
        next(GATHERING, [this] { callTurn(); });
    }
}

void Croupier::dealStreet() {
    _hand->dealNextStreet();
    _table.sendToAll(streetPacket(*_hand));
}

void Croupier::finishHand(Duration runOut) {
    // Taken out of the croupier first, so hand() already gives null while the pots are paid and
    // the results told.
    const Hand hand = *std::exchange(_hand, std::nullopt);
    const std::vector<Payout> payouts = payoutsOf(hand);
    recordHands(_table, hand, payouts, std::exchange(_streetActedOn, {}));
    const ExperienceBySeat experience = payOut(_table, hand, payouts);
    _table.sendToAll(gameOverPacket(_table, hand, payouts, experience));
    drawLuckyPot(_table, hand);

    const Duration showing = runOut + SHOWING_A_POT * std::ssize(payouts);
    // With a run-out of 5500 ms and two pots, showing lasts 9.5 s and the next hand starts after
    // 12 s. A pause set in the rules replaces the whole sum, run-out included.
    next(_table.rules.pause.value_or(showing + CLEARING), [this] { startHand(); });
    chatAboutHand(_table, payouts.front().winners.front().seat, showing);
}

} // namespace cardora::devserver

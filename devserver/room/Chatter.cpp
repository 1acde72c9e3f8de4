/*
 * Lets a bot at the table send an emote or a chat line some time after a hand. The choice to
 * remark is made at once, but the bot and its words are picked when the scheduled call runs.
 */
#include "devserver/room/Chatter.h"

#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

namespace {

constexpr int REMARK_PERCENT = 45;
constexpr int EMOTE_PERCENT = 45;
constexpr int FREE_EMOTES = 30;

constexpr std::array WINNER_LINES{"Cảm ơn cả nhà nhé!", "Hôm nay đỏ quá!", "May mắn thôi mà.",
                                  "Ván này của tôi!"};
constexpr std::array OTHER_LINES{"Bài đẹp quá!",    "Chơi hay lắm!",       "Tiếc thật...",
                                 "Ván sau gỡ lại!", "Sao bài xấu mãi thế", "Chúc mọi người may mắn!"};

void remark(Table& table, int winnerSeat) {
    Chance& chance = table.world().chance;
    std::vector<Seat*> bots = table.seats();
    // Filters a local copy of the list, so the table keeps its seats.
    std::erase_if(bots, [](const Seat* seat) { return !seat->account->isBot; });
    if (bots.empty()) {
        return;
    }
    const Seat& bot = *chance.oneOf(bots);
    // With the first roll, a lively table sees an emote after about 20 percent of hands and a line
    // after about 25 percent.
    if (chance.percent(EMOTE_PERCENT)) {
        table.sendToAll(emotePacket(bot, chance.between(1, FREE_EMOTES)));
        return;
    }
    const char* line = bot.id == winnerSeat ? chance.oneOf(WINNER_LINES) : chance.oneOf(OTHER_LINES);
    table.sendToAll(chatPacket(table, *bot.account, line));
}

} // namespace

void chatAboutHand(Table& table, int winnerSeat, Duration delay) {
    World& world = table.world();
    if (world.settings.isLively && world.chance.percent(REMARK_PERCENT)) {
        // The table is captured by reference and must outlive the delay; the winner's seat is
        // copied.
        world.scheduler.after(delay, [&table, winnerSeat] { remark(table, winnerSeat); });
    }
}

} // namespace cardora::devserver

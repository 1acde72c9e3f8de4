/*
 * Starts the program: it reads the command line into `Settings` and a list of faults, opens the
 * server, applies the faults, opens the control socket and runs Qt's event loop. What can be
 * refused is checked by throwing, and `main` turns each such exception into one line on the error
 * stream and a failing exit code. Faults given as options take the same form as orders at the
 * control socket, so both go through `FaultOrder`.
 */
#include "devserver/control/FaultOrder.h"
#include "devserver/net/ControlSocket.h"
#include "devserver/net/SocketServer.h"
#include "devserver/poker/Card.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTime>

#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

namespace {

using namespace cardora::devserver;

// The limits for the options are derived from this, to leave room for the ports that follow the
// given one.
constexpr uint HIGHEST_PORT = 65'535;
constexpr uint MOST_DAYS_ON = 3'650;
/// A prop's echo comes a minute after its throw at the latest.
constexpr uint MOST_ECHO_DELAY = 60'000;

/// The faults that the command line sets, each taking a name and what follows it in a fault order.
constexpr std::array FAULT_OPTIONS{"stall", "silence", "refuse", "answer", "drop"};

/// Under the player's data folder, beside the game's own.
QString dataFile(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/cardora/" + name;
}

void describeOptions(QCommandLineParser& parser) {
    // Default settings supply the default values shown in the help, so the two cannot drift apart.
    const Settings defaults;
    parser.setApplicationDescription(
        "A stand-in for Cardora's servers, on loopback only, with a world kept in a file across restarts.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The HTTP port; 0 picks free ports.", "port", QString::number(defaults.httpPort)},
        {"proxy-port", "The first of the proxy's two ports; by default the one after the HTTP port.", "port"},
        {"seed", "Makes the world and the deals repeatable.", "number"},
        {"plain-proxy", "Name the proxy in plain form in the login reply, not as tokens."},
        {"email", "The address of the e-mail account.", "address", defaults.email},
        {"password", "The password of the e-mail account.", "password", defaults.password},
        {"activities",
         "The activities that run, by number, as in 10,17,19: the dolls, the diamonds and the penalty kick "
         "in place of the usual 1,2,3.",
         "numbers"},
        {"quiet", "Do not log the requests."},
        {"deal",
         "Deal the person at a table these hole cards and board at every hand, as in \"As Ah/Ac Ad 7h\".",
         "cards"},
        {"tournament-in", "Begin the first tournament that many seconds after the start.", "seconds"},
        {"tournaments-apart", "Begin the day's tournaments that many seconds apart, not 35 minutes.",
         "seconds"},
        {"world", "Keep the world in this file.", "file", dataFile("world.sqlite")},
        {"in-memory", "Keep the world in memory only, to start afresh and forget it at the end."},
        {"days-on", "Run the servers' dates that many days ahead of the clock, as on a player's later days.",
         "days"},
        {"prop-echo-after",
         "Tell a table of a thrown prop that many milliseconds after the throw, as a busy room server does.",
         "milliseconds"},
        {"stall",
         "Answer the operation or command that many milliseconds late, as in user/buy=8000, or stall it "
         "for a while and then answer what came meanwhile, as in \"* for 45\".",
         "name=milliseconds"},
        {"silence", "Never answer the operation or command, as in taskNew/reward or * for every request.",
         "name"},
        {"refuse",
         "Refuse the operation with HTTP status 500, or the code after =; a room command, as in "
         "room:0x1001=0x9005, with its refusal packet.",
         "name[=code]"},
        {"answer",
         "Answer the operation with {\"ret\": code} in place of its usual reply, as the servers refuse.",
         "name=code"},
        {"drop", "Break the connection of the operation or command.", "name"},
        {"control",
         "Take fault, push, login and wear orders at this local socket, which only this user may open: a "
         "line such as \"stall * for 45\", \"refuse taskNew/reward\" or \"restore\", answered with ok.",
         "socket", dataFile("devserver.control")},
    });
}

// Refuses anything that is not wholly a number, including an empty text and a negative one, and
// names the option in the message. Both bounds are inclusive.
uint number(const QString& text, const QString& option, uint highest) {
    bool isNumber = false;
    const uint value = text.toUInt(&isNumber);
    if (!isNumber || value > highest) {
        throw std::runtime_error(
            QString("--%1 takes a number from 0 to %2").arg(option).arg(highest).toStdString());
    }
    return value;
}

uint number(const QCommandLineParser& parser, const QString& option, uint highest) {
    return number(parser.value(option), option, highest);
}

/// Hole cards, a slash and the board, of which any part may be left to chance.
Deal parseDeal(const QString& text) {
    // Without a slash there is only one part, and `value(1)` then gives an empty board where an
    // index would fail. "As Ah/Ac Ad 7h" gives two hole cards and a board of three.
    const QStringList parts = text.split('/');
    const Deal deal{.player = parts.front().toStdString(), .board = parts.value(1).toStdString()};
    const Cards hole = parseCards(deal.player);
    Cards cards = parseCards(deal.board);
    // Taken before the hole cards join the same list, or they would count towards the board's
    // five.
    const std::size_t boardSize = cards.size();
    cards.insert(cards.end(), hole.begin(), hole.end());
    // Sorting puts equal cards side by side, which is where `adjacent_find` looks. "As/As Kd" is
    // refused this way, though the card appears once on each side.
    std::ranges::sort(cards);
    if (parts.size() > 2 || hole.size() > 2 || boardSize > 5 ||
        std::ranges::adjacent_find(cards) != cards.end()) {
        throw std::invalid_argument("--deal takes up to two hole cards, a slash and up to five other cards");
    }
    return deal;
}

// Port 0 asks the system for a free port, so its follower must be 0 too and not port 1.
int portAfter(int port) {
    return port == 0 ? 0 : port + 1;
}

void logLine(const QString& line) {
    // `std::endl` flushes, so that each line shows at once even when the output goes to a pipe or
    // a file.
    std::cout << QTime::currentTime().toString("HH:mm:ss.zzz ").append(line).toStdString() << std::endl;
}

Settings readSettings(const QCommandLineParser& parser) {
    Settings settings{.isLively = true,
                      .offersTutorial = true,
                      .grantsDailyReward = true,
                      .offersNewcomerReward = true,
                      .keepsJournal = false};
    // Two ports may follow this one: 65533 is the highest allowed, which puts the proxy at 65534
    // and its spare at 65535.
    settings.httpPort = static_cast<int>(number(parser, "port", HIGHEST_PORT - 2));
    settings.proxyPort = parser.isSet("proxy-port")
                             ? static_cast<int>(number(parser, "proxy-port", HIGHEST_PORT - 1))
                             : portAfter(settings.httpPort);
    // Follows the proxy's port even if that was given by itself: `--proxy-port 9000` puts the
    // spare at 9001. With `--port 0` and no proxy port, all three are 0 and each gets a free one.
    settings.spareProxyPort = portAfter(settings.proxyPort);
    // Without the option every run draws a new seed, so its world and deals differ from the last.
    settings.seed =
        parser.isSet("seed") ? number(parser, "seed", UINT_MAX) : QRandomGenerator::global()->generate();
    settings.proxyForm = parser.isSet("plain-proxy") ? ProxyForm::Plain : ProxyForm::Tokens;
    if (parser.isSet("deal")) {
        settings.everyDeal = parseDeal(parser.value("deal"));
    }
    if (parser.isSet("tournament-in")) {
        settings.firstTournamentIn = std::chrono::seconds(number(parser, "tournament-in", UINT_MAX));
    }
    if (parser.isSet("tournaments-apart")) {
        settings.tournamentsApart = std::chrono::seconds(number(parser, "tournaments-apart", UINT_MAX));
    }
    if (parser.isSet("days-on")) {
        settings.daysOn = static_cast<int>(number(parser, "days-on", MOST_DAYS_ON));
    }
    if (parser.isSet("prop-echo-after")) {
        settings.propEchoAfter =
            std::chrono::milliseconds(number(parser, "prop-echo-after", MOST_ECHO_DELAY));
    }
    // The option `world` has a default value, so asking for its value always names a file;
    // `in-memory` wins over it by leaving the setting untouched.
    if (!parser.isSet("in-memory")) {
        settings.worldFile = parser.value("world");
    }
    settings.email = parser.value("email");
    settings.password = parser.value("password");
    if (parser.isSet("activities")) {
        // The given list replaces the usual activities instead of adding to them. An empty entry,
        // as in "10,,17", is refused by `number`.
        settings.activities.clear();
        for (const QString& each : parser.value("activities").split(','))
            settings.activities.push_back(static_cast<int>(number(each, "activities", INT_MAX)));
    }
    // With `quiet` the log function stays unset, so whoever calls it has to test it first.
    if (!parser.isSet("quiet")) {
        settings.log = logLine;
    }
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    // Painting the gifts needs fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform when this is constructed, so the variable must be set by now.
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // Handles `--help` and unknown options itself by ending the program, so these never reach the
    // `catch` below.
    parser.process(application);

    try {
        // Parsed before the server exists, so that a mistyped fault ends the program before any
        // port is opened. An option may be repeated, and `--stall user/buy=8000` becomes the order
        // "stall user/buy=8000".
        std::vector<FaultOrder> faults;
        for (const QString option : FAULT_OPTIONS)
            for (const QString& fault : parser.values(option))
                faults.push_back(FaultOrder::parse(option + ' ' + fault));
        // Opens the three ports; one that is taken throws here.
        SocketServer server(readSettings(parser));
        for (const FaultOrder& fault : faults)
            fault.apply(server.standIn());
        const QString control = parser.value("control");
        // The folder may not exist on a first run, and the socket cannot be made without it.
        QDir().mkpath(QFileInfo(control).path());
        const ControlSocket orders(server.standIn(), control);
        // Read back from the world and not from the command line, because a port given as 0 has
        // been replaced by the one that the system picked.
        const Settings& settings = server.standIn().world().settings;
        std::cout << "listening on " << settings.address().toStdString() << " and on ports "
                  << settings.proxyPort << " and " << settings.spareProxyPort
                  << " for the proxy, taking fault "
                  << "orders at " << control.toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::cerr << "cardora-devserver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

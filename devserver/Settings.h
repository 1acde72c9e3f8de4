#pragma once

#include "devserver/base/Units.h"
#include "devserver/room/Deal.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace cardora::devserver {

inline constexpr QLatin1String HOST{"127.0.0.1"};

/// The servers behind the proxy. Their ports appear in hop packets only and are never opened.
inline constexpr int ROOM_PORT = 8481;
inline constexpr int BROADCAST_PORT = 8482;
inline constexpr int SLOT_PORT = 8483;
/// Each sit-and-go tier and each tournament has a room server of its own, one port of this range.
inline constexpr int MATCH_ROOM_PORTS_BEGIN = 8500;
inline constexpr int MATCH_ROOM_PORTS_END = 8800;

enum class ProxyForm { Tokens, Plain };

/// A version of the client that the servers announce.
struct Release {
    QString version;
    QString title;
    QString message;
    /// Where the store sells it.
    QString updateUrl;
};

/// What the command line sets for one run of the stand-in; the tests build it directly.
/// The defaults are the ports and the world that `scripts/run` expects.
struct Settings {
    int httpPort = 8470;
    int proxyPort = 8471;
    int spareProxyPort = 8472;
    std::uint32_t seed = 1;
    /// How the login reply names the proxy.
    ProxyForm proxyForm = ProxyForm::Tokens;
    /// Whether bots chat and emote now and then.
    bool isLively = false;
    /// Whether accounts are offered the tutorial until they have had its reward. Journeys that are not about
    /// it go without.
    bool offersTutorial = true;
    /// Whether an account's first login of a day brings the daily login reward.
    bool grantsDailyReward = false;
    /// Whether a new account's logins offer the newcomer reward, a step a day on three days, which stands in
    /// for the daily login reward on those days.
    bool offersNewcomerReward = false;
    bool keepsJournal = true;
    /// The database file that the world is kept in across restarts; empty keeps it in memory, as tests do.
    QString worldFile{};
    /// How many moves the ledger of a kept world holds before they are summed up into one for each account,
    /// good and side, so that the file and the reading at a start do not grow with every bet.
    std::size_t ledgerCheckpointAfter = 10'000;
    /// The activities that run, by number: 1 to 3 claim, rank and exchange codes, 10 collects dolls, 17
    /// exchanges diamonds and 19 kicks penalties.
    std::vector<int> activities{1, 2, 3};
    /// Dealt at every hand that no script names: to see a prize hand on the desktop, for one.
    std::optional<Deal> everyDeal{};
    /// When the first tournament of the day begins, counted from the start; its entry opens ten minutes
    /// before.
    Duration firstTournamentIn = std::chrono::minutes(25);
    /// How far apart the evening's tournaments begin, and the next morning's, one after the other.
    Duration tournamentsApart = std::chrono::minutes(35);
    /// The days that the servers' dates run ahead of the wall clock's, to reach an account's later days.
    int daysOn = 0;
    /// How long a table takes to hear of a thrown prop after the throw was paid for, as a busy room server
    /// can lag behind the main CGI: a player who stands up meanwhile hears it from the seat that was left.
    Duration propEchoAfter{};
    /// Announced by the update check and the login when it is newer than the client's.
    Release newest{.version = "3.1.1"};
    /// The one e-mail account that exists from the start.
    QString email = "an@cardora.example";
    /// The start of a message's secret before the login, which proves that it comes from the game.
    QString feedbackOriginPrefix = "cardora#fb8000!v2";
    QString password = "cardora123";
    /// Takes a line for each request.
    std::function<void(const QString&)> log{};

    /// The address of a path on the web server.
    [[nodiscard]] QString address(const QString& path = {}) const {
        return QStringLiteral("http://%1:%2/").arg(HOST).arg(httpPort) + path;
    }

    /// What a player wears is kept apart from the run: a built-in face as its number, a photo as its path on
    /// the web server. An older world kept a photo's whole address, naming the port of the run that made it;
    /// that is read as the path within it.
    [[nodiscard]] static QString picturePath(const QString& picture) {
        const QString thisHost = QStringLiteral("http://%1:").arg(HOST);
        const qsizetype pathAt = picture.indexOf('/', thisHost.size());
        return picture.startsWith(thisHost) && pathAt > 0 ? picture.mid(pathAt + 1) : picture;
    }

    /// Where a kept picture is fetched in this run: a face's number as it is, a photo at this web server.
    [[nodiscard]] QString pictureAddress(const QString& picture) const {
        const QString path = picturePath(picture);
        bool isFace = false;
        path.toInt(&isFace);
        return isFace || path.isEmpty() || path.contains("://") ? path : address(path);
    }
};

} // namespace cardora::devserver

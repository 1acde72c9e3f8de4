#include "devserver/base/Keeper.h"
#include "devserver/features/PhotoFiles.h"
#include "devserver/features/ProfileState.h"
#include "devserver/http/Site.h"

#include <QDate>
#include <QImage>

#include <algorithm>
#include <cstring>
#include <limits>

namespace cardora::devserver {

namespace {

constexpr int BUILT_IN_FACES = 20;
/// Where the uploaded photos are served, each under the name that its upload was given.
constexpr auto UPLOADS = "uploads/";
constexpr auto PHOTO_EXTENSION = ".jpg";

/// The chips of the achievements that carry a reward, as the game's list of achievements names them.
const std::map<int, Chips> REWARDS{
    {1, 2'000},      {2, 5'000},     {3, 20'000},     {4, 100'000},    {5, 2'000},     {6, 5'000},
    {7, 50'000},     {8, 200'000},   {11, 10'000},    {12, 10'000},    {13, 20'000},   {14, 30'000},
    {15, 100'000},   {16, 500'000},  {17, 1'000'000}, {18, 10'000},    {19, 50'000},   {23, 5'000},
    {24, 5'000},     {3001, 10'000}, {3002, 50'000},  {3003, 200'000}, {3004, 5'000},  {3005, 20'000},
    {3006, 100'000}, {3007, 20'000}, {3008, 10'000},  {3009, 100'000}, {3010, 20'000}, {3011, 5'000},
    {3012, 10'000},
};

Value achievementsGained(const ProfileState& profile) {
    Value list = Value::array();
    for (auto id = profile.gainedOrder.rbegin(); id != profile.gainedOrder.rend(); ++id)
        list.append(Value::object({{"id", *id}}));
    return list;
}

/// The records of the details panel.
Value details(const Call& call) {
    Account& account = call.account;
    return Value::object({
        {"maxmoney", std::max(account.mostMoney, call.world.balance(account))},
        {"maxaward", account.biggestWin},
        {"win", account.wins},
        {"lose", account.losses},
        {"bestpoker", account.bestHand},
        {"achi", achievementsGained(account.state.get<ProfileState>())},
    });
}

/// A built-in face, or the photo that the account wears already: any other address would be one of the
/// sender's choosing that every other client fetches.
bool mayWear(const Account& account, const QString& picture) {
    bool isNumber = false;
    const int face = picture.toInt(&isNumber);
    return (isNumber && face >= 1 && face <= BUILT_IN_FACES) ||
           Settings::picturePath(picture) == Settings::picturePath(account.picture);
}

/// Kept as the client sent it; the reply is not read.
Value modifyInfo(const Call& call) {
    Account& account = call.account;
    if (const QString nick = call.form.text("nick"); !nick.trimmed().isEmpty())
        account.nick = nick;
    if (const QString sex = call.form.text("s"); sex == "m" || sex == "f")
        account.isMale = sex == "m";
    if (const QString picture = call.form.text("pic"); mayWear(account, picture))
        account.picture = Settings::picturePath(picture);
    return result(1);
}

/// The state of every achievement that the account has touched: gained, claimed and counted.
Value achievementStates(const Call& call) {
    Value states = Value::array();
    for (const auto& [id, achievement] : call.account.state.get<ProfileState>().achievements) {
        states.append(Value::object({{"a", id},
                                     {"b", achievement.isClaimed ? 1 : 0},
                                     {"c", achievement.isGained ? 1 : 0},
                                     {"d", achievement.progress}}));
    }
    return states;
}

/// Credits the reward of a gained achievement once, and answers the chips credited, or -1.
Value claimReward(const Call& call) {
    auto& profile = call.account.state.get<ProfileState>();
    const int id = call.form.integer("cjid");
    const auto achievement = profile.achievements.find(id);
    if (achievement == profile.achievements.end() || !achievement->second.isGained ||
        achievement->second.isClaimed)
        return "-1";
    achievement->second.isClaimed = true;
    const auto reward = REWARDS.find(id);
    const Chips chips = reward != REWARDS.end() ? reward->second : 0;
    if (chips > 0)
        call.world.changeMoney(call.account, chips, World::Party::House, World::Tell::Client);
    return QString::number(chips);
}

/// The first day of each scope, as a Julian day: today, this week from its Monday, this month, this year and
/// all.
std::array<qint64, 5> scopeStarts(qint64 today) {
    const QDate date = QDate::fromJulianDay(today);
    return {today, today - date.dayOfWeek() + 1, QDate(date.year(), date.month(), 1).toJulianDay(),
            QDate(date.year(), 1, 1).toJulianDay(), std::numeric_limits<qint64>::min()};
}

std::array<int, ProfileState::COUNTERS> countersOf(const ProfileState& profile, const QString& scope,
                                                   qint64 firstDay) {
    std::array<int, ProfileState::COUNTERS> sum{};
    if (const auto carried = profile.statistics.find(scope); carried != profile.statistics.end())
        sum = carried->second;
    for (const auto& [day, counters] : profile.daily) {
        if (day >= firstDay) {
            for (std::size_t i = 0; i < counters.size(); ++i)
                sum[i] += counters[i];
        }
    }
    return sum;
}

/// Scopes "a" to "e" of the 24 counters, from the hands of their days; an account that has played none has
/// every counter at 0, which is no failure.
Value pokerStatistics(const Call& call) {
    const auto& profile = call.account.state.get<ProfileState>();
    const auto starts = scopeStarts(call.world.calendar.today());
    Value reply = Value::object();
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const QString scope(QChar('a' + int(index)));
        const auto counters = countersOf(profile, scope, starts[index]);
        Value named = Value::object();
        for (std::size_t i = 0; i < counters.size(); ++i)
            named.set(QString(QChar('a' + int(i))), counters[i]);
        reply.set(scope, named);
    }
    return reply;
}

/// An uploaded photo: who sent it, and its path on the web server, which outlives the run's port.
struct Upload {
    Uid owner = 0;
    QString path;
};

/// The photos that players uploaded, by the key that their upload's reply gave.
struct Uploads {
    static constexpr std::string_view KEPT_AS = "uploads";

    std::map<QString, Upload> photos;
    int count = 0;
};

void keep(Keeper& keeper, Upload& upload) {
    keeper("owner", upload.owner)("address", upload.path);
}

void keep(Keeper& keeper, Uploads& uploads) {
    keeper("photos", uploads.photos)("count", uploads.count);
}

/// Takes a JPEG from a player whose keys it carries, keeps it under a name of the servers' own, and tells
/// where it is served.
Value receivePhoto(Site& site, World& world, const Form& form) {
    Account* account = world.account(form.integer("uid"));
    if (!account || !account->holdsKey(form.text("mtkey")) || account->keys.skey != form.text("skey"))
        return Value::object({{"error", "keys"}});
    const FormFile* photo = form.file("upload");
    if (!photo || QImage::fromData(photo->content, "JPEG").isNull())
        return Value::object({{"error", "picture"}});
    auto& uploads = world.state.get<Uploads>();
    const QString name = QString("%1-%2").arg(account->uid).arg(uploads.count + 1);
    if (!keepPhotoFile(world, name, photo->content))
        return Value::object({{"error", "storage"}});
    ++uploads.count;
    const QString path = UPLOADS + name + PHOTO_EXTENSION;
    uploads.photos[name] = {.owner = account->uid, .path = path};
    return Value::object({{"url", site.address(path)}, {"key", name}});
}

/// An uploaded photo, to anyone who asks: the players' cards, rankings and tables show each other's. Only a
/// name that an upload was given is looked for.
std::optional<QByteArray> servePhoto(World& world, const QString& file) {
    if (!file.endsWith(PHOTO_EXTENSION))
        return std::nullopt;
    const QString name = file.chopped(qsizetype(std::strlen(PHOTO_EXTENSION)));
    if (!world.state.get<Uploads>().photos.contains(name))
        return std::nullopt;
    return photoFile(world, name);
}

/// Makes the caller's own uploaded photo the account's picture, at the path that its upload was given;
/// "1" is success.
Value registerPhoto(const Call& call) {
    const auto& photos = call.world.state.get<Uploads>().photos;
    const auto upload = photos.find(call.form.text("key"));
    if (upload == photos.end() || upload->second.owner != call.account.uid)
        return "0";
    call.account.picture = Settings::picturePath(upload->second.path);
    return "1";
}

} // namespace

void keep(Keeper& keeper, ProfileState::Achievement& achievement) {
    keeper("progress", achievement.progress)("isGained", achievement.isGained);
    keeper("isClaimed", achievement.isClaimed);
}

void keep(Keeper& keeper, ProfileState& profile) {
    keeper("achievements", profile.achievements)("gainedOrder", profile.gainedOrder);
    keeper("statistics", profile.statistics)("daily", profile.daily)("hands", profile.hands);
    keeper("wins", profile.wins)("streak", profile.streak)("allInWins", profile.allInWins);
}

void addProfile(Site& site) {
    site.script("upload/photo",
                [&site](World& world, const Form& form) { return receivePhoto(site, world, form); });
    site.loginField("UPLOAD_PIC", site.address("upload/photo"));
    site.folder(UPLOADS, [&world = site.world()](const QString& file) { return servePhoto(world, file); });
    site.operation("user/uploadpic", registerPhoto);
    site.operation("user/main", details);
    site.operation("user/modifyInfo", modifyInfo);
    site.operation("user/GetUserChengJiu", achievementStates);
    site.operation("user/getUserAchiReward", claimReward);
    site.operation("user/getPokerStat", pokerStatistics);
}

} // namespace cardora::devserver

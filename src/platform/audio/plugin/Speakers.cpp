/*
 * Plays sounds through Qt Multimedia in two ways. Clips use a small set of QSoundEffect players
 * per file, kept in _clips and used again; a stream gets a QMediaPlayer of its own in _streams,
 * which goes when it ends, fails or is stopped. The channel given to play() is how stop() finds
 * either kind again.
 */
#include "platform/audio/plugin/Speakers.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

#include <algorithm>

namespace cardora {

namespace {

// Beyond this many at once, a new playing of a clip takes over from its oldest.
constexpr std::size_t PLAYERS_PER_CLIP = 4;

// A file can be wound only once its length is known.
void windForward(QMediaPlayer* player, Duration to) {
    // A later change of length does not wind back a player that is already past the start. With a
    // start of 30000 and a length of 20000 the file plays from its beginning.
    const auto wind = [player, start = qint64(to.count())](qint64 length) {
        if (length > start && player->position() < start)
            player->setPosition(start);
    };
    QObject::connect(player, &QMediaPlayer::durationChanged, player, wind, Qt::QueuedConnection);
}

} // namespace

Speakers::Speakers() : QObject(QCoreApplication::instance()) {}

Speakers::~Speakers() = default;

void Speakers::play(SoundChannel channel, const SoundPlayback& playback) {
    // The device is looked for at each playing, so an output that appears later is used from then
    // on.
    if (playback.volume <= 0 || QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (playback.kind == SoundPlayback::Kind::Clip)
        playClip(channel, playback);
    else
        playStream(channel, playback);
}

void Speakers::stop(SoundChannel channel) {
    // A player that was taken over carries its new channel, so stopping the old one does not cut
    // off the new sound.
    for (const auto& [path, players] : _clips) {
        if (const auto found = std::ranges::find(players, channel, &ClipPlayer::channel);
            found != players.end())
            found->effect->stop();
    }
    if (const auto stream = _streams.extract(channel)) {
        stream.mapped()->stop();
        // Deleted later, because the player's own status handler also comes through here.
        stream.mapped()->deleteLater();
    }
}

void Speakers::stopAll() {
    for (const auto& [path, players] : _clips) {
        for (const auto& player : players)
            player.effect->stop();
    }
    // Each stop() takes its entry out of the map, which ends the loop and rules out iterating over
    // it.
    while (!_streams.empty())
        stop(_streams.begin()->first);
}

Speakers::ClipPlayer& Speakers::playerFor(const QString& fullPath) {
    auto& players = _clips[fullPath];
    const auto idle =
        std::ranges::find_if(players, [](const auto& each) { return !each.effect->isPlaying(); });
    if (idle != players.end())
        return *idle;
    // Channels count upward, so the lowest is the oldest: with 7, 9, 12 and 15 all playing, 7
    // gives way.
    if (players.size() == PLAYERS_PER_CLIP)
        return *std::ranges::min_element(players, {}, &ClipPlayer::channel);
    auto& added = players.emplace_back(std::make_unique<QSoundEffect>());
    added.effect->setSource(QUrl::fromLocalFile(fullPath));
    return added;
}

void Speakers::playClip(SoundChannel channel, const SoundPlayback& playback) {
    auto& player = playerFor(playback.fullPath);
    player.channel = channel;
    // A player taken over from its oldest playing is still sounding here.
    player.effect->stop();
    player.effect->setVolume(float(playback.volume));
    player.effect->setLoopCount(playback.times);
    player.effect->play();
}

void Speakers::playStream(SoundChannel channel, const SoundPlayback& playback) {
    auto* player = _streams[channel] = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    player->audioOutput()->setVolume(float(playback.volume));
    const auto onStatus = [this, channel](QMediaPlayer::MediaStatus status) {
        // A file that cannot be decoded never reaches its end, so it has to release its player
        // here as well.
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            stop(channel);
    };
    connect(player, &QMediaPlayer::mediaStatusChanged, player, onStatus, Qt::QueuedConnection);
    // Connected before the source is set, so that the first report of the length is not missed.
    if (playback.startAt > Duration::zero())
        windForward(player, playback.startAt);
    player->setSource(QUrl::fromLocalFile(playback.fullPath));
    player->play();
}

} // namespace cardora

/// The speakers belong to the application object, so that they close while the audio system still stands.
extern "C" Q_DECL_EXPORT void* cardoraPlugin() {
    // The cast comes before the pointer turns into void*: the loading side casts it straight back
    // to SoundOutput*, and Speakers has QObject as a base too, so its own address may differ.
    return static_cast<cardora::SoundOutput*>(new cardora::Speakers);
}

#include "sound/Studio.h"

#include "markup/Xml.h"
#include "pipeline/BuildError.h"
#include "pipeline/Files.h"

#include <QProcess>
#include <QTemporaryDir>

namespace cardora::assets {
namespace {

/// Every clip peaks at this many decibels, unless it asks for more or less.
constexpr double COMMON_PEAK = -9;
/// Headroom for the tracks of a mix to add up in.
const QString TRACK_VOLUME = "0.1";
/// Takes the harsh edge off the synthetic voice and gives it a little room.
const QString VOICE_EFFECTS = "gain -8 highpass 90 treble -5 4000 pad 0 0.1 reverb 12 50 30 norm -6";

void run(const QTemporaryDir& folder, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(program, arguments);
    if (!process.waitForFinished(-1)) {
        throw BuildError("cannot run " + program);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw BuildError(QString::fromUtf8(process.readAllStandardError()).trimmed().section('\n', 0, 1));
    }
}

/// With -R, noise and dither are the same in every build.
void sox(const QTemporaryDir& folder, const QStringList& arguments) {
    run(folder, "sox", QStringList{"-R"} + arguments);
}

} // namespace

QByteArray recordClip(const Clip& clip) {
    const QTemporaryDir folder;
    QStringList mix = clip.tracks.size() > 1 ? QStringList{"-m"} : QStringList{};
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const Track& track = clip.tracks[i];
        const QString file = QString::number(i) + ".wav";
        sox(folder,
            wordsOf("-r 44100 -c 1 -n " + file) + track.effects + QStringList{"pad", toText(track.start)});
        mix += {"-v", TRACK_VOLUME, file};
    }
    sox(folder, mix + wordsOf("-b 16 clip.wav") + clip.effects +
                    QStringList{"norm", toText(COMMON_PEAK + clip.level)});
    return readFile(folder.filePath("clip.wav"));
}

QByteArray recordSpeech(const Speech& speech) {
    const QTemporaryDir folder;
    run(folder, "espeak-ng", speech.speaker + QStringList{"-w", "raw.wav", "--", speech.text});
    sox(folder, wordsOf("raw.wav speech.wav " + VOICE_EFFECTS));
    run(folder, "lame", wordsOf("--quiet -m m -b 48 speech.wav speech.mp3"));
    return readFile(folder.filePath("speech.mp3"));
}

} // namespace cardora::assets

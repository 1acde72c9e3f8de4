/*
 * Decides which output files must be made and makes them on a thread pool. The constructor stamps
 * the sources and loads the manifest, which is all that isUpToDate() compares. build() plans every
 * job, deletes files that no job claims, drops the fresh jobs, runs the rest and saves the
 * manifest.
 */
#include "pipeline/Builder.h"

#include "art/ArtJobs.h"
#include "language/LanguageJobs.h"
#include "pipeline/BuildError.h"
#include "pipeline/Files.h"
#include "sound/SoundJobs.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

namespace cardora::assets {
namespace {

const QString MANIFEST = ".manifest";
const QString CONFIG = "game-config.xml";
// On Linux this path leads to the running executable, so a rebuilt tool counts as a changed
// source.
const QString THIS_PROGRAM = "/proc/self/exe";

QByteArray digest(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

QByteArray stampOf(const QFileInfo& file) {
    return QString("%1 %2 %3\n")
        .arg(file.filePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .toUtf8();
}

// findFiles() sorts its paths, so the digest does not depend on the order in which the file system
// lists them.
QByteArray digestOfSources(const QDir& sources) {
    QByteArray stamps = stampOf(QFileInfo(THIS_PROGRAM));
    for (const QString& path : findFiles(sources, ".", "*")) {
        stamps += stampOf(QFileInfo(sources.filePath(path)));
    }
    return digest(stamps);
}

void append(Jobs& jobs, Jobs more) {
    std::ranges::move(more, std::back_inserter(jobs));
}

} // namespace

Builder::Builder(const QDir& sources, const QDir& output)
    : _sources(sources), _output(output), _sourceDigest(digestOfSources(sources)),
      _manifest(Manifest::load(output.filePath(MANIFEST))) {}

// The empty digest saved after a failed build equals no real digest, so the next check fails. A
// deleted output file has the same effect.
bool Builder::isUpToDate() const {
    const auto exists = [this](const QString& path) { return _output.exists(path); };
    return _manifest.sources == _sourceDigest &&
           std::all_of(_manifest.files.keyBegin(), _manifest.files.keyEnd(), exists);
}

int Builder::build() {
    // Must come before isFresh() and run(), which both use it through digestOf().
    _toolDigest = digest(readFile(THIS_PROGRAM));
    Jobs jobs = plan();
    // Needs the full plan: once the fresh jobs are erased, their files would look like leftovers
    // and be deleted.
    removeLeftovers(jobs);
    std::erase_if(jobs, [this](const Job& job) { return isFresh(job); });

    const QStringList failures = run(jobs);
    // The manifest is saved even after failures, so the jobs that succeeded are not repeated next
    // time.
    _manifest.sources = failures.isEmpty() ? _sourceDigest : QByteArray();
    _manifest.save(_output.filePath(MANIFEST));
    if (!failures.isEmpty()) {
        throw BuildError(failures.join('\n'));
    }
    return static_cast<int>(jobs.size());
}

Jobs Builder::plan() const {
    Jobs jobs = artJobs(_sources);
    append(jobs, soundJobs(_sources));
    append(jobs, languageJobs(_sources));
    if (_sources.exists(CONFIG)) {
        jobs.push_back(Job::ofContent(CONFIG, readFile(_sources.filePath(CONFIG))));
    }
    return jobs;
}

void Builder::removeLeftovers(const Jobs& jobs) {
    QSet<QString> wanted;
    for (const Job& job : jobs) {
        if (wanted.contains(job.path)) {
            throw BuildError(job.path + " would be made twice");
        }
        wanted.insert(job.path);
    }
    // keys() returns a copy, so entries can be removed during the loop.
    for (const QString& path : _manifest.files.keys()) {
        if (!wanted.contains(path)) {
            _output.remove(path);
            _manifest.files.remove(path);
        }
    }
}

QByteArray Builder::digestOf(const Job& job) const {
    return digest(_toolDigest + job.recipe);
}

// An unknown path yields an empty digest, which matches no job.
bool Builder::isFresh(const Job& job) const {
    return _manifest.files.value(job.path) == digestOf(job) && _output.exists(job.path);
}

QStringList Builder::run(const Jobs& jobs) {
    QStringList failures;
    std::mutex results;
    QThreadPool workers;
    for (const Job& job : jobs) {
        // The task refers to the job and the locals of run() by reference; waitForDone() keeps
        // them alive until the last task ends.
        workers.start([&, target = _output.filePath(job.path)] {
            try {
                // Making and writing stay outside the lock so that jobs run in parallel. The
                // digest is recorded only once the file is in place.
                writeFile(target, job.make());
                const std::scoped_lock lock(results);
                _manifest.files.insert(job.path, digestOf(job));
            } catch (const std::exception& error) {
                const std::scoped_lock lock(results);
                failures.append(QString::fromUtf8(error.what()));
            }
        });
    }
    workers.waitForDone();
    return failures;
}

} // namespace cardora::assets

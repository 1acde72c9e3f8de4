#pragma once

#include "pipeline/Job.h"
#include "pipeline/Manifest.h"

#include <QDir>

namespace cardora::assets {

/// Brings the application directory up to date with the sources: makes the files whose recipe
/// changed, on all cores, and removes those that nothing asks for any more.
class Builder {
public:
    Builder(const QDir& sources, const QDir& output);

    /// Whether no source was touched since the last good build. Reads no source.
    [[nodiscard]] bool isUpToDate() const;

    /// Returns the number of files made.
    int build();

private:
    [[nodiscard]] Jobs plan() const;
    void removeLeftovers(const Jobs& jobs);
    [[nodiscard]] QByteArray digestOf(const Job& job) const;
    [[nodiscard]] bool isFresh(const Job& job) const;
    /// Returns the messages of the jobs that failed.
    QStringList run(const Jobs& jobs);

    QDir _sources;
    QDir _output;
    QByteArray _sourceDigest;
    QByteArray _toolDigest;
    Manifest _manifest;
};

} // namespace cardora::assets

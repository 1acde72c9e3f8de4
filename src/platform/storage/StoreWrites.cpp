/*
 * Keeps file contents in a guarded queue that one job at a time empties onto the disk. `hand`
 * stores the content and starts a job only when none is running; the job takes entries until none
 * is left. `waiting` lets a reader see content that has not reached the disk yet.
 */
#include "platform/storage/StoreWrites.h"

#include "platform/core/Beside.h"
#include "platform/core/Immortal.h"
#include "platform/storage/Disk.h"

#include <QFile>

#include <map>
#include <utility>

namespace cardora::StoreWrites {

namespace {

using Write = std::pair<QString, Content>;

/// What the main thread hands over and the work beside writes.
struct Queue {
    std::map<QString, Content> waiting;
    /// What the work beside is writing now.
    std::optional<Write> writing;
    // Changes only inside the queue's guard, so new content is either seen by the running job or
    // starts another.
    bool isWriting = false;
};

struct Writer {
    beside::Guarded<Queue> queue;
    beside::Later<void> work;
};

Writer& writer() {
    static Immortal<Writer> writer;
    return *writer;
}

void write(const Write& write) {
    const auto& [path, content] = write;
    // No value means removal; an empty byte array is still a value and is written as an empty
    // file.
    if (content)
        Disk::write(path, *content, Disk::Access::OwnerOnly);
    else
        QFile::remove(path);
}

/// Beside the main thread: writes one file after another until none waits.
void writeAllWaiting() {
    const auto next = [](Queue& queue) -> std::optional<Write> {
        queue.writing.reset();
        if (queue.waiting.empty()) {
            queue.isWriting = false;
            return std::nullopt;
        }
        // The entry moves from `waiting` to `writing` in one guarded step, so a lookup finds it in
        // one or the other until it is written.
        auto first = queue.waiting.extract(queue.waiting.begin());
        queue.writing.emplace(std::move(first.key()), std::move(first.mapped()));
        return queue.writing;
    };
    while (const auto due = writer().queue.with(next))
        write(*due);
}

} // namespace

void hand(const QString& fullPath, Content content) {
    const bool starts = writer().queue.with([&](Queue& queue) {
        queue.waiting.insert_or_assign(fullPath, std::move(content));
        return !std::exchange(queue.isWriting, true);
    });
    if (starts)
        writer().work = beside::start(writeAllWaiting);
}

std::optional<Content> waiting(const QString& fullPath) {
    return writer().queue.with([&](const Queue& queue) -> std::optional<Content> {
        // What still waits is newer than what is being written for the same file, so it is looked
        // up first. A result that holds an empty `Content` means a removal is due.
        if (const auto found = queue.waiting.find(fullPath); found != queue.waiting.end())
            return found->second;
        if (queue.writing && queue.writing->first == fullPath)
            return queue.writing->second;
        return std::nullopt;
    });
}

void settle() {
    // The latest job is enough to wait for, as a new one starts only after the one before found
    // the queue empty.
    writer().work.wait();
}

} // namespace cardora::StoreWrites

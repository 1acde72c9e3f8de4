#include "bench/OwnProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace cardora {

namespace {

// One line for each part of an outcome: its kind, then the counter's name and value, the time or the reason.
constexpr char TIME[] = "time";
constexpr char COUNTER[] = "counter";
constexpr char ERROR[] = "error";
/// The last line, without which the outcome was cut short.
constexpr char END[] = "end";

std::string written(const Outcome& outcome) {
    std::ostringstream lines;
    lines.precision(17);
    lines << TIME << ' ' << outcome.time.count() << '\n';
    for (const auto& [name, value] : outcome.counters)
        lines << COUNTER << ' ' << name << ' ' << value << '\n';
    if (!outcome.error.empty()) {
        std::string reason = outcome.error;
        std::ranges::replace(reason, '\n', ' ');
        lines << ERROR << ' ' << reason << '\n';
    }
    lines << END << '\n';
    return lines.str();
}

/// The outcome written in `text`, if it is whole.
std::optional<Outcome> read(const std::string& text) {
    Outcome outcome;
    std::istringstream lines(text);
    for (std::string kind; lines >> kind;) {
        if (kind == TIME) {
            double milliseconds = 0;
            lines >> milliseconds;
            outcome.time = Duration(milliseconds);
        } else if (kind == COUNTER) {
            std::string name;
            double value = 0;
            lines >> name >> value;
            outcome.counters[name] = value;
        } else if (kind == ERROR) {
            std::string reason;
            std::getline(lines >> std::ws, reason);
            outcome.fail(reason);
            continue;
        } else if (kind == END) {
            return outcome;
        }
        lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

[[noreturn]] void runAndHandOver(const std::function<void(Outcome&)>& work, const std::string& path) {
    Outcome outcome;
    try {
        work(outcome);
    } catch (const std::exception& error) {
        outcome.fail(error.what());
    }
    // Opened only now, since the game may close descriptors that it did not open.
    std::ofstream(path) << written(outcome);
    std::fflush(nullptr);
    // The game's teardown is no part of the scene, and the harness's own state belongs to the parent.
    _exit(EXIT_SUCCESS);
}

} // namespace

Outcome inAProcessOfItsOwn(const std::function<void(Outcome&)>& work) {
    char path[] = "/tmp/cardora-bench-outcome-XXXXXX";
    const int file = ::mkstemp(path);
    if (file < 0)
        return {.error = "no file for the scene's outcome"};
    ::close(file);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        runAndHandOver(work, path);
    int status = -1;
    const bool hasEnded = child > 0 && waitpid(child, &status, 0) == child;
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    ::unlink(path);
    if (!hasEnded)
        return {.error = "the scene's process could not be started"};
    const std::optional<Outcome> outcome = read(text.str());
    if (!outcome)
        return {.error = "the scene's process ended with status " + std::to_string(status) +
                         " before handing its outcome over"};
    return *outcome;
}

} // namespace cardora

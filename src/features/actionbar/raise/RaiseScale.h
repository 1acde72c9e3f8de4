#pragma once

#include <QtGlobal>

namespace cardora {

/// Turns a place on the raise slider into chips: fine round steps over the lower part of the travel, and
/// coarse ones over the rest.
class RaiseScale {
public:
    /// The slider's value at the top; at the bottom it is 0.
    static constexpr double TOP = 100;

    /// The round number of chips nearest to a step; half way gives the lower one.
    [[nodiscard]] static qint64 roundU(double step);

    RaiseScale() = default;
    RaiseScale(qint64 minimum, qint64 maximum, qint64 smallBlind);

    [[nodiscard]] bool hasRange() const { return _maximum > _minimum; }

    /// Never more than the maximum.
    [[nodiscard]] qint64 chipsAt(double value) const;

private:
    /// Counts in round units while advancing by a nominal step for each point of travel.
    struct Steps {
        explicit Steps(double nominal = 1) : unit(roundU(nominal)), rate(double(unit) / nominal) {}
        [[nodiscard]] qint64 chipsOver(double travel) const;

        qint64 unit;
        double rate;
    };

    qint64 _minimum = 0;
    qint64 _maximum = 0;
    Steps _fine{1};
    Steps _coarse{1};
    double _endpartScale = 1;
};

} // namespace cardora

#pragma once

#include <QString>

#include <vector>

namespace cardora {

class Value;
class Xml;

/// Turns experience points into a level, its title and the progress within it.
class ExpUtil {
public:
    /// The `a` children of the list are the levels: `b` is the title, `c` the experience at which it begins.
    explicit ExpUtil(const Xml& levelXmlList);

    /// With the levels of the language file.
    static const ExpUtil& instance();

    [[nodiscard]] int levelMax() const { return int(_levels.size()); }

    /// From 1 to `levelMax`.
    [[nodiscard]] int getLevelByExp(int experience) const;
    [[nodiscard]] QString getTitleByExp(int experience) const;

    /// 100 at the top level.
    [[nodiscard]] int getLevelProgressPercent(int experience) const;

    /// "50/200": gained within the level, and the level's span. "0/0" at the top level.
    [[nodiscard]] QString getLevelProgressLabel(int experience) const;

    /// The user record's level as the user bar and the profile write it, "Cấp 5"; level 0 where it has none.
    [[nodiscard]] static QString levelText(const Value& level);

private:
    struct Level {
        QString title;
        int threshold;
    };

    struct Progress {
        qint64 gained = 0;
        qint64 span = 0;
    };

    [[nodiscard]] Progress progressAt(int experience) const;

    std::vector<Level> _levels;
};

} // namespace cardora

#pragma once

#include <QString>

namespace cardora {

/// The three sets of emotes, by the ids that the room server passes on.
namespace Emotes {

/// A closed range of emote ids; a set is one range, so no table of ids needs keeping.
struct Set {
    int first;
    int last;

    [[nodiscard]] constexpr bool contains(int id) const { return id >= first && id <= last; }
};

inline constexpr Set FREE{1, 30};
inline constexpr Set VIP{61, 90};
inline constexpr Set VIP_BEAR{10101, 10112};

/// The bear's pictures are loaded from here when they are first needed.
inline constexpr char BEAR_FOLDER[] = "act/expression";

[[nodiscard]] constexpr bool exists(int id) {
    return FREE.contains(id) || VIP.contains(id) || VIP_BEAR.contains(id);
}

/// What the names of an emote's frames begin with; a number of four digits follows.
[[nodiscard]] inline QString framePrefix(int id) {
    return QString(VIP_BEAR.contains(id) ? "racoon-expression-%1-" : "expression-%1-").arg(id);
}

} // namespace Emotes

} // namespace cardora

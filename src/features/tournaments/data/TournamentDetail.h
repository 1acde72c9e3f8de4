#pragma once

#include <QString>

namespace cardora {

class Xml;

/// The head of a tournament's live detail or result: how many signed up, how many are left, when it began
/// and how long it has run.
struct TournamentDetail {
    /// An element without these children gives the empty detail.
    [[nodiscard]] static TournamentDetail parse(const Xml& detail);

    int inum = 0;
    int rnum = 0;
    QString st;
    qint64 dt = 0;
};

} // namespace cardora

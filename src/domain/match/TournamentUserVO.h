#pragma once

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

class Xml;

/// One row of a tournament's player list.
struct TournamentUserVO {
    /// `position` counts the rows of the reply from 0.
    [[nodiscard]] static Ref<TournamentUserVO> parseXML(const Xml& element, int position);

    int rank = 0;
    qint64 chip = 0;
    int uid = 0;
    int tid = 0;
    QString name;
    QString picUrl;
};

} // namespace cardora

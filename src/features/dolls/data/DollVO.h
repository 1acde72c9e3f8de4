#pragma once

#include <QString>
#include <QStringList>

namespace cardora {

/// One doll of the collection.
struct DollVO {
    static constexpr int REWARD_TEXTS = 6;

    /// What belongs to the whole event. It stays from answer to answer, until the login ends.
    struct Shared {
        QString mainTitle;
        /// Chips and bag of group 1, then of groups 2 and 3; empty until an answer fills them.
        QStringList rewardDesc = QStringList(REWARD_TEXTS);
    };
    static Shared& shared();

    int imageId = 0;
    QString dollName;
};

} // namespace cardora

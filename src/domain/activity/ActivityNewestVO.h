#pragma once

#include <QString>

#include <optional>

namespace cardora {

class Value;

/// One activity of the activity centre. Its page changes it in place when a reward is claimed.
struct ActivityNewestVO {
    /// Where the store opens: `type` is "chip", "mirrun", "vip" or "prop", and `stab` the channel's id. The
    /// store opens at a page only when the server sent both.
    struct StoreTarget {
        std::optional<QString> type;
        std::optional<QString> stab;
    };

    /// Fills the record from an object of the activity list.
    void parseObeject(const Value& activity);

    int actId = 0;
    /// The pictures of its page, of its tab and of its row at the table.
    QString imageUrl;
    QString buttonImageUrl;
    QString roomActImageUrl;
    QString arrowsUrl;
    QString dateText;
    QString ruleText;

    /// What the reward button does, and where it posts for code 0.
    int buttonCode = 0;
    QString rewardUrl;
    QString rewardButtonText;
    bool showRewardButton = false;
    bool isAttended = false;
    QString title;

    /// The type of its ranking; 0 for none.
    int rankFlag = 0;
    QString rankTitle;
    QString gotoURL;

    /// 1 shows a progress bar.
    int pb = -1;
    double count = 0;
    double target = 0;
    std::optional<StoreTarget> localPayTypeData;
};

} // namespace cardora

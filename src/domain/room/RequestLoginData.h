#pragma once

#include <QString>

#include <optional>

namespace cardora {

/// The table to log in to, and who logs in.
struct RequestLoginData {
    /// The screen that the player came from and returns to.
    enum Origin : int { MAIN_PAGE = 1, NORMAL_HALL, MATCH_HALL, LOGIN_PAGE, SNG_HALL, MTT_HALL };

    int tid = 0;
    int uid = 0;
    QString mtkey;
    QString imgUrl;
    QString ip;
    int port = 0;
    int giftId = 0;
    int roomType = 0;

    /// The player takes a seat as soon as the table is shown.
    bool playNow = false;
    Origin enterFrom = MAIN_PAGE;
    std::optional<QString> password;
    int roomStyle = 0;
};

} // namespace cardora

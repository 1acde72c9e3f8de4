#pragma once

#include <QImage>
#include <QString>

namespace cardora {

/// What a message to the staff is about, by the server's codes.
enum class FeedbackType {
    GameProblem = 1000,
    Payment = 1001,
    Account = 1002,
    Advice = 1003,
    SecondPassword = 1004,
    BeforeLogin = 8000,
};

/// A message to send to the staff. A picture goes with it only when both its forms are there.
struct UserFeedback {
    FeedbackType type = FeedbackType::GameProblem;
    QString content;
    QImage bitmapData{};
    /// The picture's bytes as the picker gave them.
    QByteArray jpegData{};

    [[nodiscard]] bool hasPicture() const { return !bitmapData.isNull() && !jpegData.isEmpty(); }
};

} // namespace cardora

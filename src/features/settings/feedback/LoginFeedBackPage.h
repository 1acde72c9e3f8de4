#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class FeedbackMessageBox;

/// A message to the staff from a player who cannot log in: text only, sent with a secret that shows that it
/// comes from the game on this device. The answer shows as a tip.
class LoginFeedBackPage : public Control {
public:
    /// In screen pixels.
    LoginFeedBackPage(double width, double height);
    ~LoginFeedBackPage() override;

protected:
    void initialize() override;

private:
    void send(const QString& text);
    void onReply(const QString& text);

    QSizeF _size;
    std::unique_ptr<FeedbackMessageBox> _messageBox;
};

} // namespace cardora

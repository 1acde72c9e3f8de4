#pragma once

#include "platform/core/Timeout.h"
#include "platform/display/Image.h"

namespace cardora {

class ChatBubble;
class DealerButtonGroup;
struct DealerAction;

/// The dealer behind the table. She thanks the players in a bubble, and a tap on her opens her pop-up.
class TableDealer : public Image {
public:
    explicit TableDealer(double tableWidth);

    void dealerUpdate(int dealerId);
    /// Closes her pop-up, as the back key does; false when it was not open.
    bool closePopUp();

private:
    void dealerTouchHandler(const Touch& touch);
    void openPopUp();
    void closePopUpUnlessWithin(const Touch& touch);
    void showDealerAction(const DealerAction& action);
    void say(const QString& words);
    void fallSilent();
    /// A point measured from the middle of the table's upper edge, in design pixels, as a point of the
    /// screen.
    [[nodiscard]] QPointF fromTableTop(QPointF offset) const;

    double _tableWidth;
    Ref<DealerButtonGroup> _dealerButtonGroup;
    Ref<ChatBubble> _dealerChatBubble;
    Timeout _silence;
};

} // namespace cardora

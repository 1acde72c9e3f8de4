#pragma once

#include "domain/Lists.h"
#include "platform/widgets/Button.h"

namespace cardora {

struct ChatWay;
struct UserProp;

/// One row of the chat input's mode panel. A loudspeaker's row follows, on a badge, how many the player owns.
class ChatWayChoice : public Button {
public:
    static constexpr QSizeF SIZE{300, 80};

    explicit ChatWayChoice(const ChatWay& way);

    [[nodiscard]] const ChatWay& way() const { return _way; }
    [[nodiscard]] bool isAvailable() const;

private:
    void addBadge();
    void takeCount(const RecordList<UserProp>& props);
    void showBadge(bool inStock, const QString& count);

    const ChatWay& _way;
    int _count = 0;
    Ref<Button> _badge;
};

} // namespace cardora

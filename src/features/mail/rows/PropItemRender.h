#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
struct MailAttachment;

/// One thing that a message brings, as a tile of the message view: its picture and its amount.
class PropItemRender : public Sprite {
public:
    static constexpr double SIZE = 100;

    PropItemRender();

    void updatedata(const MailAttachment& attachment);

private:
    Ref<Sprite> _picture;
    Ref<Label> _amount;
};

} // namespace cardora

#pragma once

#include "platform/display/Sprite.h"

#include <QStringList>

namespace cardora {

class Image;

/// Tells which picture a `ChangeHead` has turned to.
struct ChangeHeadEvent {
    static constexpr Event<ChangeHeadEvent> CHANGE_EVENT{"changeEvent"};

    int _data = 0;
};

/// A heading that turns through its pictures, fading from one to the next.
class ChangeHead : public Sprite {
public:
    /// Throws without a picture.
    explicit ChangeHead(QStringList pictures);

    void turnRight() { turn(1); }
    void turnLeft() { turn(-1); }

private:
    void turn(int step);
    void showCurrent();

    QStringList _pictures;
    int _index = 0;
    Ref<Image> _shown;
};

} // namespace cardora

#pragma once

#include "domain/Lists.h"
#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"
#include "util/TouchHelper.h"

namespace cardora {

class ActivityContainer;
struct ActivityEntry;

/// The banner that rolls upwards through the running activities. A tap opens the one in view.
class ActivityNewsPlayView : public Sprite {
public:
    explicit ActivityNewsPlayView(QSizeF size);

    /// Starts again from the first entry.
    void setData(const RecordList<ActivityEntry>& entries);
    /// The slide in view; during a roll, the one that is leaving.
    [[nodiscard]] int nowLabelsID() const { return _current; }

private:
    void rewind();
    void roll();
    void onTouch(const Touch& touch);

    QSizeF _size;
    Ref<Sprite> _content;
    std::vector<Ref<ActivityContainer>> _slides;
    int _current = 0;
    Timer _rollTimer;
    TouchHelper _touchHelper;
};

} // namespace cardora

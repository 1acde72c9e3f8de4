/*
 * Steps through a ring of pictures in one image: turn picks the index and fades out, then
 * showCurrent swaps the picture, fades in and announces the index.
 */
#include "features/lobby/ranking/ChangeHead.h"

#include "platform/display/Image.h"
#include "platform/motion/Tween.h"

#include <stdexcept>

namespace cardora {

namespace {

constexpr auto FADE = 0.2s;

} // namespace

ChangeHead::ChangeHead(QStringList pictures) : _pictures(std::move(pictures)) {
    if (_pictures.isEmpty())
        throw std::invalid_argument("ChangeHead needs at least one picture");
    _shown = add<Image>(_pictures.front());
}

void ChangeHead::turn(int step) {
    const int count = int(_pictures.size());
    // Adding count keeps a step back from going negative: with 5 pictures, -1 from index 0 gives
    // (0 - 1 + 5) % 5 = 4. A step must not go below -count.
    _index = (_index + step + count) % count;
    tween(_shown, FADE).alpha(0).then({this, &ChangeHead::showCurrent});
}

void ChangeHead::showCurrent() {
    _shown->setPicture(_pictures[_index]);
    tween(_shown, FADE).alpha(1);
    dispatchEventWith(ChangeHeadEvent::CHANGE_EVENT, {_index});
}

} // namespace cardora

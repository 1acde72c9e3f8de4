/*
 * Obtains an effect through the shared load manager, builds a frame clip or a timeline clip from
 * it, and attaches that to the parent. The settings of a showing are stored first, because the
 * clip is built from them when the load completes. Playback then goes through playMC, which either
 * schedules a delayed single pass or starts a loop. The loaded data is kept, so another timeline
 * of the same bundle needs no second load.
 */
#include "ui/effects/VXAnimation.h"

#include "framework/FrameworkGlobal.h"
#include "platform/display/TextureAtlas.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/TimelineBundle.h"
#include "platform/motion/TimelineClip.h"
#include "ui/effects/VXAnimationLoadManage.h"

namespace cardora {

VXAnimation::VXAnimation(const QString& id, const QString& mcKey, Sprite* parent, QPointF position,
                         EffectType type, const QString& currentScreen)
    : _id(id), _mcKey(mcKey), _linkage(mcKey), _currentScreen(currentScreen), _type(type),
      _position(position) {
    setParent(parent);
}

template <class Action>
void VXAnimation::withClip(Action action) const {
    if (_frameClip)
        action(*_frameClip);
    else if (_timelineClip)
        action(*_timelineClip);
}

// At most one of the two clips exists, since both builders leave an existing clip in place.
Ref<DisplayObject> VXAnimation::mc() const {
    if (_frameClip)
        return _frameClip;
    return _timelineClip;
}

void VXAnimation::showMovieClip(int fps, bool isloop, Duration delay, bool isTouchable) {
    _fps = fps;
    _loops = isloop;
    _delay = delay;
    _touchable = isTouchable;
    // The fields above must be set by now: for an effect loaded earlier, onLoaded can run before
    // loadMC returns.
    if (mc())
        playMC();
    else
        VXAnimationLoadManage::instance().loadMC(_id, _type, {this, &VXAnimation::onLoaded});
}

void VXAnimation::onLoaded(const EffectData& data) {
    // An empty screen name accepts the result on any screen. A refused result leaves the data
    // unset and does not call the completion callback.
    if (!_currentScreen.isEmpty() && _currentScreen != FrameworkGlobal::activeScreenID())
        return;
    _data = data;
    if (_type == EffectType::Frames)
        buildFrameClip();
    else
        buildTimelineClip();
    // This also runs after a failed load, so the callback may find mc() null.
    _complete();
}

// A second load of a clip that exists already starts it again, as a new showing would.
void VXAnimation::buildFrameClip() {
    if (mc()) {
        if (_autoPlay)
            playMC();
        return;
    }
    auto frames = _data.atlas ? _data.atlas->getTextures(_mcKey) : std::vector<Ref<Texture>>();
    if (frames.empty())
        return;
    _frameClip = make<MovieClip>(std::move(frames), _fps);
    // Any delay turns looping off: a looping request with a delay of two seconds gives one pass.
    _loops = _loops && _delay == 0ms;
    if (_loops)
        _frameClip->play();
    attachClip();
}

void VXAnimation::buildTimelineClip() {
    // The name is looked up only now, so a linkage set before the load ends decides which timeline
    // is built.
    const auto timeline = _data.bundle ? _data.bundle->timeline(_linkage) : nullptr;
    if (mc() || !timeline)
        return;
    _timelineClip = make<TimelineClip>(timeline);
    attachClip();
}

void VXAnimation::attachClip() {
    withClip([this](auto& clip) {
        clip.setLoop(_loops);
        clip.setTouchable(_touchable);
        clip.setPosition(_position);
    });
    // The parent is a raw pointer, and its token tells whether it still lives. If it is gone, the
    // clip is kept unattached and addTo can place it later.
    if (!mc() || _parentLife.expired())
        return;
    _parent->addChild(mc());
    if (_autoPlay)
        playMC();
}

// With neither a delay nor looping this starts nothing; play() does. A new call replaces a start
// that is still pending.
void VXAnimation::playMC(Duration delay) {
    _delayedStart.cancel();
    if (!mc())
        return;
    if (delay != 0ms)
        _delay = delay;
    if (_delay != 0ms) {
        // Looping stays off after this, even if the delay is later cleared, until showMovieClip or
        // addTo sets it again.
        _loops = false;
        withClip([](auto& clip) { clip.setLoop(false); });
        // A sparkle's frames are unseen until they play: the first would otherwise stand still over what lies
        // beneath. A timeline shows its first frame, as its own opening.
        if (_frameClip)
            _frameClip->setVisible(false);
        _delayedStart = forTheRun::setTimeout(_delay, {this, &VXAnimation::play});
    } else if (_loops) {
        play();
    }
}

void VXAnimation::play() {
    // A timeline is stopped before each play so that it starts over.
    if (_timelineClip)
        _timelineClip->stop();
    withClip([](auto& clip) {
        clip.play();
        // Undoes the hiding done for a delayed start or by stopMC(false).
        clip.setVisible(true);
    });
}

void VXAnimation::stopMC(bool show) {
    _delayedStart.cancel();
    withClip([show](auto& clip) {
        clip.stop();
        clip.setVisible(show);
    });
}

void VXAnimation::removeMC() {
    // Cancelling the delayed start matters when setLinkage builds a new clip next, as the old
    // timer would start that one.
    stopMC();
    withClip([](auto& clip) { clip.dispose(); });
    _frameClip = nullptr;
    _timelineClip = nullptr;
}

void VXAnimation::addTo(Sprite& parent, QPointF position, bool isloop) {
    setParent(&parent);
    if (!mc())
        return;
    _position = position;
    _loops = isloop;
    attachClip();
}

void VXAnimation::setLinkage(const QString& linkage) {
    // The exchange stores the new name and returns the old one, so repeating the current name does
    // not interrupt the running clip.
    if (std::exchange(_linkage, linkage) == linkage)
        return;
    removeMC();
    buildTimelineClip();
}

void VXAnimation::setParent(Sprite* parent) {
    _parent = parent;
    _parentLife = parent ? parent->token() : OwnerToken();
}

} // namespace cardora

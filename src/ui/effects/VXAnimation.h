#pragma once

#include "platform/core/Timeout.h"
#include "ui/effects/EffectData.h"

#include <QPointF>
#include <QString>

namespace cardora {

class DisplayObject;
class MovieClip;
class Sprite;
class TimelineClip;

/// Loads a decorative effect on demand and plays it inside a parent. It is a controller, not a display
/// object: its owner keeps it, and stops or removes it when the view leaves the screen.
class VXAnimation : public Owner {
public:
    /// `mcKey` is the frames' common prefix, or the name of the timeline. With a `currentScreen`, a load that
    /// ends while another screen is active shows nothing.
    VXAnimation(const QString& id, const QString& mcKey, Sprite* parent, QPointF position = {},
                EffectType type = EffectType::Frames, const QString& currentScreen = {});

    /// Loads the effect if need be. With a delay it plays once for each `playMC`; without, a looping one
    /// starts.
    void showMovieClip(int fps = 8, bool isloop = true, Duration delay = {}, bool isTouchable = false);

    /// A delay given here stays for later plays.
    void playMC(Duration delay = {});
    void play();

    /// Goes back to the first frame, and cancels a delayed start.
    void stopMC(bool show = true);
    void removeMC();
    void addTo(Sprite& parent, QPointF position = {}, bool isloop = true);

    /// Null until the effect is loaded, and after `removeMC`.
    [[nodiscard]] Ref<DisplayObject> mc() const;

    /// Called after each load.
    void setComplete(const Callback<>& complete) { _complete = complete; }

    [[nodiscard]] bool autoPlay() const { return _autoPlay; }
    void setAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }

    [[nodiscard]] Duration delay() const { return _delay; }
    void setDelay(Duration delay) { _delay = delay; }

    /// The bundle's timeline that plays. Changing it replaces the clip at once.
    [[nodiscard]] const QString& linkage() const { return _linkage; }
    void setLinkage(const QString& linkage);

private:
    void onLoaded(const EffectData& data);
    void buildFrameClip();
    void buildTimelineClip();
    void attachClip();
    void setParent(Sprite* parent);

    template <class Action>
    void withClip(Action action) const;

    QString _id;
    QString _mcKey;
    QString _linkage;
    QString _currentScreen;
    EffectType _type;
    Sprite* _parent = nullptr;
    OwnerToken _parentLife;
    QPointF _position;
    int _fps = 8;
    bool _loops = true;
    bool _touchable = false;
    bool _autoPlay = true;
    Duration _delay{};
    Timeout _delayedStart;
    Callback<> _complete;
    EffectData _data;
    Ref<MovieClip> _frameClip;
    Ref<TimelineClip> _timelineClip;
};

} // namespace cardora

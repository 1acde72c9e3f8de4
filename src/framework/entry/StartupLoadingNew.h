#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// Covers the screen from the first moment until start-up is complete, counting up to 100 %.
class StartupLoadingNew : public Sprite {
public:
    StartupLoadingNew();

    /// The progress shown has reached 1.
    Signal<> completed;

    /// Sets the share to ease towards. The progress shown never goes back.
    void tweenProgress(double value);
    [[nodiscard]] double progress() const { return _progress; }

private:
    void addBackground();
    Ref<Label> addLabel(const QString& text, double offsetY);
    void onEnterFrame();
    void pulseLoadingLabel();

    double _progress = 0;
    double _expectProgress = 0;
    bool _isBrightening = true;
    Ref<Label> _progressLabel;
    Ref<Label> _loadingLabel;
};

} // namespace cardora

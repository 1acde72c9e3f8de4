#pragma once

#include "framework/task/LoginTime.h"
#include "platform/widgets/Control.h"

#include <QStringList>

namespace cardora {

class Image;
class Label;

/// The slot machine's marquee over the reel. It names the jackpot or the day's lucky cards, and flashes a
/// win. The latest of these shows.
class FlashBar : public Control {
public:
    FlashBar();

    void setJackpot(double jackpot);
    void startFlash(double win);
    void stopFlash();
    /// A list rebuilds the lucky text; none shows the last one again. An empty text changes nothing shown.
    void setLucky(const std::optional<QStringList>& cards = std::nullopt);

    [[nodiscard]] bool running() const { return _running; }
    [[nodiscard]] QString text() const;

    /// "a" reads "10", "e" reads "A".
    [[nodiscard]] static QString luckyText(const QStringList& cards);

protected:
    void initialize() override;
    void draw() override;

private:
    void showText(const QString& text);
    void swapLight();

    Ref<Image> _bar;
    Ref<Label> _label;
    QString _text;
    Timer _interval;
    double _jackpot = 0;
    bool _running = false;
    bool _isLight = false;
    QString _luckyPoker;
};

} // namespace cardora

#pragma once

#include "platform/core/Timer.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class CommonCheck;
class Image;
class ScrollContainer;
class ThreeSliceImage;

/// Tells the player that a newer version exists and leads to the store page for it. Its box stops the
/// start-up check from asking again while this version stays installed.
class PromptUpdate : public DefaultPopUp {
public:
    PromptUpdate(QString title, QString message, QString url);

    void show();

    /// Whether the player asked not to be reminded while this version is installed.
    [[nodiscard]] static bool checkNotPrompt();

    /// The store key of that wish, which names the installed version.
    [[nodiscard]] static QString notPromptKey();

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void addMessage();
    void addPicture();
    void addButtons();
    void updateNow();
    void pulseLight();
    void twinkle();

    QString _title;
    QString _message;
    QString _url;

    Ref<ScrollContainer> _messageArea;
    Ref<ThreeSliceImage> _topShade;
    Ref<ThreeSliceImage> _bottomShade;
    Ref<Sprite> _picture;
    Ref<Image> _backLight;
    Ref<Image> _star;
    Ref<CommonCheck> _notPrompt;

    forTheRun::Timer _lightTimer;
    forTheRun::Timer _starTimer;
    double _lightStep = 0;
    bool _starRising = true;
    double _starStep = 0;
};

} // namespace cardora

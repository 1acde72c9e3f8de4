#pragma once

#include "framework/service/http/RetryingRequest.h"
#include "platform/widgets/PopUp.h"

#include <array>

namespace cardora {

class Button;
class Image;
class Label;
class Value;

/// The newcomer's reward of the first three days, side by side, with the day that is due lit and one button
/// that claims it. It fetches the days' descriptions before it shows; unless a claim is granted it hands
/// back to whoever made it through the completion callback, at most once.
class NewRegisterRewardPopUp : public PopUp {
public:
    /// The lights turn by this much every frame, in radians.
    static constexpr double ROTATION_VELOCITY = 0.010471975511965976;

    NewRegisterRewardPopUp(int loginRewardStep, Callback<> completeCallback);
    ~NewRegisterRewardPopUp() override;

    /// Loads the descriptions, and shows when they arrive.
    void show();
    void hide();

    /// A reward closes by its own button only: neither the back key nor a tap beside it throws it away.
    void dismiss() override {}

protected:
    void initialize() override;

private:
    enum class DayState { Current, Passed, Coming };

    struct Day {
        Ref<Image> panel;
        Ref<Image> descriptionPanel;
        Ref<Label> title;
        Ref<Label> description;
        Ref<Image> chips;
        Ref<Image> gift;
        Ref<Image> prop;
        Ref<Image> light;
    };

    void loadData();
    void getData(const QString& text);
    void showUp();
    void setDescriptions(const Value& reply);
    void drawStep();
    void slideHighlightTo(int column, Duration time, int arrivedColumn);
    void setDayState(int column, DayState state);
    void confirmHandler();
    void confirmCallData(const QString& text);
    void completeLater(Duration delay);
    void completeNextFrame();
    void turnLights();
    void onAddedToStage();
    void onRemovedFromStage();

    [[nodiscard]] double columnLeft(int column) const;

    int _loginRewardStep;
    Callback<> _completeCallback;
    RetryingRequest _descriptions;
    std::array<Day, 3> _days;
    Ref<Sprite> _highlight;
    Ref<Button> _confirm;
};

} // namespace cardora

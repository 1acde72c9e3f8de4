#pragma once

#include "features/rewards/quiz/PreventCheatQuestionPage.h"
#include "platform/widgets/Control.h"
#include "ui/popups/DefaultPopUp.h"

#include <array>

namespace cardora {

class Button;
class Image;
class Label;

/// A short safety quiz against cheating and fraud: an intro that promises chips, then three questions. A
/// wrong answer tips and shakes the pop-up, a right one leads on, and the last right one opens the reward.
/// Neither the back key nor a tap beside it closes it; its close button counts down the player's
/// dismissals.
class PreventCheatPopup : public DefaultPopUp {
public:
    /// Each question page is laid out again when its flag is raised.
    static constexpr Invalid INVALIDATION_PAGE_1 = Invalid::Data;
    static constexpr Invalid INVALIDATION_PAGE_2 = Invalid::State;
    static constexpr Invalid INVALIDATION_PAGE_3 = Invalid::Selected;

    /// In design pixels; the header and bottom bands are the quiz's own whatever the size.
    explicit PreventCheatPopup(double popUpWidth = 640, double popUpHeight = 420);

    /// Shows it as it was left: it keeps its page, its marks and its shake.
    void show();
    /// Takes it away without counting a dismissal.
    void hide();
    void dismiss() override {}

    void shakeCard();
    void stopShakeCard();

protected:
    void initialize() override;
    void draw() override;
    void closeButtonHandler() override;

private:
    enum class Page { Intro, Question1, Question2, Question3, None };

    void buildIntro();
    void layOutIntro();
    void goToQuestions();
    void showPage(Page page);
    void answeredRight(int index);
    void answeredWrong(int index);
    void advanceFrom(Page page);
    void finish();
    void shakeStep();

    [[nodiscard]] Ref<Sprite> pageContainer(Page page) const;
    [[nodiscard]] static Invalid flagOf(int index);

    Ref<Sprite> _main;
    Ref<DisplayObject> _title;
    Ref<Sprite> _intro;
    Ref<Image> _rewardPicture;
    Ref<Label> _instruction;
    Ref<Label> _reward;
    Ref<Button> _goToAnswerButton;
    std::array<Ref<PreventCheatQuestionPage>, 3> _questions;
    std::array<bool, 3> _laidOut{};
    Page _page = Page::Intro;
    QPointF _rest;
    int _shakeFrame = 100;
};

} // namespace cardora

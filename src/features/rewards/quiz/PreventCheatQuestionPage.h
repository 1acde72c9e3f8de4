#pragma once

#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class Image;
class Label;

/// One question of the safety quiz: what it shows and which of its two answers is right.
struct PreventCheatQuestion {
    const char* picture;
    const char* pageLabel;
    const char* question;
    const char* leftName;
    const char* leftText;
    const char* rightName;
    const char* rightText;
    bool rightAnswerIsLeft;
    const char* wrongTip;
    Duration wrongMarkSpring;
};

/// A page of the safety quiz: a framed picture under its page label, the question and two answers, each with
/// the mark that springs up on it when it is chosen. The quiz decides what a choice leads to.
class PreventCheatQuestionPage : public Sprite {
public:
    explicit PreventCheatQuestionPage(const PreventCheatQuestion& question);

    Signal<> answeredRight;
    Signal<> answeredWrong;

    /// Places everything within `body`, the pop-up's inner panel.
    void layOut(const QRectF& body);

    void springRightMark();
    /// Only the first wrong answer springs the mark; it stays after that.
    void showWrongMark();

    [[nodiscard]] const PreventCheatQuestion& question() const { return _question; }

private:
    Ref<Button> addAnswer(const char* name, const char* text);
    Ref<Image> addMark(const QString& picture);
    static void placeMark(Image& mark, const Button& button);
    static void spring(Image& mark, Duration duration);

    const PreventCheatQuestion& _question;
    Ref<Label> _pageLabel;
    Ref<DisplayObject> _frame;
    Ref<Image> _picture;
    Ref<Label> _questionLabel;
    Ref<Button> _left;
    Ref<Button> _right;
    Ref<Image> _rightMark;
    Ref<Image> _wrongMark;
    bool _wrongMarkShown = false;
};

} // namespace cardora

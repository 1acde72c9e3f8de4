/*
 * Builds one quiz page and places it in the body it is given. The constructor creates the children
 * in drawing order and uses the question's data to tie each button to answeredRight or
 * answeredWrong. What follows from an answer is left to the listener of these signals, which calls
 * back springRightMark() or showWrongMark(). layOut() may run again later, even while a mark is
 * springing.
 */
#include "features/rewards/quiz/PreventCheatQuestionPage.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin PICTURE_FRAME{"prevent-cheat-page-problem-common-frame", {8, 9, 9, 9}};
constexpr double FRAME_PADDING = 8;
constexpr double LABEL_TOP = 6;
constexpr double LABEL_TO_FRAME = 6;
constexpr double FRAME_TO_QUESTION = 10;
constexpr double QUESTION_MARGIN = 36;
constexpr int QUESTION_LINES = 2;
constexpr QSizeF BUTTON{220, 60};
constexpr double BUTTON_GAP = 40;
constexpr double BUTTONS_ABOVE_BOTTOM = 12;
constexpr double MARK_INSIDE_RIGHT = 10;
constexpr double SPRING_FROM = 3;
constexpr auto RIGHT_MARK_SPRING = 0.2s;

} // namespace

// Keeps a reference to the question, so the caller's object must outlive the page.
PreventCheatQuestionPage::PreventCheatQuestionPage(const PreventCheatQuestion& question)
    : _question(question) {
    _pageLabel =
        add<Label>(Localization::getText(question.pageLabel), textStyles().preventCheatQuestionPageLabelFmt);
    _pageLabel->setTouchable(false);
    _frame = PICTURE_FRAME.addTo(*this);
    _picture = add<Image>(question.picture);
    _picture->setTouchable(false);
    _questionLabel = add<Label>(Localization::getText(question.question),
                                textStyles().preventCheatPromptLabelFmt.aligned(TextAlign::Center));
    _questionLabel->setTouchable(false);
    _questionLabel->setMaxLines(QUESTION_LINES);

    _left = addAnswer(question.leftName, question.leftText);
    _right = addAnswer(question.rightName, question.rightText);
    // Each signal gets exactly one button: with rightAnswerIsLeft true, the left one emits
    // answeredRight and the right one answeredWrong.
    const bool leftIsRight = question.rightAnswerIsLeft;
    (leftIsRight ? _left : _right)->triggered.add({this, [this] { answeredRight.emit(); }});
    (leftIsRight ? _right : _left)->triggered.add({this, [this] { answeredWrong.emit(); }});
    // Added after the buttons, so that the marks are drawn on top of them.
    _rightMark = addMark("prevent-cheat-page-correct-image");
    _wrongMark = addMark("prevent-cheat-page-error-image");
}

Ref<Button> PreventCheatQuestionPage::addAnswer(const char* name, const char* text) {
    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    button->setName(name);
    button->setLabel(Localization::getText(text), textStyles().preventCheatPromptLabelFmt);
    button->setSize(layoutScale(BUTTON));
    return button;
}

Ref<Image> PreventCheatQuestionPage::addMark(const QString& picture) {
    const auto mark = add<Image>(picture);
    // Transparent until spring() raises the alpha; the mark still has its size, so layOut() can
    // place it beforehand.
    mark->setAlpha(0);
    mark->setTouchable(false);
    return mark;
}

void PreventCheatQuestionPage::layOut(const QRectF& body) {
    _pageLabel->setPosition(layoutCenter(body.left(), body.width(), _pageLabel->width()),
                            body.top() + layoutScale(LABEL_TOP));

    // The padding counts on both sides: at a scale of 1, a picture of 300 by 120 gets a frame of
    // 316 by 136.
    const QSizeF framed = _picture->size() + layoutScale(QSizeF(2 * FRAME_PADDING, 2 * FRAME_PADDING));
    const QRectF frame(layoutCenter(body.left(), body.width(), framed.width()),
                       _pageLabel->bounds().bottom() + layoutScale(LABEL_TO_FRAME), framed.width(),
                       framed.height());
    fitTo(*_frame, frame);
    placeIn(*_picture, frame);

    // The two buttons and their gap are centred as one group: at a scale of 1 that is 220 + 40 +
    // 220 = 480, so in a body 600 wide the left button starts 60 in and the right one 320 in.
    const double buttonsWidth = 2 * _left->width() + layoutScale(BUTTON_GAP);
    const double buttonsTop = body.bottom() - layoutScale(BUTTONS_ABOVE_BOTTOM) - _left->height();
    _left->setPosition(layoutCenter(body.left(), body.width(), buttonsWidth), buttonsTop);
    _right->setPosition(_left->bounds().right() + layoutScale(BUTTON_GAP), buttonsTop);
    const Button& rightAnswer = _question.rightAnswerIsLeft ? *_left : *_right;
    const Button& wrongAnswer = _question.rightAnswerIsLeft ? *_right : *_left;
    placeMark(*_rightMark, rightAnswer);
    placeMark(*_wrongMark, wrongAnswer);

    // Wrapped first, because its width and height are both read below to centre it between the
    // frame and the buttons.
    _questionLabel->wrapAt(body.width() - layoutScale(2 * QUESTION_MARGIN));
    const double textTop = frame.bottom() + layoutScale(FRAME_TO_QUESTION);
    _questionLabel->setPosition(layoutCenter(body.left(), body.width(), _questionLabel->width()),
                                layoutCenter(textTop, buttonsTop - textTop, _questionLabel->height()));
}

/// At the button's right end, inside it. A mark springs from its top-left corner, so it is placed at rest
/// size.
void PreventCheatQuestionPage::placeMark(Image& mark, const Button& button) {
    // A spring may be under way when the page is laid out again, so the current scale is put back
    // once the size at rest has been read.
    const double scale = mark.scaleX();
    mark.setScale(1);
    const QRectF area = button.bounds();
    mark.setPosition(area.right() - layoutScale(MARK_INSIDE_RIGHT) - mark.width(),
                     layoutCenter(area.top(), area.height(), mark.height()));
    mark.setScale(scale);
}

void PreventCheatQuestionPage::spring(Image& mark, Duration duration) {
    // Each call starts again from three times the size, and nothing here hides the mark
    // afterwards.
    mark.setScale(SPRING_FROM);
    mark.setAlpha(1);
    tween(&mark, duration).scale(1);
}

void PreventCheatQuestionPage::springRightMark() {
    spring(*_rightMark, RIGHT_MARK_SPRING);
}

void PreventCheatQuestionPage::showWrongMark() {
    // The exchange returns the old flag: false on the first call, which springs the mark, and true
    // on later ones.
    if (std::exchange(_wrongMarkShown, true))
        return;
    spring(*_wrongMark, _question.wrongMarkSpring);
}

} // namespace cardora

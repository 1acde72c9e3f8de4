/*
 * Draws one question row that unfolds its answer when clicked, with the list's selection as the
 * state of being unfolded. A click only flips the selection; draw() then compares it with
 * _isShownExpanded and starts the animation. New data or a new size goes through showItem()
 * instead, which measures the texts, works out both heights and jumps to the final state. Either
 * way the height passes through setRowHeight(), which reports it to the list.
 */
#include "features/settings/help/ProblemListRender.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBase.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <numbers>

namespace cardora {

namespace {

constexpr double ARROW_CENTRE = 54;
constexpr double TEXT_LEFT = 108;
constexpr double ANSWER_LEFT = 54;
constexpr double RIGHT_MARGIN = 32;
constexpr double QUESTION_PADDING = 24;
constexpr double MIN_COLLAPSED = 74;
constexpr double ANSWER_GAP = 14;
constexpr double PANEL_INSET = 2;

constexpr auto EXPAND = 0.4s;
constexpr auto COLLAPSE = 0.3s;
constexpr auto TURN = 0.2s;
constexpr double EXPANDED_TURN = std::numbers::pi;
constexpr double COLLAPSED_TURN = std::numbers::pi / 2;

} // namespace

void ProblemListRender::initialize() {
    // The order of adding is the order of depth: the dark panel at the back, then the background,
    // the pressed look over it, and the arrow and texts on top.
    _darkPanel = Skins::itemBgDownTexture.addTo(*this);
    _background = Skins::itemBgTexture.addTo(*this);
    _pressed = Skins::itemBgDownTexture.addTo(*this);
    _pressed->setVisible(false);
    _arrow = add<Image>("store_arrow_icon");
    _arrow->setPivot(_arrow->localBounds().center());
    _arrow->setRotation(COLLAPSED_TURN);
    _question = add<Label>(QString(), textStyles().helpPopUpQuedtionLableFmt);
    _answer = add<Label>(QString(), textStyles().helpPopUpAnswerLabelFmt);
    for (const auto& label : {_question, _answer})
        label->setTouchable(false);
    touched.add({this, &ProblemListRender::onTouch});
}

void ProblemListRender::draw() {
    // Data and size come first, since the heights that animate() aims for are worked out in
    // showItem().
    if (isInvalid(Invalid::Data) || isInvalid(Invalid::Size))
        showItem();
    else if (isInvalid(Invalid::Selected) && isSelected() != _isShownExpanded)
        animate();
    setMeasuredSize({actualWidth(), _height});
}

// A new item, or a new width: the row takes its final height at once.
void ProblemListRender::showItem() {
    const double listWidth = owner() ? owner()->actualWidth() : actualWidth();
    _question->setText(data().question);
    _question->wrapAt(listWidth - layoutScale(ANSWER_LEFT + RIGHT_MARGIN) - _arrow->width());
    _answer->setText(data().answer);
    _answer->wrapAt(listWidth - layoutScale(ANSWER_LEFT + RIGHT_MARGIN));

    // At a scale of 1, a question 40 high gives 64 and is raised to 74, while one 60 high gives
    // 84. With an answer of 100, the first unfolds to 74 + 100 + 28 = 202.
    _collapsedHeight =
        std::max(_question->height() + layoutScale(QUESTION_PADDING), layoutScale(MIN_COLLAPSED));
    _expandedHeight = _collapsedHeight + _answer->height() + 2 * layoutScale(ANSWER_GAP);
    _question->setPosition(layoutScale(TEXT_LEFT), (_collapsedHeight - _question->height()) / 2);
    _answer->setPosition(layoutScale(ANSWER_LEFT), _collapsedHeight + layoutScale(ANSWER_GAP));
    _arrow->setPosition(layoutScale(ARROW_CENTRE), _collapsedHeight / 2);

    // An animation still running would go on setting the height and turn meant for the earlier
    // state.
    killTweensOf(this);
    killTweensOf(_arrow);
    _isShownExpanded = isSelected();
    _arrow->setRotation(_isShownExpanded ? EXPANDED_TURN : COLLAPSED_TURN);
    _answer->setVisible(_isShownExpanded);
    // This must come before setRowHeight(), which takes the width of the panel from the
    // background.
    fitTo(*_background, {0, 0, listWidth, _collapsedHeight});
    fitTo(*_pressed, {0, 0, listWidth, _collapsedHeight});
    setRowHeight(_isShownExpanded ? _expandedHeight : _collapsedHeight);
}

void ProblemListRender::animate() {
    _isShownExpanded = isSelected();
    // The answer is hidden while the row moves in either direction, and onHeightSettled() brings
    // it back only if the row ends unfolded.
    _answer->setVisible(false);
    killTweensOf(this);
    killTweensOf(_arrow);
    const double target = _isShownExpanded ? _expandedHeight : _collapsedHeight;
    tween(this, _isShownExpanded ? EXPAND : COLLAPSE)
        .value(_height, target, {this, &ProblemListRender::setRowHeight})
        .ease(_isShownExpanded ? Ease::BackOut : Ease::QuadOut)
        .then({this, &ProblemListRender::onHeightSettled});
    tween(_arrow, TURN).rotation(_isShownExpanded ? EXPANDED_TURN : COLLAPSED_TURN);
}

void ProblemListRender::setRowHeight(double height) {
    _height = height;
    const double width = _background->width();
    // Only the dark panel follows the height; the background stays at the collapsed height, so the
    // panel shows below it as the row unfolds.
    fitTo(*_darkPanel, {layoutScale(PANEL_INSET), 0, width - 2 * layoutScale(PANEL_INSET), height});
    setMeasuredSize({actualWidth(), height});
}

void ProblemListRender::onHeightSettled() {
    _answer->setVisible(_isShownExpanded);
}

void ProblemListRender::onTouch(const Touch& touch) {
    switch (_touches.check(touch, *this)) {
    case TouchHelper::TOUCH_BEGIN: _pressed->setVisible(true); break;
    case TouchHelper::TOUCH_END: _pressed->setVisible(false); break;
    case TouchHelper::CLICK:
        _pressed->setVisible(false);
        SoundManager::playButtonClickSound();
        // No animation is started here: the changed selection reaches animate() through draw().
        setSelected(!isSelected());
        break;
    case TouchHelper::TOUCH_MOVE: break;
    }
}

} // namespace cardora

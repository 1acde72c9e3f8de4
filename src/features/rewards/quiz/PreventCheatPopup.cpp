/*
 * Runs an intro and three questions inside one pop-up, with _page telling which single child _main
 * holds. A question page emits that an answer was right or wrong, and the handlers here turn that
 * into a page change after a delay, or into a tip and a shake. The last right answer stores a
 * finish mark for the user, then opens the reward pop-up. The close button spends one of the
 * user's dismissals and stores the same mark when they run out. The shake moves the whole pop-up
 * around _rest, which draw() updates between shakes.
 */
#include "features/rewards/quiz/PreventCheatPopup.h"

#include "domain/CookieKeys.h"
#include "features/rewards/quiz/PreventCheatRewardPopup.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/pages/DecoratedTitle.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double HEADER = 60;
constexpr double BOTTOM = 30;
constexpr double TITLE_DECORATION_GAP = 12;

constexpr double INTRO_TOP = 22;
constexpr double INTRO_PICTURE_LEFT = 40;
constexpr double INTRO_TEXT_GAP = 28;
constexpr double INTRO_TEXT_RIGHT = 36;
constexpr double INTRO_LINE_GAP = 14;
constexpr QSizeF GO_BUTTON{230, 70};
constexpr double GO_BUTTON_ABOVE_BOTTOM = 18;

// Longer than the 200 ms spring of the right mark, so the mark has settled before the page
// changes.
constexpr auto NEXT_PAGE_DELAY = 400ms;
constexpr auto SHAKE_TIME = 400ms;
constexpr int SHAKE_FRAME_START = 100;
/// In screen pixels: a step never starts further than this from the rest, and moves by −8 to 7.
constexpr int SHAKE_REACH = 8;
constexpr int DISMISSALS = 3;

// In page order, so entry 0 belongs to Page::Question1. The pages keep references to these
// entries, so the table has to outlive them. The bool tells whether the left answer is the right
// one, which holds for the second question alone.
constexpr std::array<PreventCheatQuestion, 3> QUESTIONS{{
    {"prevent-cheat-page-problem-image-page1", "HALL.PREVENT_CHEAT_PAGE_1",
     "HALL.PREVENT_CHEAT_PAGE_1_QUESTION_PROMPT_LABEL", "canButton",
     "HALL.PREVENT_CHEAT_PAGE_1_CAN_BUTTON_LABEL", "cannotButton",
     "HALL.PREVENT_CHEAT_PAGE_1_CAN_NOT_BUTTON_LABEL", false, "HALL.PREVENT_CHEAT_PAGE_1_ERROR_CHOICE_PROMPT",
     100ms},
    {"prevent-cheat-page-problem-image-page2", "HALL.PREVENT_CHEAT_PAGE_2",
     "HALL.PREVENT_CHEAT_PAGE_2_QUESTION_PROMPT_LABEL", "correctA",
     "HALL.PREVENT_CHEAT_PAGE_2_A_BUTTON_LABEL", "correctB", "HALL.PREVENT_CHEAT_PAGE_2_B_BUTTON_LABEL", true,
     "HALL.PREVENT_CHEAT_PAGE_2_ERROR_CHOICE_PROMPT", 200ms},
    {"prevent-cheat-page-problem-image-page3", "HALL.PREVENT_CHEAT_PAGE_3",
     "HALL.PREVENT_CHEAT_PAGE_3_QUESTION_PROMPT_LABEL", "credible",
     "HALL.PREVENT_CHEAT_PAGE_3_CREDIBLE_BUTTON_LABEL", "inCredible",
     "HALL.PREVENT_CHEAT_PAGE_3_INCREDIBLE_BUTTON_LABEL", false,
     "HALL.PREVENT_CHEAT_PAGE_3_ERROR_CHOICE_PROMPT", 200ms},
}};

// Both keys end in the uid, so accounts that share a device keep separate marks and counts.
QString finishKey() {
    return CookieKeys::PREVENT_CHEAT_RECORD_USER_FINISH + userField("uid").toString();
}

QString dismissalsKey() {
    return CookieKeys::PREVENT_CHEAT_RECORD_NEXT_POPUP_UPSPRING_NUMBER + userField("uid").toString();
}

} // namespace

PreventCheatPopup::PreventCheatPopup(double popUpWidth, double popUpHeight)
    : DefaultPopUp(popUpWidth, popUpHeight, HEADER, BOTTOM) {}

void PreventCheatPopup::initialize() {
    DefaultPopUp::initialize();
    _title =
        add<DecoratedTitle>(Localization::getText("HALL.PREVENT_CHEAT_TITLE"), textStyles().pagePopUpTitleTF,
                            "page-pop-up-title-decoration", TITLE_DECORATION_GAP);
    _main = add<Sprite>();
    buildIntro();
    for (size_t index = 0; index < QUESTIONS.size(); ++index) {
        const auto page = make<PreventCheatQuestionPage>(QUESTIONS[index]);
        page->answeredRight.add({this, [this, index] { answeredRight(int(index)); }});
        page->answeredWrong.add({this, [this, index] { answeredWrong(int(index)); }});
        _questions[index] = page;
    }
    _main->addChild(_intro);
    // The close button stays above the pages.
    addChild(closeButton);
}

void PreventCheatPopup::buildIntro() {
    _intro = make<Sprite>();
    _rewardPicture = _intro->add<Image>("prevent-cheat-page-problem-reward-image");
    _rewardPicture->setTouchable(false);
    _instruction = _intro->add<Label>(Localization::getText("HALL.PREVENT_CHEAT_SAFETY_INSTRUCTION_LABEL"),
                                      textStyles().preventCheatPromptLabelFmt);
    _instruction->setTouchable(false);
    _reward = _intro->add<Label>(Localization::getText("HALL.PREVENT_CHEAT_REWARD_CHIP_LABEL"),
                                 textStyles().preventCheatRewardLabelFmt);
    _reward->setTouchable(false);
    _goToAnswerButton =
        _intro->add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    _goToAnswerButton->setName("goToAnswerButton");
    _goToAnswerButton->setLabel(Localization::getText("HALL.PREVENT_CHEAT_GO_TO_ANSWER"),
                                textStyles().preventCheatPromptLabelFmt);
    _goToAnswerButton->setSize(layoutScale(GO_BUTTON));
    _goToAnswerButton->triggered.add({this, &PreventCheatPopup::goToQuestions});
}

void PreventCheatPopup::draw() {
    DefaultPopUp::draw();
    placeIn(*_title, headerArea());
    layOutIntro();
    for (int index = 0; index < int(_questions.size()); ++index) {
        // Every page is laid out on the first draw, even those not yet shown, and again when its
        // own flag is raised, as showPage() does.
        if (!_laidOut[index] || isInvalid(flagOf(index))) {
            _questions[index]->layOut(bodyArea());
            _laidOut[index] = true;
        }
    }
    // During a shake the position is a displaced one; taking it as the rest would leave the card
    // out of place when the shake stops.
    if (!taskExecutor().hasEnterframeCallback({this, &PreventCheatPopup::shakeStep}))
        _rest = position();
}

void PreventCheatPopup::layOutIntro() {
    const QRectF body = bodyArea();
    // The button goes first because its top edge closes the room in which the picture and the
    // texts are centred.
    _goToAnswerButton->setPosition(layoutCenter(body.left(), body.width(), _goToAnswerButton->width()),
                                   body.bottom() - layoutScale(GO_BUTTON_ABOVE_BOTTOM) -
                                       _goToAnswerButton->height());
    const double top = body.top() + layoutScale(INTRO_TOP);
    const double room = _goToAnswerButton->y() - top;
    _rewardPicture->setPosition(body.left() + layoutScale(INTRO_PICTURE_LEFT),
                                layoutCenter(top, room, _rewardPicture->height()));

    const double textLeft = _rewardPicture->bounds().right() + layoutScale(INTRO_TEXT_GAP);
    const double textWidth = body.right() - layoutScale(INTRO_TEXT_RIGHT) - textLeft;
    // Wrapping comes before the heights are read, as it decides the number of lines. The two
    // labels are centred as one block: heights of 60 and 30 with a gap of 14 make 104, so in a
    // room of 204 the block starts 50 down.
    _instruction->wrapAt(textWidth);
    _reward->wrapAt(textWidth);
    const double gap = layoutScale(INTRO_LINE_GAP);
    const double textHeight = _instruction->height() + gap + _reward->height();
    _instruction->setPosition(textLeft, layoutCenter(top, room, textHeight));
    _reward->setPosition(textLeft, _instruction->bounds().bottom() + gap);
}

void PreventCheatPopup::show() {
    popUpManager().addPopUp(refTo(this));
}

void PreventCheatPopup::hide() {
    popUpManager().removePopUp(refTo(this));
}

Invalid PreventCheatPopup::flagOf(int index) {
    constexpr std::array FLAGS{INVALIDATION_PAGE_1, INVALIDATION_PAGE_2, INVALIDATION_PAGE_3};
    return FLAGS[size_t(index)];
}

Ref<Sprite> PreventCheatPopup::pageContainer(Page page) const {
    switch (page) {
    case Page::Intro: return _intro;
    case Page::Question1:
    case Page::Question2:
    case Page::Question3: return _questions[size_t(page) - size_t(Page::Question1)];
    case Page::None: break;
    }
    return nullptr;
}

// The old page leaves before _page changes, since _page is what finds it. Page::None has no
// container, so it just empties _main.
void PreventCheatPopup::showPage(Page page) {
    if (const auto shown = pageContainer(_page))
        shown->removeFromParent();
    _page = page;
    const auto next = pageContainer(page);
    if (!next)
        return;
    _main->addChild(next);
    if (page != Page::Intro)
        invalidate(flagOf(int(page) - int(Page::Question1)));
}

void PreventCheatPopup::goToQuestions() {
    if (_page == Page::Intro)
        showPage(Page::Question1);
}

void PreventCheatPopup::answeredRight(int index) {
    _questions[size_t(index)]->springRightMark();
    const auto page = Page(int(Page::Question1) + index);
    // Written before the delay, so closing the pop-up within those 400 ms does not lose the mark.
    if (page == Page::Question3)
        cookieService().writeBoolean(finishKey(), true);
    setTimeout(NEXT_PAGE_DELAY, {this, [this, page] { advanceFrom(page); }});
}

void PreventCheatPopup::advanceFrom(Page page) {
    // A timer that fires after the page has moved on does nothing, so two taps on the right answer
    // cannot skip a question.
    if (_page != page)
        return;
    // Relies on the questions being consecutive in the enum. It does not ask whether the pop-up is
    // open, so one closed during the delay comes back on the next question.
    if (page != Page::Question3)
        return showPage(Page(int(page) + 1));
    // Closed meanwhile, by its button or with the login: the finish mark is stored, and nothing opens.
    if (!isOpen())
        return;
    finish();
}

void PreventCheatPopup::finish() {
    showPage(Page::None);
    hide();
    make<PreventCheatRewardPopup>()->show();
}

void PreventCheatPopup::answeredWrong(int index) {
    const auto& page = *_questions[size_t(index)];
    _questions[size_t(index)]->showWrongMark();
    Utils::showTopTipById(page.question().wrongTip);
    shakeCard();
}

void PreventCheatPopup::shakeCard() {
    // Puts the card back first, so a wrong answer during a shake starts again from _rest and not
    // from a displaced position.
    stopShakeCard();
    taskExecutor().addEnterframeCallback({this, &PreventCheatPopup::shakeStep});
    setTimeout(SHAKE_TIME, {this, &PreventCheatPopup::stopShakeCard});
}

void PreventCheatPopup::stopShakeCard() {
    taskExecutor().removeEnterframeCallback({this, &PreventCheatPopup::shakeStep});
    setPosition(_rest);
}

void PreventCheatPopup::shakeStep() {
    // The count carries over from one shake to the next, and even counts move the card: from 100,
    // the first frame gives 99 and does nothing, the second gives 98 and steps. The frame after 0
    // only resets it.
    --_shakeFrame;
    if (_shakeFrame < 0) {
        _shakeFrame = SHAKE_FRAME_START;
        return;
    }
    if (_shakeFrame % 2 != 0)
        return;
    double shakenX = x();
    // With the rest at 100, a card at 109 is 9 away and steps from 100 again, while one at 108
    // still steps from where it is, to 115 at most. This keeps the random steps from adding up to
    // a drift.
    if (std::abs(shakenX - _rest.x()) > SHAKE_REACH)
        shakenX = _rest.x();
    setX(shakenX + Random::shared().between(-SHAKE_REACH, SHAKE_REACH - 1));
}

void PreventCheatPopup::closeButtonHandler() {
    hide();
    if (!userData())
        return;
    // With nothing stored the count starts from DISMISSALS: the first close stores 2, the second
    // 1, and the third 0, which also sets the finish mark.
    const int left = cookieService().readInteger(dismissalsKey(), DISMISSALS) - 1;
    cookieService().writeInteger(dismissalsKey(), left);
    if (left <= 0)
        cookieService().writeBoolean(finishKey(), true);
}

} // namespace cardora

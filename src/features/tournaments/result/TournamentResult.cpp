/*
 * Shows a tournament result in one of two layouts: a block of text centred between header and
 * bottom, or, when goods were won, two lines above a form for phone and email. The texts are set
 * first and the positions last, because the layout depends on the heights of the wrapped lines.
 * The single button either leaves for the hall at once or sends the contact details and leaves
 * when the success event arrives.
 */
#include "features/tournaments/result/TournamentResult.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentRun.h"
#include "domain/match/TournamentVO.h"
#include "features/tabletop/TableScreen.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr int LAST_CONGRATULATED = 9;
constexpr double FORM_INSET = 80;
constexpr double FIRST_LINE_GAP = 16;
constexpr double LINE_GAP = 8;
constexpr double BLOCK_LINE_GAP = 24;
constexpr double INPUT_GAP = 16;
constexpr double SECOND_INPUT_GAP = 12;
constexpr double TIP_GAP = 12;
constexpr double BUTTON_HEIGHT = 60;
constexpr double BUTTON_MIN_WIDTH = 160;
constexpr double BUTTON_MARGIN = 12;

Ref<Label> centredLine(Sprite& parent, const TextFormat& format) {
    const auto line = parent.add<Label>(QString(), format.aligned(TextAlign::Center));
    line->setTouchable(false);
    return line;
}

TournamentRun runAtTable() {
    // The model's entry can hold several types. The pointer is null when it holds another one, and
    // the reference inside can be empty too; in both cases an empty run is returned.
    const TournamentData entry = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    const auto* run = std::get_if<Ref<TournamentVO>>(&entry);
    return run && *run ? TournamentRun{(*run)->mid, (*run)->time} : TournamentRun{};
}

} // namespace

TournamentResult::TournamentResult(double popUpWidth, double popUpHeight, double headerHeight,
                                   double bottomHeight, MatchUserOutData data, TableScreen& screen)
    : MatchCommonPopUp(popUpWidth, popUpHeight, headerHeight, bottomHeight), _data(std::move(data)),
      _screen(screen) {}

bool TournamentResult::isCongratulated() const {
    // The ninth place is still congratulated, the tenth is not.
    return _data.ranking <= LAST_CONGRATULATED;
}

void TournamentResult::initialize() {
    MatchCommonPopUp::initialize();
    titleLabel->setText(Localization::getText("HALL.TOURNAMENT_RESULT_TITLE"));
    addLines();
    // Goods alone decide on the form, whatever the place.
    if (_data.hasGoods)
        addForm();
    else
        pokerBg->setAlpha(POKER_UNDER_TEXT);
    addButton();
    // Has to follow the lines, the form and their texts, since it stacks them by their measured
    // heights.
    layOutLines();
}

void TournamentResult::addLines() {
    _rankLine = centredLine(*this, textStyles().tournamentResultRankingFmt);
    _secondLine = centredLine(*this, textStyles().tournamentResultRewardFmt);
    _rewardLine = centredLine(*this, textStyles().tournamentResultRewardFmt);
    // The pop-up's width is used as it stands and only the inset is scaled: at scale 1, a width of
    // 800 leaves 640 for the lines.
    const double width = POPUP_WIDTH - layoutScale(2 * FORM_INSET);
    for (const auto& line : {_rankLine, _secondLine, _rewardLine})
        line->setWidth(width);
    // A long second line wraps rather than lose its end.
    _secondLine->wrapAt(width);
    _rewardLine->wrapAt(width);

    // Of the three cases only the last fills the reward line; the layout takes an empty text as
    // the sign that there is no reward to show.
    if (!isCongratulated()) {
        _rankLine->setText(Localization::getText("ROOM.VERY_SORRY", _data.ranking));
        _secondLine->setText(Localization::getText("ROOM.KEEP_UP", _data.ranking));
    } else if (_data.hasGoods) {
        _rankLine->setText(Localization::getText("ROOM.CONGRATULATION", _data.ranking));
        _secondLine->setText(Localization::getText("ROOM.TOURNAMENT_RESULT_GET", _data.reward));
    } else {
        _rankLine->setText(Localization::getText("ROOM.CONGRATULATION", _data.ranking));
        _secondLine->setText(Localization::getText("ROOM.TOURNAMENT_RESULT_GET_REWARD"));
        _rewardLine->setText(_data.reward);
    }
}

// The form takes the place of the poker picture.
void TournamentResult::addForm() {
    pokerBg->removeFromParent();
    const double width = POPUP_WIDTH - layoutScale(2 * FORM_INSET);
    _phone = add<AccountTextInput>(Skins::inputScale9Textures,
                                   Localization::getText("ROOM.TOURNAMENT_RESULT_PHONE_TIP"), width);
    _email = add<AccountTextInput>(Skins::inputScale9Textures,
                                   Localization::getText("ROOM.TOURNAMENT_RESULT_EMAIL_TIP"), width);
    if (!_data.email.isEmpty()) {
        _email->setText(_data.email);
        // An address known beforehand is marked as correct at once, without waiting for a submit.
        _email->setInputCorrect(true);
    }
    _contactTip = add<Label>(Localization::getText("ROOM.TOURNAMENT_RESULT_CONTACT_TIP"),
                             textStyles().tinyLightTextFormat);
    _contactTip->wrapAt(width);
    _contactTip->setTouchable(false);
}

void TournamentResult::addButton() {
    _button = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _button->setLabel(Localization::getText(_data.hasGoods ? "COMMON.SUBMIT" : "ROOM.RETURN_HALL"),
                      textStyles().smallLightTextFormat);
    const double labelWidth = _button->labelView().width() + layoutScale(2 * BUTTON_MARGIN);
    // The label can widen the button but never shrink it: at scale 1, a label of 150 gives 174,
    // while one of 100 gives 124 and so the minimum of 160.
    _button->setSize(std::max(layoutScale(BUTTON_MIN_WIDTH), labelWidth), layoutScale(BUTTON_HEIGHT));
    placeIn(*_button, bottomArea());
    // The handler hangs on the same flag as the form, so submitting can rely on both inputs being
    // there.
    _button->triggered.add({this, _data.hasGoods ? &TournamentResult::submit : &TournamentResult::leave});
}

void TournamentResult::layOutLines() {
    const double left = layoutScale(FORM_INSET);
    // The phone input exists only with the form, so it tells which layout applies.
    if (_phone) {
        _rankLine->setPosition(left, HEADER_HEIGHT + layoutScale(FIRST_LINE_GAP));
        _secondLine->setPosition(left, _rankLine->bounds().bottom() + layoutScale(LINE_GAP));
        _phone->setPosition(left, _secondLine->bounds().bottom() + layoutScale(INPUT_GAP));
        _email->setPosition(left, _phone->bounds().bottom() + layoutScale(SECOND_INPUT_GAP));
        _contactTip->setPosition(left, _email->bounds().bottom() + layoutScale(TIP_GAP));
        _rewardLine->setVisible(false);
        return;
    }
    const double gap = layoutScale(BLOCK_LINE_GAP);
    const bool hasReward = !_rewardLine->text().isEmpty();
    _rewardLine->setVisible(hasReward);
    // The second gap counts only with a reward; otherwise the two lines would sit too high.
    const double block =
        _rankLine->height() + gap + _secondLine->height() + (hasReward ? gap + _rewardLine->height() : 0);
    // Centres the block in the space between header and bottom: with a height of 600, a header of
    // 80, a bottom of 100 and a block of 200, the top is 80 + 110 = 190.
    const double top = HEADER_HEIGHT + (POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT - block) / 2;
    _rankLine->setPosition(left, top);
    _secondLine->setPosition(left, _rankLine->bounds().bottom() + gap);
    _rewardLine->setPosition(left, _secondLine->bounds().bottom() + gap);
}

void TournamentResult::submit() {
    // Blanks alone count as empty. Only this test trims; the texts are sent as typed.
    const bool isPhoneGiven = !_phone->text().trimmed().isEmpty();
    const bool isEmailGiven = !_email->text().trimmed().isEmpty();
    // Both inputs are marked before the return, so the player sees each missing one at the first
    // try, and an input since filled loses its error mark.
    _phone->setInputCorrect(isPhoneGiven);
    _email->setInputCorrect(isEmailGiven);
    if (!isPhoneGiven || !isEmailGiven)
        return;
    // A second submit waits for the same answer and leaves the table only once.
    _whileSending.dropCallbacks();
    // Listening starts before the details go out, so even an answer given during the dispatch is
    // heard.
    context().addEventListener(UIEventNames::TOURNAMENT_SEND_EMAIL_SUCC,
                               {&_whileSending, [this] { leave(); }});
    context().dispatchEventWith(CommandEventNames::TOURNAMENT_SEND_EMAIL_DATA,
                                TournamentContact{runAtTable(), _email->text(), _phone->text()});
}

void TournamentResult::leave() {
    // Closes the knockout pop-up too, if one is open, as it listens for this event.
    context().dispatchEventWith(UIEventNames::CLOSE_MATCH_RESULT_POP_UP);
    _screen.returnToHall();
    // Comes last, after the screen reference held by this object has been used.
    removeFromParent();
}

void TournamentResult::removeFromStageHandler() {
    MatchCommonPopUp::removeFromStageHandler();
    // Once the pop-up is off the stage, a late answer must not take the player away from a table.
    _whileSending.dropCallbacks();
}

} // namespace cardora

/*
 * Shows a tournament's rewards, fee and start time, and sends the application with the chosen
 * currency. The fixed parts are built once in initialize; setData only marks the data invalid, and
 * draw fills in the record. choicesOf decides both which boxes appear and which payment is sent,
 * so the order of its pairs ties the display to the application. Listeners live only while the
 * pop-up is on the stage, and apply does not close it: the next hall list does.
 */
#include "features/tournaments/signup/TournamentApplyPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/match/TournamentVO.h"
#include "features/tournaments/data/MttHallList.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/signup/TournamentReward.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/buttons/VXButton.h"
#include "ui/inputs/SlotCheck.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr QSizeF SIZE{732, 448};
constexpr double HEADER = 180;
constexpr double BOTTOM = 120;
constexpr double POKER_INSET = 16;
constexpr double SPLIT_INSET = 60;
constexpr double SPLIT_DROP = 68;
constexpr QSizeF WINDOW{700, 140};
// Equal to the window's width, so that a slide by one page moves the first three cells wholly out
// of the clip.
constexpr double PAGE = 700;
constexpr double ARROW_INSET = 16;
constexpr double ARROW_DROP = 24;
constexpr QSizeF ARROW_TOUCH{60, 60};
constexpr Duration PAGE_SLIDE = 500ms;
constexpr double FEE_GAP = 24;
constexpr double CHECK_GAP = 20;
constexpr double CHECK_LABEL_ROOM = 44;
constexpr double TIPS_BAND = 80;
constexpr double TIPS_SPARE = 64;
constexpr double TIPS_GAP = 12;
constexpr double BUTTON_MIN_WIDTH = 160;
constexpr double BUTTON_MARGIN = 12;
// Three cells on the first page and two on the second; addRewards and fill both split them at
// index 3.
constexpr int REWARD_CELLS = 5;

// The values are those of TournamentApplication, so payType can return a choice as it stands and
// apply can cast it to PayType.
enum Choice : int {
    CHIPS = TournamentApplication::CHIPS,
    VX = TournamentApplication::VX,
    SCORE = TournamentApplication::SCORE
};

/// The two currencies of a two-choice kind, the first named first.
std::optional<std::pair<Choice, Choice>> choicesOf(int kind) {
    // The order counts: the first is selected to begin with, and payType maps the selected box
    // back through the same pair. CHIP_SCORE puts chips first, SCORE_CHIP puts score first.
    switch (kind) {
    case TournamentVO::CHIP_SCORE: return std::pair{CHIPS, SCORE};
    case TournamentVO::VX_SCORE: return std::pair{VX, SCORE};
    case TournamentVO::VX_CHIP: return std::pair{VX, CHIPS};
    case TournamentVO::SCORE_CHIP: return std::pair{SCORE, CHIPS};
    case TournamentVO::SCORE_VX: return std::pair{SCORE, VX};
    case TournamentVO::CHIP_VX: return std::pair{CHIPS, VX};
    // Kinds with one fee or none, and unknown ones, go to the single-fee row.
    default: return std::nullopt;
    }
}

QString feeText(const TournamentVO& tournament, Choice choice) {
    switch (choice) {
    case CHIPS: return Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_CHIP", tournament.chipBuyIn);
    case VX: return Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_VX", tournament.mirrunBuyIn);
    case SCORE: return Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", tournament.scoreBuyIn);
    }
    // Reached only by a value outside the enum, since each choice returns above.
    return {};
}

} // namespace

TournamentApplyPopUp::TournamentApplyPopUp()
    : MatchCommonPopUp(SIZE.width(), SIZE.height(), HEADER, BOTTOM) {}

// Touches no widget, so it may be called before they are built.
void TournamentApplyPopUp::setData(Ref<TournamentVO> tournament) {
    _tournament = std::move(tournament);
    invalidate(Invalid::Data);
}

void TournamentApplyPopUp::initialize() {
    // Has to come first: the title, the picture and the background used below belong to the base
    // class.
    MatchCommonPopUp::initialize();
    titleLabel->setText(Localization::getText("HALL.TOURNAMENT_APPLY_TITLE"));
    pokerBg->setScale(1);
    // POPUP_WIDTH and the other inherited sizes are used as they are, while this file's own
    // constants go through layoutScale. The scale is set before this, as the position depends on
    // the picture's size.
    pokerBg->setPosition(POPUP_WIDTH - layoutScale(POKER_INSET) - pokerBg->width(),
                         POPUP_HEIGHT - BOTTOM_HEIGHT - layoutScale(2.0) - pokerBg->height());
    const auto split = background->add<Image>("match-tournament-apply-split");
    split->setPosition(layoutScale(SPLIT_INSET), HEADER_HEIGHT + layoutScale(SPLIT_DROP));
    split->setWidth(POPUP_WIDTH - layoutScale(2 * SPLIT_INSET));

    addRewards();
    addFeeRows();
    const auto tips =
        add<Label>(Localization::getText("HALL.TOURNAMENT_APPLY_TIPS"), textStyles().tournamentApplyTipsFmt);
    // Centred, the lines keep as clear of the left edge as the poker picture stands of the right, so that
    // none runs over it.
    const double clearOfPicture = 2 * (pokerBg->x() - POPUP_WIDTH / 2.0) - layoutScale(2 * TIPS_GAP);
    // With a picture 120 wide at scale 1, its x is 732 - 16 - 120 = 596 and the limit 2 * (596 -
    // 366) - 24 = 436. Centred, the text then runs from 148 to 584, which is 12 short of the
    // picture. The other bound, 732 - 64 = 668, holds when the picture leaves more room.
    tips->wrapAt(std::min(POPUP_WIDTH - layoutScale(TIPS_SPARE), clearOfPicture));
    tips->setTouchable(false);
    placeIn(*tips, {0, HEADER_HEIGHT + layoutScale(SPLIT_DROP), double(POPUP_WIDTH), layoutScale(TIPS_BAND)});

    _applyButton = add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    const QString label = Localization::getText("HALL.APPLY_TOURNAMENT");
    _applyButton->setLabel(label, textStyles().middleLightTextFormat);
    // A temporary label measures the text, so that a long translation widens the button: 150 units
    // of text give 150 + 24 = 174, while 100 units stay at the minimum of 160.
    const double labelWidth = Label(label, textStyles().middleLightTextFormat).width();
    _applyButton->setWidth(
        std::max(layoutScale(BUTTON_MIN_WIDTH), labelWidth + layoutScale(2 * BUTTON_MARGIN)));
    placeIn(*_applyButton, bottomArea());
}

// Both pages lie side by side on one strip inside a clipped window, and turnPage moves the strip.
// The cells get their contents and places later, in fill.
void TournamentApplyPopUp::addRewards() {
    const QSizeF window = layoutScale(WINDOW);
    const auto area = add<Sprite>();
    area->setTouchable(false);
    // Centred across the pop-up, and in height between the title band and the bottom of the
    // header.
    area->setPosition((POPUP_WIDTH - window.width()) / 2,
                      layoutScale(MATCH_HEADER_HEIGHT) +
                          (HEADER_HEIGHT - layoutScale(MATCH_HEADER_HEIGHT) - window.height()) / 2);
    area->setClipRect(QRectF({}, window));
    _strip = area->add<Sprite>();
    const std::array<QString, 3> medals{"ranking_1st", "ranking_2nd", "ranking_3rd"};
    for (int cell = 0; cell < REWARD_CELLS; ++cell) {
        Ref<DisplayObject> rank;
        if (cell < 3) {
            rank = make<Image>(medals[cell]);
        } else {
            // Cell 3 stands for places 4 to 6 and cell 4 for places 7 to 9.
            const int from = cell == 3 ? 4 : 7;
            rank = make<Label>(Localization::getText("HALL.TOURNAMENT_APPLY_RANK_TEXT", from, from + 2),
                               textStyles().smallLightTextFormat);
        }
        _rewards[cell] = _strip->add<TournamentReward>(rank);
    }

    const auto arrow = [this](const char* skin, double x) {
        auto button = VXButton::withIcon(skin);
        button->setMinTouchSize(layoutScale(ARROW_TOUCH));
        addChild(button);
        button->setPosition(x, layoutScale(MATCH_HEADER_HEIGHT) + layoutScale(ARROW_DROP));
        return button;
    };
    _previous = arrow("previous-Up", layoutScale(ARROW_INSET));
    _next = arrow("next-Up", 0);
    // Set only now, because aligning to the right needs the button's own width.
    _next->setX(POPUP_WIDTH - layoutScale(ARROW_INSET) - _next->width());
    // Both arrows hang from the top of the rewards window, so they move with it if the header's
    // size changes.
    _previous->setY(area->y() + layoutScale(ARROW_DROP));
    _next->setY(_previous->y());
    // The strip starts on the first page, which has nothing before it.
    _previous->setVisible(false);
}

// Makes both rows; fillFees shows one of them for each record. The single-fee row takes no touches
// at all, but in the other only the label is switched off, since its boxes have to be tapped.
void TournamentApplyPopUp::addFeeRows() {
    _oneFeeRow = add<Sprite>();
    _oneFeeRow->setTouchable(false);
    _fee = _oneFeeRow->add<Label>(QString(), textStyles().smallLightTextFormat);
    _startTime = _oneFeeRow->add<Label>(QString(), textStyles().smallLightTextFormat);
    _twoChoiceRow = add<Sprite>();
    _choiceLabel = _twoChoiceRow->add<Label>(Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE"),
                                             textStyles().smallLightTextFormat);
    _choiceLabel->setTouchable(false);
    _choiceGroup = make<ToggleGroup>();
}

void TournamentApplyPopUp::addToStageHandler() {
    MatchCommonPopUp::addToStageHandler();
    // Both arrows share one handler: there are just two pages, and only the arrow leading to the
    // other one is visible.
    _previous->triggered.add({&_whileShown, [this] { turnPage(); }});
    _next->triggered.add({&_whileShown, [this] { turnPage(); }});
    _applyButton->triggered.add({&_whileShown, [this] { apply(); }});
    // Every new list closes it, the one that a sign-up reloads included; a list that could not be read is
    // none.
    model().watchData(ModelKeys::MTT_HALL_CURRENT_MATCH_DATA,
                      {&_whileShown,
                       [this](const Ref<MttHallList>& list) {
                           // A null list closes the pop-up as well; only one marked
                           // MATCH_NOT_FOUND leaves it open.
                           if (!list || list->type != MttHallList::MATCH_NOT_FOUND)
                               removeFromParent();
                       }},
                      false);
}

void TournamentApplyPopUp::removeFromStageHandler() {
    MatchCommonPopUp::removeFromStageHandler();
    // Without this, a second showing would add every listener again, and two calls of turnPage for
    // one tap would cancel each other out.
    _whileShown.dropCallbacks();
}

// The title keeps to the top of the header, above the rewards.
void TournamentApplyPopUp::draw() {
    MatchCommonPopUp::draw();
    // Shifts the title by the distance from its centre to the middle of the title band. Once it is
    // there the shift is zero, so repeated draws do not make it drift.
    titleSprite->setY(titleSprite->y() -
                      (titleSprite->bounds().center().y() - layoutScale(MATCH_HEADER_HEIGHT) / 2));
    // Until a tournament is set, the rewards and fees stay unfilled.
    if (isInvalid(Invalid::Data) && _tournament)
        fill();
}

void TournamentApplyPopUp::fill() {
    // One part for each cell, in order. value() gives an empty string past the end, so a text with
    // fewer than five parts leaves the last cells with an empty description.
    const QStringList parts = _tournament->detailedReward.split("##");
    const double page = layoutScale(PAGE);
    for (int cell = 0; cell < REWARD_CELLS; ++cell) {
        _rewards[cell]->rewardDescribe(parts.value(cell));
        // At scale 1 the first page has three slots of about 233 units, the second two of 350:
        // cell 1 starts at 233, cell 3 at 700 and cell 4 at 1050. The description goes in first,
        // because centring in the slot uses the cell's width.
        const double slot = cell < 3 ? page / 3 : page / 2;
        const double left = cell < 3 ? cell * slot : page + (cell - 3) * slot;
        _rewards[cell]->setX(left + (slot - _rewards[cell]->width()) / 2);
    }
    double tallest = 0;
    for (const auto& cell : _rewards)
        tallest = std::max(tallest, cell->height());
    // The cells share one top line, placed so that the tallest is centred: a height of 100 in the
    // window of 140 gives y = 20.
    _strip->setY((layoutScale(WINDOW.height()) - tallest) / 2);
    fillFees();
}

void TournamentApplyPopUp::fillFees() {
    const TournamentVO& tournament = *_tournament;
    const auto choices = choicesOf(tournament.buyInType);
    _oneFeeRow->setVisible(!choices);
    _twoChoiceRow->setVisible(bool(choices));
    const QRectF band{0, HEADER_HEIGHT, double(POPUP_WIDTH), layoutScale(SPLIT_DROP)};
    if (choices) {
        showTwoChoices(feeText(tournament, choices->first), feeText(tournament, choices->second));
        // Read after the boxes are in, with 44 units added for each of the two.
        const double width = _twoChoiceRow->width() + layoutScale(2 * CHECK_LABEL_ROOM);
        _twoChoiceRow->setPosition((POPUP_WIDTH - width) / 2, band.center().y() - _choiceLabel->height() / 2);
        return;
    }
    // Stays empty for a kind not listed below; the row then shows the start time alone.
    QString fee;
    switch (tournament.buyInType) {
    case TournamentVO::CHIP: fee = feeText(tournament, CHIPS); break;
    case TournamentVO::VX: fee = feeText(tournament, VX); break;
    case TournamentVO::SCORE: fee = feeText(tournament, SCORE); break;
    case TournamentVO::INVITATION: fee = Localization::getText("STORE.STORE_USER_PRO_INVITE_CARD"); break;
    case TournamentVO::FREE: fee = Localization::getText("MTTHALL.MTTHALL_SIGN_FREE"); break;
    default: break;
    }
    _fee->setText(fee.isEmpty() ? QString() : Localization::getText("HALL.TOURNAMENT_APPLY_1_FEE", fee));
    _startTime->setText(Localization::getText("HALL.TOURNAMENT_APPLY_1_TIME", tournament.startTime));
    // The start time follows the fee, so the fee text has to be set first, and the row is centred
    // only when both are in place.
    _startTime->setX(_fee->width() + layoutScale(FEE_GAP));
    _oneFeeRow->setPosition((POPUP_WIDTH - _oneFeeRow->width()) / 2, band.center().y() - _fee->height() / 2);
}

// The boxes carry their texts from their making, so each record makes its own.
void TournamentApplyPopUp::showTwoChoices(const QString& first, const QString& second) {
    for (auto& check : _choices)
        if (check)
            check->removeFromParent();
    // A fresh group, so that the removed boxes no longer count in the index payType reads.
    _choiceGroup = make<ToggleGroup>();
    const std::array<QString, 2> texts{first, second};
    double x = _choiceLabel->width() + layoutScale(CHECK_GAP);
    for (int index = 0; index < 2; ++index) {
        _choices[index] =
            _twoChoiceRow->add<SlotCheck>(texts[index], textStyles().smallLightTextFormat,
                                          textStyles().smallLightTextFormat.withColor(0xFFE38A));
        // Brings the box's size up to date before it is used for placing.
        _choices[index]->validate();
        _choices[index]->setPosition(x, (_choiceLabel->height() - _choices[index]->height()) / 2);
        _choiceGroup->add(_choices[index]);
        // Leaves 44 + 20 units after each box: one at x = 100 that is 60 wide puts the next at
        // 224.
        x = _choices[index]->x() + _choices[index]->width() + layoutScale(CHECK_LABEL_ROOM + CHECK_GAP);
    }
    // One currency is chosen from the start, so applying without touching the boxes pays with the
    // first.
    _choiceGroup->setSelectedIndex(0);
}

void TournamentApplyPopUp::turnPage() {
    // The target below comes from the page flag and not from the current x, so a quick second tap
    // turns the strip back from where it is without adding up offsets.
    killTweensOf(_strip);
    _isOnSecondPage = !_isOnSecondPage;
    tween(_strip, PAGE_SLIDE).x(_isOnSecondPage ? -layoutScale(PAGE) : 0);
    _previous->setVisible(_isOnSecondPage);
    _next->setVisible(!_isOnSecondPage);
}

// Needs a tournament to be set; apply checks that before calling.
int TournamentApplyPopUp::payType() const {
    const int kind = _tournament->buyInType;
    // Anything but index 1 counts as the first choice, no selection included.
    if (const auto choices = choicesOf(kind))
        return _choiceGroup->selectedIndex() == 1 ? choices->second : choices->first;
    switch (kind) {
    case TournamentVO::CHIP: return TournamentApplication::CHIPS;
    case TournamentVO::VX: return TournamentApplication::VX;
    case TournamentVO::SCORE: return TournamentApplication::SCORE;
    case TournamentVO::INVITATION: return TournamentApplication::INVITATION;
    // Free tournaments and unlisted kinds are sent without a currency.
    default: return TournamentApplication::NO_CHOICE;
    }
}

void TournamentApplyPopUp::apply() {
    if (!_tournament)
        return;
    context().dispatchEventWith(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
                                TournamentApplication{_tournament->mid, _tournament->time,
                                                      TournamentApplication::PayType(payType()),
                                                      _tournament->push});
}

} // namespace cardora

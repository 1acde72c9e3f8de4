/*
 * Sums up a visit to a table: the result, a cheer, the games played and won, and the money before
 * and after. `open` builds the children first and then fills them from the visit record in the
 * model; `draw` stacks the texts by their measured heights. The tick in the check box is only
 * remembered while the dialog is up, and takes effect in `onRemoved`, whichever way the dialog is
 * taken off the stage.
 */
#include "ui/popups/MatchCountDialog.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/room/UserPlayGameData.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"
#include "ui/inputs/CommonSettingCheck.h"
#include "ui/sharing/ShareButton.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// All the measures below are in design pixels of this frame and are scaled where they are used.
constexpr QSizeF DIALOG{660, 416};
constexpr double PADDING = 30;
constexpr QRectF TITLE{PADDING, 14, 660 - 2 * PADDING, 56};
constexpr double GLOW_ALPHA = 0.35;

constexpr SlicedSkin BACKGROUND{"common-win-dialog-background", {24, 24, 12, 12}};
constexpr SlicedSkin RESULT_BAND{"common-win-dialog-title-background", 56, 4};
constexpr QRectF BAND{196, 82, 440, 64};
constexpr QPointF CHIPS{26, 112};

constexpr double COLUMN_LEFT = 220;
constexpr double COLUMN_TOP = 164;
constexpr double LINE_GAP = 8;
constexpr QPointF CHECK{44, 352};
constexpr QRectF SHARE{325, 340, 200, 60};

/// The cheers of the language array: three for a win, three for a loss, one for breaking even.
constexpr int WIN_CHEERS = 0;
constexpr int LOSS_CHEERS = 3;
constexpr int CHEERS_EACH = 3;
constexpr int EVEN_CHEER = 6;

// The switch is kept per user id, so players who share a device each have their own.
QString ownSwitchKey() {
    return CookieKeys::forUser(CookieKeys::MATCK_COUNT_DIALOG_ON_OFF, userField("uid").toInt());
}

// The result chooses the group and chance the line within it: a loss takes index 3, 4 or 5, a win
// 0, 1 or 2. An even result has one line, so nothing is drawn.
QString pickCheer(qint64 result) {
    if (result == 0)
        return Localization::getArrayText("COMMON.MATCH_COUNTS_DIALOG_DESC", EVEN_CHEER);
    const int first = result > 0 ? WIN_CHEERS : LOSS_CHEERS;
    return Localization::getArrayText("COMMON.MATCH_COUNTS_DIALOG_DESC",
                                      first + Random::shared().below(CHEERS_EACH));
}

QString resultText(qint64 result) {
    if (result > 0)
        return Localization::getText("COMMON.USER_WIN_DESC", Formatter::formatChips(result));
    // The sign is turned round because the sentence itself tells of a loss: -500 is shown as 500
    // chips.
    if (result < 0)
        return Localization::getText("COMMON.USER_LOSE_DESC", Formatter::formatChips(-result));
    return Localization::getText("COMMON.USER_NO_LOSE_NO_WIN_DESC");
}

} // namespace

MatchCountDialog::MatchCountDialog() {
    setSize(layoutScale(DIALOG));
    removedFromStage.add({this, &MatchCountDialog::onRemoved});
}

void MatchCountDialog::open() {
    popUpManager().addPopUp(refTo(this));
    // Builds the children now, because `showResult` writes to them straight away. Without a visit
    // record the dialog still opens, with its result, counts, money and cheer texts empty.
    validate();
    if (const auto visit = model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA))
        showResult(*visit);
}

void MatchCountDialog::initialize() {
    addBackground();
    addTexts();
    addControls();
}

void MatchCountDialog::addBackground() {
    const QRectF frame{{}, layoutScale(DIALOG)};
    BACKGROUND.addTo(*this, frame);
    const auto glow = add<Image>("turning-glow-image");
    fitTo(*glow, frame);
    glow->setAlpha(GLOW_ALPHA);
    glow->setTouchable(false);
    _chips = add<Image>("common-win-dialog-chips");
    _chips->setPosition(layoutScale(CHIPS));
    RESULT_BAND.addTo(*this, layoutScale(BAND));
}

void MatchCountDialog::addTexts() {
    const auto& styles = textStyles();
    _title = add<Label>(Localization::getText("COMMON.MATCH_COUNTS_DIALOG_TITLE"),
                        styles.dialogTitleWinFmt.aligned(TextAlign::Center));
    _title->wrapAt(layoutScale(TITLE.width()));
    _result = add<Label>(QString(), styles.dialogDescWinFmt);
    _result->setMaxWidth(layoutScale(BAND.width()));

    // 660 - 220 - 30 = 410 design pixels, from the column's left edge to the right padding.
    const double columnWidth = layoutScale(DIALOG.width() - COLUMN_LEFT - PADDING);
    // Goes through pointers because the loop assigns the members themselves; the loop further down
    // only uses the labels.
    for (Ref<Label>* line : {&_counts, &_money})
        *line = add<Label>(QString(), styles.dialogCountLabelWinFmt);
    _cheer = add<Label>(QString(), styles.dialogdescribeLabelWinFmt);
    for (const auto& line : {_counts, _money, _cheer}) {
        line->wrapAt(columnWidth);
        line->setTouchable(false);
    }
}

void MatchCountDialog::addControls() {
    addCloseButton(*this, {layoutScale(DIALOG.width()), 0}, {this, &MatchCountDialog::removeFromParent});

    // Reads `_winnings` when the feed is filled, not when the button is made, as the amount is
    // still unknown here.
    const auto fill = [this](ShareFeed* feed) { feed->message.replace("{0}", _winnings); };
    _share = add<ShareButton>("statWin", FeedFiller{this, fill}, layoutScale(SHARE.width()),
                              layoutScale(SHARE.height()));
    _share->setSkins(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures,
                     Skins::greyUpScale3Textures);
    _share->setLabelFormat(textStyles().dialogConfirmTextFormat);
    _share->setPosition(layoutScale(SHARE.topLeft()));

    _check = add<CommonSettingCheck>(Localization::getText("COMMON.UPDATE_NOT_PROMPT"),
                                     textStyles().dialogCheckLabelUnselectWinFmt,
                                     textStyles().dialogCheckLabelSelectWinFmt, "common-check-default-yellow",
                                     "common-check-selected-dark");
    _check->setPosition(layoutScale(CHECK));
    _check->changed.add({this, [this](bool isSelected) { _checkIsSelect = isSelected; }});
}

// Can run again for another visit: it sets the texts and the share button's visibility anew each
// time, save for an empty cheer.
void MatchCountDialog::showResult(const UserPlayGameData& visit) {
    const qint64 result = visit.userOwnMoneyChange;
    // A loss counts as zero winnings, and the share button is hidden unless the result is above
    // zero.
    _winnings = Amount(std::max<qint64>(result, 0));
    _share->setVisible(result > 0);
    _result->setText(resultText(result));
    // When the language array gives no text for the chosen index, the cheer label keeps what it
    // had.
    if (const QString cheer = pickCheer(result); !cheer.isEmpty())
        _cheer->setText(cheer);
    _counts->setText(Localization::getText("COMMON.PLAY_GAME_COUNTS_DESC", visit.userPlayGameCounts,
                                           visit.userPlayGameWinCounts));
    _money->setText(Localization::getText("COMMON.PLAY_GAME_MONEY_DESC",
                                          Formatter::formatChips(visit.userBeforeOwnMoney),
                                          Formatter::formatChips(visit.userCurrentOwnMoney)));
    // The new texts can wrap to other heights, so the column has to be stacked again.
    invalidate();
}

void MatchCountDialog::draw() {
    PopUp::draw();
    placeIn(*_title, layoutScale(TITLE));
    placeIn(*_result, layoutScale(BAND));
    double top = layoutScale(COLUMN_TOP);
    for (const auto& line : {_counts, _money, _cheer}) {
        line->setPosition(layoutScale(COLUMN_LEFT), top);
        top += line->height() + layoutScale(LINE_GAP);
    }
}

// An unticked box changes nothing, so the switch is never turned on from here. The user record
// must still be there, since the key is made from its id; if the user is gone, the tick is
// dropped.
void MatchCountDialog::onRemoved() {
    if (!_checkIsSelect || !userData())
        return;
    // Stored before the event goes out, so a listener that reads the switch again finds the new
    // value.
    cookieService().writeBoolean(ownSwitchKey(), false);
    context().dispatchEventWith(CommandEventNames::SYSTEM_MATCK_COUNT_SWITCH_CHANGE, false);
}

} // namespace cardora

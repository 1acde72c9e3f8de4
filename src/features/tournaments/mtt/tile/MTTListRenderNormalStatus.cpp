/*
 * Draws the tile of a tournament that is not finished, as a set of pictures and labels laid over
 * one background. update() builds everything in one pass, and the order matters because later
 * parts are placed by earlier ones: the title starts beside the reward icon, the player count
 * hangs under the title, and the rebuy and add-on marks follow the count. The sign in the corner
 * and the coloured border both depend on the tournament's status.
 */
#include "features/tournaments/mtt/tile/MTTListRenderNormalStatus.h"

#include "domain/match/TournamentVO.h"
#include "features/tournaments/mtt/tile/MTTStartTime.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

using Status = TournamentVO::Status;

constexpr double LOGO_OVERHANG = 23;
constexpr double REWARD_LEFT = 27;
constexpr double REWARD_BOTTOM = 25;
constexpr double START_TIME_TOP = 29;
constexpr double TITLE_GAP = 14;
constexpr double TITLE_RIGHT = 25;
constexpr double TITLE_TOP = 46;
constexpr double COUNT_GAP = 6;
constexpr double ICON_TEXT_GAP = 6;
constexpr double REBUY_GAP = 14;
constexpr double ADDON_GAP = 5;
constexpr double SIGN_RIGHT = 30;
constexpr double SIGN_BOTTOM = 25;
constexpr double SIGN_PADDING = 14;
constexpr int REWARD_ICONS = 5;
constexpr int MONTHLY = 2;
constexpr int WEEKLY = 1;

/// A picture and a text side by side, centred on each other.
Ref<Sprite> iconAndText(const QString& icon, const QString& text, const TextFormat& format) {
    // The row is returned without a parent, so the caller has to add it and set its position.
    auto row = make<Sprite>();
    row->setTouchable(false);
    double x = 0;
    Ref<Image> image;
    if (!icon.isEmpty()) {
        image = row->add<Image>(icon);
        x = image->width() + layoutScale(ICON_TEXT_GAP);
    }
    const auto label = row->add<Label>(text, format);
    // The taller of the two sets the height and the other is centred in it. Without an icon the
    // text starts at 0 and its own height counts.
    const double height = std::max(image ? image->height() : 0.0, label->height());
    if (image)
        image->setY((height - image->height()) / 2);
    label->setPosition(x, (height - label->height()) / 2);
    return row;
}

struct Sign {
    QString icon;
    QString text;
};

[[nodiscard]] Sign signOf(const TournamentVO& tournament) {
    // Status goes first: a running or joined tournament shows its state, and only the rest reach
    // the price below.
    switch (tournament.status) {
    case Status::RUNNING:
        return {"mttList-fightting-icon", Localization::getText("MTTHALL.MTTHALL_MATCHING")};
    case Status::SIGNED_UP:
    case Status::ENTRY_OPEN: return {"mttList-signed-icon", Localization::getText("MTTHALL.MTTHALL_SIGNED")};
    default: break;
    }
    // A run that takes no chips shows the fee that its sign-up offers first; the others show their chips.
    switch (tournament.buyInType) {
    // The empty icon name makes iconAndText() leave out the picture and its gap.
    case TournamentVO::FREE: return {{}, Localization::getText("MTTHALL.MTTHALL_SIGN_FREE")};
    case TournamentVO::VX:
    case TournamentVO::VX_SCORE: return {"mttList-gold-icon", QString::number(tournament.mirrunBuyIn)};
    case TournamentVO::SCORE:
    case TournamentVO::SCORE_VX: return {"mttList-point-icon", QString::number(tournament.scoreBuyIn)};
    case TournamentVO::INVITATION: return {"mttList-ticket-icon", QString::number(tournament.ticketBuyIn)};
    default: return {"mttList-chip-icon", tournament.chipBuyIn};
    }
}

} // namespace

MTTListRenderNormalStatus::MTTListRenderNormalStatus(double offsetY) : _offsetY(offsetY) {}

void MTTListRenderNormalStatus::initialize() {
    _background = add<Image>("mttList-bg-normal");
    setTouchable(false);
}

void MTTListRenderNormalStatus::update(const Ref<TournamentVO>& tournament) {
    // The add methods only add children and remove none, so a repeated record is ignored here and
    // MTTListRender makes a new view for a different one.
    if (!tournament || tournament == _tournament)
        return;
    // Has to run before the parts are added, since they measure the background that initialize()
    // creates.
    validate();
    _tournament = tournament;
    addLogo(*tournament);
    addRewardIcon(*tournament);
    addTitle(*tournament);
    addPlayerCount(*tournament);
    addStartTime(tournament);
    addMarks(*tournament);
    addSignButton(*tournament);
    addBorder(*tournament);
}

void MTTListRenderNormalStatus::addLogo(const TournamentVO& tournament) {
    if (tournament.matchType != MONTHLY && tournament.matchType != WEEKLY)
        return;
    const bool isMonthly = tournament.matchType == MONTHLY;
    const auto logo = add<Image>(isMonthly ? "mttList-logo-month" : "mttList-logo-week");
    // The view stands _offsetY below the tile's top, so the negative y lifts the logo into the
    // band above the background. On the right it sticks out by LOGO_OVERHANG.
    logo->setPosition(_background->width() + layoutScale(LOGO_OVERHANG) - logo->width(), -_offsetY);
    const auto text = add<Label>(
        Localization::getText(isMonthly ? "MTTHALL.MTTHALL_MONTH_MATCH" : "MTTHALL.MTTHALL_WEEK_MATCH"),
        textStyles().mttHall_logoFmt);
    text->centerAt(logo->bounds().center());
}

void MTTListRenderNormalStatus::addRewardIcon(const TournamentVO& tournament) {
    // An id outside 1 to 5, such as 0 or 6, falls back to the first picture.
    const int icon = tournament.iConId < 1 || tournament.iConId > REWARD_ICONS ? 1 : tournament.iConId;
    _rewardIcon = add<Image>("mttList-reward-" + QString::number(icon));
    _rewardIcon->setPosition(layoutScale(REWARD_LEFT),
                             _background->height() - layoutScale(REWARD_BOTTOM) - _rewardIcon->height());
}

void MTTListRenderNormalStatus::addTitle(const TournamentVO& tournament) {
    // A long name is drawn a little smaller, whole, rather than cut.
    _title = add<Label>(tournament.reward, textStyles().mttHall_tittleFmt);
    _title->setTruncates(false);
    const double left = _rewardIcon->bounds().right() + layoutScale(TITLE_GAP);
    const double room = _background->width() - layoutScale(TITLE_RIGHT) - left;
    // Taken before scaling, so that the smaller title can be centred on its full-size line. With
    // room for 200 and a name 250 wide the scale is 0.8; a height of 40 becomes 32 and the title
    // moves down by 4.
    const double height = _title->height();
    _title->setScale(std::min(1.0, room / _title->width()));
    _title->setPosition(left, layoutScale(TITLE_TOP) + (height - _title->height()) / 2);
}

void MTTListRenderNormalStatus::addPlayerCount(const TournamentVO& tournament) {
    _playerCount = iconAndText("mttList-playNum-icon", QString::number(tournament.allNumber),
                               textStyles().mttHall_joinFmt);
    addChild(_playerCount);
    // Uses the title's bounds after scaling, so a shrunken title draws the count up with it.
    _playerCount->setPosition(_title->x(), _title->bounds().bottom() + layoutScale(COUNT_GAP));
}

void MTTListRenderNormalStatus::addStartTime(const Ref<TournamentVO>& tournament) {
    // Gets the reward icon's width and left edge, so the two form one column.
    const auto startTime = add<MTTStartTime>(_rewardIcon->width());
    startTime->setPosition(_rewardIcon->x(), layoutScale(START_TIME_TOP));
    startTime->update(tournament);
}

void MTTListRenderNormalStatus::addMarks(const TournamentVO& tournament) {
    const QRectF count = _playerCount->bounds();
    // The running left edge for the marks, which place() moves to the right end of the mark just
    // added.
    double left = count.right() + layoutScale(REBUY_GAP);
    const auto place = [&](const char* picture, double gap) {
        const auto mark = add<Image>(picture);
        mark->setPosition(left + gap, count.center().y() - mark->height() / 2);
        left = mark->bounds().right();
    };
    if (tournament.isSupportRebuy)
        place("mttList-rebuy-icon", 0);
    // Without a rebuy mark the add-on mark takes its place, at the same distance from the count;
    // the small gap is only for standing beside it.
    if (tournament.isSupportAddon)
        place("mttList-addon-icon", tournament.isSupportRebuy ? layoutScale(ADDON_GAP) : 0);
}

void MTTListRenderNormalStatus::addSignButton(const TournamentVO& tournament) {
    const Sign sign = signOf(tournament);
    const auto button = add<Image>("mttList-signBtn-bg");
    button->setPosition(_background->width() - layoutScale(SIGN_RIGHT) - button->width(),
                        _background->height() - layoutScale(SIGN_BOTTOM) - button->height());
    const auto face = iconAndText(sign.icon, sign.text, textStyles().mttHall_signBtnFmt);
    addChild(face);
    const double room = button->width() - 2 * layoutScale(SIGN_PADDING);
    // Shrinks a face that is too wide for the padded button, but never enlarges a narrow one.
    if (face->width() > room)
        face->setScale(room / face->width());
    // Moves the face by the distance between the two centres, which works at any scale. A face at
    // (0, 0) with its centre at (40, 12) goes to (260, 138) on a button centred at (300, 150).
    face->setPosition(button->bounds().center() - face->bounds().center() + face->position());
}

void MTTListRenderNormalStatus::addBorder(const TournamentVO& tournament) {
    const bool isRunning = tournament.status == Status::RUNNING;
    // An open entry counts as signed up here, as it does in signOf(), so border and sign agree.
    const bool isSignedUp = tournament.status == Status::SIGNED_UP || tournament.status == Status::ENTRY_OPEN;
    if (!isRunning && !isSignedUp)
        return;
    // Index 1 lies directly above the background, which initialize() added first, and below the
    // parts added earlier in update(). Adding the border on top instead would cover them.
    addChildAt(make<Image>(isRunning ? "mttList-bg-yellow" : "mttList-bg-blue"), 1);
}

} // namespace cardora

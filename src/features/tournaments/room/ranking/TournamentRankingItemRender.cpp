/*
 * Builds a row's widgets once and lays them out from left to right on each draw. Every x follows
 * from the measured width of the widget before it, so texts are set before anything is placed.
 */
#include "features/tournaments/room/ranking/TournamentRankingItemRender.h"

#include "features/tournaments/detail/TournamentPlayerLook.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"match-tournament-user-item-render-bg", {10, 12, 4, 44}};
constexpr QSizeF ROW{312, 70};
constexpr double ROW_SHADOW = 4;
constexpr double EDGE = 12;
constexpr double GAP = 12;
constexpr double PHOTO = 50;
constexpr double NAME_WIDTH = 188;
constexpr int RANK_FONT = 28;

} // namespace

void TournamentRankingItemRender::initialize() {
    setSize(layoutScale(ROW));
    BACKGROUND.addTo(*this, {{}, layoutScale(ROW)});
    _rank = add<Label>(QString(), textStyles().numberStyle(RANK_FONT, 0xFFE38A));
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _name = add<Label>(QString(), textStyles().tournamentRankingFmt);
    _chips = add<Label>(QString(), textStyles().tournamentRankingFmt);
    setTouchable(false);
}

void TournamentRankingItemRender::draw() {
    const auto& player = data();
    // A row without a player is left as it was last drawn.
    if (!player)
        return;
    // The lowest 4 units of the row are left out of the centring: at scale 1 the middle is (70 -
    // 4) / 2 = 33, not 35.
    const double middle = (layoutScale(ROW.height()) - layoutScale(ROW_SHADOW)) / 2;
    _rank->setText(Formatter::formatPlace(player->rank));
    _rank->setPosition(layoutScale(EDGE), middle - _rank->height() / 2);

    TournamentPlayerLook::showPhoto(*_photo, *player);
    // Starts after the rank, so a longer place text pushes the photo, name and chips to the right.
    _photo->setPosition(_rank->bounds().right() + layoutScale(GAP), middle - _photo->height() / 2);

    // Fills the name label within 188 units, and has to come before its height is read below.
    Formatter::spliceSingleLineLongString(player->name, layoutScale(NAME_WIDTH), *_name);
    _chips->setText(Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") +
                    Formatter::formatBigNumber(player->chip, false));
    const double left = _photo->x() + _photo->width() + layoutScale(GAP);
    // Name and chips are centred as one block: with heights of 20 and 20 the name starts 20 above
    // the middle and the chips start on it.
    const double pair = _name->height() + _chips->height();
    _name->setPosition(left, middle - pair / 2);
    _chips->setPosition(left, _name->bounds().bottom());
}

} // namespace cardora

/*
 * Creates the row's parts once and refills them from the current player at each draw. Medal and
 * number share the place column and exclude each other, and the chip count decides whether chips
 * and watch button appear. Texts and textures are set before positions, because the vertical
 * centring uses the resulting heights. Pressing the button only dispatches an event with the
 * player's uid; the lookup of the table happens elsewhere.
 */
#include "features/tournaments/detail/TournamentUserItemRender.h"

#include "domain/CommandEventNames.h"
#include "features/tournaments/detail/TournamentPlayerLook.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

#include <array>

namespace cardora {

namespace {

constexpr std::array MEDALS{"ranking_1st", "ranking_2nd", "ranking_3rd"};
constexpr double ROW_SHADOW = 4;
constexpr double MEDAL_LEFT = 10;
constexpr double NUMBER_LEFT = 28;
constexpr int NUMBER_SIZE = 32;
constexpr Color NUMBER_COLOR = 0xA6C9EF;
constexpr double PHOTO_LEFT = 90;
constexpr double PHOTO = 50;
constexpr double NAME_GAP = 24;
constexpr double CHIPS_FROM_NAME = 168;
constexpr double NAME_WIDTH = 160;
constexpr double BUTTON_HEIGHT = 60;
constexpr double BUTTON_MIN_WIDTH = 160;
constexpr double BUTTON_MARGIN = 12;
constexpr double BUTTON_RIGHT = 16;
constexpr double LINE_INSET = 12;

} // namespace

void TournamentUserItemRender::initialize() {
    const QSizeF size = layoutScale(SIZE);
    setSize(size);
    // The first medal is just a starting texture; showPlace picks the right one or hides the
    // image.
    _medal = add<Image>(MEDALS[0]);
    _number = add<Label>(QString(), textStyles().numberStyle(NUMBER_SIZE, NUMBER_COLOR));
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setData(assets().getTexture("hall-default-male-photo"));
    _name = add<Label>(QString(), textStyles().matchListFrameTextFmt.aligned(TextAlign::Left));
    _chips = add<Label>(QString(), textStyles().matchListFrameTextFmt.aligned(TextAlign::Left));

    _watch = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                       Skins::disabledScale9Textures);
    const QString label = Localization::getText("HALL.TOURNAMENT_WATCH");
    _watch->setLabel(label, textStyles().middleLightTextFormat);
    // A throwaway label measures the text, so that a long translation widens the button. In design
    // pixels a text of 150 gives 150 + 2 * 12 = 174, while one of 100 gives 124 and the minimum of
    // 160 applies.
    const double labelWidth = Label(label, textStyles().middleLightTextFormat).width();
    _watch->setSize(std::max(layoutScale(BUTTON_MIN_WIDTH), labelWidth + layoutScale(2 * BUTTON_MARGIN)),
                    layoutScale(BUTTON_HEIGHT));
    // Connected once for the life of the row; the handler reads the player at the time of the
    // press, so it stays right when the row is given other data.
    _watch->triggered.add({this, &TournamentUserItemRender::watch});

    const auto line = add<Image>("store_page_buy_history_part_line");
    line->setWidth(size.width() - layoutScale(2 * LINE_INSET));
    line->setPosition(layoutScale(LINE_INSET), size.height() - line->height());
    line->setTouchable(false);
}

void TournamentUserItemRender::draw() {
    ItemRenderer::draw();
    const auto& player = data();
    if (!player)
        return;
    // The centre line leaves out the shadow at the foot of the row: (86 - 4) / 2 = 41 in design
    // pixels, not 43.
    const double middle = (layoutScale(SIZE.height()) - layoutScale(ROW_SHADOW)) / 2;
    showPlace(player->rank);
    _medal->setPosition(layoutScale(MEDAL_LEFT), middle - _medal->height() / 2);
    _number->setPosition(layoutScale(NUMBER_LEFT), middle - _number->height() / 2);

    TournamentPlayerLook::showPhoto(*_photo, *player);
    _photo->setPosition(layoutScale(PHOTO_LEFT), middle - _photo->height() / 2);

    // A chip count of 0 means there is no table to watch: chips and button are hidden, and the
    // name is no longer cut to the width that keeps it clear of the chips.
    const bool hasChips = player->chip != 0;
    if (hasChips)
        Formatter::spliceSingleLineLongString(player->name, layoutScale(NAME_WIDTH), *_name);
    else
        _name->setText(player->name);
    _name->setPosition(_photo->bounds().right() + layoutScale(NAME_GAP), middle - _name->height() / 2);
    _chips->setVisible(hasChips);
    _chips->setText(hasChips ? Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") +
                                   Formatter::formatBigNumber(player->chip, false)
                             : QString());
    // Counted from the start of the name and not from its end, so the chips line up from row to
    // row. The name is held to 160 and the chips begin at 168, which leaves 8 between them.
    _chips->setPosition(_name->x() + layoutScale(CHIPS_FROM_NAME), middle - _chips->height() / 2);
    _watch->setVisible(hasChips);
    _watch->setPosition(width() - layoutScale(BUTTON_RIGHT) - _watch->width(), middle - _watch->height() / 2);
}

// Ranks 1 to 3 get a medal, with rank 1 at index 0. Any other rank, 0 and below included, goes to
// formatPlace as a number, so the array is not read out of range.
void TournamentUserItemRender::showPlace(int rank) {
    const bool hasMedal = rank >= 1 && rank <= std::ssize(MEDALS);
    _medal->setVisible(hasMedal);
    _number->setVisible(!hasMedal);
    if (hasMedal)
        _medal->setTexture(assets().getTexture(MEDALS[rank - 1]));
    else
        _number->setText(Formatter::formatPlace(rank));
}

void TournamentUserItemRender::watch() {
    // A row without a player has no uid to send, so the press does nothing.
    if (data())
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_TRACK_USER, int(data()->uid));
}

} // namespace cardora

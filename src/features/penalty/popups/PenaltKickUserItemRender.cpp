/*
 * Draws one ranking row. initialize creates the parts once, and draw refills them whenever the
 * row's data is invalid, then has layOut place them by their new sizes. The same row object can
 * therefore show one player after another.
 */
#include "features/penalty/popups/PenaltKickUserItemRender.h"

#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin ODD_GROUND{"common-pop-up-background-up-dark", {6, 6, 4, 4}};
constexpr SlicedSkin EVEN_GROUND{"common-pop-up-background-up", {6, 6, 4, 4}};
constexpr QRgb RANK_COLOR = 0xA6C9EF;
constexpr double RANK_SIZE = 32;
constexpr double PHOTO = 50;
/// The centre of the rank, the left edges of the photo and the name, and the right edge of the number.
constexpr double RANK_CENTRE = 52;
constexpr double PHOTO_LEFT = 104;
constexpr double NICK_LEFT = 176;
constexpr double NUM_RIGHT = 640;
constexpr double ICON_GAP = 8;
constexpr auto DEFAULT_PHOTO = "room-default-male-photo";

} // namespace

void PenaltKickUserItemRender::initialize() {
    ItemRenderer::initialize();
    setSize(layoutScale(SIZE));
    _rank = add<Label>(QString(), textStyles().numberStyle(RANK_SIZE, RANK_COLOR));
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setData(assets().getTexture("hall-default-male-photo"));
    _nick = add<Label>(QString(), textStyles().matchListFrameTextFmt);
    _icon = add<Image>("football-ranking-item-icon");
    _num = add<Label>(QString(), textStyles().matchListFrameTextFmt);
}

void PenaltKickUserItemRender::draw() {
    if (isInvalid(Invalid::Data)) {
        const int ground = index() % 2;
        // The ground is replaced only when the parity changes. _backgroundIndex starts at -1,
        // which matches neither 0 nor 1, so the first pass builds one.
        if (ground != _backgroundIndex) {
            if (_background)
                _background->removeFromParent();
            _background = (ground == 1 ? ODD_GROUND : EVEN_GROUND).image(QRectF({}, size()));
            // Index 0 keeps the ground beneath the parts that initialize has already added.
            addChildAt(_background, 0);
            _backgroundIndex = ground;
        }
        const PenaltyKickRankRecord& player = data();
        _rank->setText(Formatter::formatPlace(player.rank));
        showPhoto(player);
        _nick->setText(player.nick);
        _num->setText(player.num);
        layOut();
    }
    ItemRenderer::draw();
}

void PenaltKickUserItemRender::showPhoto(const PenaltyKickRankRecord& player) {
    // The default texture goes along with every request, so it is at hand for a player whose
    // picture is not.
    _photo->loadRowPhoto({player.uid + "_50", player.s_picture}, assets().getTexture(DEFAULT_PHOTO));
}

void PenaltKickUserItemRender::layOut() {
    const double middle = height() / 2;
    // The labels are validated first because their sizes, used below, depend on the text just set.
    // The cast is unchecked, so everything in this list must be a Label.
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{_rank, _nick, _num})
        static_cast<Label&>(*part).validate();
    _rank->setPosition(layoutScale(RANK_CENTRE) - _rank->width() / 2, middle - _rank->height() / 2);
    _photo->setPosition(layoutScale(PHOTO_LEFT), middle - _photo->height() / 2);
    _nick->setPosition(layoutScale(NICK_LEFT), middle - _nick->height() / 2);
    // The number is right-aligned and the icon hangs on its left edge, so this line must come
    // before the icon's. At scale 1 a number 40 wide starts at 600 and the icon ends at 592.
    _num->setPosition(layoutScale(NUM_RIGHT) - _num->width(), middle - _num->height() / 2);
    _icon->setPosition(_num->x() - layoutScale(ICON_GAP) - _icon->width(), middle - _icon->height() / 2);
}

} // namespace cardora

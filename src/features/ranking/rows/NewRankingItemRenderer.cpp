/*
 * Draws one ranking entry and answers taps on it. When the data changes, `draw` fills the parts;
 * on each draw it then places them and fits the name last, because the room for the name depends
 * on where the figures ended up. The left side is laid out from the place icon rightwards, the
 * right side from the track button leftwards. A tap on the row opens a user card, while the track
 * button closes the ranking and asks to enter the friend's table.
 */
#include "features/ranking/rows/NewRankingItemRenderer.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/room/TableUserData.h"
#include "domain/social/RankingVO.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "protocol/CommonFunction.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

// In order of place, from the first. The length of this array also decides how many places get a
// medal instead of a number.
constexpr const char* MEDALS[] = {"ranking_1st", "ranking_2nd", "ranking_3rd"};
constexpr SlicedSkin OWN_BACKGROUND{"ranking-own-row-background", {12, 12, 3, 60}};
constexpr SlicedSkin PHOTO_FRAME{"head_scale9image_frame_male", {12, 12, 4, 4}};

/// In design pixels. The row is as high as the face and a spacing above and below it; the frame stands 3
/// beyond the face on every side.
constexpr double SPACING = 12;
constexpr double PHOTO = 50;
// Equals `PHOTO` plus `FRAME_OUTSET` on both sides, 50 + 2 * 3, so the three must change together.
constexpr double FRAME = 56;
constexpr double FRAME_OUTSET = 3;
/// The plate's disc, and the place number on it, stand a little right of the plate's middle.
constexpr double NUMBER_SHIFT = 5;
constexpr QSizeF TRACK_BUTTON{110, 50};
constexpr double TRACK_LABEL_MARGIN = 8;
constexpr double UNIT_GAP = 4;
constexpr auto ACHIEVEMENTS_UNIT = "ranking-achievements-icon";
constexpr int FRAMES_BEFORE_TABLE = 1;
// Rows shown in this locale have no track button, whatever table data they carry.
constexpr auto LOCALE_WITHOUT_TRACKING = u"zh_Hans";

} // namespace

void NewRankingItemRenderer::initialize() {
    ItemRenderer::initialize();
    _background = Skins::itemBgTexture.addTo(*this);
    _ownBackground = OWN_BACKGROUND.addTo(*this);
    _placePlate = add<Image>("ranking_num_background");
    _place = add<Label>(QString(), textStyles().rankingPageRankingNumFmt);
    _medal = add<Image>(MEDALS[0]);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photoFrame = PHOTO_FRAME.addTo(*this);
    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick, textStyles().largeLightTextFormat);
    _value = add<Label>(QString(), textStyles().rankingPageChipNumFmt);
    _unit = add<Image>(ACHIEVEMENTS_UNIT);
    _trend = add<Image>("icon_up");
    // With these parts out of the way, a touch on the face, the name or a figure goes to the row,
    // and the track button keeps its own.
    for (const auto& part :
         std::initializer_list<Ref<DisplayObject>>{_background, _ownBackground, _placePlate, _place, _medal,
                                                   _photoFrame, _photo, _nick, _value, _unit, _trend})
        part->setTouchable(false);

    _track = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    _track->setLabel(Localization::getText("FRIEND.TRACK_BUTTON"), textStyles().tinyLightTextFormat);
    _track->setPadding({layoutScale(TRACK_LABEL_MARGIN), 0, layoutScale(TRACK_LABEL_MARGIN), 0});
    _track->setSize(layoutScale(TRACK_BUTTON));
    _track->triggered.add({this, &NewRankingItemRenderer::track});

    touched.add({this, &NewRankingItemRenderer::onTouch});
}

void NewRankingItemRenderer::draw() {
    if (isInvalid(Invalid::Data)) {
        // A renderer without data is hidden, not emptied; its parts keep their old contents until
        // the next data arrives.
        setVisible(data() != nullptr);
        if (const auto& player = data()) {
            showPlace();
            showPhoto(*player);
            _value->setText(valueOf(*player));
            _unit->setVisible(player->measure == RankingVO::Measure::Achievements);
            showTrend(*player);
            _track->setVisible(isTrackable(*player));
            _ownBackground->setVisible(isOwnRow());
            _background->setVisible(!isOwnRow());
        }
    }
    // Runs after the data block since it reads the text widths and the visibility of the medal set
    // there.
    layOut();
    if (data())
        showNick(*data());
    ItemRenderer::draw();
}

// Each figure carries its measure's unit, in the short form of a glance: "$4.7T", "Cấp 12", and an
// achievement count beside its trophy.
QString NewRankingItemRenderer::valueOf(const RankingVO& player) {
    // `chipTotal` is read for all measures, as `selfRow` stores the measure's value in it. A
    // negative figure is shown as 0.
    const qint64 figure = std::max<qint64>(player.chipTotal, 0);
    switch (player.measure) {
    case RankingVO::Measure::Level: return Localization::getText("RANKING.LEVEL_VALUE", figure);
    case RankingVO::Measure::Achievements: return Formatter::formatBigNumber(figure);
    case RankingVO::Measure::Chips: break;
    }
    return Formatter::formatChips(figure);
}

void NewRankingItemRenderer::showPlace() {
    // The place comes from the position in the list, not from `friendRanking`. Index 2 is place 3
    // and has the last medal; index 3 is place 4 and has the plate with its number.
    const int place = index() + 1;
    const bool hasMedal = place <= std::ssize(MEDALS);
    _medal->setVisible(hasMedal);
    _placePlate->setVisible(!hasMedal);
    _place->setVisible(!hasMedal);
    if (hasMedal)
        _medal->setPicture(MEDALS[place - 1]);
    else
        _place->setText(QString::number(place));
}

void NewRankingItemRenderer::showPhoto(const RankingVO& player) {
    // The first string joins the uid and a fixed ending: uid 7 gives "7_50".
    _photo->loadAvatar({QString("%1_50").arg(player.uid), player.img}, "f");
}

void NewRankingItemRenderer::showTrend(const RankingVO& player) {
    _trend->setVisible(player.upOrDown != RankingVO::Trend::Steady);
    if (player.upOrDown != RankingVO::Trend::Steady)
        _trend->setPicture(player.upOrDown == RankingVO::Trend::Up ? "icon_up" : "icon_down");
}

// Every part keeps its place whether the arrow and the track button show or not.
void NewRankingItemRenderer::layOut() {
    // 50 + 2 * 12 = 74 design pixels. The height is set before `actualSize` is read, because the
    // centre line below comes from it.
    setHeight(layoutScale(PHOTO + 2 * SPACING));
    const QSizeF size = actualSize();
    const QRectF whole({}, size);
    fitTo(*_background, whole);
    fitTo(*_ownBackground, whole);

    const double spacing = layoutScale(SPACING);
    const double middle = size.height() / 2;
    const auto centreOn = [middle](DisplayObject& part, double x) {
        part.setPosition(x, middle - part.height() / 2);
    };
    centreOn(*_medal, spacing);
    centreOn(*_placePlate, spacing);
    // The icon on show sets where the face and the name begin, so `showPlace` must have chosen it
    // already.
    const DisplayObject& icon = _medal->isVisible() ? *_medal : *_placePlate;
    _place->setPosition(icon.x() + (icon.width() - _place->width()) / 2 + layoutScale(NUMBER_SHIFT),
                        middle - _place->height() / 2);

    const double photoLeft = icon.x() + icon.width() + spacing;
    _photo->setPosition(photoLeft, middle - _photo->height() / 2);
    const double outset = layoutScale(FRAME_OUTSET);
    fitTo(*_photoFrame, {_photo->x() - outset, _photo->y() - outset, layoutScale(FRAME), layoutScale(FRAME)});
    _nick->setPosition(photoLeft + layoutScale(FRAME) + spacing, middle - _nick->height() / 2);

    // Brings the button's width up to date before it is read. The trend, the value and the unit
    // are then placed one from another, so a wrong width here would shift all of them, and their
    // order can't be changed.
    _track->validate();
    centreOn(*_track, size.width() - spacing - _track->actualWidth());
    centreOn(*_trend, _track->x() - spacing - _trend->width());
    centreOn(*_value, _trend->x() - spacing - _value->width());
    centreOn(*_unit, _value->x() - layoutScale(UNIT_GAP) - _unit->width());
}

// The name is cut with ".." where it would reach the value or its unit.
void NewRankingItemRenderer::showNick(const RankingVO& player) {
    // The left edge of whatever stands nearest to the name; the unit is visible for achievements
    // alone.
    const double figure = _unit->isVisible() ? _unit->x() : _value->x();
    // The two spacings are the gap before the name and the one after it. At scale 1, with the face
    // at 60 and the figure at 400, the room is 400 - 60 - 56 - 24 = 260: the name runs from 128 to
    // 388 at most.
    const double room = figure - _photo->x() - layoutScale(FRAME) - 2 * layoutScale(SPACING);
    Formatter::spliceSingleLineLongString(player.nick, std::max(room, 0.0), *_nick);
    // Centred again, since the label's height may differ from the one `layOut` saw before the text
    // was set.
    _nick->setY((actualHeight() - _nick->height()) / 2);
}

// A table can be followed when its ip, port and id are all there; one missing part hides the
// button.
bool NewRankingItemRenderer::isTrackable(const RankingVO& player) {
    return !player.ip.isEmpty() && player.port != 0 && player.tid != 0 &&
           Localization::currentLocaleId() != LOCALE_WITHOUT_TRACKING;
}

bool NewRankingItemRenderer::isOwnRow() const {
    const auto user = userData();
    return user && data() && data()->uid == user->uid();
}

// Climbs from the touched object towards the row, so a touch on something inside the button counts
// as the button. A null target, or one reached by way of the row itself, gives false.
bool NewRankingItemRenderer::isOnTrackButton(const DisplayObject* target) const {
    for (; target && target != this; target = target->parent()) {
        if (target == _track.get())
            return true;
    }
    return false;
}

void NewRankingItemRenderer::onTouch(const Touch& touch) {
    // The helper is asked first, so it gets every touch, including those on the button or on a row
    // without data.
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK || isOnTrackButton(touch.target) || !data() ||
        !userData())
        return;
    SoundManager::playButtonClickSound();
    // The player's own card is filled from the user record; for others the uid and this row are
    // sent along.
    if (isOwnRow())
        return context().dispatchEventWith(UIEventNames::SHOW_USER_INFO, TableUserData::ofOwnRecord());
    context().dispatchEventWith(OPEN_USER_INFO_POP_UP, {.uid = data()->uid, .parent = refTo(this)});
}

void NewRankingItemRenderer::track() {
    if (!data())
        return;
    // The table is put together before the window is told to hide, so the later steps no longer
    // read `data()`.
    const RoomInfo table{.tid = data()->tid, .ip = data()->ip, .port = data()->port};
    context().dispatchEventWith(HIDE_RANKING_POP_UP);
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, FRAMES_BEFORE_TABLE);
    context().dispatchEventWith(
        PREPARE_LOGIN_ROOM, {.playNow = false, .enterFrom = RequestLoginData::MAIN_PAGE, .roomInfo = table});
}

} // namespace cardora

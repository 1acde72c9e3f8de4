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

constexpr const char* MEDALS[] = {"ranking_1st", "ranking_2nd", "ranking_3rd"};
constexpr SlicedSkin OWN_BACKGROUND{"ranking-own-row-background", {12, 12, 3, 60}};
constexpr SlicedSkin PHOTO_FRAME{"ranking-photo-frame", {8, 8, 8, 8}};

/// Centres and left edges along the row, in design pixels; the value ends where the arrow's column begins.
constexpr double PLACE_CENTRE = 46;
constexpr double PHOTO_FRAME_SIZE = 64;
constexpr double PHOTO = 58;
constexpr double PHOTO_LEFT = 92;
constexpr double NICK_LEFT = 172;
constexpr double NICK_WIDTH = 170;
constexpr double TRACK_COLUMN = 128;
constexpr double TREND_COLUMN = 40;
constexpr double VALUE_GAP = 6;
constexpr QSizeF TRACK_BUTTON{112, 48};
constexpr double NICK_SIZE = 24;
constexpr QRgb NICK_COLOR = 0xF2F6FF;
constexpr int FRAMES_BEFORE_TABLE = 1;

} // namespace

void NewRankingItemRenderer::initialize() {
    ItemRenderer::initialize();
    _background = Skins::itemBgTexture.addTo(*this);
    _ownBackground = OWN_BACKGROUND.addTo(*this);
    _placePlate = add<Image>("ranking-place-plate");
    _place = add<Label>(QString(), textStyles().rankingPageRankingNumFmt);
    _medal = add<Image>(MEDALS[0]);
    _photoFrame = PHOTO_FRAME.addTo(*this);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick,
                                 textStyles().smallLightTextFormat.withSize(NICK_SIZE).withColor(NICK_COLOR));
    _nick->setTruncates(true);
    _nick->setMaxWidth(layoutScale(NICK_WIDTH));
    _value = add<Label>(QString(), textStyles().rankingPageChipNumFmt);
    _trend = add<Image>("ranking-trend-up");
    for (const auto& part :
         std::initializer_list<Ref<DisplayObject>>{_background, _ownBackground, _placePlate, _place, _medal,
                                                   _photoFrame, _photo, _nick, _value, _trend})
        part->setTouchable(false);

    _track = add<DynamicHitAreaButton>(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures);
    _track->setLabel(Localization::getText("FRIEND.TRACK_BUTTON"), textStyles().friendPageBtnUpTextFmt);
    _track->setSize(layoutScale(TRACK_BUTTON));
    _track->triggered.add({this, &NewRankingItemRenderer::track});

    touched.add({this, &NewRankingItemRenderer::onTouch});
}

void NewRankingItemRenderer::draw() {
    setHeight(layoutScale(HEIGHT));
    if (isInvalid(Invalid::Data)) {
        setVisible(data() != nullptr);
        if (const auto& player = data()) {
            showPlace();
            showPhoto(*player);
            _nick->setText(player->nick);
            _value->setText(player->chipTotal > 0 ? Formatter::formatBigNumber(player->chipTotal)
                                                  : QString("0"));
            showTrend(*player);
            _track->setVisible(!player->ip.isEmpty() && player->port != 0 && player->tid != 0);
            _ownBackground->setVisible(isOwnRow());
            _background->setVisible(!isOwnRow());
        }
    }
    layOut();
    ItemRenderer::draw();
}

void NewRankingItemRenderer::showPlace() {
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
    _photo->loadAvatar({QString("%1_50").arg(player.uid), player.img}, "f");
}

void NewRankingItemRenderer::showTrend(const RankingVO& player) {
    _trend->setVisible(player.upOrDown != RankingVO::Trend::Steady);
    if (player.upOrDown != RankingVO::Trend::Steady)
        _trend->setPicture(player.upOrDown == RankingVO::Trend::Up ? "ranking-trend-up"
                                                                   : "ranking-trend-down");
}

void NewRankingItemRenderer::layOut() {
    const QSizeF size = actualSize();
    const QRectF whole({}, size);
    fitTo(*_background, whole);
    fitTo(*_ownBackground, whole);

    const double middle = size.height() / 2;
    const auto centreAt = [middle](DisplayObject& part, double x) {
        part.setPosition(x - part.width() / 2, middle - part.height() / 2);
    };
    centreAt(*_medal, layoutScale(PLACE_CENTRE));
    centreAt(*_placePlate, layoutScale(PLACE_CENTRE));
    centreAt(*_place, layoutScale(PLACE_CENTRE));
    const double frame = layoutScale(PHOTO_FRAME_SIZE);
    fitTo(*_photoFrame, {layoutScale(PHOTO_LEFT), middle - frame / 2, frame, frame});
    centreAt(*_photo, _photoFrame->x() + frame / 2);
    _nick->setPosition(layoutScale(NICK_LEFT), middle - _nick->height() / 2);

    const double trackCentre = size.width() - layoutScale(TRACK_COLUMN) / 2;
    _track->validate();
    centreAt(*_track, trackCentre);
    const double trendCentre = size.width() - layoutScale(TRACK_COLUMN + TREND_COLUMN / 2);
    centreAt(*_trend, trendCentre);
    const double valueRight = size.width() - layoutScale(TRACK_COLUMN + TREND_COLUMN + VALUE_GAP);
    _value->setPosition(valueRight - _value->width(), middle - _value->height() / 2);
}

bool NewRankingItemRenderer::isOwnRow() const {
    const auto user = userData();
    return user && data() && data()->uid == user->uid();
}

bool NewRankingItemRenderer::isOnTrackButton(const DisplayObject* target) const {
    for (; target && target != this; target = target->parent()) {
        if (target == _track.get())
            return true;
    }
    return false;
}

void NewRankingItemRenderer::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK || isOnTrackButton(touch.target) || !data() ||
        !userData())
        return;
    SoundManager::playButtonClickSound();
    if (isOwnRow())
        return context().dispatchEventWith(UIEventNames::SHOW_USER_INFO, TableUserData::ofOwnRecord());
    context().dispatchEventWith(OPEN_USER_INFO_POP_UP, {.uid = data()->uid, .parent = refTo(this)});
}

void NewRankingItemRenderer::track() {
    if (!data())
        return;
    const RoomInfo table{.tid = data()->tid, .ip = data()->ip, .port = data()->port};
    context().dispatchEventWith(HIDE_RANKING_POP_UP);
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, FRAMES_BEFORE_TABLE);
    context().dispatchEventWith(
        PREPARE_LOGIN_ROOM, {.playNow = false, .enterFrom = RequestLoginData::MAIN_PAGE, .roomInfo = table});
}

} // namespace cardora

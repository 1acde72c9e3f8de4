/*
 * Plays the finish of a match as a chain of tweens: the badge and the reward picture pop up, slide
 * left together, then a band opens and the labels fade in over it. Opening first loads the picture
 * atlas if it is absent, and the widgets are then built from the result data, so that data has to
 * be set before opening. One derived case, goods, knockout or tournament, decides the reward text,
 * the buttons and what they do. Leaving the stage kills the tweens, which also breaks the chain.
 */
#include "features/tournaments/result/NewKnockoutResult.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/social/ShareFeed.h"
#include "features/tabletop/TableScreen.h"
#include "features/tournaments/result/TournamentResult.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/PhotoCache.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/CommonRibbonAnimation.h"
#include "ui/photos/PhotoLoader.h"
#include "ui/sharing/ShareButton.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <numbers>

namespace cardora {

namespace {

constexpr auto FOLDER = "act/matchResultAnimation";
constexpr auto ATLAS = "matchResultAnimation-texture";
// Stands for the whole atlas when opening checks whether it is loaded; the ribbon halves are also
// drawn from it.
constexpr auto LOADED_PICTURE = "knockout_pop_up_reward_background";
constexpr double COVER_OPACITY = 0.85;
constexpr SlicedSkin BAND{"interactive-pane-background", {18, 18, 4, 4}};
constexpr double BAND_OPACITY = 0.7;
constexpr double BAND_ROOM = 36;

constexpr double LIGHT_SCALE = 5;
constexpr double PHOTO_SIZE = 100;
constexpr double FRAME_WIDTH = 108;
constexpr double FRAME_TOP = 120;
constexpr double RIBBON_HALF = 100;
constexpr double NAME_WIDTH = 170;
constexpr double NAME_CUT = 168;
constexpr double RANK_RISE = 16;
constexpr double LEAF_OUTSIDE = 40;
constexpr double LEAF_RISE = 24;

constexpr QPointF REWARD_AT{44, -118};
constexpr QPointF REWARD_FROM{74, -128};
constexpr double REWARD_TURN = 15;
constexpr double REWARD_START_SCALE = 1.3;

constexpr double LABELS_LEFT_OF_CENTRE = 40;
constexpr double LABEL_GAP = 8;
constexpr double REWARD_LINE_SPARE = 100;
constexpr double BUTTON_WIDTH = 190;
constexpr double BUTTON_GAP = 24;
constexpr double CARD_BEYOND_TITLE = 50;
constexpr double CARD_RISE = 28;
// Only these values of propsId put a card beside the title; the number also completes the card's
// texture name.
constexpr std::array PRIZE_CARDS{1, 6, 7, 8, 77};

constexpr double RIBBONS_RISE = 10;
constexpr double BADGE_START_SCALE = 0.4;
constexpr Duration POP_DELAY = 200ms;
constexpr Duration POP_TIME = 400ms;
constexpr Duration REWARD_TIME = 300ms;
constexpr Duration SLIDE_PAUSE = 200ms;
constexpr Duration SLIDE_TIME = 800ms;
constexpr double SLIDE_LEFT_OF_CENTRE = 230;
constexpr Duration BAND_TIME = 200ms;
constexpr Duration LABELS_FADE = 500ms;

constexpr int LONGEST_FACE_NAME = 4;

// Rotations are set in radians: 15 degrees become about 0.262.
constexpr double degrees(double value) {
    return value * std::numbers::pi / 180;
}

/// A picture of the finish's own atlas.
Ref<Texture> picture(const QString& name) {
    return assets().getTexture(name, ATLAS);
}

/// The player's own photo: the one cached, else the built-in face that a short field names, else the
/// default for the player's sex while the photo loads.
void showOwnPhoto(PhotoLoader& photo) {
    const QString key = QString::number(userField("uid").toLong()) + "_100";
    const QString field = userField("m_picture").toString();
    // A cached photo needs only its key, so the address stays empty.
    if (PhotoCache::instance().hasCache(key))
        return photo.loadCached({key, {}});
    // Length alone tells the two kinds of field apart: up to four characters is the name of a
    // built-in face, so "12" looks up "imgface_12"; anything longer is handled as a photo address.
    if (field.size() > LONGEST_FACE_NAME)
        return photo.loadCached({key, Utils::processPhotoUrl(field)});
    const auto face = assets().findTexture("imgface_" + field, "sub-texture");
    const bool isMan = userField("sex").toString() == u"m";
    // The lookup of the face may come back empty, and then the default picture for the sex stands
    // in.
    photo.setData(face ? face
                       : assets().getTexture(isMan ? "room-default-male-photo" : "room-default-female-photo",
                                             "main-texture"));
}

Ref<Label> line(Sprite& group, const QString& text, const TextFormat& format) {
    const auto label = group.add<Label>(text, format);
    label->setTouchable(false);
    return label;
}

} // namespace

NewKnockoutResult::NewKnockoutResult(TableScreen& screen) : _screen(screen) {
    // The event lets other code close this pop-up without holding it; the goods form sends it when
    // the player leaves.
    context().addEventListener(UIEventNames::CLOSE_MATCH_RESULT_POP_UP, {this, &NewKnockoutResult::hide});
    removedFromStage.add({this, &NewKnockoutResult::onStageLeft});
}

void NewKnockoutResult::open() {
    if (assets().findTexture(LOADED_PICTURE, ATLAS))
        return show();
    // A second call during loading adds nothing to the queue, as the load under way will show the
    // pop-up anyway.
    if (_isLoading)
        return;
    _isLoading = true;
    assets().enqueue(FOLDER);
    assets().loadQueue({this, [this](double progress) {
                            // Progress below 1 is ignored; the flag is cleared only at the end.
                            if (progress >= 1) {
                                _isLoading = false;
                                show();
                            }
                        }});
}

void NewKnockoutResult::show() {
    if (!popUpManager().isPopUp(*this))
        popUpManager().addPopUp(refTo(this), {.modal = false, .centered = false});
}

void NewKnockoutResult::hide() {
    if (popUpManager().isPopUp(*this))
        popUpManager().removePopUp(refTo(this));
}

// Goods win over the knockout flag: a knockout with goods counts as GOODS, so it gets the confirm
// button and no share button.
NewKnockoutResult::Case NewKnockoutResult::resultCase() const {
    if (_data.hasGoods)
        return Case::GOODS;
    return _data.isKnockOut ? Case::KNOCKOUT : Case::TOURNAMENT;
}

QString NewKnockoutResult::rewardLine() const {
    if (resultCase() != Case::KNOCKOUT)
        return _data.reward;
    // The chips are named even when score and mirrun are zero; those two join with " + " only when
    // positive. A score of 20 with a mirrun of 0 gives two parts.
    QString text = Localization::getText("COMMON.USER_CHIP", _data.chip);
    if (_data.score > 0)
        text += " + " + Localization::getText("COMMON.USER_SCORE", _data.score);
    if (_data.mirrun > 0)
        text += " + " + Localization::getText("STORE.STORE_POPUP_VX_TEXT", _data.mirrun);
    return text;
}

void NewKnockoutResult::initialize() {
    const auto cover = add<Quad>(QSizeF(stageWidth(), stageHeight()), BLACK);
    cover->setAlpha(COVER_OPACITY);
    // The band starts with no height on the middle line and is added before the badge and the
    // labels, so it lies under them once it opens.
    _band = BAND.addTo(*this, {0, stageHeight() / 2, stageWidth(), 0});
    _band->setVisible(false);
    _band->setTouchable(false);
    addBadge();
    addLabels();
    // Comes last, since the animation moves the badge and the reward picture built above.
    play();
}

void NewKnockoutResult::addBadge() {
    _badge = add<Sprite>();
    _badge->setTouchable(false);
    const auto light = _badge->add<Image>(picture("knockout_pop_up_reward_background_light"));
    light->setScale(LIGHT_SCALE);
    // The enlarged light starts at x = 0, so half its width is the axis on which every other part
    // of the badge is centred.
    const double middle = light->width() / 2;
    const double frameWidth = layoutScale(FRAME_WIDTH);
    const double frameTop = layoutScale(FRAME_TOP);

    const auto leaf = [&](bool isRight) {
        const auto leafPicture = _badge->add<Image>(picture("knockout_pop_up_reward_left_icon"));
        const double outside = layoutScale(LEAF_OUTSIDE);
        if (isRight) {
            leafPicture->setScaleX(-1);
            // Flipped, the picture reaches left from its x, so its own width is added. With the
            // middle at 500, a frame of 108, 40 outside and a leaf of 60, the right leaf spans 594
            // to 654 and the left one 346 to 406.
            leafPicture->setPosition(middle + frameWidth / 2 + outside + leafPicture->width(),
                                     frameTop - layoutScale(LEAF_RISE));
        } else {
            leafPicture->setPosition(middle - frameWidth / 2 - outside - leafPicture->width(),
                                     frameTop - layoutScale(LEAF_RISE));
        }
    };

    const auto photo = _badge->add<PhotoLoader>(layoutScale(PHOTO_SIZE), layoutScale(PHOTO_SIZE));
    showOwnPhoto(*photo);
    const auto frame = _badge->add<ThreeSliceImage>(picture("knockout_pop_up_reward_head_frame"), 20, 68);
    frame->setWidth(frameWidth);
    frame->setPosition(middle - frameWidth / 2, frameTop);
    // The photo is added before the frame, so the frame's edge covers it, but it can be placed
    // only now that the frame's height is known.
    photo->setPosition(middle - photo->width() / 2, frameTop + (frame->height() - photo->height()) / 2);

    const double ribbonTop = frame->bounds().bottom() - layoutScale(8.0);
    const double half = layoutScale(RIBBON_HALF);
    const auto leftRibbon = _badge->add<ThreeSliceImage>(picture(LOADED_PICTURE), 20, 60);
    leftRibbon->setWidth(half);
    leftRibbon->setPosition(middle - half, ribbonTop);
    const auto rightRibbon = _badge->add<ThreeSliceImage>(picture(LOADED_PICTURE), 20, 60);
    rightRibbon->setWidth(half);
    rightRibbon->setScaleX(-1);
    // The mirrored half hangs left from its x, so it runs from the middle to middle + half and
    // meets the left one without a gap.
    rightRibbon->setPosition(middle + half, ribbonTop);

    const auto nameBand =
        _badge->add<ThreeSliceImage>(picture("knockout_pop_up_reward_name_background"), 18, 134);
    nameBand->setWidth(layoutScale(NAME_WIDTH));
    nameBand->setPosition(middle - nameBand->width() / 2, ribbonTop - nameBand->height() / 2);
    const auto name = _badge->add<Label>(QString(), textStyles().knockoutPopUpNameFmt);
    // The limit of 168 is just under the band's 170. The label is filled before it is centred,
    // because centring depends on its final size.
    Formatter::spliceSingleLineLongString(userField("nick").toString(), layoutScale(NAME_CUT), *name);
    name->centerAt(nameBand->bounds().center());

    const auto rank =
        _badge->add<Image>(picture("knockout_pop_up_reward_ranking_" + QString::number(_data.ranking)));
    // The lower edge of the rank picture ends 16 scaled units above the lower edge of the ribbon.
    rank->setPosition(middle - rank->width() / 2,
                      leftRibbon->bounds().bottom() - layoutScale(RANK_RISE) - rank->height());
    leaf(false);
    leaf(true);

    // The badge turns and grows about its centre.
    const QRectF bounds = _badge->bounds();
    _badge->setPivot(bounds.center());
    // This picture belongs to the pop-up, not to the badge, so it can drop in with a scale and
    // path of its own; in return each move of the badge has to move it too.
    _rewardPicture = add<Image>(picture("knockout_pop_up_reward_image_" + QString::number(_data.ranking)));
    _rewardPicture->setPivot(_rewardPicture->bounds().center());
    _rewardPicture->setTouchable(false);
}

void NewKnockoutResult::addLabels() {
    _labels = add<Sprite>();
    // Hidden by alpha, not by visibility; the last step of the chain fades the group in.
    _labels->setAlpha(0);
    const auto title = line(*_labels, Localization::getText("ROOM.KNOCKOUT_RESULT_RANKING", _data.ranking),
                            textStyles().knockoutPopUpTipsFmt);
    const auto tip = line(*_labels, Localization::getText("ROOM.USER_MATCH_GET_REWARD"),
                          textStyles().knockoutPopUpTipsFmt);
    tip->setY(title->bounds().bottom() + layoutScale(LABEL_GAP));
    const auto reward = line(*_labels, rewardLine(), textStyles().knockoutPopUpRewardFmt);
    // The group starts 40 left of the centre. At scale 1 on a stage 1000 wide, a line runs from
    // 460 to at most 860. Wrapping has to come before the bounds below are read, or the buttons
    // would overlap a reward of several lines.
    reward->wrapAt(stageWidth() / 2 - layoutScale(REWARD_LINE_SPARE));
    reward->setY(tip->bounds().bottom() + layoutScale(LABEL_GAP));
    addButtons(*_labels, reward->bounds().bottom() + layoutScale(LABEL_GAP));
    addPrizeCard(*title);
    // The height is read after the buttons and the card are in, so the whole group is centred.
    _labels->setPosition(stageWidth() / 2 - layoutScale(LABELS_LEFT_OF_CENTRE),
                         (stageHeight() - _labels->height()) / 2);
}

void NewKnockoutResult::addButtons(Sprite& group, double top) {
    const auto button = [&](const SlicedSkin& up, const SlicedSkin& down, const char* textId) {
        const auto made = group.add<DynamicHitAreaButton>(up, down);
        made->setLabel(Localization::getText(textId), textStyles().smallLightTextFormat);
        made->setWidth(layoutScale(BUTTON_WIDTH));
        made->setY(top);
        return made;
    };
    const Case shown = resultCase();
    // Without a return button the green one starts one gap in. With it, at scale 1, the return
    // button ends at 190 and the green one starts at 214.
    double greenLeft = layoutScale(BUTTON_GAP);
    if (shown == Case::KNOCKOUT) {
        const auto back =
            button(Skins::blueUpScale3Textures, Skins::blueDownScale3Textures, "ROOM.KNOCKOUT_RESULT_RETURN");
        back->triggered.add({this, &NewKnockoutResult::returnToHall});
        greenLeft = back->bounds().right() + layoutScale(BUTTON_GAP);
    }
    // Goods lead on to the form, a knockout to another game, and a plain tournament back to the
    // hall; the click handler switches on the same case, so text and action have to change
    // together.
    const char* greenText = shown == Case::GOODS      ? "ROOM.USER_CONFIRM_INFO"
                            : shown == Case::KNOCKOUT ? "ROOM.KNOCKOUT_RESULT_PALY_AGAIN"
                                                      : "ROOM.KNOCKOUT_RESULT_RETURN";
    _greenButton = button(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures, greenText);
    _greenButton->setX(greenLeft);
    _greenButton->triggered.add({this, &NewKnockoutResult::onGreenButton});

    // The filler keeps its own copy, so the shared message has the place and chips that were set
    // when the buttons were built.
    const MatchUserOutData data = _data;
    const FeedFiller fill{this, [data](ShareFeed* feed) {
                              feed->message.replace("{0}", QString::number(data.ranking));
                              feed->message.replace("{1}", data.chip);
                          }};
    _share = group.add<ShareButton>("knockoutHall", fill, layoutScale(BUTTON_WIDTH), _greenButton->height());
    // Both buttons take the same spot and size, and the visibility set below shows exactly one of
    // them.
    _share->setPosition(_greenButton->position());
    const bool isSharing = shown == Case::KNOCKOUT && model().getData(ModelKeys::SOCIAL_SHARE_ENABLED);
    _share->setVisible(isSharing);
    _greenButton->setVisible(!isSharing);
}

void NewKnockoutResult::addPrizeCard(const Label& title) {
    if (std::ranges::find(PRIZE_CARDS, _data.propsId) == PRIZE_CARDS.end())
        return;
    const auto card = _labels->add<Image>(
        assets().getTexture("store_pro_small_" + QString::number(_data.propsId), "main-texture"));
    card->setRotation(degrees(REWARD_TURN));
    // Coordinates are those of the label group: right of the title's end, and above the group's
    // top edge because y is negative.
    card->setPosition(title.bounds().right() + layoutScale(CARD_BEYOND_TITLE), -layoutScale(CARD_RISE));
    const int propsId = _data.propsId;
    // The handler holds a plain pointer, as a counted reference kept by the card's own handler
    // would keep the card alive.
    card->touched.add({this, [card = card.get(), propsId](const Touch& touch) {
                           if (touch.ended() && Utils::checkClick(touch, *card))
                               context().dispatchEventWith(UIEventNames::SHOW_INVITE_CARD_INFO_PAGE, propsId);
                       }});
}

void NewKnockoutResult::play() {
    const QPointF centre{stageWidth() / 2, stageHeight() / 2};
    auto ribbons = add<CommonRibbonAnimation>();
    ribbons->setTouchable(false);
    ribbons->show({centre.x(), centre.y() - layoutScale(RIBBONS_RISE)});

    const QRectF bounds = _badge->bounds();
    // Moves the badge by the distance from its bounds' centre to the stage's centre, whatever its
    // pivot: with centres at (30, 20) and (640, 360), a position of (0, 0) becomes (610, 340).
    _badge->setPosition(centre - bounds.center() + _badge->position());
    _badge->setScale(BADGE_START_SCALE);
    _badge->setAlpha(0);
    tween(_badge, POP_TIME)
        .delay(POP_DELAY)
        .scale(1)
        .alpha(1)
        .ease(Ease::BackOut)
        .then({this, &NewKnockoutResult::slideAside});

    // The offsets count from the badge's position, which is its pivot. The picture travels 30 left
    // and 10 down and keeps its 15-degree tilt, since no tween turns it.
    _rewardPicture->setPosition(_badge->position() + layoutScale(REWARD_FROM));
    _rewardPicture->setRotation(degrees(REWARD_TURN));
    _rewardPicture->setAlpha(0);
    _rewardPicture->setScale(REWARD_START_SCALE);
    // Starts together with the badge at 200 ms but takes 300 ms, not 400, so it lands at 500 ms,
    // before the badge settles at 600 ms.
    tween(_rewardPicture, REWARD_TIME)
        .delay(POP_DELAY)
        .moveTo(_badge->position() + layoutScale(REWARD_AT))
        .alpha(1)
        .scale(1)
        .ease(Ease::BackIn);
}

void NewKnockoutResult::slideAside() {
    // Brings the badge's centre to 230 left of the stage's centre: on a stage 1280 wide with the
    // badge at 640, the shift is 640 - 230 - 640 = -230.
    const double shift =
        stageWidth() / 2 - layoutScale(SLIDE_LEFT_OF_CENTRE) - (_badge->bounds().center().x());
    const QPointF to = _badge->position() + QPointF(shift, 0);
    tween(_badge, SLIDE_TIME)
        .delay(SLIDE_PAUSE)
        .moveTo(to)
        .ease(Ease::QuadOut)
        .then({this, &NewKnockoutResult::openBand});
    // Pause, time and easing match the badge's tween, so the picture keeps its offset all the way;
    // a change to one tween needs the same in the other.
    tween(_rewardPicture, SLIDE_TIME)
        .delay(SLIDE_PAUSE)
        .moveTo(to + layoutScale(REWARD_AT))
        .ease(Ease::QuadOut);
}

void NewKnockoutResult::openBand() {
    // The band is fitted to the labels plus 36: labels 200 high give 236. As height and y are
    // tweened together, it grows evenly up and down from the middle line.
    const double height = _labels->height() + layoutScale(BAND_ROOM);
    _band->setVisible(true);
    _band->setAlpha(BAND_OPACITY);
    // The labels start to fade in only when the band has its full height, so they don't appear
    // before their background.
    tween(_band, BAND_TIME)
        .height(height)
        .y(stageHeight() / 2 - height / 2)
        .then({this, [this] { tween(_labels, LABELS_FADE).alpha(1); }});
}

// Without this, a tween still running could finish after the pop-up has gone and start the next
// step. The references are empty until the widgets are built, hence the test.
void NewKnockoutResult::onStageLeft() {
    for (const Owner* target :
         {static_cast<const Owner*>(_badge.get()), static_cast<const Owner*>(_band.get()),
          static_cast<const Owner*>(_labels.get()), static_cast<const Owner*>(_rewardPicture.get())})
        if (target)
            killTweensOf(target);
}

void NewKnockoutResult::returnToHall() {
    hide();
    _screen.returnToHall();
}

void NewKnockoutResult::onGreenButton() {
    switch (resultCase()) {
    case Case::GOODS:
        hide();
        // The form gets a copy of the same result data and the same screen, and from there it
        // takes over the way back to the hall.
        make<TournamentResult>(TournamentResult::RESULT_WIDTH, TournamentResult::RESULT_HEIGHT,
                               TournamentResult::RESULT_HEADER, TournamentResult::RESULT_BOTTOM, _data,
                               _screen)
            ->open();
        return;
    case Case::KNOCKOUT:
        hide();
        _screen.playAgain();
        return;
    case Case::TOURNAMENT: return returnToHall();
    }
}

} // namespace cardora

/*
 * Builds the player's panel, puts it on the screen and fills it from the model. initialize() adds
 * the children first and then calls watchUser() and listenForTaps(), which work on those children.
 * From then on each user field reaches its label through a watcher, while the records come
 * together as one USER_DETAIL_INFO value that showDetails() spreads over the rows. Joining and
 * leaving the stage switch the touch listener on the background and the late entry of the nick.
 * Taps on the buttons lead out as events through the context.
 */
#include "features/profile/details/UserDetailsPage.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "features/profile/details/BestPoker.h"
#include "features/profile/details/UserDetails.h"
#include "features/profile/edit/FacePicture.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/hub/UIControl.h"
#include "ui/photos/HeadImageFrame.h"
#include "util/ExpUtil.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/TouchHelper.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

// The panel is as large as the stage less these, and stands this far above the bottom edge.
constexpr QSizeF STAGE_MARGINS{316, 108};
constexpr double BOTTOM_DISTANCE = 140;
constexpr double SHOWN_SCALE = 0.9;
constexpr double FIRST_ALPHA = 0.5;
constexpr auto FADE = 0.4s;
constexpr auto NICK_DELAY = 400ms;

constexpr double EDGE = 36;
constexpr QPointF PHOTO{EDGE, 30};
constexpr double PHOTO_SIZE = 106;
constexpr double TEXT_LEFT = 172;
// The width is 0 because only the corner and the height are read; showNick() works out the room
// for the text.
constexpr QRectF NICK{TEXT_LEFT, 30, 0, 44};
constexpr double VIP_GAP = 10;
constexpr QPointF UID{TEXT_LEFT, 80};
constexpr QSizeF BANK_BUTTON{168, 64};
constexpr SlicedSkin GOLD_UP{"user-details-gold-btn-up", 20, 20};
constexpr SlicedSkin GOLD_DOWN{"user-details-gold-btn-down", 20, 20};
constexpr QPointF CHIPS{TEXT_LEFT, 116};
constexpr double MIRRUN_SHIFT = 260;
constexpr double AMOUNT_HEIGHT = 34;
constexpr double ICON_GAP = 8;

constexpr double LEVEL_TOP = 170;
constexpr QSizeF LEVEL_ICON{36, 36};
constexpr QRectF LEVEL{EDGE + 44, LEVEL_TOP, 120, 36};
constexpr QRectF EXPERIENCE{TEXT_LEFT, LEVEL_TOP + 12, 360, 14};
constexpr SlicedSkin EXPERIENCE_TRACK{"main_user_exp_bg", 5, 2};
constexpr SlicedSkin EXPERIENCE_FILL{"main_user_exp_fill", 5, 2};
// The bar ends at 172 + 360 = 532, so the numbers begin at 546.
constexpr double NUMBERS_GAP = 14;
constexpr double TITLE_WIDTH = 200;

constexpr double RECORDS_TOP = 224;
constexpr double RECORDS_BOTTOM = 24;
constexpr double LINE_HEIGHT = 56;
constexpr double CARDS_LINE_HEIGHT = 80;
constexpr double LINE_GAP = 8;
/// The lines and the gaps between them, which a taller screen stretches to fill the panel.
constexpr double RECORDS_HEIGHT = 4 * LINE_HEIGHT + CARDS_LINE_HEIGHT + 4 * LINE_GAP;
constexpr double CAPTION_WIDTH = 300;
constexpr double CAPTION_INDENT = 20;
constexpr SlicedSkin LINE_PLATE{"user-details-line", {14, 14, 4, 4}};
constexpr QSizeF MORE_BUTTON{142, 48};
constexpr double ACHIEVEMENT_ICON = 48;
constexpr double ACHIEVEMENT_NAME_GAP = 12;

// Takes the first entry with this id; an unknown id gives an empty name, and the achievement is
// then shown by its icon alone.
QString achievementName(const QString& id) {
    for (const Xml& glory : Localization::getXml("XML_RESOURCE.GLORY_LIST").descendants("a")) {
        if (glory.attribute("id") == id)
            return glory.child("b").text();
    }
    return {};
}

// The check for no hands avoids a division by zero. 1 win and 2 losses give "33.3%", and no hands
// "0.0%".
QString winRate(const UserDetails& details) {
    const qint64 hands = details.wins + details.losses;
    const double rate = hands != 0 ? 100.0 * double(details.wins) / double(hands) : 0;
    return QString::number(rate, 'f', 1) + '%';
}

/// A record of chips with its unit, as every amount of chips is written: "50,020,000 chip".
QString chipsRecord(qint64 chips) {
    return Localization::getText("LOGIN.RECORD_CHIPS", Amount(chips));
}

} // namespace

// At a layout scale of 1, a stage of 1280 by 720 gives a panel of 964 by 612. Both arguments are
// used again when the panel opens or closes, so they must outlive it.
UserDetailsPage::UserDetailsPage(Sprite& screen, DisplayObject& background)
    : _screen(screen), _background(background) {
    setSize(stageWidth() - layoutScale(STAGE_MARGINS.width()),
            stageHeight() - layoutScale(STAGE_MARGINS.height()));
    UIControl::instance().addBackLayer(*this, {this, &UserDetailsPage::hidePopup});
}

// Works as a switch: a call while the panel is shown closes it. Scale, alpha and place are set
// before the panel joins the screen, so it does not appear for a moment in its last state, and
// each opening fades in from half alpha.
void UserDetailsPage::showPopup() {
    if (isShown())
        return hidePopup();
    setScale(SHOWN_SCALE);
    setAlpha(FIRST_ALPHA);
    // In the middle of the screen, whatever its shape: the user bar that it rises from is narrower.
    setPosition(layoutCenter(0, stageWidth(), width()),
                stageHeight() - layoutScale(BOTTOM_DISTANCE) - height());
    _screen.addChild(refTo(this));
    tween(this, FADE).alpha(1);
}

// Closes at once, with no fade. The panel leaves the screen before the event goes out, so a
// listener finds it already gone.
void UserDetailsPage::hidePopup() {
    removeFromParent();
    context().dispatchEventWith(CommandEventNames::HIDE_USER_INFO_PAGE);
}

void UserDetailsPage::initialize() {
    Skins::backgroundBackScale9Textures.addTo(*this, QRectF(0, 0, actualWidth(), actualHeight()));
    addUpperArea();
    addAmounts();
    addLevelRow();
    addRecords();
    watchUser();
    listenForTaps();
    addedToStage.add({this, &UserDetailsPage::onAddedToStage});
    removedFromStage.add({this, &UserDetailsPage::onRemovedFromStage});
    // The check keeps HIDE_USER_INFO_PAGE from being sent when a login finds no panel to close.
    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, [this] {
                                                                       if (isShown())
                                                                           hidePopup();
                                                                   }});
}

void UserDetailsPage::addUpperArea() {
    _photo = add<HeadImageFrame>();
    _photo->setPosition(layoutScale(PHOTO));
    _photo->setSize(layoutScale(QSizeF(PHOTO_SIZE, PHOTO_SIZE)));

    // Built before the nick, whose tap area and text are both limited by this button's left edge.
    _bank = add<DynamicHitAreaButton>(GOLD_UP, GOLD_DOWN);
    _bank->setIcon(Skin("user-details-bank-icon"));
    _bank->setSize(layoutScale(BANK_BUTTON));
    _bank->setPosition(actualWidth() - layoutScale(EDGE + BANK_BUTTON.width()), layoutScale(PHOTO.y()));
    _bank->setLabel(Localization::getText("LOGIN.USER_INFO_PAGE_BANK_BTN_LABEL"),
                    textStyles().userDetailPageGloryBtnFmt);
    NewerTipManager::instance().registerNewerTip("mainPage", "privateBank", NewerTipDirection::UP, _bank);

    // Made without a parent: onAddedToStage() adds it once the delay is over. Until then
    // showNick() can already set its text.
    _nick = make<Label>();
    textStyles().tryUseTextField(*_nick, textStyles().userDetailPageNameFmt);
    _nick->setTouchable(false);
    _nick->setVerticalAlign(Align::Center);
    _nick->setPosition(layoutScale(NICK.topLeft()));
    _nick->setHeight(layoutScale(NICK.height()));
    // A separate sprite takes the taps, as the label itself is not touchable and is off the panel
    // during the delay. It spans the room up to the bank button, so a short nick is as easy to hit
    // as a long one.
    _nickArea = add<Sprite>();
    _nickArea->setHitArea(QRectF(layoutScale(NICK.topLeft()),
                                 QSizeF(_bank->x() - layoutScale(NICK.left()), layoutScale(NICK.height()))));

    _vip = add<Image>("vip_icon_1");
    _vip->setVisible(false);
    _vip->setTouchable(false);

    _uid = add<Label>(QString(), textStyles().userDetailPageUIDFmt);
    _uid->setPosition(layoutScale(UID));
    _uid->setTouchable(false);
}

void UserDetailsPage::addAmounts() {
    // Returns the icon with its label, so that a caller can hide both. With the icon at 172, the
    // text starts at 172 + 34 + 8 = 214.
    const auto addAmount = [this](const QString& icon, QPointF place) {
        const auto image = add<Image>(icon);
        image->setTouchable(false);
        placeIn(*image, QRectF(layoutScale(place), layoutScale(QSizeF(AMOUNT_HEIGHT, AMOUNT_HEIGHT))));
        const auto amount = add<Label>(QString(), textStyles().main_chipTFmt);
        amount->setTouchable(false);
        amount->setVerticalAlign(Align::Center);
        amount->setPosition(layoutScale(place.x() + AMOUNT_HEIGHT + ICON_GAP, place.y()));
        amount->setHeight(layoutScale(AMOUNT_HEIGHT));
        return std::pair{image, amount};
    };
    _chips = addAmount("chip-icon", CHIPS).second;
    std::tie(_mirrunIcon, _mirrun) = addAmount("user-details-mirrun-icon", CHIPS + QPointF(MIRRUN_SHIFT, 0));
}

void UserDetailsPage::addLevelRow() {
    const auto icon = add<Image>("icon_level");
    icon->setTouchable(false);
    placeIn(*icon, layoutScale(QRectF(QPointF(EDGE, LEVEL_TOP), LEVEL_ICON)));
    _level = add<Label>(QString(), textStyles().main_leveTFmt);
    _level->setTouchable(false);
    _level->setVerticalAlign(Align::Center);
    fitTo(*_level, layoutScale(LEVEL));

    _experience = add<ProgressBar>(EXPERIENCE_TRACK, EXPERIENCE_FILL);
    _experience->setRange(0, 100);
    _experience->setTouchable(false);
    fitTo(*_experience, layoutScale(EXPERIENCE));
    _experienceGlow = add<Image>("user-details-exp-glow");
    _experienceGlow->setTouchable(false);

    _experienceNumbers = add<Label>(QString(), textStyles().userDetailPageUserExpNumFmt);
    _experienceNumbers->setTouchable(false);
    _experienceNumbers->setVerticalAlign(Align::Center);
    _experienceNumbers->setPosition(layoutScale(EXPERIENCE.right() + NUMBERS_GAP, LEVEL_TOP));
    _experienceNumbers->setHeight(layoutScale(LEVEL.height()));

    // Placed before the title, which is laid out leftwards from this button.
    const auto help = add<DynamicHitAreaButton>("user-details-level-up", "user-details-level-down");
    help->setPosition(actualWidth() - layoutScale(EDGE) - help->width(),
                      layoutScale(LEVEL_TOP + LEVEL.height() / 2) - help->height() / 2);
    help->triggered.add({this, [] { context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, 2); }});

    _title = add<Label>(QString(), textStyles().userDetailPageContentSmallerFmt.aligned(TextAlign::Right));
    _title->setTouchable(false);
    _title->setVerticalAlign(Align::Center);
    _title->setSize(layoutScale(TITLE_WIDTH), layoutScale(LEVEL.height()));
    _title->setPosition(help->x() - layoutScale(ICON_GAP + TITLE_WIDTH), layoutScale(LEVEL_TOP));
}

void UserDetailsPage::addRecords() {
    // With a free height of 420 design pixels, 420 / 336 gives a stretch of 1.25: lines of 56
    // become 70 and gaps of 8 become 10. Below 336 the factor stays at 1, so the lines keep their
    // height and the list scrolls instead.
    const QRectF area(layoutScale(EDGE), layoutScale(RECORDS_TOP), actualWidth() - layoutScale(2 * EDGE),
                      actualHeight() - layoutScale(RECORDS_TOP + RECORDS_BOTTOM));
    // The panel is as tall as the screen allows, so a squarer screen would leave half of it empty.
    _recordStretch = std::max(1.0, area.height() / layoutScale(RECORDS_HEIGHT));
    // recordHeight() reads _recordStretch, so the factor has to be set before this gap and the
    // lines below are worked out.
    _records = add<ScrollContainer>(Layout{.gap = recordHeight(LINE_GAP)});
    _records->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    _records->setScrollBars(ScrollBars::None);
    fitTo(*_records, area);

    _maxMoney = addRecordLine("LOGIN.MAX_CHIPS_TEXT", LINE_HEIGHT);
    _maxMoney->setText(chipsRecord(0));
    _maxAward = addRecordLine("LOGIN.MAX_WIN_CHIPS_TEXT", LINE_HEIGHT);
    _maxAward->setText(chipsRecord(0));
    _winRate = addRecordLine("LOGIN.CARD_WIN_RATE_TEXT", LINE_HEIGHT);
    _winRate->setText("0%");

    // The value label of this line holds the text for no hand, and the cards lie in the same line
    // at the same x. showDetails() fills one or the other, so they do not overlap.
    _noBestPoker = addRecordLine("LOGIN.BEST_CARD_TEXT", CARDS_LINE_HEIGHT);
    _bestPoker = _noBestPoker->parent()->add<BestPoker>();
    _bestPoker->setPosition(_noBestPoker->x(),
                            layoutCenter(0, recordHeight(CARDS_LINE_HEIGHT),
                                         layoutScale(PokerCard::SIZE.height() * BestPoker::CARD_SCALE)));

    // Built like the line above: a label for no achievement, with a sprite in its place that
    // showAchievement() fills.
    _noAchievement = addRecordLine("LOGIN.NEWEST_ACHI_TEXT", LINE_HEIGHT);
    _achievement = _noAchievement->parent()->add<Sprite>();
    _achievement->setPosition(_noAchievement->x(), 0);
    _achievement->setTouchable(false);
    const auto more = _noAchievement->parent()->add<DynamicHitAreaButton>(GOLD_UP, GOLD_DOWN);
    more->setLabel(Localization::getText("LOGIN.USER_INFO_PAGE_MORE_GLORY_BTN_LABEL"),
                   textStyles().userDetailPageGloryBtnFmt);
    more->setPadding(layoutScale(paddingOf(16, 0)));
    more->setMinWidth(layoutScale(MORE_BUTTON.width()));
    more->setHeight(layoutScale(MORE_BUTTON.height()));
    placeIn(*more, QRectF(0, 0, area.width() - layoutScale(CAPTION_INDENT), recordHeight(LINE_HEIGHT)),
            Align::End);
    more->triggered.add({this, [] {
                             AnalysisUtil::onEvent(AnalysisEventIds::SEC_MENU_USERINFO_GLORY);
                             context().dispatchEventWith(CommandEventNames::OPEN_GLORY_POP_UP);
                         }});
}

// Line heights and the gap go through here, so that they grow by the same factor; icons, cards and
// the button keep their own size and are centred in the taller line.
double UserDetailsPage::recordHeight(double designHeight) const {
    return layoutScale(designHeight) * _recordStretch;
}

// Adds a plate with a caption and returns the empty value label to its right, at 20 + 300 = 320. A
// caller that puts more into the line reaches it through the label's parent(). _records must be
// fitted first, as its width becomes the line's.
Ref<Label> UserDetailsPage::addRecordLine(const char* captionId, double designHeight) {
    const double width = _records->width();
    const double height = recordHeight(designHeight);
    const auto line = _records->content().add<Sprite>();
    LINE_PLATE.addTo(*line, QRectF(0, 0, width, height));
    const auto caption =
        line->add<Label>(Localization::getText(captionId), textStyles().userDetailPageContentFmt);
    caption->setTouchable(false);
    caption->setVerticalAlign(Align::Center);
    caption->setPosition(layoutScale(CAPTION_INDENT), 0);
    caption->setSize(layoutScale(CAPTION_WIDTH), height);
    const auto value = line->add<Label>(QString(), textStyles().middleLightTextFormat);
    value->setTouchable(false);
    value->setVerticalAlign(Align::Center);
    value->setPosition(layoutScale(CAPTION_INDENT + CAPTION_WIDTH), 0);
    value->setHeight(height);
    return value;
}

// Each field has its own watcher, so a change redraws little more than its own label.
// "bank_password" matters only at a tap, so it is read then and not watched.
void UserDetailsPage::watchUser() {
    model().watchProperty(ModelKeys::USER_DATA, "nick", {this, &UserDetailsPage::showNick});
    model().watchProperty(ModelKeys::USER_DATA, "uid",
                          {this, [this](const Value& uid) { _uid->setText("UID:" + uid.toString()); }});
    model().watchProperty(ModelKeys::USER_DATA, "level", {this, &UserDetailsPage::showLevel});
    model().watchProperty(ModelKeys::USER_DATA, "title",
                          {this, [this](const Value& title) { _title->setText(title.toString()); }});
    model().watchProperty(ModelKeys::USER_DATA, "money",
                          {this, [this](const Value& money) { _chips->setText(Amount::of(money)); }});
    model().watchProperty(ModelKeys::USER_DATA, "mirrun",
                          {this, [this](const Value& mirrun) { _mirrun->setText(Amount::of(mirrun)); }});
    // The amount is kept up to date even while it is hidden, so it is right when the support flag
    // turns on.
    model().watchData(ModelKeys::STORE_SUPPORT_VX, {this, [this](bool supported) {
                                                        _mirrunIcon->setVisible(supported);
                                                        _mirrun->setVisible(supported);
                                                    }});
    model().watchProperty(ModelKeys::USER_DATA, "sex",
                          {this, [this](const Value& sex) { _photo->setMale(sex.toString() != "f"); }});
    model().watchProperty(ModelKeys::USER_DATA, "vip", {this, &UserDetailsPage::showVip});
    model().watchData(ModelKeys::HEAD_IMAGE_EDITABLE,
                      {this, [this](bool editable) { _photo->setEditable(editable); }});
    model().watchProperty(ModelKeys::USER_DATA, "s_picture", {this, &UserDetailsPage::showPicture});
    model().watchProperty(ModelKeys::USER_DATA, "experience", {this, &UserDetailsPage::showExperience});
    model().watchData(ModelKeys::USER_DETAIL_INFO, {this, &UserDetailsPage::showDetails});
}

void UserDetailsPage::listenForTaps() {
    _photo->addEventListener(HeadImageFrame::EVENT_EDIT, {this, &UserDetailsPage::onEdit});
    _nickArea->touched.add({this, [this](const Touch& touch) {
                                if (_nickTaps.check(touch, *_nickArea) == TouchHelper::CLICK)
                                    onEdit();
                            }});
    // The password is looked up at the tap, so one set or removed while the panel exists changes
    // where the button leads.
    _bank->triggered.add({this, [] {
                              context().dispatchEventWith(userField("bank_password").isTruthy()
                                                              ? UIEventNames::SHOW_BANK_PASSWORD
                                                              : UIEventNames::SHOW_BANK_POPUP);
                          }});
}

void UserDetailsPage::onAddedToStage() {
    // The wait of 400 ms equals the fade, so the nick appears when the panel has reached full
    // alpha.
    _nickDelay = setTimeout(NICK_DELAY, {this, [this] { addChild(_nick); }});
    _background.touched.add({this, &UserDetailsPage::onBackgroundTouch});
}

void UserDetailsPage::onRemovedFromStage() {
    // Without the cancel, closing within the 400 ms would let the timer add the nick to a closed
    // panel. Taking the nick off makes the next opening start without it again.
    _nickDelay.cancel();
    _nick->removeFromParent();
    // Left in place, the listener would let touches call hidePopup() on a closed panel and send
    // its event again.
    _background.touched.remove({this, &UserDetailsPage::onBackgroundTouch});
}

// Only the start of a touch counts, so one press closes the panel once. A press beside or below
// the panel closes it, with the edges themselves counted as outside; one above the top edge leaves
// it open.
void UserDetailsPage::onBackgroundTouch(const Touch& touch) {
    if (!touch.began())
        return;
    const QRectF panel = stageBounds();
    const QPointF at = touch.position;
    if (at.x() <= panel.left() || at.x() >= panel.right() || at.y() >= panel.bottom())
        hidePopup();
}

// Reached from both the photo and the nick. The first event counts each tap, the second only those
// that open the editor.
void UserDetailsPage::onEdit() {
    AnalysisUtil::onEvent(AnalysisEventIds::HOME_PAGE_HEAD_IMG);
    if (!_photo->editable())
        return;
    AnalysisUtil::onEvent(AnalysisEventIds::SEC_MENU_USERINFO_DETAIL);
    context().dispatchEventWith(CommandEventNames::SHOW_USER_INFO_EDIT_POPUP);
}

// Shortens the nick to what the bank button and the badge leave free. With the nick at 172, the
// button at 760 and a badge 40 wide, the room is 760 - 172 - 10 - 50 = 528; without the badge it
// is 578. The floor of 0 keeps the room from going negative.
void UserDetailsPage::showNick(const Value& nick) {
    const double vipRoom = _vip->isVisible() ? _vip->width() + layoutScale(VIP_GAP) : 0;
    const double room = _bank->x() - _nick->x() - layoutScale(VIP_GAP) - vipRoom;
    Formatter::spliceSingleLineLongString(nick.toString(), std::max(room, 0.0), *_nick);
    // Comes after the text is set, because the badge follows the width that the shortened nick
    // really takes.
    _vip->setPosition(_nick->x() + _nick->width() + layoutScale(VIP_GAP),
                      _nick->y() + (_nick->height() - _vip->height()) / 2);
}

void UserDetailsPage::showLevel(const Value& level) {
    _level->setText(ExpUtil::levelText(level));
}

// Visibility and texture are set before showNick() runs, since it counts the badge's width only if
// the badge is visible. A grade without a texture keeps the icon from before.
void UserDetailsPage::showVip(const Value& vip) {
    const int grade = vip.toInt();
    _vip->setVisible(grade > 0);
    if (const auto icon = assets().findTexture("vip_icon_" + QString::number(grade), "main-texture"))
        _vip->setTexture(icon);
    showNick(userField("nick"));
}

// A number is turned into a picture by FacePicture at the photo's size; other values are loaded.
// The watched value only makes this choice: what to load is read again from the user's data,
// "s_picture" after a Facebook login and "b_picture" after others.
void UserDetailsPage::showPicture(const Value& picture) {
    if (FacePicture::isNumber(picture))
        return _photo->setImage(FacePicture::of(picture, layoutScale(QSizeF(PHOTO_SIZE, PHOTO_SIZE))));
    const bool isSocial =
        cookieService().readString(CookieKeys::LOGIN_TYPE) == LoginTypes::LOGIN_TYPE_FACEBOOK;
    _photo->loadImage(userField(isSocial ? "s_picture" : "b_picture").toString());
}

void UserDetailsPage::showExperience(const Value& experience) {
    const int percent = ExpUtil::instance().getLevelProgressPercent(experience.toInt());
    _experience->setValue(percent);
    _experienceNumbers->setText(ExpUtil::instance().getLevelProgressLabel(experience.toInt()));
    _experienceGlow->setVisible(percent > 0);
    // The glow sits on the tip of the fill: a bar at 172 and 360 wide, filled to 50 percent, puts
    // its centre at 352. At 0 percent there is no tip, and it is hidden.
    const double end = _experience->x() + _experience->width() * percent / 100;
    _experienceGlow->centerAt({end, _experience->y() + _experience->height() / 2});
}

// The records stay while the next ones load, and go with the login that they were of.
void UserDetailsPage::showDetails(const std::variant<Ref<UserDetails>, QString>& info) {
    // get_if gives null when the variant holds the text. A text, or an empty reference while there
    // is user data, leaves the rows as they are; an empty reference with no user data clears them.
    const auto* details = std::get_if<Ref<UserDetails>>(&info);
    if (details && !*details && !userData())
        return forgetRecords();
    if (!details || !*details)
        return;
    const UserDetails& records = **details;
    const qint64 mostMoney = records.maxMoney > 0 ? records.maxMoney : userField("money").toLong();
    _maxMoney->setText(chipsRecord(mostMoney));
    _maxAward->setText(chipsRecord(std::max<qint64>(records.maxAward, 0)));
    _winRate->setText(winRate(records));
    // The cards and the achievement are filled first, because the two texts below depend on the
    // outcome: whether the row is visible and whether the sprite has a child.
    _bestPoker->setCardValue(records.bestPoker);
    showAchievement(records.achievementIds);
    // A new player has neither yet: the rows say so, rather than stand bare.
    _noBestPoker->setText(_bestPoker->isVisible() ? QString()
                                                  : Localization::getText("LOGIN.BEST_CARD_NONE"));
    _noAchievement->setText(_achievement->children().empty() ? Localization::getText("LOGIN.NEWEST_ACHI_NONE")
                                                             : QString());
}

void UserDetailsPage::showAchievement(const QStringList& ids) {
    // A copy of the list, so that disposing of the children cannot disturb the loop over them.
    const std::vector<Ref<DisplayObject>> shown = _achievement->children();
    for (const auto& child : shown)
        child->dispose();
    // Shows one achievement, the first in the list that has a texture: if the newest has none, the
    // next one is tried. When none has, the sprite stays empty and showDetails() writes the text
    // for it.
    for (const QString& id : ids) {
        const auto icon = assets().findTexture("glory_" + id, "main-texture");
        if (!icon)
            continue;
        const auto image = _achievement->add<Image>(icon);
        image->setSize(layoutScale(QSizeF(ACHIEVEMENT_ICON, ACHIEVEMENT_ICON)));
        image->setY(layoutCenter(0, recordHeight(LINE_HEIGHT), image->height()));
        const auto name = _achievement->add<Label>(achievementName(id), textStyles().middleLightTextFormat);
        name->setVerticalAlign(Align::Center);
        name->setPosition(image->width() + layoutScale(ACHIEVEMENT_NAME_GAP), 0);
        name->setHeight(recordHeight(LINE_HEIGHT));
        return;
    }
}

// Brings the rows back to how addRecords() left them. A text that is not 11 characters long hides
// the cards, and the two labels are blanked rather than set to their "none" texts, which speak
// only of records that have arrived.
void UserDetailsPage::forgetRecords() {
    _maxMoney->setText(chipsRecord(0));
    _maxAward->setText(chipsRecord(0));
    _winRate->setText("0%");
    _bestPoker->setCardValue({});
    _noBestPoker->setText({});
    showAchievement({});
    _noAchievement->setText({});
}

} // namespace cardora

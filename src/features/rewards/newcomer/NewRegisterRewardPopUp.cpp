/*
 * Shows three columns of daily rewards, slides a highlight to the day the player has reached and
 * claims that day's reward. Showing starts with a request for the descriptions: an unusable reply
 * skips the popup and goes straight to the completion callback, any other puts it on stage and
 * starts the slide. The claim's reply then either plays the reward animation or shows a refusal,
 * and both close the popup. The completion callback is shared by several paths and runs at most
 * once. Layout numbers are unscaled and pass through layoutScale where they are applied.
 */
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Value.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/CommonRewardAnimation.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{748, 448};
constexpr double TITLE_ABOVE = 19;
constexpr double TITLE_LOGO_GAP = 12;
constexpr QRectF INNER_PANEL{4, 40, 740, 288};
constexpr QSizeF COLUMN{220, 224};
// Also the height of the band that holds the day titles, between the inner panel's top and the
// columns.
constexpr double COLUMNS_BELOW_INNER_TOP = 42;
constexpr QSizeF DESCRIPTION_PANEL{220, 90};
// 2 narrower than the plain panel, so the highlight centres it with 1 free on each side.
constexpr QSizeF LIT_DESCRIPTION_PANEL{218, 90};
constexpr double DESCRIPTION_ABOVE_BOTTOM = 2;
constexpr QSizeF LIGHT{200, 180};
// Measured upward from the middle of the column to the middle of the light.
constexpr double LIGHT_ABOVE_CENTRE = 55;
/// Where the day's three pictures stand, from the column's top centre.
constexpr QPointF GIFT_CENTRE{-46, 52};
constexpr QPointF PROP_CENTRE{48, 52};
constexpr QPointF CHIPS_CENTRE{0, 88};
constexpr QSizeF BUTTON{272, 68};
constexpr SlicedSkin CONFIRM_UP{"newer_reward_page_background_confirm_up_new", 40, 2};
constexpr SlicedSkin CONFIRM_DOWN{"newer_reward_page_background_confirm_down_new", 40, 2};

constexpr double SHOWING_ALPHA = 0.5;
constexpr auto FADE_IN = 0.3s;
constexpr auto FIRST_DAY_SLIDE = 1s;
constexpr auto SLIDE = 0.8s;
constexpr auto COMPLETION_AFTER_REFUSAL = 0.9s;
// Counted in frames, unlike the durations above.
constexpr int CLOSING_FRAMES = 30;
constexpr int GRANTED = 2;

// The textures that differ from day to day; the prop's two pictures serve all three days and stand
// apart.
struct DayPictures {
    const char* litChips;
    const char* darkChips;
    const char* litGift;
    const char* darkGift;
};
// Indexed by column, so the order must stay that of the days.
constexpr std::array<DayPictures, 3> PICTURES{{
    {"store_prd_101", "newer_reward_page_firstDay_chip_Dark", "act-wheel-reward-10",
     "newer_reward_page_experience_Dark"},
    {"store_prd_103", "newer_reward_page_secondDay_chip_Dark", "newer_reward_page_secondDay_Light",
     "newer_reward_page_secondDay_Dark"},
    {"store_prd_105", "newer_reward_page_thirdDay_chip_Dark", "newer_reward_page_thirdDay_Light",
     "newer_reward_page_thirdDay_Dark"},
}};
constexpr auto LIT_PROP = "act-wheel-reward-9";
constexpr auto DARK_PROP = "newer_reward_page_prop_Dark";

void setPicture(Image& image, const char* texture) {
    image.setTexture(assets().getTexture(texture));
}

Ref<Image> addSized(Sprite& parent, const QString& texture, QSizeF size) {
    const auto image = parent.add<Image>(texture);
    image->setSize(layoutScale(size));
    return image;
}

// Keeps the texture's own size and only places its middle, so the day's pictures need no size of
// their own.
Ref<Image> addCentred(Sprite& parent, const QString& texture, QPointF centre) {
    const auto image = parent.add<Image>(texture);
    image->centerAt(layoutScale(centre));
    return image;
}

} // namespace

NewRegisterRewardPopUp::NewRegisterRewardPopUp(int loginRewardStep, Callback<> completeCallback)
    : _loginRewardStep(loginRewardStep), _completeCallback(std::move(completeCallback)), _descriptions(3) {
    setSize(layoutScale(SIZE));
    addedToStage.add({this, &NewRegisterRewardPopUp::onAddedToStage});
    removedFromStage.add({this, &NewRegisterRewardPopUp::onRemovedFromStage});
}

NewRegisterRewardPopUp::~NewRegisterRewardPopUp() = default;

double NewRegisterRewardPopUp::columnLeft(int column) const {
    // Four equal gaps surround the three columns: (748 - 660) / 4 = 22, which puts the left edges
    // at 22, 264 and 506.
    const double gap = (SIZE.width() - 3 * COLUMN.width()) / 4;
    return gap + column * (COLUMN.width() + gap);
}

void NewRegisterRewardPopUp::initialize() {
    // The pivot in the middle lets showUp centre the popup by giving it the stage's centre, while
    // the children are still laid out from the top left corner.
    setPivot(layoutScale(QPointF(SIZE.width() / 2, SIZE.height() / 2)));
    addSized(*this, "newer_reward_page_background_back", SIZE);
    const auto title = add<Image>("newer_reward_page_background_title");
    title->setPosition(layoutCenter(0, width(), title->width()), -layoutScale(TITLE_ABOVE));
    for (const double side : {-1.0, 1.0}) {
        const auto logo = add<Image>("newer_reward_page_background_title_logo");
        const double x = side < 0 ? title->x() - layoutScale(TITLE_LOGO_GAP) - logo->width()
                                  : title->bounds().right() + layoutScale(TITLE_LOGO_GAP);
        logo->setPosition(x, layoutCenter(title->y(), title->height(), logo->height()));
        // The right logo is the left one mirrored. A negative scale flips it about its own x, so
        // it would lie to the left of that point; moving it by its width brings it back. With x
        // 500 and width 40 it would span 460 to 500, and after the move spans 500 to 540.
        if (side > 0)
            logo->setScaleX(-logo->scaleX()), logo->setX(x + logo->width());
    }
    for (const char* texture : {"newer_reward_page_background_up", "newer_reward_page_background_pattern"}) {
        const auto panel = addSized(*this, texture, INNER_PANEL.size());
        panel->setPosition(layoutScale(INNER_PANEL.topLeft()));
    }

    const double columnTop = INNER_PANEL.top() + COLUMNS_BELOW_INNER_TOP;
    // If the localization holds fewer than three titles, QStringList::value gives the remaining
    // columns an empty one.
    const QStringList titles = Localization::getStringArray("LOGIN.NEWER_REWARD_BACT_TITLE");
    for (int column = 0; column < 3; ++column) {
        Day& day = _days[column];
        const double left = columnLeft(column);
        day.panel = addSized(*this, "newer_reward_page_background_dark_down", COLUMN);
        day.panel->setPosition(layoutScale(left, columnTop));
        day.descriptionPanel = addSized(*this, "newer_reward_page_background_dark_up", DESCRIPTION_PANEL);
        // The panel's top is 82 + 224 - 2 - 90 = 214, so it ends at 304, just above the column's
        // bottom at 306.
        day.descriptionPanel->setPosition(layoutScale(
            left, columnTop + COLUMN.height() - DESCRIPTION_ABOVE_BOTTOM - DESCRIPTION_PANEL.height()));
        day.title = add<Label>(titles.value(column), textStyles().newerRewardGrayFmt);
        day.title->setPosition(
            layoutCenter(layoutScale(left), layoutScale(COLUMN.width()), day.title->width()),
            layoutCenter(layoutScale(INNER_PANEL.top()), layoutScale(COLUMNS_BELOW_INNER_TOP),
                         day.title->height()));
    }

    // One sprite carries the lit panels and the frame, so a single tween moves them together. It
    // is added after the dark panels and before the pictures, and so covers the former and lies
    // beneath the latter.
    _highlight = add<Sprite>();
    addSized(*_highlight, "newer_reward_page_background_light_down", COLUMN);
    addSized(*_highlight, "newer_reward_page_background_light_up", LIT_DESCRIPTION_PANEL)
        ->setPosition(
            layoutScale((COLUMN.width() - LIT_DESCRIPTION_PANEL.width()) / 2,
                        COLUMN.height() - DESCRIPTION_ABOVE_BOTTOM - LIT_DESCRIPTION_PANEL.height()));
    addSized(*_highlight, "newer_reward_page_background_light_Frame", COLUMN);
    _highlight->setPosition(layoutScale(columnLeft(0), columnTop));

    // A second pass over the days, because what it adds has to draw above the highlight.
    for (int column = 0; column < 3; ++column) {
        Day& day = _days[column];
        // The column's top centre, from which the pictures are offset. For the first column it is
        // (22 + 110, 82) = (132, 82), which puts the gift's centre at (86, 134).
        const QPointF top{columnLeft(column) + COLUMN.width() / 2, columnTop};
        day.light = addSized(*this, "top-tip-turn", LIGHT);
        day.light->centerPivot();
        day.light->setPosition(layoutScale(top + QPointF(0, COLUMN.height() / 2 - LIGHT_ABOVE_CENTRE)));
        day.gift = addCentred(*this, PICTURES[column].darkGift, top + GIFT_CENTRE);
        day.prop = addCentred(*this, DARK_PROP, top + PROP_CENTRE);
        day.chips = addCentred(*this, PICTURES[column].darkChips, top + CHIPS_CENTRE);
        day.description = add<Label>(QString(), textStyles().newerRewardGrayFmt);
        day.description->setWordWrap(true);
        for (const auto& picture : {day.light, day.gift, day.prop, day.chips})
            picture->setTouchable(false);
        // Comes last in the pass because it touches every picture and label of the day. The first
        // day starts as current whatever the step is; drawStep goes on from there.
        setDayState(column, column == 0 ? DayState::Current : DayState::Coming);
    }

    _confirm = add<DynamicHitAreaButton>(CONFIRM_UP, CONFIRM_DOWN);
    _confirm->setLabel(Localization::getText("LOGIN.NEWER_REWARD_BUTTON_TEXT"),
                       textStyles().newerRewardButtonFmt);
    _confirm->setSize(layoutScale(BUTTON));
    // The button is centred in the strip below the inner panel: from 328 to 448 leaves 120, so a
    // button 68 high has 26 above and below it.
    const double band = INNER_PANEL.bottom();
    _confirm->setPosition(
        layoutCenter(0, width(), _confirm->width()),
        layoutCenter(layoutScale(band), layoutScale(SIZE.height() - band), _confirm->height()));
    _confirm->triggered.add({this, &NewRegisterRewardPopUp::confirmHandler});
}

// Passed and coming days share the dark pictures and differ only in their text formats. Only the
// current day shows its turning light.
void NewRegisterRewardPopUp::setDayState(int column, DayState state) {
    Day& day = _days[column];
    const bool lit = state == DayState::Current;
    setPicture(*day.panel,
               lit ? "newer_reward_page_background_light_down" : "newer_reward_page_background_dark_down");
    setPicture(*day.descriptionPanel,
               lit ? "newer_reward_page_background_light_up" : "newer_reward_page_background_dark_up");
    const auto& styles = textStyles();
    const TextFormat& titleFormat = lit                         ? styles.newerRewardDayLightFmt
                                    : state == DayState::Passed ? styles.newerRewardDayDarkFmt
                                                                : styles.newerRewardGrayFmt;
    const TextFormat& descriptionFormat = lit                         ? styles.newerRewardDescLightFmt
                                          : state == DayState::Passed ? styles.newerRewardDescDarkFmt
                                                                      : styles.newerRewardGrayFmt;
    day.title->setFormat(titleFormat);
    day.description->setFormat(descriptionFormat.aligned(TextAlign::Center));
    const DayPictures& pictures = PICTURES[column];
    setPicture(*day.chips, lit ? pictures.litChips : pictures.darkChips);
    setPicture(*day.gift, lit ? pictures.litGift : pictures.darkGift);
    setPicture(*day.prop, lit ? LIT_PROP : DARK_PROP);
    day.light->setVisible(lit);
}

void NewRegisterRewardPopUp::show() {
    loadData();
}

void NewRegisterRewardPopUp::loadData() {
    JuhuaAndHintManager::showJuhua(*this);
    _descriptions.post({{"mod", "registerReward"}, {"act", "text"}},
                       {.reply = {this, &NewRegisterRewardPopUp::getData}});
}

void NewRegisterRewardPopUp::getData(const QString& text) {
    const Value reply = Value::parse(text);
    // Without a usable reply the popup is never added, and whoever waits for it goes on.
    if (!reply.isTruthy())
        return completeNextFrame();
    // Must come before setDescriptions, which fills labels that exist only once initialize has
    // run.
    showUp();
    // A reply without `ret` counts as one that has no descriptions.
    if (reply.has("ret") && reply["ret"].toInt() == 0)
        return setDescriptions(reply);
    // The popup stays up without descriptions and can still be claimed, but its completion is
    // already on the way.
    completeNextFrame();
}

void NewRegisterRewardPopUp::showUp() {
    popUpManager().addPopUp(refTo(this));
    setAlpha(SHOWING_ALPHA);
    const auto centre = [this] { setPosition(stageWidth() / 2, stageHeight() / 2); };
    centre();
    // Centring again on each update keeps the popup in the middle if the stage changes size during
    // the fade.
    tween(this, FADE_IN).alpha(1).onUpdate({this, centre});
    // Needs the popup to have been added first, since it moves the highlight that initialize
    // creates.
    drawStep();
}

void NewRegisterRewardPopUp::setDescriptions(const Value& reply) {
    for (int column = 0; column < 3; ++column) {
        QStringList lines;
        // The reply numbers the days from 1, so column 0 reads the key "1". Each item becomes one
        // line of the label.
        for (const Value& line : reply[QString::number(column + 1)].items())
            lines += line.toString();
        Day& day = _days[column];
        day.description->setText(lines.join('\n'));
        // The height after wrapping decides the vertical centring, so this has to precede
        // setPosition.
        day.description->wrapAt(day.descriptionPanel->width());
        day.description->setPosition(day.descriptionPanel->x(),
                                     layoutCenter(day.descriptionPanel->y(), day.descriptionPanel->height(),
                                                  day.description->height()));
    }
}

// Prepares the picture as it stood on the day before, then slides on to the step's own day. Any
// step other than 1 to 3 leaves the first day lit, as initialize built it.
void NewRegisterRewardPopUp::drawStep() {
    switch (_loginRewardStep) {
    // The highlight already stands at the first column, so nothing moves.
    case 1: return slideHighlightTo(0, FIRST_DAY_SLIDE, 0);
    // Only the light goes out at the start; the first day keeps its lit pictures until the
    // highlight arrives.
    case 2: _days[0].light->setVisible(false); return slideHighlightTo(1, SLIDE, 1);
    case 3:
        setDayState(0, DayState::Passed);
        setDayState(1, DayState::Current);
        // Has to follow setDayState, which has just shown this light again.
        _days[1].light->setVisible(false);
        _highlight->setX(layoutScale(columnLeft(1)));
        return slideHighlightTo(2, SLIDE, 2);
    default: return;
    }
}

void NewRegisterRewardPopUp::slideHighlightTo(int column, Duration time, int arrivedColumn) {
    tween(_highlight.get(), time)
        .x(layoutScale(columnLeft(column)))
        .then({this, [this, arrivedColumn] {
                   // Days change state only on arrival. Arriving at column 2 marks 0 and 1 as
                   // passed and then lights 2; arriving at column 0 marks none.
                   for (int passed = 0; passed < arrivedColumn; ++passed)
                       setDayState(passed, DayState::Passed);
                   setDayState(arrivedColumn, DayState::Current);
               }});
}

void NewRegisterRewardPopUp::confirmHandler() {
    // The request names no day; the step given to the constructor only steers the drawing. Neither
    // failure callback closes the popup.
    httpService().POST({{"mod", "registerReward"}, {"act", "reward"}},
                       {this, &NewRegisterRewardPopUp::confirmCallData}, &Utils::badNetworkHandler,
                       &Utils::badNetworkHandler);
}

// A refused claim says so and lets the greeting go on: the player has nothing left to do here.
void NewRegisterRewardPopUp::confirmCallData(const QString& text) {
    // Only 2 grants the reward. A `ret` of 0, which getData takes as success for the descriptions,
    // counts as a refusal here.
    if (Value::parse(text)["ret"].toInt() != GRANTED) {
        Utils::showTopTipById("LOGIN.NEWER_REWARD_REFUSED");
        hide();
        return completeLater(COMPLETION_AFTER_REFUSAL);
    }
    make<CommonRewardAnimation>()->show({stageWidth() / 2, stageHeight() / 2},
                                        CommonRewardAnimation::chipCounter());
    // The popup stays for 30 frames, about half a second at 60 frames a second, while the reward
    // animation starts above it.
    taskExecutor().callLater({this, &NewRegisterRewardPopUp::hide}, CLOSING_FRAMES);
}

void NewRegisterRewardPopUp::completeNextFrame() {
    // Taking the callback out leaves an empty one behind, so a later call does nothing. If getData
    // has already completed for want of descriptions, a refused claim afterwards does not complete
    // a second time.
    if (const auto callback = std::exchange(_completeCallback, {}))
        taskExecutor().callLater(callback, 1);
}

void NewRegisterRewardPopUp::completeLater(Duration delay) {
    // Shares the once-only rule of completeNextFrame, but waits by time instead of by frames.
    if (const auto callback = std::exchange(_completeCallback, {}))
        (void)delayedCall(delay, callback);
}

void NewRegisterRewardPopUp::hide() {
    popUpManager().removePopUp(refTo(this));
}

void NewRegisterRewardPopUp::onAddedToStage() {
    FrameLoop::instance().enterFrame.add({this, &NewRegisterRewardPopUp::turnLights});
}

void NewRegisterRewardPopUp::turnLights() {
    // Hidden lights turn too, so all three advance by the same angle each frame.
    for (const Day& day : _days)
        day.light->setRotation(day.light->rotation() + ROTATION_VELOCITY);
}

void NewRegisterRewardPopUp::onRemovedFromStage() {
    // Pairs with onAddedToStage, so the lights turn only while the popup is on stage.
    FrameLoop::instance().enterFrame.remove({this, &NewRegisterRewardPopUp::turnLights});
    // Sent on every removal from the stage, whether the claim was granted or refused.
    context().dispatchEventWith(UIEventNames::REGISTER_REWARD_REMOVED);
}

} // namespace cardora

/*
 * Builds the update prompt, animates it while it is on the stage, and remembers the player's wish
 * not to be asked again. `initialize` lays out the title, the scrolling message, the picture and
 * the bottom row; `addToStageHandler` starts two timers, one for the light behind the picture and
 * one for its star. `removeFromStageHandler` stops both and stores a ticked box, so the wish is
 * kept whether the player updates or just closes the prompt. `checkNotPrompt` reads it back under
 * the same key.
 */
#include "ui/update/PromptUpdate.h"

#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/CommonCheck.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// In design pixels.
constexpr QSizeF SIZE{620, 410};
// `SIZE` and this band go to the base class as they are; the lengths below pass through
// `layoutScale` where they are used.
constexpr double BOTTOM_BAND = 80;
constexpr double PICTURE_COLUMN = 200;
constexpr double MESSAGE_MARGIN = 16;
constexpr double SHADE_INSET = 4;
/// The light's width, whatever the picture's own.
constexpr double BACK_LIGHT_WIDTH = 192;
constexpr double ICON_DROP = 50;
// Where the stars' centres lie, measured from the icon's top left corner.
constexpr QPointF STAR_AT{110, 28};
constexpr QPointF SMALL_STAR_AT{63, 108};
constexpr double BUTTON_MIN_WIDTH = 200;
constexpr double BUTTON_PADDING = 10;
constexpr double CHECK_LEFT = 20;
constexpr double CHINESE_LEADING = 14;
/// The German words take two lines beside the box.
constexpr double GERMAN_CHECK_WIDTH = 154;
constexpr double CHECK_LABEL_OFFSET = 40;
constexpr double GERMAN_LABEL_RISE = 8;

// The light moves by 0.08 every 100 ms, so a rise from 0.4 to full takes 8 ticks, about 0.8 s.
constexpr auto LIGHT_TICK = 100ms;
constexpr double LIGHT_STEP = 0.08;
constexpr double LIGHT_LOW = 0.4;
constexpr auto STAR_TWINKLE = 4s;
constexpr double STAR_TURN = 0.06;
constexpr double STAR_GROWN = 1.5;
constexpr double STAR_FIRST_STEP = 0.02;
constexpr double STAR_STEP = 0.01;

} // namespace

PromptUpdate::PromptUpdate(QString title, QString message, QString url)
    : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT, BOTTOM_BAND), _title(std::move(title)),
      _message(std::move(message)), _url(std::move(url)),
      _lightTimer(LIGHT_TICK, {this, &PromptUpdate::pulseLight}),
      _starTimer(STAR_TWINKLE, {this, &PromptUpdate::twinkle}) {}

// With version 2.1 the key is "PromptUpdate.notPrompt.2.1". An update changes the key, so the old
// wish no longer applies.
QString PromptUpdate::notPromptKey() {
    return "PromptUpdate.notPrompt." + runtimeInfo().getConfigText("version");
}

bool PromptUpdate::checkNotPrompt() {
    return cookieService().readBoolean(notPromptKey());
}

void PromptUpdate::show() {
    popUpManager().addPopUp(refTo(this));
}

void PromptUpdate::initialize() {
    DefaultPopUp::initialize();
    addTitle(_title);
    addMessage();
    addPicture();
    addButtons();
}

void PromptUpdate::addMessage() {
    // Right of the picture and between the header and the bottom band: 620 - 200 = 420 design
    // pixels wide.
    const QRectF area(layoutScale(PICTURE_COLUMN), HEADER_HEIGHT, POPUP_WIDTH - layoutScale(PICTURE_COLUMN),
                      POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT);
    _messageArea = add<ScrollContainer>(Layout{.padding = paddingOf(0, layoutScale(MESSAGE_MARGIN)),
                                               .horizontalAlign = Align::Center,
                                               .verticalAlign = Align::Center});
    _messageArea->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _messageArea->setScrollBars(ScrollBars::Fading);
    fitTo(*_messageArea, area);

    TextFormat format = textStyles().promptUpdatePopUpLabelFmt;
    if (Localization::currentLocaleId() == u"zh_Hans")
        format.leading = layoutScale(CHINESE_LEADING);
    const auto label = _messageArea->content().add<Label>(_message, format);
    // The margin counts on both sides, so lines break at 420 - 32 = 388 design pixels.
    label->wrapAt(area.width() - layoutScale(2 * MESSAGE_MARGIN));
    label->setTouchable(false);

    // The shades tell that the message goes on beyond the area's edges.
    const double shadeWidth = area.width() - layoutScale(SHADE_INSET);
    _topShade = make<ThreeSliceImage>("common_list_over_lay_light", 1, 2);
    _bottomShade = make<ThreeSliceImage>("common_list_over_lay_light", 1, 2);
    for (const auto& shade : {_topShade, _bottomShade}) {
        addChild(shade);
        shade->setWidth(shadeWidth);
        shade->setTouchable(false);
    }
    // The flip mirrors the shade about its upper edge, so it is drawn upwards from its position.
    // Adding its height to the position brings it back inside the area, just under the area's top.
    _topShade->setScaleY(-1);
    _topShade->setPosition(area.left() + layoutScale(SHADE_INSET) / 2, area.top() + _topShade->height());
    _bottomShade->setPosition(area.left() + layoutScale(SHADE_INSET) / 2,
                              area.bottom() - _bottomShade->height());
}

void PromptUpdate::addPicture() {
    _picture = add<Sprite>();
    _picture->setTouchable(false);
    _backLight = _picture->add<Image>("prompt_up_pop_up_back_light");
    // Scaled first, because the icon below is centred over the light's width.
    _backLight->setScale(layoutScale(BACK_LIGHT_WIDTH) / _backLight->width());
    _backLight->setAlpha(0);
    const auto icon = _picture->add<Image>("prompt_up_pop_up_icon_image");
    icon->setPosition(layoutCenter(0, _backLight->width(), icon->width()), layoutScale(ICON_DROP));
    _star = _picture->add<Image>("prompt_up_pop_up_star");
    // With the pivot in its middle the star turns and grows about its centre, and its position
    // names that centre.
    _star->setPivot({_star->width() / 2, _star->height() / 2});
    _star->setPosition(icon->position() + layoutScale(STAR_AT));
    _star->setAlpha(0);
    const auto smallStar = _picture->add<Image>("store_pop_up_title_star");
    smallStar->setPivot({smallStar->width() / 2, smallStar->height() / 2});
    smallStar->setPosition(icon->position() + layoutScale(SMALL_STAR_AT));

    const double column = layoutScale(PICTURE_COLUMN);
    // Placed last, since the sprite takes its size from the children added above.
    placeIn(*_picture, QRectF(0, HEADER_HEIGHT, column, POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT));
}

void PromptUpdate::addButtons() {
    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale3Textures, Skins::greenDownScale3Textures);
    button->setLabel(Localization::getText("COMMON.UPDATE_UPDATE_NOW"), textStyles().smallLightTextFormat);
    button->setMinWidth(layoutScale(BUTTON_MIN_WIDTH));
    button->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    button->triggered.add({this, &PromptUpdate::updateNow});
    placeIn(*button, bottomArea());

    _notPrompt = add<CommonCheck>(Localization::getText("COMMON.UPDATE_NOT_PROMPT"),
                                  textStyles().promptUpdatePopUpCheckFmt, textStyles().tinyLightTextFormat);
    if (Localization::currentLocaleId() == u"de_DE") {
        // The label starts 40 from the box's left, which leaves 154 - 40 = 114 for the words; it
        // is raised by 8 to suit two lines.
        _notPrompt->labelView().wrapAt(layoutScale(GERMAN_CHECK_WIDTH - CHECK_LABEL_OFFSET));
        _notPrompt->setLabelOffset(layoutScale(QPointF(CHECK_LABEL_OFFSET, -GERMAN_LABEL_RISE)));
    }
    // The check takes the room between the left margin and the button, on the button's own row, so
    // the button must be placed before this.
    const QRectF band(layoutScale(CHECK_LEFT), button->y(), button->x() - layoutScale(CHECK_LEFT),
                      button->height());
    placeIn(*_notPrompt, band, Align::Start);
}

// Without an address from the server there is nothing to open, and the prompt only goes.
void PromptUpdate::updateNow() {
    removeFromParent();
    if (!_url.isEmpty())
        device().openUrl(_url);
}

void PromptUpdate::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    _lightStep = LIGHT_STEP;
    _lightTimer.start();
    _starTimer.start();
}

void PromptUpdate::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    _lightTimer.stop();
    _starTimer.stop();
    // The tween's updates call back into this object and move the star, so they end with the
    // timers.
    killTweensOf(_star);
    // Only a ticked box is written; an empty one leaves the stored value as it was.
    if (_notPrompt->isSelected())
        cookieService().writeBoolean(notPromptKey(), true);
}

// Between dim and full, and back.
void PromptUpdate::pulseLight() {
    // The limits are tested before the step, so the light may reach past them by up to one step.
    // From 0 it climbs to 0.96 in 12 ticks, the 13th takes it to full, and the tick after that
    // turns it down.
    if (_backLight->alpha() <= LIGHT_LOW)
        _lightStep = LIGHT_STEP;
    else if (_backLight->alpha() >= 1)
        _lightStep = -LIGHT_STEP;
    _backLight->setAlpha(_backLight->alpha() + _lightStep);
}

// The star grows in as it turns, and fades away again at the next twinkle.
void PromptUpdate::twinkle() {
    // The step is zero only until the first twinkle, which uses 0.02; once the star has reached an
    // end it is 0.01.
    if (_starStep == 0)
        _starStep = STAR_FIRST_STEP;
    // Runs on each update of the tween, on top of what the tween sets. At either end it picks the
    // direction of the next twinkle: full turns `_starRising` off, gone turns it on.
    const auto step = [this] {
        _star->setRotation(_star->rotation() + STAR_TURN);
        _star->setAlpha(_star->alpha() + (_starRising ? _starStep : -_starStep));
        if (_star->alpha() >= 1 || _star->alpha() <= 0) {
            _starRising = _star->alpha() <= 0;
            _starStep = STAR_STEP;
        }
    };
    killTweensOf(_star);
    // The targets are fixed when the tween is made, so a flip of `_starRising` during it changes
    // only the next twinkle's tween.
    tween(_star, STAR_TWINKLE)
        .alpha(_starRising ? 1 : 0)
        .scale(_starRising ? STAR_GROWN : 0)
        .onUpdate({this, step});
}

} // namespace cardora

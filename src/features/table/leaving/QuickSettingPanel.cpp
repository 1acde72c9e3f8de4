/*
 * Builds a column of rows once, fills them from the stored settings at each opening and stores
 * each change as it happens. addRow counts the rows, and the count gives both the next row's place
 * and the panel's height, so all rows must be added before the size is set. show keeps the way
 * back to the hall for returnToHall.
 */
#include "features/table/leaving/QuickSettingPanel.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "features/settings/sound/SoundChoices.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Faults.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"interactive-pane-background", {16, 16, 8, 16}};
constexpr SlicedSkin PRESSED_ROW{"setting_panel_row_down", {14, 14, 4, 4}};
constexpr SlicedSkin TRACK{"setting_panel_track", 8, 8};
constexpr SlicedSkin TRACK_FILL{"setting_panel_fill", 8, 8};
constexpr char THUMB[] = "toggle_thumb_up";

constexpr QPointF REST{4, 4};
constexpr auto DROP = 0.3s;
constexpr Color VEIL_COLOR = 0x1A1A1A;
constexpr double VEIL_ALPHA = 0.5;

constexpr QSizeF ROW{400, 80};
constexpr double BORDER = 2;
constexpr Padding ROW_PADDING = paddingOf(24, 0);
constexpr double ICON_GAP = 20;
constexpr double SLIDER_WIDTH = 240;
constexpr Padding SLIDER_REACH = paddingOf(60, 18);
constexpr QSizeF SWITCH_REACH{184, 80};

constexpr int FULL_VOLUME = 100;

Ref<DisplayObject> makeVeil() {
    auto veil = make<Quad>(1, 1, VEIL_COLOR);
    veil->setAlpha(VEIL_ALPHA);
    return veil;
}

// The setting is kept as a whole number, so a slider position of 49.6 is stored as 50.
void changeVolume(double position) {
    SoundChoices::storeVolume(qRound(position));
}

void switchVoice(bool isOn) {
    SoundChoices::storeVoice(isOn);
    SoundManager::playButtonClickSound();
}

void switchVibration(bool isOn) {
    SoundChoices::storeVibration(isOn);
    SoundManager::playButtonClickSound();
}

} // namespace

QuickSettingPanel::QuickSettingPanel() {
    // Added first so that it lies under the rows, but sized at the end, when their number is
    // known.
    const auto background = BACKGROUND.addTo(*this);
    addButtonRow("icon_back_to_hall", "ROOM.RETURN_HALL", {this, &QuickSettingPanel::returnToHall});
    // The review row depends on a localized text, so it can differ from one language to another. A
    // text other than "1" leaves the row out.
    if (Localization::findText("ROOM.GAME_REVIEW_POP_UP_IS_OPEN") == "1")
        addButtonRow("icon_game_review", "ROOM.GAME_REVIEW_POP_UP_TITLE",
                     {this, &QuickSettingPanel::openGameReview});
    addVolumeRow();
    // Without voice support _voice stays null, which readSettings has to allow for.
    if (VoiceManager::isSupported())
        _voice = addSwitchRow("icon_voice", "ROOM.QUICK_SETTING_VOICE", &switchVoice);
    _vibration = addSwitchRow("icon_vibrate", "ROOM.QUICK_SETTING_VIBRATE", &switchVibration);

    // The width has a border on both sides, the height a single one below the last row. Five rows
    // give 400 + 4 = 404 by 5 * 80 + 2 = 402 design pixels.
    setSize(layoutScale(QSizeF(ROW.width() + 2 * BORDER, _rowCount * ROW.height() + BORDER)));
    background->setSize(actualSize());
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM,
                               {this, &QuickSettingPanel::removeFromParent});
}

// The row's place is worked out before the count goes up, so the third row starts at 2 * 80 = 160.
// The result is the row less its padding.
QRectF QuickSettingPanel::addRow() {
    const QRectF row = layoutScale(QRectF(QPointF(BORDER, _rowCount * ROW.height()), ROW));
    // Each row except the first gets a dividing line along its upper edge.
    if (_rowCount++ > 0)
        add<Image>("setting_panel_split")->setPosition(row.topLeft());
    return row - layoutScale(ROW_PADDING);
}

void QuickSettingPanel::addButtonRow(const QString& icon, const char* textId, const Callback<>& action) {
    // Adds back the padding that addRow took off, so that the pressed skin fills the whole row.
    // The button then applies the same padding to its own content.
    const QRectF row = addRow() + layoutScale(ROW_PADDING);
    const auto button = add<Button>("common-transparent-skin", PRESSED_ROW);
    button->setIcon(icon + "_up");
    button->setIcon(ButtonState::Down, icon + "_down");
    button->setLabel(Localization::getText(textId), textStyles().quickSettingBackToHallUpFmt);
    button->setLabelFormat(ButtonState::Down, textStyles().quickSettingBackToHallDownFmt);
    button->setContentAlign(Align::Start);
    button->setPadding(layoutScale(ROW_PADDING));
    button->setGap(layoutScale(ICON_GAP));
    fitTo(*button, row);
    button->triggered.add(&SoundManager::playButtonClickSound);
    button->triggered.add(action);
}

// The two pictures stand at the ends of the row and the slider between them.
void QuickSettingPanel::addVolumeRow() {
    const QRectF row = addRow();
    placeIn(*add<Image>("icon_sound_min"), row, Align::Start);
    placeIn(*add<Image>("icon_sound_max"), row, Align::End);

    _volume = add<Slider>(TRACK, THUMB);
    _volume->setFill(TRACK_FILL);
    _volume->setRange(0, FULL_VOLUME);
    _volume->setWidth(layoutScale(SLIDER_WIDTH));
    placeIn(*_volume, row);
    // The slider answers to touches well outside its thin track. The reach is added to its own
    // bounds, so it must be set after the width.
    _volume->setHitArea(_volume->localBounds() + layoutScale(SLIDER_REACH));
    _volume->changed.add(&changeVolume);
    // Two handlers share the work: changeVolume stores each new value, and onVolumeTouched looks
    // after the moment the finger is lifted.
    _volume->touched.add({this, &QuickSettingPanel::onVolumeTouched});
}

// The toggle is returned so that the constructor can keep it; readSettings needs it at every
// opening.
Ref<ToggleSwitch> QuickSettingPanel::addSwitchRow(const char* icon, const char* textId,
                                                  const Callback<bool>& onChange) {
    const QRectF row = addRow();
    const auto picture = add<Image>(icon);
    placeIn(*picture, row, Align::Start);
    const auto caption = add<Label>(Localization::getText(textId), textStyles().quickSettingBackToHallUpFmt);
    // The caption's area is the row moved right by the picture's width and a gap, so the caption
    // follows the picture whatever its width.
    placeIn(*caption, row.translated(picture->width() + layoutScale(ICON_GAP), 0), Align::Start);

    auto toggle = add<ToggleSwitch>("toggle_track_off", "toggle_track_on", THUMB);
    toggle->setMinTouchSize(layoutScale(SWITCH_REACH));
    toggle->changed.add(onChange);
    placeIn(*toggle, row, Align::End);
    return toggle;
}

void QuickSettingPanel::show(const Callback<>& backToHall) {
    if (isOpen())
        return;
    _callback = backToHall;
    // Read at every opening, because the settings page may have changed the same values since the
    // last one.
    readSettings();
    popUpManager().addPopUp(refTo(this), {.centered = false, .overlay = makeVeil});
    // Starts with its lower edge at the top of the screen, fully out of sight, and drops from
    // there to its resting place in 0.3 seconds.
    setPosition(layoutScale(REST.x()), -height());
    tween(this, DROP).y(layoutScale(REST.y()));
}

// Uses the silent setters, since showing a stored value is no change by the player and should not
// be stored again or make a click. Where nothing is stored yet, the volume is full, the vibration
// off and the voice on.
void QuickSettingPanel::readSettings() {
    _volume->setValueSilently(cookieService().readInteger(CookieKeys::VOLUMN, FULL_VOLUME));
    _vibration->setSelectedSilently(cookieService().readBoolean(CookieKeys::SHOCK_SWITCH, false));
    if (_voice)
        _voice->setSelectedSilently(cookieService().readBoolean(CookieKeys::VOICE_SWITCH, true));
}

void QuickSettingPanel::returnToHall() {
    // The callback is taken out before it runs, so it serves one opening only; the next show
    // brings a new one.
    Faults::guard(std::exchange(_callback, nullptr));
    removeFromParent();
}

// The menu goes first, so it is already gone when the command to open the review is sent.
void QuickSettingPanel::openGameReview() {
    removeFromParent();
    context().dispatchEventWith(CommandEventNames::OPEN_GAME_REVIEW_POP_UP);
}

// The thumb ends under the finger, wherever it was gripped.
void QuickSettingPanel::onVolumeTouched(const Touch& touch) {
    if (!touch.ended())
        return;
    // The thumb is taken to be as wide as the slider is high. Its middle can travel from half a
    // thumb to the width less half a thumb, so the share is measured over that stretch. With a
    // width of 240 and a thumb of 40, a finger at 120 gives (120 - 20) / 200 = 0.5, a volume of
    // 50.
    const double thumb = _volume->actualHeight();
    const double share = (touch.positionIn(*_volume).x() - thumb / 2) / (_volume->actualWidth() - thumb);
    _volume->setValue(qRound(share * FULL_VOLUME));
    SoundManager::playButtonClickSound();
}

} // namespace cardora

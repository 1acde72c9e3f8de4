/*
 * Builds the settings page once and refills its controls from the cookie store at each showing.
 * Three sections of rows are laid into a scrolling area, and a change made by the player is
 * written to the store straight away, so there is nothing to confirm or save on closing. Logout,
 * the version check and clearing the cache are sent out as events for others to handle. The
 * account name is a special case: it joins its row shortly after the page reaches the stage and
 * leaves it when the page does.
 */
#include "features/settings/SettingPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginLocation.h"
#include "domain/UIEventNames.h"
#include "domain/notices/LogoutSource.h"
#include "features/settings/rows/SettingSection.h"
#include "features/settings/sound/SoundChoices.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/entry/PlatformEntryBase.h"
#include "framework/entry/PluginCallbacks.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/SlicedSkin.h"
#include "ui/pages/DecoratedTitle.h"
#include "ui/widgets/ListShades.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace {

constexpr double TITLE_BAND = 62;
constexpr double MARGIN = 14;
constexpr double BOTTOM_MARGIN = 16;
constexpr double TITLE_DECORATION_GAP = 12;

constexpr SlicedSkin LOGOUT_UP{"new_common_red_btn", 22, 4};
constexpr SlicedSkin LOGOUT_DOWN{"main_page_btn_down_skin", {12, 12, 4, 4}};
constexpr QSizeF LOGOUT_SIZE{128, 56};
constexpr char ROW_PRESSED[] = "setting_page_item_btn_down_skin";
constexpr char ROW_ARROW[] = "clear_cache_button";
constexpr double VERSION_GAP = 8;

constexpr SlicedSkin TRACK_LEFT{"slider_max", 8, 4};
constexpr SlicedSkin TRACK_RIGHT{"slider_min", 8, 4};
constexpr char THUMB[] = "toggle_thumb_up";
constexpr double SLIDER_WIDTH = 330;
constexpr double SLIDER_ICON_GAP = 10;
constexpr Padding SLIDER_REACH = paddingOf(10, 18);
constexpr QSizeF SWITCH_REACH{140, 80};

constexpr auto NAME_ATTACHMENT = 300ms;
constexpr Color NAME_COLOR = 0x143255;
constexpr double NAME_SIZE = 28;

constexpr int FULL_VOLUME = 100;

// Built anew at each read and write, so it follows a change of login. With nobody logged in the
// uid is 0.
QString summaryKey() {
    return CookieKeys::forUser(CookieKeys::MATCK_COUNT_DIALOG_ON_OFF, userData() ? userData()->uid() : 0);
}

void storeVoice(bool isOn) {
    SoundChoices::storeVoice(isOn);
    SoundManager::playButtonClickSound();
}

void storeVibration(bool isOn) {
    SoundChoices::storeVibration(isOn);
    SoundManager::playButtonClickSound();
}

void storeAutoSitDown(bool isOn) {
    SoundManager::playButtonClickSound();
    cookieService().writeBoolean(CookieKeys::AUTO_SIT_DOWN, isOn);
}

void storeAutoBuyIn(bool isOn) {
    SoundManager::playButtonClickSound();
    cookieService().writeBoolean(CookieKeys::AUTO_BUY_IN, isOn);
}

void storeTableSharing(bool isOn) {
    cookieService().writeBoolean(CookieKeys::TABLE_SHARING_SWITCH, isOn);
    SoundManager::playButtonClickSound();
}

TextFormat nameFormat() {
    // A changed copy, so the shared text style stays as it is for the other rows.
    TextFormat format =
        textStyles().settingPopUpTextFmt.withColor(NAME_COLOR).withSize(layoutScale(NAME_SIZE));
    format.kind = FontKind::System;
    return format;
}

} // namespace

SettingPopUp::SettingPopUp(double width, double height)
    : DefaultPopUp(width, height, TITLE_BAND, BOTTOM_MARGIN) {}

void SettingPopUp::show() {
    // This has to come first: the scroll area and the controls that are used next are null until
    // initialize has run.
    open();
    _area->scrollTo({});
    setSwith();
}

void SettingPopUp::initialize() {
    DefaultPopUp::initialize();
    const auto title =
        add<DecoratedTitle>(Localization::getText("SETTING.TITLE_SETTING"), textStyles().pagePopUpTitleTF,
                            "page-pop-up-title-decoration", TITLE_DECORATION_GAP);
    placeIn(*title, headerArea());

    _area = add<ScrollContainer>(Layout{.gap = 0, .horizontalAlign = Align::Center});
    ScrollContainer* area = _area.get();
    area->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    area->setScrollBars(ScrollBars::None);
    // The margin is taken off both sides: the default width of 780 leaves 780 - 2 * 14 = 752
    // design pixels for the rows.
    fitTo(*area, QRectF(layoutScale(MARGIN), HEADER_HEIGHT, POPUP_WIDTH - 2 * layoutScale(MARGIN),
                        POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT));
    showListShades(addListShades(*this, area->bounds(), "common_list_over_lay_light"), true);
    addAccountSection(*area);
    addSoundSection(*area);
    addOtherSection(*area);
    // Watched last, because onNickChange writes to the name label that addAccountSection creates.
    model().watchProperty(UserData::KEY, "nick", {this, &SettingPopUp::onNickChange});
}

void SettingPopUp::addAccountSection(ScrollContainer& area) {
    const auto section =
        area.content().add<SettingSection>(Localization::getText("SETTING.SETTING_PAGE_ACCOUNT_TITLE"));
    // The row and its section are kept, since the name is added to them later and placed again
    // whenever it changes.
    _accountRow = section->addRow();
    _accountRowOwner = section;
    // Created here but not yet given a parent; showAccountName does that. Until then the label can
    // already take the player's name.
    _accountName = make<Label>(QString(), nameFormat());
    _accountName->setTouchable(false);
    _accountName->setMaxLines(1);
    // Half the row and a single line, which keeps a long name away from the logout button at the
    // other end.
    _accountName->setWidth(_accountRow.width() / 2);
    addLogoutButton(*section, _accountRow);
}

void SettingPopUp::addLogoutButton(SettingSection& section, const QRectF& row) {
    // The platform's entry may supply a logout button of its own. If there is no factory, or it
    // returns null, the page's own button is used. Skin, label, size and handler are set only on
    // the latter, so a supplied button must bring its own.
    const auto factory = FrameworkGlobal::entry()->getPluginCallback(PluginCallbacks::LOGOUT_BUTTON_FACTORY);
    Ref<Button> button = factory ? factory() : nullptr;
    if (!button) {
        button = make<Button>(LOGOUT_UP, LOGOUT_DOWN);
        button->setLabel(Localization::getText("COMMON.SINGLE_GAME_RETURN_BTN"),
                         textStyles().friendPageDeleteBtnUpTextFmt);
        button->setLabelFormat(ButtonState::Down, textStyles().friendPageDeleteBtnDownTextFmt);
        button->setSize(layoutScale(LOGOUT_SIZE));
        button->triggered.add({this, &SettingPopUp::onLogoutBtnTriggered});
    }
    section.addChild(button);
    placeIn(*button, SettingSection::inner(row), Align::End);
}

void SettingPopUp::addSoundSection(ScrollContainer& area) {
    const auto section =
        area.content().add<SettingSection>(Localization::getText("SETTING.SETTING_PAGE_VOICE_CONTENT_TITLE"));
    const QRectF row = section->addRow();
    addRowLabel(*section, row, "SETTING.SOUND");
    addVolumeSlider(*section, row);
    // Without voice support the row is left out and _voice stays null, which setSwith has to allow
    // for.
    if (VoiceManager::isSupported())
        _voice = addSwitchRow(*section, "SETTING.VOICE", &storeVoice);
    _vibration = addSwitchRow(*section, "SETTING.SHOCK", &storeVibration);
}

// Laid out from right to left: the loud icon at the end of the row, then the slider, then the
// quiet icon. Each is placed at the end of a rectangle that stops short of the one before, so the
// order of these steps cannot be changed.
void SettingPopUp::addVolumeSlider(SettingSection& section, const QRectF& row) {
    const QRectF inner = SettingSection::inner(row);
    const auto louder = section.add<Image>("icon_sound_max");
    placeIn(*louder, inner, Align::End);
    _volume = section.add<Slider>(TRACK_RIGHT, THUMB);
    _volume->setFill(TRACK_LEFT);
    _volume->setRange(0, FULL_VOLUME);
    _volume->setWidth(layoutScale(SLIDER_WIDTH));
    placeIn(*_volume, inner.adjusted(0, 0, -louder->width() - layoutScale(SLIDER_ICON_GAP), 0), Align::End);
    // Widens the area that takes touches beyond the thin track, without changing how the slider
    // looks or is placed.
    _volume->setHitArea(_volume->localBounds() + layoutScale(SLIDER_REACH));
    const auto softer = section.add<Image>("icon_sound_min");
    // Moves the right edge to a gap before the slider. With the inner edge at 700, the slider at x
    // 300 and a gap of 10, the adjustment is 300 - 700 - 10 = -410, and the edge comes to 290.
    placeIn(*softer, inner.adjusted(0, 0, _volume->x() - inner.right() - layoutScale(SLIDER_ICON_GAP), 0),
            Align::End);
    // The first handler stores each new value; the second acts only when the finger lifts.
    _volume->changed.add({this, &SettingPopUp::onSoundSliderChange});
    _volume->touched.add({this, &SettingPopUp::soundSliderTouchHandler});
}

void SettingPopUp::addOtherSection(ScrollContainer& area) {
    const auto section =
        area.content().add<SettingSection>(Localization::getText("SETTING.SET_PAGE_TITLE_OTHER_MEMU"));
    _autoSitDown = addSwitchRow(*section, "SETTING.AUTO_SIT_DOWN", &storeAutoSitDown);
    _autoBuyIn = addSwitchRow(*section, "SETTING.AUTO_BUY_IN", &storeAutoBuyIn);
    _summary = addSwitchRow(*section, "SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU",
                            {this, &SettingPopUp::onSummarySwitchChange});
    // Elsewhere the row is missing and _tableSharing stays null.
    if (runtimeInfo().getConfigText("location") == LoginLocation::LOGIN_INTERNATIONAL)
        _tableSharing =
            addSwitchRow(*section, "SETTING.SETTING_PAGE_TABLE_SHARLING_SWITCH", &storeTableSharing);
    addButtonRow(*section, "SETTING.CLEAR_CACHE", {this, &SettingPopUp::cleanCacheBtnTriggered});
    // Whether this row and the update row exist is settled here, when the page is built, and not
    // at each showing.
    if (!userField("commentUrl").toString().isEmpty())
        addButtonRow(*section, "SETTING.APPSTORE_GRADE", {this, &SettingPopUp::scoreInAppstoreBtnTriggered});
    if (!userField("curVersion").toString().isEmpty()) {
        const auto update =
            addButtonRow(*section, "SETTING.CHECK_UPDATE", {this, &SettingPopUp::checkUpDateBtnTriggered});
        // On other platforms than Android the row only shows the current version and cannot be
        // tapped.
        update->setTouchable(runtimeInfo().isAndroid());
        const auto version =
            section->add<Label>(Localization::getText("SETTING.CHECK_UPDATE_CURRENT_VISION",
                                                      runtimeInfo().getConfigText("version")),
                                textStyles().settingPopUpTextFmt);
        version->setTouchable(false);
        // addButtonRow has fitted the button to its row, so the button's bounds serve as the row's
        // rectangle.
        const QRectF row = update->bounds();
        // A temporary image that is never shown, made only to measure the arrow which the version
        // text must stop short of.
        const double arrowWidth = Image("clear_cache_button").width();
        placeIn(*version,
                SettingSection::inner(row).adjusted(0, 0, -arrowWidth - layoutScale(VERSION_GAP), 0),
                Align::End);
    }
}

Ref<Label> SettingPopUp::addRowLabel(SettingSection& section, const QRectF& row, const char* textId) {
    const auto label = section.add<Label>(Localization::getText(textId), textStyles().settingPopUpTextFmt);
    label->setTouchable(false);
    placeIn(*label, SettingSection::inner(row), Align::Start);
    return label;
}

// The switch starts without its stored state; setSwith supplies that. The handler runs on changes
// that are not made silently.
Ref<ToggleSwitch> SettingPopUp::addSwitchRow(SettingSection& section, const char* textId,
                                             const Callback<bool>& onChange) {
    const QRectF row = section.addRow();
    addRowLabel(section, row, textId);
    const auto toggle = section.add<ToggleSwitch>("toggle_track_off", "toggle_track_on", THUMB);
    toggle->setMinTouchSize(layoutScale(SWITCH_REACH));
    placeIn(*toggle, SettingSection::inner(row), Align::End);
    toggle->changed.add(onChange);
    return toggle;
}

// The button fills the row and goes in first, with label and arrow on top. Both of these ignore
// touches, so a tap on them still reaches the button.
Ref<Button> SettingPopUp::addButtonRow(SettingSection& section, const char* textId, const Callback<>& onTap) {
    const QRectF row = section.addRow();
    const auto button = section.add<Button>("common-transparent-skin", ROW_PRESSED);
    fitTo(*button, row);
    addRowLabel(section, row, textId);
    const auto arrow = section.add<Image>(ROW_ARROW);
    arrow->setTouchable(false);
    placeIn(*arrow, SettingSection::inner(row), Align::End);
    button->triggered.add(onTap);
    return button;
}

void SettingPopUp::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    // Kept in a member so that leaving the stage can cancel it.
    _nameAttachment = setTimeout(NAME_ATTACHMENT, {this, &SettingPopUp::showAccountName});
}

void SettingPopUp::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    // If the page closes within the 300 ms, the name must not be attached to a page that is gone.
    _nameAttachment.cancel();
    _accountName->removeFromParent();
}

// Every control shows the store as it is now: the quick settings, the buy-in and the session summary change
// the same keys, and the summary's belongs to whoever is logged in.
void SettingPopUp::setSwith() {
    // The silent setters matter: the ordinary ones would run the change handlers, which write the
    // value back and play a click for every control. Where nothing is stored yet, the volume is
    // full, vibration is off and the other switches are on.
    _volume->setValueSilently(cookieService().readInteger(CookieKeys::VOLUMN, FULL_VOLUME));
    // This switch and the table sharing one exist only under some conditions, hence the null
    // checks.
    if (_voice)
        _voice->setSelectedSilently(cookieService().readBoolean(CookieKeys::VOICE_SWITCH, true));
    _vibration->setSelectedSilently(cookieService().readBoolean(CookieKeys::SHOCK_SWITCH, false));
    _autoSitDown->setSelectedSilently(cookieService().readBoolean(CookieKeys::AUTO_SIT_DOWN, true));
    _autoBuyIn->setSelectedSilently(cookieService().readBoolean(CookieKeys::AUTO_BUY_IN, true));
    _summary->setSelectedSilently(cookieService().readBoolean(summaryKey(), true));
    if (_tableSharing)
        _tableSharing->setSelectedSilently(
            cookieService().readBoolean(CookieKeys::TABLE_SHARING_SWITCH, true));
}

// The name is drawn in the device's font. It stands in its row rather than on the stage's native layer, which
// would keep it from scrolling and keep the main page from hearing the back key.
void SettingPopUp::showAccountName() {
    _accountRowOwner->addChild(_accountName);
    // Placed on each attachment, since the name may have changed while the label was off the page
    // and onNickChange leaves the position alone then.
    placeIn(*_accountName, SettingSection::inner(_accountRow), Align::Start);
}

void SettingPopUp::onNickChange(const Value& nick) {
    _accountName->setText(nick.toString());
    // Placing again keeps the label aligned after its text changes. Without a parent there is no
    // row to align it in, and showAccountName does it later.
    if (_accountName->parent())
        placeIn(*_accountName, SettingSection::inner(_accountRow), Align::Start);
}

void SettingPopUp::onSoundSliderChange(double value) {
    SoundChoices::storeVolume(qRound(value));
}

// The thumb's centre ends under the finger, wherever it was gripped.
void SettingPopUp::soundSliderTouchHandler(const Touch& touch) {
    if (!touch.ended())
        return;
    // The thumb's centre can travel only the track's width less one thumb, starting half a thumb
    // in. With a track of 330 and a thumb of 60, a finger at 165 gives (165 - 30) / 270 = 0.5 and
    // so a volume of 50. A finger at 20 gives a negative share, which is clamped to 0.
    const double thumb = Image(THUMB).width();
    const double share = (touch.positionIn(*_volume).x() - thumb / 2) / (_volume->actualWidth() - thumb);
    // Not the silent setter, so a changed value reaches onSoundSliderChange and is stored. This
    // comes before the click, which follows the new setting.
    _volume->setValue(qRound(std::clamp(share, 0.0, 1.0) * FULL_VOLUME));
    SoundManager::playButtonClickSound();
}

void SettingPopUp::onSummarySwitchChange(bool isOn) {
    cookieService().writeBoolean(summaryKey(), isOn);
    SoundManager::playButtonClickSound();
}

void SettingPopUp::onLogoutBtnTriggered() {
    // The page goes first, so it is no longer on the stage while the listeners deal with the
    // logout.
    removeFromParent();
    AnalysisUtil::onEvent(AnalysisEventIds::HOME_PAGE_LOGOUT);
    context().dispatchEventWith(UIEventNames::REQUEST_LOGOUT, LogoutSource::Settings);
}

void SettingPopUp::scoreInAppstoreBtnTriggered() {
    SoundManager::playButtonClickSound();
    // Read again at the tap, because the row was made when the page was built and the address may
    // have changed or gone since.
    if (const QString address = userField("commentUrl").toString(); !address.isEmpty())
        device().openUrl(address);
}

void SettingPopUp::checkUpDateBtnTriggered() {
    SoundManager::playButtonClickSound();
    context().dispatchEventWith(CommandEventNames::CHECK_VERSION, true);
}

void SettingPopUp::cleanCacheBtnTriggered() {
    SoundManager::playButtonClickSound();
    // SystemModule::onClearCache answers this and tells the player how it went.
    context().dispatchEventWith(CommandEventNames::SYSTEM_CLEAR_CACHE);
}

} // namespace cardora

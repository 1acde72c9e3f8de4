#pragma once

#include "platform/core/Timeout.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Button;
class Value;
class Label;
class ScrollContainer;
class SettingSection;
class Slider;
class ToggleSwitch;
class Touch;

/// The player's settings: the account with its logout, sound and vibration, and the table's and the game's
/// other switches and commands. The switches and the slider keep their states in the persistent store, where
/// the table, the room and the sound players read them; each opening shows what is stored there.
class SettingPopUp : public DefaultPopUp {
public:
    /// In design pixels.
    explicit SettingPopUp(double width = 780, double height = 520);

    void show();

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void addAccountSection(ScrollContainer& area);
    void addSoundSection(ScrollContainer& area);
    void addOtherSection(ScrollContainer& area);
    Ref<Label> addRowLabel(SettingSection& section, const QRectF& row, const char* textId);
    Ref<ToggleSwitch> addSwitchRow(SettingSection& section, const char* textId,
                                   const Callback<bool>& onChange);
    Ref<Button> addButtonRow(SettingSection& section, const char* textId, const Callback<>& onTap);
    void addLogoutButton(SettingSection& section, const QRectF& row);
    void addVolumeSlider(SettingSection& section, const QRectF& row);

    void setSwith();
    void showAccountName();
    void onNickChange(const Value& nick);
    void onSoundSliderChange(double value);
    void soundSliderTouchHandler(const Touch& touch);
    void onSummarySwitchChange(bool isOn);
    void onLogoutBtnTriggered();
    void scoreInAppstoreBtnTriggered();
    void checkUpDateBtnTriggered();
    void cleanCacheBtnTriggered();

    Ref<ScrollContainer> _area;
    Ref<Label> _accountName;
    QRectF _accountRow;
    Ref<Sprite> _accountRowOwner;
    Ref<Slider> _volume;
    Ref<ToggleSwitch> _voice;
    Ref<ToggleSwitch> _vibration;
    Ref<ToggleSwitch> _autoSitDown;
    Ref<ToggleSwitch> _autoBuyIn;
    Ref<ToggleSwitch> _summary;
    Ref<ToggleSwitch> _tableSharing;
    Timeout _nameAttachment;
};

} // namespace cardora

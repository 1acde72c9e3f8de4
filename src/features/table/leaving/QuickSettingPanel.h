#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class Slider;
class ToggleSwitch;

/// The table's drop-down menu: the way back to the hall, the hand review, and the settings for sound and
/// vibration, which it shares with the settings page through the store.
class QuickSettingPanel : public PopUp {
public:
    QuickSettingPanel();

    /// Does nothing while the panel is shown.
    void show(const Callback<>& backToHall);

private:
    void addButtonRow(const QString& icon, const char* textId, const Callback<>& action);
    void addVolumeRow();
    Ref<ToggleSwitch> addSwitchRow(const char* icon, const char* textId, const Callback<bool>& onChange);
    /// Makes room for a row under the others, and gives the area for its content.
    [[nodiscard]] QRectF addRow();

    void readSettings();
    void returnToHall();
    void openGameReview();
    void onVolumeTouched(const Touch& touch);

    Callback<> _callback;
    int _rowCount = 0;
    Ref<Slider> _volume;
    /// Null in a locale without voices.
    Ref<ToggleSwitch> _voice;
    Ref<ToggleSwitch> _vibration;
};

} // namespace cardora

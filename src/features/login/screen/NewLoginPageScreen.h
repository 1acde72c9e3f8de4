#pragma once

#include "platform/widgets/Screen.h"

namespace cardora {

class LoginButtonColumn;
class VXAnimation;
struct TextFormat;

/// The game's front door: a hostess at her table, and a button for each way of logging in.
/// It never leaves by itself; the login module moves on when a login has succeeded.
class NewLoginPageScreen : public Screen {
public:
    NewLoginPageScreen();

    void onBackKey() override;
    void onMenuKey() override;

protected:
    void initialize() override;

private:
    void addDesk();
    void addLogo();
    void addClock();
    void addNotice(const char* textId, const TextFormat& format, double bottomMargin, double alpha);
    void addHelpButton();
    void loadCharacter();

    [[nodiscard]] bool isActive() const;
    void hideForEntrance();
    void playEntrance();
    void bringInCharacter();
    void raiseDesk();
    void onEntranceComplete();
    void dropCharacter();

    Ref<Sprite> _characterContainer;
    Ref<VXAnimation> _character;
    Ref<Sprite> _desk;
    Ref<LoginButtonColumn> _column;
};

} // namespace cardora

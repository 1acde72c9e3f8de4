#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class Button;
class Label;
class PlayerFacts;
class PlayerPortrait;
class Skin;
struct TableUserData;

/// The player's own card, with shortcuts to their friends, props and gifts. It opens away from the table too.
class SelfUserInfoPopUp : public PopUp {
public:
    SelfUserInfoPopUp();

    void show(const TableUserData& seatData);

protected:
    void initialize() override;

private:
    void addFrame();
    void addShortcuts();
    Ref<Button> addShortcut(const char* labelId, const QRectF& area, void (*action)());

    Ref<PlayerPortrait> _portrait;
    Ref<PlayerFacts> _facts;
    Ref<Label> _score;
    Ref<Label> _uid;
};

} // namespace cardora

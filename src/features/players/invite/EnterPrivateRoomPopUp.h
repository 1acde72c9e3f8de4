#pragma once

#include "domain/room/RoomInfo.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Image;
class TextInput;

/// Asks for a private table's password, has the server check it, and enters the table from the hall.
class EnterPrivateRoomPopUp : public DefaultPopUp {
public:
    EnterPrivateRoomPopUp();

    void show(const RoomInfo& roomInfo);

protected:
    void initialize() override;

private:
    void addInput();
    void showMessage(const char* textId, bool isWarning);
    void confirm();
    void onChecked(const QString& reply, const RoomInfo& table);

    RoomInfo _roomInfo;
    Ref<Label> _title;
    Ref<Label> _message;
    Ref<Image> _warning;
    Ref<TextInput> _input;
};

} // namespace cardora

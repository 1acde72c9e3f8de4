#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Image;

/// What an owned item is: its picture and its description, for the invitation card and the VIP cards. One
/// page serves every request, and shows the item again even when it is the same.
class InviteCardInfoPage : public DefaultPopUp {
public:
    static constexpr int INVITE_CARD = 77;

    /// The arguments are those of the other frames, and have no effect here.
    InviteCardInfoPage(double = 0, double = 0, double = 0);

    [[nodiscard]] int data() const { return _data; }
    void setData(int productId);

    void show();

protected:
    void initialize() override;
    void draw() override;

private:
    void showProduct();
    [[nodiscard]] static QString description(int productId);

    int _data = -1;
    bool _isDataChanged = false;

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Image> _light;
    Ref<Image> _picture;
    Ref<Button> _confirm;
};

} // namespace cardora

#pragma once

#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class NineSliceImage;
class StorePageDiscountIcon;
class Texture;
class Touch;
struct LocalPayChannel;
struct LocalPayChoice;

/// One payment channel in the drop-down of a store page: its logo on a plate, a frame while it is the chosen
/// one and a corner badge with its discount. A tap announces the choice to the store; another record chosen
/// on the same page takes the frame away.
class LocalPayButton : public Control {
public:
    /// The size of every button, in design pixels.
    static constexpr double mWidth = 168;
    static constexpr double mHeight = 80;

    /// Without a picture, the button shows its record's logo from the channel pictures.
    explicit LocalPayButton(const QString& pageName = {}, const QString& logoPicture = {});

    [[nodiscard]] const Ref<LocalPayChannel>& data() const { return _data; }
    void setData(const Ref<LocalPayChannel>& data);

    /// Only the flag: the frame follows at the next drawing.
    [[nodiscard]] bool isSelect() const { return _isSelect; }
    void setIsSelect(bool isSelect) { _isSelect = isSelect; }

    [[nodiscard]] const QString& pageName() const { return _pageName; }

    /// Chooses the button, then acts as a tap.
    void setBtnTriggered();

    /// For its own page only: chooses the button and announces it as a preset would.
    void loadLocalPay(const QString& pageName);

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void tap();
    void onChoice(const LocalPayChoice& choice);
    void requestLogo();
    void placeLogo();
    [[nodiscard]] Ref<Texture> shownLogo() const;
    [[nodiscard]] int badgeValue() const;

    QString _pageName;
    QString _logoPicture;
    Ref<LocalPayChannel> _data;
    bool _isSelect = false;
    TouchHelper _touchHelper;
    Ref<Sprite> _logo;
    Ref<Image> _pressed;
    Ref<NineSliceImage> _frame;
    Ref<StorePageDiscountIcon> _badge;
};

} // namespace cardora

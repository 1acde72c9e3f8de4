#pragma once

#include "domain/Lists.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class DealerSelector;
class PageIndicator;
struct DealerInfo;
enum class Align;

/// The pop-up in which the player browses the dealers and chooses one. It offers those of its first opening.
class DealerImageChoice : public DefaultPopUp {
public:
    DealerImageChoice();

    /// Without the dealer list it only says that the network is bad.
    void show();
    /// Turns the carousel back to the player's dealer and closes; the close button leaves it as it is.
    void hide();

protected:
    void initialize() override;

private:
    void addLight();
    void DealerInformation();
    void addArrow(const QString& pictureName, Align side, const Callback<>& onTap);
    void addLabels();
    void addButtons();
    /// The confirm button stands in the middle, or beside the share button with the pair in the middle.
    void layOutButtons(bool isSharing);
    [[nodiscard]] QRectF carouselArea() const;
    [[nodiscard]] int firstDealer() const;

    void ShineImageSmall();
    void ShineImageLarge();
    void refreshLabels();
    void layOutLabels();
    void Confirm();

    /// Those that have a picture, in the server's order.
    RecordList<DealerInfo> _dealers;
    Ref<DisplayObject> _light;
    Ref<DealerSelector> _selector;
    Ref<Label> _description;
    Ref<DisplayObject> _pricePlate;
    Ref<Label> _price;
    Ref<PageIndicator> _dots;
    Ref<DisplayObject> _confirm;
    Ref<DisplayObject> _share;
};

} // namespace cardora

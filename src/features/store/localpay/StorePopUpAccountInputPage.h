#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Button;
class Label;
class TextInput;
struct ProductVO;

/// Asks for the phone number that an airtime payment through the gateway charges, and starts it. The store
/// keeps one for the run; the number typed and the state of its confirm button last from one showing to the
/// next.
class StorePopUpAccountInputPage : public DefaultPopUp {
public:
    /// In design pixels.
    explicit StorePopUpAccountInputPage(double width = 600, double height = 360);

    /// Shows the page for that product, once however often it is called.
    void show(const Ref<ProductVO>& product);

    /// The amount that the gateway charges for the product, as decimal text.
    [[nodiscard]] static QString amountOf(const ProductVO& product);

    /// What the page says of the product.
    [[nodiscard]] static QString productText(const ProductVO& product);

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void layOut();
    void confirm();
    void onOutcome();

    Ref<ProductVO> _product;
    Ref<Label> _productLine;
    Ref<TextInput> _phone;
    Ref<Button> _confirm;
    Ref<Label> _tips;
    bool _isListening = false;
};

} // namespace cardora

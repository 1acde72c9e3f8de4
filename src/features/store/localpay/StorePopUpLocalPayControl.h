#pragma once

#include "domain/store/LocalPayChoice.h"
#include "platform/core/Event.h"
#include "platform/core/Value.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

#include <optional>
#include <vector>

namespace cardora {

class CardCodeForm;
class GatewayAccountForm;
class Image;
class LocalPayButton;
class NineSliceImage;
class ScrollContainer;
class Touch;
struct LocalPayChannel;

/// The bar across the top of a store page that chooses how to pay there: the app store, or one of the local
/// channels that the server offers for the page, picked in a drop-down panel of buttons grouped by accounts
/// and cards. Card channels and two gateway channels show their form under the bar.
class StorePopUpLocalPayControl : public Control {
public:
    /// Dispatched on the control when a form under its bar shows or goes.
    static constexpr Event<> CHANGE{"change"};

    StorePopUpLocalPayControl(double width, const QString& pageName);

    void hideLocalPayPage();

    /// How much of the page the bar and its form take; the drop-down lies over what is below.
    [[nodiscard]] double barHeight() const;

    [[nodiscard]] const QString& pageName() const { return _pageName; }
    [[nodiscard]] bool isLocalPayPageShown() const;
    [[nodiscard]] const std::vector<Ref<LocalPayButton>>& localPayBtnVct() const { return _localPayBtnVct; }

protected:
    void initialize() override;

private:
    static constexpr char APP_STORE_LOGO[] = "store_page_local_pay_google_play";

    void addTopBar();
    void addPanel();
    void layOutTopBar();
    void placeBanner();
    void onBoxTouch(const Touch& touch);
    void toggleLocalPayPage();
    void onStageTouch(const Touch& touch);
    void onPanelShown();
    void onList(const QString& reply);
    void rebuild(const std::vector<Ref<LocalPayChannel>>& channels);
    void layOutPanel();
    void onPreset(const LocalPayQuery& query);
    void applyPreset(const QString& page, const QString& channel);
    void onLogin();
    void onChoice(const LocalPayChoice& choice);
    void showLogo(const LocalPayChoice& choice);
    void showForm(const Ref<Sprite>& form);
    void layOutForms();
    [[nodiscard]] int pageType() const;
    [[nodiscard]] Ref<LocalPayButton> appStoreButton() const;

    double _width;
    QString _pageName;
    Value _localPayData = Value::array();
    std::vector<Ref<LocalPayButton>> _localPayBtnVct;
    LocalPayChoice _selectBtnData;
    std::optional<QString> _localPayType;

    TouchHelper _boxTouch;
    Ref<Sprite> _box;
    Ref<NineSliceImage> _boxUp;
    Ref<NineSliceImage> _boxDown;
    Ref<Sprite> _logo;
    Ref<Image> _arrow;
    Ref<Sprite> _banner;
    Ref<Sprite> _localPayPage;
    Ref<NineSliceImage> _panelBack;
    Ref<Image> _panelArrow;
    Ref<NineSliceImage> _panelFace;
    Ref<Sprite> _panelTitle;
    Ref<ScrollContainer> _scroller;
    Ref<CardCodeForm> _inputPage;
    Ref<GatewayAccountForm> _oneInputPage;
    /// The form shown under the bar, if any.
    Ref<Sprite> _form;
};

} // namespace cardora

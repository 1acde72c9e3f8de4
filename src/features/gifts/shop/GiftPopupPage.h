#pragma once

#include "domain/Lists.h"
#include "features/gifts/detail/GiftDetailPopUp.h"
#include "ui/popups/DefaultPopUp.h"

#include <array>
#include <optional>

namespace cardora {

class Button;
class DueGiftPopupPage;
class GiftOperatePopupPage;
class GiftTagSelector;
class GloryGiftPopUpPage;
class NormalGiftPopUpPage;
class PageHint;
class TabNavigator;
template <class Item>
class List;
struct GiftVO;

/// The gift shop and the player's gift box in one: tabs for gifts in chips, in the maker's currency and the
/// player's own, a column of tags, the grid, and the button that sells every overdue gift. A tap on a gift
/// opens the pop-up that fits it and whom it would be for.
class GiftPopupPage : public DefaultPopUp {
public:
    static constexpr char CHIPS_CATEGORY[] = "bychip";
    static constexpr char CURRENCY_CATEGORY[] = "bymirrun";
    static constexpr char OWNED_CATEGORY[] = "mygift";

    GiftPopupPage();

    /// A tab or a tag was chosen.
    Signal<> categoryTagChanged;

    void setReceiver(const GiftReceiver& receiver) { _receiver = receiver; }
    /// 2 is always the player's gifts.
    void setTab(int index);
    void hidePopUp() { removeFromParent(); }

    [[nodiscard]] std::optional<QString> selectedCategory() const;
    [[nodiscard]] QString selectedTag() const;
    [[nodiscard]] QString myGiftSelectedTag() const;

    void setSaleButtonShown(bool shown);

protected:
    void initialize() override;
    void draw() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    [[nodiscard]] QStringList categories() const;
    void addTabBar();
    void addGrid();
    void addColumns();
    void onCategoryTabChange();
    void initDataWatcher();
    void onDisplaying(const ListOrHint<GiftVO>& shown);
    void layOutGrid();
    void onGiftClicked(const Ref<GiftVO>& gift);
    void openDetail(const Ref<GiftDetailPopUp>& detail);
    [[nodiscard]] std::array<Ref<GiftDetailPopUp>, 4> details() const;
    [[nodiscard]] Ref<GiftDetailPopUp> ownedDetailOf(const GiftVO& gift) const;

    GiftReceiver _receiver;
    std::optional<int> selectedIndex;
    Ref<TabNavigator> _tabBar;
    Ref<List<Ref<GiftVO>>> _grid;
    Ref<PageHint> _hint;
    Ref<GiftTagSelector> _shopTags;
    Ref<GiftTagSelector> _ownedTags;
    Ref<Button> _quicklySalesGiftButton;
    bool _saleAllWanted = false;
    QRectF _gridArea;

    Ref<GiftOperatePopupPage> _operate;
    Ref<NormalGiftPopUpPage> _normal;
    Ref<GloryGiftPopUpPage> _glory;
    Ref<DueGiftPopupPage> _due;
};

} // namespace cardora

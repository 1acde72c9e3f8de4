#pragma once

#include "domain/Lists.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class Button;
class Image;
class ListBase;
class PageHint;
class StorePopUpLocalPayControl;
class ThaiLocalPayRow;
struct LocalPayChannel;
struct LocalPayChoice;
struct PayRecordVO;
struct ProductVO;
struct UserProp;
template <class Item>
class List;

/// One tab of the store: a scrolling list of its goods, the player's props or purchases, bound to its model
/// key. On the buying tabs the player may pick a local payment channel, whose own price rows then stand in
/// for the app store's products.
class StorePopUpSubPage : public Widget {
public:
    static constexpr char STORE_CHIPS_PAGE[] = "STORE_CHIPS_PAGE";
    static constexpr char STORE_VX_PAGE[] = "STORE_MIRRUN_PAGE";
    static constexpr char STORE_PROPS_PAGE[] = "STORE_PROPS_PAGE";
    static constexpr char STORE_VIP_PAGE[] = "STORE_VIP_PAGE";
    static constexpr char STORE_OWN_PROPS_PAGE[] = "STORE_OWN_PROPS_PAGE";
    static constexpr char STORE_BUY_HISTORY_PAGE[] = "STORE_BUY_HISTORY_PAGE";

    /// Sizes in screen pixels. Throws for a name that is none of the six.
    StorePopUpSubPage(const QString& name, double width, double height);

    [[nodiscard]] const QString& name() const { return _name; }

    /// Whether the page sells: chips, currency, props or VIP cards.
    [[nodiscard]] bool isProductPage() const;

protected:
    void initialize() override;
    void draw() override;

private:
    void addList();
    void addShadows();
    void bind();
    void showProducts(const ListOrHint<ProductVO>& products);
    void showProps(const RecordList<UserProp>& props);
    void showHistory(const ListOrHint<PayRecordVO>& history);
    /// The rows to show once a list has arrived, with the empty hint over them where there are none; nothing,
    /// under the spinner or the server's hint, before.
    template <class Record>
    [[nodiscard]] const RecordList<Record>* rowsToShow(const ListOrHint<Record>& shown, bool hasArrived);
    void showEmptyHint(bool isEmpty);
    void layOut();
    [[nodiscard]] bool showsThaiRow() const;
    [[nodiscard]] bool showsLocalPayControl() const;

    void onChannelChosen(const LocalPayChoice& choice);
    void askForChannelRows();
    void onChannelProducts(const Ref<LocalPayChannel>& channel, const QString& reply);
    void onChannelFailed(const Ref<LocalPayChannel>& channel, const char* reason);
    void addRetryButton();
    /// Over the empty list: why the chosen channel has no rows, and the button that asks for them again.
    void sayChannelFailed(const char* reason);

    QString _name;
    QSizeF _size;
    Ref<ListBase> _list;
    Ref<List<Ref<ProductVO>>> _products;
    Ref<List<Ref<UserProp>>> _props;
    Ref<List<Ref<PayRecordVO>>> _history;
    Ref<PageHint> _hint;
    Ref<Button> _retry;
    Ref<Image> _topShadow;
    Ref<Image> _bottomShadow;
    Ref<ThaiLocalPayRow> _thaiRow;
    Ref<StorePopUpLocalPayControl> _localPay;

    RecordList<ProductVO> _storeList;
    Ref<LocalPayChannel> _currentChannel;
    RecordList<ProductVO> _channelList;
};

} // namespace cardora

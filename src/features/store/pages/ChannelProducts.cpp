/*
 * Turns the reply to a channel's price request into product records for one store tab. The tab's
 * name is first mapped to a kind of goods, and that kind then decides the record type, the picture
 * number and the payment tag of every row. A row is read together with the whole reply, since the
 * unit and the providers stand beside the rows and not in them. Nothing is kept between calls.
 */
#include "features/store/pages/ChannelProducts.h"

#include "domain/Amount.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/ProductVO.h"
#include "features/store/pages/StorePopUpSubPage.h"

#include <cmath>

namespace cardora {

namespace {

/// The chips' pictures follow their row, from the first to the last of their family.
constexpr int CHIPS_PICTURE_OFFSET = 100;
constexpr int LAST_CHIPS_PICTURE = 105;
constexpr int MIRRUN_PICTURE_OFFSET = 105;
constexpr int LAST_MIRRUN_PICTURE = 111;

enum class Goods { Chips, Mirrun, Props, Vip };

// A name other than these three counts as VIP without a check, so callers must pass the name of a
// selling page.
Goods goodsOf(const QString& pageName) {
    if (pageName == StorePopUpSubPage::STORE_CHIPS_PAGE)
        return Goods::Chips;
    if (pageName == StorePopUpSubPage::STORE_VX_PAGE)
        return Goods::Mirrun;
    return pageName == StorePopUpSubPage::STORE_PROPS_PAGE ? Goods::Props : Goods::Vip;
}

// VIP cards share the props record, so productFrom gives them a name and a description too; only
// tagOf tells the two apart.
Ref<ProductVO> productOf(Goods goods) {
    switch (goods) {
    case Goods::Chips: return make<ChipsProductVO>();
    case Goods::Mirrun: return make<MirrunProductVO>();
    default: return make<PropsProductVO>();
    }
}

QString tagOf(Goods goods) {
    // Indexed by the value of Goods, so the tags must keep the order of the enum.
    static const std::array<QString, 4> tags{"chip", "mirrun", "props", "vip"};
    return tags[size_t(goods)];
}

/// Whole, since it is what the player pays: "1,050,000 VND", never a rounded "1.1M VND". A price with a
/// fraction is written as it came.
QString priceText(const Value& price, const QString& unit) {
    const double number = price.toNumber();
    // Truncating leaves 1050000 as it is, so it goes through Amount; 4.99 becomes 4, differs, and
    // keeps its own text.
    const QString amount = number == std::trunc(number) ? Amount::of(price).text() : price.toString();
    return amount + ' ' + unit;
}

QString pictureOf(Goods goods, const Value& entry) {
    const qint64 id = entry["id"].toLong();
    switch (goods) {
    case Goods::Chips:
        // Ids 1 to 5 give 101 to 105. Id 8 would give 108 and is held at 105, since 106 already
        // belongs to the other family, where id 1 starts and id 6 reaches the last one, 111.
        return QString::number(std::min<qint64>(id + CHIPS_PICTURE_OFFSET, LAST_CHIPS_PICTURE));
    case Goods::Mirrun:
        return QString::number(std::min<qint64>(id + MIRRUN_PICTURE_OFFSET, LAST_MIRRUN_PICTURE));
    default: return QString::number(entry["img"].toLong());
    }
}

Ref<ProductVO> productFrom(const Value& entry, const Value& reply, Goods goods,
                           const Ref<LocalPayChannel>& channel) {
    const Ref<ProductVO> product = productOf(goods);
    const QString unit = reply["unit"].toString();
    const bool sellsAmounts = goods == Goods::Chips || goods == Goods::Mirrun;
    product->localPayPrice = entry["price"].toString();
    product->price = priceText(entry["price"], unit);
    // The fallback is NaN, so that a count that cannot be read is not taken for a real zero.
    product->num = entry["num"].toNumber(std::nan(""));
    product->localPayUnit = unit;
    product->id = QString::number(entry["id"].toLong());
    product->img = pictureOf(goods, entry);
    if (auto* props = dynamic_cast<PropsProductVO*>(product.get())) {
        props->displayName = entry["name"].toString();
        props->description = entry["desc"].toString();
    }
    product->localPay = tagOf(goods);
    product->localPayData = channel;
    product->isSpecialLocalPay = channel->isSpecialCard();
    product->isSmslocalPay = channel->isSmsPay();
    // This and the next optional fields are copied only when the row has them; otherwise the
    // record keeps its own default.
    if (entry.has("sid"))
        product->smsLocalPayPhoneNum = entry["sid"].toString();
    if (entry.has("dis"))
        product->localPayDis = entry["dis"].toInt(-1);
    if (entry.has("hot"))
        product->hasHotIcon = entry["hot"].toNumber() > 0;
    if (entry.has("newIcon"))
        product->hasNewIcon = entry["newIcon"].toNumber() > 0;
    if (entry.has("oid"))
        product->orderid = entry["oid"].toString();
    if (sellsAmounts) {
        product->isExpire = entry["expire"].toNumber() > 0;
        if (entry.has("big_money"))
            product->isBigMoney = entry["big_money"].toInt();
        // The providers are named once for the reply, so every product made from it gets the same
        // full list.
        for (const Value& provider : reply["providers"].items())
            product->providers += provider.toString();
    }
    return product;
}

} // namespace

RecordList<ProductVO> channelProducts(const Value& reply, const QString& pageName,
                                      const Ref<LocalPayChannel>& channel) {
    const Goods goods = goodsOf(pageName);
    RecordList<ProductVO> products;
    const Value& entries = reply["info"];
    const auto add = [&](const Value& entry) {
        products.push_back(productFrom(entry, reply, goods, channel));
    };
    // The rows may come as an array or as an object. The keys of an object are ignored, because
    // each row carries its own id.
    if (entries.isArray()) {
        for (const Value& entry : entries.items())
            add(entry);
    } else {
        for (const auto& [key, entry] : entries.members())
            add(entry);
    }
    return products;
}

} // namespace cardora

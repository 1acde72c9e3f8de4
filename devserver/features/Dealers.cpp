/*
 * Offers a fixed table of dealers and notes on the account which one the player picks; the list
 * and the check of a choice read the same table, so a row added there is both shown and accepted.
 */
#include "devserver/http/Site.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

struct Dealer {
    int id;
    const char* name;
    const char* description;
};

// The ids have gaps and follow no order, so a dealer is found by id, not by position.
constexpr auto DEALERS = std::to_array<Dealer>({
    {6, "Ngọc Lan", "Dịu dàng và luôn mang lại may mắn."},
    {2, "Thu Hà", "Chia bài nhanh, nụ cười tỏa nắng."},
    {3, "Mỹ Linh", "Điềm tĩnh trong mọi ván bài lớn."},
    {4, "Bảo Trâm", "Vui tính, thích những cú lật ngược."},
    {5, "Minh Quân", "Lịch lãm với mười năm kinh nghiệm."},
    {10, "Diệu Hương", "Nét duyên xứ Huế trong tà áo dài."},
    {11, "Hồng Nhung", "Sắc đỏ cho một ngày thắng lớn."},
    {15, "Khánh Vy", "Sắc sảo, không bỏ sót một lá bài."},
    {22, "Thanh Trúc", "Gương mặt mới, mang vận may đến mọi bàn chơi."},
    {23, "Kim Ngân", "Nữ hoàng của những bàn cược cao."},
});

Value dealerList() {
    Value list = Value::array();
    for (const Dealer& dealer : DEALERS) {
        list.append(Value::object({{"heguan_id", dealer.id},
                                   {"heguan_name", dealer.name},
                                   {"heguan_desc", dealer.description},
                                   {"heguan_price", 0}}));
    }
    return list;
}

Value chooseDealer(const Call& call) {
    const int id = call.form.integer("deingerId");
    // An id outside the table, such as 7, gets -1 and leaves the account's earlier dealer in
    // place; 6 is stored and gets 0.
    if (std::ranges::count(DEALERS, id, &Dealer::id) == 0) {
        return -1;
    }
    call.account.dealerId = id;
    return 0;
}

} // namespace

void addDealers(Site& site) {
    // Built once, at registration, as no row depends on the asking account.
    site.constant("changeDeinger/DeingerList", dealerList());
    site.operation("changeDeinger/signChange", chooseDealer);
}

} // namespace cardora::devserver

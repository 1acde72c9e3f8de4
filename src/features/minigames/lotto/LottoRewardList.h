#pragma once

#include "domain/Lists.h"
#include "platform/widgets/Control.h"

namespace cardora {

template <class Item>
class List;
struct SuperLottoVO;

/// The lucky pot's winners page. Each showing asks for the winners again; the rows shown stay until the
/// answer.
class LottoRewardList : public Control {
public:
    static constexpr double ROW_HEIGHT = 88;

    /// In screen pixels.
    LottoRewardList(double width, double height);

    /// Back to the top.
    void resetPosition();

    [[nodiscard]] const List<Ref<SuperLottoVO>>& list() const { return *_list; }

protected:
    void initialize() override;

private:
    void onAdded();
    void onReply(const QString& reply);
    void onWinners(const RecordList<SuperLottoVO>& winners);

    Ref<List<Ref<SuperLottoVO>>> _list;
};

} // namespace cardora

/*
 * Shifts the banner by half its scaled size, at scale 1 to (-180, -80), and binds its setData to
 * the model's activity list, so that a new list rebuilds the slides.
 */
#include "features/lobby/banner/RecommendActPage.h"

#include "domain/ModelKeys.h"
#include "features/lobby/banner/ActivityNewsPlayView.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"

namespace cardora {

RecommendActPage::RecommendActPage() {
    const QSize size = layoutScale(SIZE).toSize();
    const auto banner = add<ActivityNewsPlayView>(size);
    banner->setPosition(-size.width() / 2, -size.height() / 2);
    model().watchData(ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE,
                      {banner.get(), &ActivityNewsPlayView::setData}, false);
}

} // namespace cardora

#pragma once

#include "ui/pages/CommonPagePopUp.h"

namespace cardora {

class GloryPopUpCareerPage;
class GloryPopUpCountPage;
class GloryPopUpRecordPage;

/// The player's achievements window: the career achievements, the records and the play statistics, chosen
/// from the column on its left. It always opens on the career page.
class GloryPopUp : public CommonPagePopUp {
public:
    GloryPopUp(const QString& title, std::vector<PageTabGroupData> tabGroupDataV, int defaultWidth = 868,
               int defaultHeight = 572);

protected:
    void draw() override;
    void initialize() override;
    void OnShowComplete() override;
    void onRemovedFromStage() override;
    void onToggleGroup() override;

private:
    void showPage(const Ref<DisplayObject>& page);

    Ref<GloryPopUpCareerPage> _careerPage;
    Ref<GloryPopUpRecordPage> _recordPage;
    Ref<GloryPopUpCountPage> _countPage;
};

} // namespace cardora

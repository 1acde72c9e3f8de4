#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Button;
class Image;
class Label;
class ProgressBar;
class Quad;
struct GloryVO;

/// One achievement in a row of the achievements pop-up: its medal or the lock, its name and progress, or
/// the button that claims its reward. The claim goes straight to the server.
class GloryItemChildrenBtn : public Control {
public:
    /// Covers the whole cell; the row listens to it to open the detail panel.
    Ref<Quad> touchQuad;

    /// In screen pixels.
    void setGloryData(const Ref<GloryVO>& gloryVO, double width, double height);

    [[nodiscard]] const Ref<GloryVO>& gloryData() const { return _gloryData; }

    /// The ids whose claim is on its way, across all cells of both pages.
    [[nodiscard]] static bool isClaiming(const QString& id);

protected:
    void initialize() override;
    void draw() override;

private:
    void claim();
    void onClaimEnded(const Ref<GloryVO>& glory, const QString& text);

    Ref<Image> _careerIcon;
    Ref<Image> _topLightImg;
    Ref<Label> _careerName;
    Ref<ProgressBar> _careerProgress;
    Ref<Button> _receiveRewordBtn;
    Ref<GloryVO> _gloryData;
};

} // namespace cardora

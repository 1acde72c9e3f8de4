/*
 * Adds an inner panel, a glow and a picture to the basic dialog. The picture is made in the
 * constructor, from the request's texture if it has one, and joins the dialog only when
 * addBackground runs. Later layouts refit the inner panel, while the glow and picture stay where
 * addBackground put them.
 */
#include "ui/popups/NetWorkDialog.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Geometry.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double WIDTH = 600;
constexpr double INNER_PANEL_INSET = 4;
constexpr double GLOW_SIZE = 240;
/// From the top of the glow.
constexpr double PICTURE_TOP = 50;
} // namespace

NetWorkDialog::NetWorkDialog(const NetworkDialogRequest& request)
    : Dialog(request.dialog),
      _picture(request.myTexture.isEmpty() ? make<Image>() : make<Image>(request.myTexture)) {
    setWidth(layoutScale(WIDTH));
}

Dialog::Looks NetWorkDialog::looks() const {
    const auto& styles = textStyles();
    return {styles.middleLightTextFormat, styles.dialogConfirmTextFormat, styles.dialogCancelTextFormat,
            GLOW_SIZE, PADDING};
}

void NetWorkDialog::addBackground() {
    backgroundBack = Skins::backgroundBackScale9Textures.addTo(*this);
    _backgroundUp = Skins::backgroundUpScale9Textures.addTo(*this);

    const QRectF glow = layoutScale(QRectF(INNER_PANEL_INSET, HEADER_HEIGHT, GLOW_SIZE, GLOW_SIZE));
    fitTo(*add<Image>("turning-glow-image"), glow);
    // Centred across the glow, and added after it so that the picture is drawn on top.
    _picture->setPosition(layoutCenter(glow.left(), glow.width(), _picture->width()),
                          glow.top() + layoutScale(PICTURE_TOP));
    addChild(_picture);
}

void NetWorkDialog::layOutBackground(const QRectF& frame) {
    Dialog::layOutBackground(frame);
    fitTo(*_backgroundUp,
          frame - layoutScale(Padding(INNER_PANEL_INSET, HEADER_HEIGHT, INNER_PANEL_INSET, EDGE_DISTANCE)));
}

double NetWorkDialog::contentHeight() const {
    // A short message alone could give a height below the picture's, so the taller of the two
    // counts.
    return std::max(Dialog::contentHeight(), _picture->height());
}

} // namespace cardora

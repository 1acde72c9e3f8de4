#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class Button;
class Image;
class Label;
class NineSliceImage;

/// One doll of the collection: its picture, its name, the count on a star and a button that gives the doll
/// when it is lit and asks friends for it when it is not.
class DollImageContainer : public Control {
public:
    static constexpr double ITEM_WIDTH = 110;
    static constexpr double ITEM_HEIGHT = 146;

    explicit DollImageContainer(int position);

    void setLabel(const QString& name);
    void addIcon(int iconId);
    void setNumber(const QString& count, int position);

    void setLight(bool light);
    void setHideButton(bool shown);
    /// Whether the name shows: a locked row's lock bar covers half of it.
    void setNameShown(bool shown);
    [[nodiscard]] bool light() const { return _light; }
    /// True when the button shows.
    [[nodiscard]] bool hideButton() const { return _hideButton; }

    [[nodiscard]] int position() const { return _position; }
    [[nodiscard]] int iconId() const { return _iconId; }
    [[nodiscard]] const QString& idName() const { return _idName; }
    [[nodiscard]] const QString& dollNumber() const { return _dollNumber; }

protected:
    void initialize() override;
    void draw() override;

private:
    void placePicture();
    void onButton();

    const int _position;
    int _iconId = 0;
    QString _idName;
    QString _dollNumber;
    bool _light = false;
    bool _hideButton = false;

    Ref<NineSliceImage> _litBackground;
    Ref<NineSliceImage> _unlitBackground;
    Ref<Sprite> _picture;
    Ref<Label> _name;
    Ref<Button> _button;
    Ref<Image> _star;
    Ref<Label> _count;
};

} // namespace cardora

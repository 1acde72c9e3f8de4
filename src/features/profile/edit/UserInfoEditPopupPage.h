#pragma once

#include "platform/widgets/ToggleGroup.h"
#include "ui/popups/DefaultPopUp.h"
#include "util/TouchHelper.h"

namespace cardora {

class Button;
class HeadImageFrame;
class HeadImageSelector;
class Image;
class ImagePicker;
class ImageUploadTask;
class Juhua;
class Label;
class ScrollContainer;
class SettingCheck;
class TextInput;
class Value;
struct PickedImage;

/// The profile editor: nickname, sex and face, one of twenty or a photo of the player's own, and the way to
/// an own account or to its password. It changes nothing itself: Save hands the choice to the module. A photo
/// picked here goes up while the editor stays open with what was typed in it.
class UserInfoEditPopupPage : public DefaultPopUp {
public:
    UserInfoEditPopupPage();

    /// Starts again from the player's record, and opens.
    void show();
    void hide();

    /// Fits the account line to the login; nothing before the first showing.
    void setAccountStatus();

protected:
    void initialize() override;

private:
    void addPreviewAndNick();
    void addSexChoice();
    void addAccountArea();
    void addFaceGrid();
    void centreTheRows(double width);
    void addSaveButton();
    void bindWatchers();

    void showAccountArea();
    void placeAccountArea();
    void refreshFromUser();
    void showSex(const Value& sex);
    void showPicture(const Value& picture);
    void showUploadTile(const Value& address);
    void onFaceChosen(int index);
    void onAccountButton();
    void filterNick();
    void save();

    void onUploadTouch(const Touch& touch);
    void onUploadTapped(bool isTap);
    void onPicked(const PickedImage& picked);
    void showUploading(bool isUploading);
    void onUploadEnded();

    ImagePicker* _picker;
    Ref<HeadImageFrame> _headImageFrame;
    Ref<TextInput> _nick;
    Ref<SettingCheck> _radioSexMale;
    Ref<SettingCheck> _radioSexFemale;
    ToggleGroup _sexSelectorGroup;
    Ref<ScrollContainer> _faceScrollContainer;
    Ref<Image> _uploadImageButton;
    std::vector<Ref<HeadImageSelector>> _faces;
    ToggleGroup _headImageSelectorGroup{ToggleGroup::Selection::Optional};
    Ref<Label> _accountTip;
    Ref<Button> _accountBtn;
    TouchHelper _uploadTouches;
    /// The photo on its way up, while it is; the preview waits under a spinner until it has an answer.
    Ref<ImageUploadTask> _upload;
    Ref<Juhua> _uploadSpinner;
};

} // namespace cardora

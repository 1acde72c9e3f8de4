#pragma once

#include "domain/Lists.h"
#include "ui/popups/NewDefaultPopUp.h"
#include "util/TouchHelper.h"

namespace cardora {

class Button;
class Label;
class PageHint;
class ScrollContainer;
template <class Item>
class List;
struct MailRow;
struct MessageVO;

/// The mailbox: the messages in a column on the left, the chosen one on the right with what it brings. It
/// asks the message module for every action. From the second visit on it shows the message at the index of
/// the last visit, moved down by the messages that came meanwhile.
class MailPopUp : public NewDefaultPopUp {
public:
    MailPopUp();

    void show() { open(); }

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void addColumn();
    void addView();
    void addEmptyHint();
    void layOutTitle();

    void onMessages(const RecordList<MessageVO>& messages);
    void onDisplaying(const ListOrHint<MessageVO>& displaying);
    void keepSelection(const RecordList<MessageVO>& messages);
    void onItemChange(const MailRow& row);
    void select(int index);
    void updateSigleMail(const Ref<MessageVO>& message);
    void readIfNew(const Ref<MessageVO>& message);

    void onClaim();
    void onClaimAll();
    void onDeleteAll();
    void onListScrolled();
    void onTouch(const Touch& touch);

    Ref<Button> _deleteAll;
    Ref<Label> _panelTitle;
    Ref<Label> _count;
    Ref<List<Ref<MessageVO>>> _list;
    Ref<Button> _claimAll;

    Ref<Sprite> _view;
    Ref<Label> _title;
    Ref<ScrollContainer> _bodyBox;
    Ref<Label> _body;
    Ref<Label> _sender;
    Ref<ScrollContainer> _attachments;
    Ref<Button> _claim;
    Ref<Sprite> _emptyHint;
    Ref<PageHint> _hint;

    int curSelectIndex = 0;
    double curListPostions = 0;
    double curPos = 0;
    bool isOpen = false;
    bool isFirstOpen = true;
    int totalMail = 0;
    TouchHelper _touchHelper;
};

} // namespace cardora

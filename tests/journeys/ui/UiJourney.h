#pragma once

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "tests/support/Journey.h"
#include "ui/hub/UIControl.h"
#include "ui/widgets/ViewBackground.h"

namespace cardora {

/// An empty screen that handles the back key as the game's screens do.
class BlankScreen : public Screen {
public:
    BlankScreen() { add<ViewBackground>("public-background"); }

    void onBackKey() override { ownBackActions += !UIControl::instance().removeTopPopup(); }

    int ownBackActions = 0;
};

/// The launched game on a blank screen.
class UiJourney : public Journey {
public:
    Ref<BlankScreen> screen;

    void SetUp() override {
        launch();
        showBlankScreen("blank");
    }

    /// A blank screen takes the place of the one of that id.
    void showBlankScreen(const QString& id) {
        screen = make<BlankScreen>();
        FrameworkGlobal::screenNavigator()->addScreen(id, screen);
        FrameworkGlobal::screenNavigator()->showScreen(id);
        waitForScreen(id);
    }

    /// Ends the login as a logout does to what it showed and held, without the login screen.
    static void endTheLogin() {
        UIControl::instance().removeEverythingShown();
        endThisLogin();
    }

    static void setUser(Value::Object fields) {
        model().setData(ModelKeys::USER_DATA, make<UserData>(Value::object(std::move(fields))));
    }

    /// Puts something on the screen, at a point in design pixels.
    template <class T, class... Args>
    Ref<T> put(QPointF point, Args&&... args) {
        auto object = screen->add<T>(std::forward<Args>(args)...);
        object->setPosition(at(point.x(), point.y()));
        return object;
    }
};

} // namespace cardora

/*
 * Holds the list of feature modules that the game runs with. Control comes from
 * CardoraAndroidEntryBase::onRegisterModules, which passes its manager straight on, so an edition
 * built on that class gets this whole list unless it overrides the hook.
 */
#include "app/Registrations.h"
#include "features/activity/ActivityModule.h"
#include "features/friends/FriendModule.h"
#include "features/gifts/GiftModule.h"
#include "features/hall/NewNormalHallModule.h"
#include "features/lobby/HomeModule.h"
#include "features/login/LoginModule.h"
#include "features/mail/MessageModule.h"
#include "features/profile/UserInfoModule.h"
#include "features/ranking/RankingModule.h"
#include "features/room/RoomModule.h"
#include "features/settings/SystemModule.h"
#include "features/social/SocialModule.h"
#include "features/store/StoreModule.h"
#include "features/tournaments/MTTHallModule.h"
#include "features/tournaments/NewKonckOutModule.h"
#include "features/tournaments/SngMttModule.h"
#include "framework/module/ModuleManager.h"

namespace cardora {

// Modules are named by type alone, with no arguments. A new feature needs its header included
// above and one line here; taking a line out leaves that module unregistered by this list.
void registerModules(ModuleManager& manager) {
    manager.addModule<LoginModule>();
    manager.addModule<NewKonckOutModule>();
    manager.addModule<SngMttModule>();
    manager.addModule<RoomModule>();
    manager.addModule<HomeModule>();
    manager.addModule<UserInfoModule>();
    manager.addModule<SystemModule>();
    manager.addModule<RankingModule>();
    manager.addModule<ActivityModule>();
    manager.addModule<MessageModule>();
    manager.addModule<StoreModule>();
    manager.addModule<GiftModule>();
    manager.addModule<FriendModule>();
    manager.addModule<SocialModule>();
    manager.addModule<NewNormalHallModule>();
    manager.addModule<MTTHallModule>();
}

} // namespace cardora

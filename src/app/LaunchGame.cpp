/*
 * Starts the game through the one shared instance of the Vietnamese edition's entry.
 */
#include "app/LaunchGame.h"

#include "app/CardoraAndroidPlayStoreVNSelka.h"
#include "framework/support/Singleton.h"

namespace cardora {

void launchGame() {
    Singleton::getInstance<CardoraAndroidPlayStoreVNSelka>().start();
}

} // namespace cardora

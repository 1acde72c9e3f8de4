/*
 * Hands the game's launcher to the desktop platform and returns its exit code.
 */
#include "app/LaunchGame.h"
#include "platform/desktop/Desktop.h"

int main(int argc, char** argv) {
    return cardora::runOnDesktop(argc, argv, &cardora::launchGame);
}

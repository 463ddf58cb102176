/*
 * Passes calls named by the hub's animations on as messages without arguments, so these components
 * hold no reference to whoever acts on them.
 */
#include "frame/bus/NotificationUtil.h"
#include "hub/PartyAnimatorController.h"
#include "hub/StoneElephantController.h"

void StoneElephantController::ShowLoadding() {
    NotificationUtil::NoArgsMessage(MessageType::ShowGameLoadding);
}

void StoneElephantController::EnsureToRunGame() {
    NotificationUtil::NoArgsMessage(MessageType::EnsureToRunGame);
}

void PartyAnimatorController::PartyRunFinish() {
    NotificationUtil::NoArgsMessage(MessageType::EduPartyRunFinish);
}

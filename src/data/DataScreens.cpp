/*
 * Default answers for running without a window: messages go to the log, and award callbacks run
 * before the call returns, after any grant.
 */
#include "data/DataScreens.h"

#include "data/player/PlayerSystem.h"

void DataScreens::GetTip(const std::string& info) {
    engine::Log::Warning(info);
}

void DataScreens::GetDev(const std::string& info) {
    engine::Log::Error(info);
}

void DataScreens::GetTipAward(const SaveItemList& goods, engine::Action call) {
    PlayerSystem::Grant(goods);
    call();
}

void DataScreens::ShowTipAward(const SaveItemList&, engine::Action call) {
    call();
}

/*
 * Counts the hours left until ExpireHour, never below zero.
 */
#include "data/save/SaveProgress.h"

#include "data/GlobalCache.h"

int SavePhoneVip::NowHour() {
    return GlobalCache::NowHour();
}

int SavePhoneVip::LeftHour() const {
    return std::max(0, ExpireHour - NowHour());
}

// Where the screens ask for a rewarded video. It sits in the first scene, outlives scene changes, and is not on the
// lifecycle bus.
#pragma once

#include "frame/Singleton.h"

class ADSystem : public Singleton<ADSystem> {
public:
    // `get` runs some frames later if the video was watched, `skip` if it was closed early.
    static void LoadAD(Action get, Action skip = nullptr, const std::string& text = "领取成功！");

    void OnCreated() override;
};

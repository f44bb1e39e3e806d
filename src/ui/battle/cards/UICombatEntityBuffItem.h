// One buff on a status card: its icon and name, how many counts are left, and a ring for the time of the present one.
#pragma once

#include <optional>

#include "frame/Prelude.h"
#include "ui/Fwd.h"

struct CombatBuffData;
struct UICombatBuffData;

class UICombatEntityBuffItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // Sets all that it shows, since it passes from buff to buff as they come and go.
    void Init(const CombatBuffData& buff);
    // The buff icons of the battle screen now shown.
    static const std::vector<UICombatBuffData>& Datas();
    void ShowName(bool state);

private:
    void Refresh(const CombatBuffData& buff);

    Ref<engine::Image> Image, ImageProg;
    Ref<engine::Text> TextCount, TextName;
    std::optional<const Sprite*> TemplateIcon;  // what the icon showed before its first buff
};

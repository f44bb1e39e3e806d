// The help page that tells which element beats which. It is drawn from the battle's own table, so the two cannot
// disagree.
#pragma once

#include "data/records/Columns.h"
#include "frame/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One attacking element, with those that it hits hard and those that withstand it.
class UIFormHelpElementRow : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(DataEntityClassType attacker);

private:
    Ref<engine::Image> ImageIcon;
    Ref<engine::Text> TextName;
    Ref<Node> PrefStrong, PrefWeak;
};

class UIFormHelpElementChart : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind("PrefRow", PrefRow); }
    void OnCreated() override;

private:
    Ref<Node> PrefRow;
};

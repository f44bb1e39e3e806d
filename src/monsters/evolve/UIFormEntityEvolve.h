// Lists what a monster can become, says what each way still lacks, and evolves it with a ceremony.
// One opening evolves at most once.
#pragma once

#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloatCall.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

struct DataEntityEvolve;
class UIFormEntityEvolveItem;

class UIFormEntityEvolve : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    // The animation's last event is "OnEvolveOver".
    bool OnMessage(std::string_view message) override;
    void Init() override;
    void OnClose() override;

    void Init(SaveEntityPtr save);
    // Asks about the evolution that is due. There must be one.
    void InitAuto();
    void OnSelect(const DataEntityEvolve& data);

    static SaveEntityList Entitys();

private:
    // Whether the selected way is open; if an item or a talent is missing, says so.
    bool GetEvoLve(const SaveEntity& save) const;
    void OnEvolve();
    void OnEvolveOver();
    void ShowTarget(const Sprite* icon, bool isSeen);
    void RefreshEvolveAudio();
    void StopEvolveAudio();

    Ref<UIPartEntity> PartEntity;
    std::vector<Ref<UIPartImageColor>> PartEntityImageColors;
    Ref<UIFormEntityEvolveItem> ItemPref;
    Ref<engine::Image> ItemEntity;
    std::vector<Color> ColorEvolevLocks;  // not yet seen, seen
    Ref<engine::Button> ButtonEvolve;
    Ref<Node> TFFinal;  // says that it evolves no further
    Ref<engine::Animator> AnimatorEvolve;
    Ref<engine::AudioSource> Audio;
    Ref<engine::Image> ImageEvolve1, ImageEvolve2;
    Ref<engine::Text> TextEvolve;

    EntityPoolControl EPC;
    SaveEntityPtr Now;
    const DataEntityEvolve* NowEvolve = nullptr;
    bool isEvolve = false;
};

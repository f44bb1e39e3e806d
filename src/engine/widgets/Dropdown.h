// A choice of one among several entries. The chosen one shows in the parts "Caption" and "Picture"; a tap opens the
// list of all of them above everything else.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Control.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Control {
public:
    struct Option {
        std::string text;
        const Sprite* sprite = nullptr;
    };

    Event<int> OnValueChanged;

    Dropdown() : Control(PressLook::Darken) {}
    void Bind(Binder& bind) override;
    void OnCreated() override { SetValueSilently(value); }
    void OnDisabled() override { Close(); }

    const std::vector<Option>& Options() const { return options; }
    // What the part "Picture" shows now; none without the part.
    const Sprite* PictureSprite() const;
    // Keeps the value within the new list, without notifying.
    void SetOptions(std::vector<Option> newOptions);

    int Value() const { return value; }
    // Clamps, and notifies if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    void OnTap(Vec2) override;

private:
    Ref<Node> AddEntry(const Node& pattern, int index);
    void Close();

    std::vector<Option> options;
    int value = 0;
    Ref<Text> caption;
    Ref<Image> picture;
    Ref<Node> openList;
};

}  // namespace engine

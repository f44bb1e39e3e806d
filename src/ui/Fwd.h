// Forward declarations of the widgets that screens hold references to, and of the framework's own classes.
#pragma once

namespace engine {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class UIControlSystem;
class UIFloatingSystem;
class UIFormFloat;
class UIFormFloatCall;
class UIPartElementChip;
class UIPartEntity;
class UIPartEntityItem;
class UIPartImage;
class UIPartImageColor;
class UIPartSlider;
class UIPartText;
class UIPartTextColorArray;
class UIStateControl;
class UITip;
class UITipAward;
class UITipAwardOdds;
class UITipDev;
class UITipDialogue;
class UITipDialogueCombat;
class UITipHint;
class UITipMin;
class UITipPlot;
class UITipSelect;

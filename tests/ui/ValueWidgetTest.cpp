/*
 * Builds one widget or effect at a time from XML, drives it by a direct call or a message to its
 * node, and reads back the colours, sprites, sizes, positions or counts that result. ShowTemplate
 * hands over the component under test, and Part reaches a named child inside it. The value widgets
 * are read straight after the call that sets them. The auto-sized button, the drifting band and
 * the sleeping clip are read after frames have run, because their results come with a step or with
 * time.
 */
#include "ShowTemplate.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "support/GameFixture.h"
#include "ui/UISystem.h"
#include "ui/effects/UIEffectLoopCanvas.h"
#include "ui/effects/UIEffectSleep.h"
#include "ui/parts/UIPartAutoSize.h"
#include "ui/parts/UIPartGradual.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UISliderRotation.h"

namespace {

// The widgets and effects that a template drives by a value or a message, shown alone.
class ValueWidgets : public GameFixture {
protected:
    template <class T>
    static Ref<T> Part(const Ref<engine::Component>& widget, std::string_view name) {
        // The name has to match one written in the template, and T has to be a component that this
        // child carries.
        return widget->GetNode().FindChild(name)->Get<T>();
    }
};

// Spliced into the templates below. It spells out no Fill child, yet they point at Bar/Fill, so
// the Bar tag has to bring that image itself.
constexpr const char* Bar = R"(<Bar name="Bar" size="300 30"/>)";

// Alpha is not compared. The tolerance is wider than one step of an 8-bit channel, which is about
// 0.004.
void ExpectColor(Color shown, Color expected) {
    EXPECT_NEAR(shown.r, expected.r, 0.01f);
    EXPECT_NEAR(shown.g, expected.g, 0.01f);
    EXPECT_NEAR(shown.b, expected.b, 0.01f);
}

}  // namespace

// On a gradient from black to white the grey level equals the place that was read. Init(0.7)
// therefore reads at 1 - 0.7 = 0.3, while InitText(0.7) reads at 0.7. The slider itself still
// holds 0.7, so the reversal touches the colour and not the length.
TEST_F(ValueWidgets, AGradualBarReadsItsGradientBackwardsAndItsTextForwards) {
    const auto bar = ShowTemplate<UIPartGradualSlider>(fmt::format(
        R"(<UIPartGradualSlider Image="Bar/Fill" Slider="Bar" Text="Label" Gradients="0 #000000, 1 #ffffff">
            {}<Text name="Label" text="70%"/></UIPartGradualSlider>)",
        Bar));
    const auto fill = Part<engine::Slider>(bar, "Bar")->FillImage();
    bar->Init(0.7f);
    ExpectColor(fill->Tint(), {0.3f, 0.3f, 0.3f});
    EXPECT_FLOAT_EQ(Part<engine::Slider>(bar, "Bar")->Value(), 0.7f);
    bar->InitText(0.7f);
    ExpectColor(Part<engine::Text>(bar, "Label")->Tint(), {0.7f, 0.7f, 0.7f});
}

TEST_F(ValueWidgets, AContrastBarShowsHowFarTwoValuesLieApartAboutTheirMean) {
    const auto bar = ShowTemplate<UIPartGradualSlider>(fmt::format(
        R"(<UIPartGradualSlider Image="Bar/Fill" Slider="Bar" Gradients="0 #000000, 1 #ffffff">{}</UIPartGradualSlider>)",
        Bar));
    const auto slider = Part<engine::Slider>(bar, "Bar");
    using engine::FillFrom;
    // The share is the distance over the mean, held at 1: for 3 and 2 it is 1 / 2.5 = 0.4. The
    // shade is half of 1 plus the share, the share counting as negative when the left is ahead: (1
    // - 0.4) / 2 = 0.3, and 0.5 for a tie. In the last row the true mean is 0.002, which would
    // fill the bar; with 0.005 the share is 0.004 / 0.005 = 0.8 and the shade 0.9.
    const struct {
        float left, right, share, shade;
        FillFrom from;
    } cases[] = {
        {1, 3, 1, 1, FillFrom::Right},             // 2 apart about a mean of 2: as far as the bar goes
        {3, 2, 0.4f, 0.3f, FillFrom::Left},        // 1 apart about 2.5, the left ahead
        {0, 0, 0, 0.5f, FillFrom::Right},          // nothing to tell apart
        {0, 0.004f, 0.8f, 0.9f, FillFrom::Right},  // two tiny values are measured against a mean of 0.005
    };
    // One bar serves all the rows, so each call must also undo the one before: the tie has to
    // bring the fill back from Left to Right.
    for (const auto& c : cases) {
        bar->InitContrast(c.left, c.right);
        EXPECT_FLOAT_EQ(slider->Value(), c.share) << c.left << " " << c.right;
        EXPECT_EQ(slider->From(), c.from) << c.left << " " << c.right;
        ExpectColor(slider->FillImage()->Tint(), {c.shade, c.shade, c.shade});
    }
}

TEST_F(ValueWidgets, ABarOfSeveralColoursTakesOneForEachEqualShare) {
    const auto bar = ShowTemplate<UIPartGradualSliderColorArray>(fmt::format(
        R"(<UIPartGradualSliderColorArray Image="Bar/Fill" Slider="Bar" Gradients="0 #000000, 1 #ffffff"
            Colors="#ff0000 #00ff00 #0000ff #ffff00">{}</UIPartGradualSliderColorArray>)",
        Bar));
    // Four colours give shares a quarter wide, and a value on a border belongs to the upper one:
    // 0.3 * 4 = 1.2 picks index 1, 0.5 * 4 = 2 picks index 2. 1.0 gives 4, one past the end, and
    // is held at 3.
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    // Below 0 and above 1 the ends hold: -0.5 would be two colours before the first.
    for (const auto& [value, index] :
         {std::pair(0.0f, 0), {0.3f, 1}, {0.5f, 2}, {1.0f, 3}, {-0.2f, 0}, {-0.5f, 0}, {1.5f, 3}}) {
        // ExpectColor adds no message of its own, so the trace tells which value failed.
        SCOPED_TRACE(value);
        bar->Init(value);
        ExpectColor(Part<engine::Slider>(bar, "Bar")->FillImage()->Tint(), colors[index]);
    }
}

// Thresholds and sprites pair up by position. 0.6 has reached 0.2 and both entries of 0.5, so it
// shows the third sprite, Book; Bag, paired with the first 0.5, loses to it.
TEST_F(ValueWidgets, ASliderImageShowsThePictureOfTheHighestThresholdReached) {
    const auto image = ShowTemplate<UIPartSliderImage>(
        R"(<UIPartSliderImage Image="." ColorFloats="0.2 0.5 0.5 0.8"
            Sprites="UI/Sprite/Icon/Sword UI/Sprite/Icon/Bag UI/Sprite/Icon/Book UI/Sprite/Icon/Help">
            <Image sprite="UI/Sprite/Icon/Party"/></UIPartSliderImage>)");
    // Image="." points the widget at its own node, so the picture is read there and not from a
    // child.
    const auto shown = [&] { return image->GetNode().Get<engine::Image>()->GetSprite(); };
    const auto sprite = [](const char* path) { return engine::Resources::FindSprite(path); };
    // This has to run before the other values, because 0.1 reaches no threshold and the picture
    // expected is the one the template began with.
    image->Init(0.1f);
    EXPECT_EQ(shown(), sprite("UI/Sprite/Icon/Party"));
    // Of two equal thresholds the later one wins.
    for (const auto& [value, path] :
         {std::pair(0.3f, "UI/Sprite/Icon/Sword"), {0.6f, "UI/Sprite/Icon/Book"}, {0.9f, "UI/Sprite/Icon/Help"}}) {
        image->Init(value);
        EXPECT_EQ(shown(), sprite(path)) << value;
    }
    // Below all thresholds again, but now the picture left by 0.9 stays; the widget does not go
    // back to the template's Party.
    image->Init(-1);
    EXPECT_EQ(shown(), sprite("UI/Sprite/Icon/Help"));
}

// Degrees are the value times Rotation times RotationAxle, with a whole turn forwards as the
// default: 0.5 * 180 * -1 = -90. For 361 the remainder after 360 is 1, and 1 * 360 gives 360,
// which is not folded back to 0.
TEST_F(ValueWidgets, ARotationTurnsByItsShareOfAWholeTurn) {
    const struct {
        const char* settings;
        float value, degrees;
    } cases[] = {
        {"", 0.25f, 90},
        {"", -0.25f, -90},
        {"", 361, 360},  // what is left over from 360 counts, not the turns
        {R"(Rotation="180" RotationAxle="-1")", 0.5f, -90},
    };
    for (const auto& c : cases) {
        // The settings are attributes of the template, so each row needs a widget of its own.
        const auto rotation = ShowTemplate<UISliderRotation>(
            fmt::format(R"(<UISliderRotation TF="Hand" {}><Node name="Hand"/></UISliderRotation>)", c.settings));
        rotation->OnInit(c.value);
        EXPECT_FLOAT_EQ(rotation->GetNode().FindChild("Hand")->LocalRotation(), c.degrees) << c.value;
    }
}

TEST_F(ValueWidgets, AButtonTakesTheSizeOfItsWordsAndItsPadding) {
    const auto button = ShowTemplate<UIPartAutoSizeButton>(
        R"(<UIPartAutoSizeButton buttonText="Label" padding="40 30" size="10 10">
            <Button/><Text name="Label" fontSize="36" text="去葫芦架看看"/></UIPartAutoSizeButton>)");
    // The size is read after a frame has run; until then the template's 10 by 10 may still stand.
    game.Step();
    const auto label = Part<engine::Text>(button, "Label");
    EXPECT_EQ(button->GetNode().Size(), label->PreferredSize() + Vec2(40, 30));
    // The equality above would also hold for a label that measured nothing. Six characters at font
    // size 36 must be wider than 216, which rules that out.
    EXPECT_GT(button->GetNode().Size().x, 6 * 36);
}

TEST_F(ValueWidgets, ABandDriftsRightTheSlowGroupLessAndWhatPassesTheEndComesInAtTheStart) {
    const auto band = ShowTemplate<UIEffectLoopCanvas>(
        R"(<UIEffectLoopCanvas Speed="100" CustomSpeed="0.5" Entitys="Near Far Last" CustomOther="Slow">
            <Node name="Start" pos="-300 0"/><Node name="End" pos="300 0"/>
            <Image name="Near" pos="-200 10"/><Image name="Far" pos="-200 -10"/><Image name="Last" pos="250 0"/>
            <Image name="Slow" pos="-200 0"/>
        </UIEffectLoopCanvas>)");
    const auto x = [&](std::string_view name) { return band->GetNode().FindChild(name)->LocalPosition().x; };
    game.Wait(1);
    // At 100 a second, -200 becomes -100 after one second, and Slow at half the speed reaches
    // -150. The tolerance of 5 is 0.05 seconds of travel, room for a wait that ends on a frame and
    // not on the exact second.
    EXPECT_NEAR(x("Near"), -100, 5);
    // Exact equality is right here: both start at the same x and must take the same steps.
    EXPECT_EQ(x("Near"), x("Far"));
    EXPECT_NEAR(x("Slow"), -150, 3);
    // It went past 300 after half a second, came in at -300 and went on.
    EXPECT_NEAR(x("Last"), -300 + 50, 5);
    EXPECT_EQ(band->GetNode().FindChild("Far")->LocalPosition().y, -10);

    // One that goes far past the end in a frame comes in as far before the start.
    const auto rush = ShowTemplate<UIEffectLoopCanvas>(
        R"(<UIEffectLoopCanvas Speed="6000" Entitys="Last">
            <Node name="Start" pos="-300 0"/><Node name="End" pos="300 0"/><Image name="Last" pos="250 0"/>
        </UIEffectLoopCanvas>)");
    game.Step();
    // Delta is read after the step, so it is the length of the frame that moved the image. With a
    // frame of 1/60 second the image would get to 350, 50 past the end, and come in at -350.
    const float overshoot = 250 + 6000 * engine::Time::Delta() - 300;
    // An overshoot near zero could not tell this rule from simply placing the image at the start.
    // More than 10 needs a frame longer than 0.01 seconds.
    ASSERT_GT(overshoot, 10);
    EXPECT_NEAR(rush->GetNode().FindChild("Last")->LocalPosition().x, -300 - overshoot, 0.1f);
}

TEST_F(ValueWidgets, ASleepReplaysItsClipAndRunsItsActionOnceEachTimeOneIsGiven) {
    const auto sleep = ShowTemplate<UIEffectSleep>(
        R"(<UIEffectSleep Anim="."><Animator autoplay="false">
            <clip name="Nap"><track alpha="0 1, 1 0.5"/><event time="0.5" send=".RunCall"/></clip>
        </Animator><CanvasGroup/></UIEffectSleep>)");
    int woken = 0;
    sleep->AddReCall(Counting(woken));
    sleep->GetNode().Send("Start");
    // The clip's event at 0.5 sends RunCall, so 0.7 seconds take the clip past it.
    game.Wait(0.7f);
    EXPECT_EQ(woken, 1);
    // Played again from its beginning: the new action runs half way through, the old one never again.
    sleep->AddReCall(Counting(woken));
    sleep->GetNode().Send("Replay");
    // 0.3 seconds into the replay the event has not come yet, and at 0.7 it has. A clip that went
    // on from where it stood would not fit both counts.
    game.Wait(0.3f);
    EXPECT_EQ(woken, 1);
    game.Wait(0.4f);
    EXPECT_EQ(woken, 2);
    sleep->AddReCall(Counting(woken));
    // Called directly, without the clip: the first call uses the action up and the second finds
    // none, so the count rises by one, from 2 to 3.
    sleep->RunCall();
    sleep->RunCall();
    EXPECT_EQ(woken, 3);
}

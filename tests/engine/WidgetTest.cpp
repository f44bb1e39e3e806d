/*
 * Checks the interface as a player meets it: layout, taps, drags, text and keys. Show puts a piece
 * of XML on a fresh canvas and lays it out, Swipe and Tap feed the shared Input while stepping a
 * headless application, and the tests then read rectangles, values or click counts. Because Input
 * is shared, the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/WindowEvents.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextLayout.h"

using namespace engine;

namespace {

class Widgets : public testing::Test {
protected:
    Widgets() { Input::Reset(); }

    void Show(std::string_view xml) {
        // The old canvas goes at a later step, but root already points to the new one, so lookups
        // by name never find old nodes.
        if (root) root->Destroy();
        root = Templates::InstantiateText(fmt::format("<Canvas>{}</Canvas>", xml));
        // Lets tests read rectangles at once, without stepping a frame.
        Layout::Rebuild(root);
    }

    template <class T>
    Ref<T> The(std::string_view name) const {
        return root->FindChild(name)->Get<T>();
    }
    Rect RectOf(std::string_view name) const { return root->FindChild(name)->WorldRect(); }

    void Swipe(Vec2 from, Vec2 by) {
        Input::MovePointer(from);
        Input::Press(Key::MouseLeft);
        for (int step = 1; step <= 4; ++step) {
            // Four equal moves with a frame after each: a swipe of 100 passes 25, 50, 75 and 100.
            // No frame follows the release, so the clicks that tests read right afterwards were
            // counted while the release was handled.
            Input::MovePointer(from + by * (static_cast<float>(step) / 4));
            application.Step(1.0f / 60);
        }
        Input::Release(Key::MouseLeft);
    }
    void Tap(std::string_view name) { Swipe(RectOf(name).Center(), {0, 0}); }
    void CountClicks(std::string_view name) {
        // Owned by the canvas, so it ends with it and must be added again after each Show.
        The<Button>(name)->OnClick.Add({root, [this] { ++clicks; }});
    }

    static void Chord(std::initializer_list<Key> keys) {
        // Keys go down in the order given, so a modifier must be named first to be held when the
        // next key arrives.
        for (const Key key : keys) Input::Press(key);
        for (const Key key : keys) Input::Release(key);
    }

    static std::string LinesOf(Text& text) {
        std::u32string lines;
        for (const auto& line : text.Lines().Lines()) {
            // Puts a bar between lines but not before the first. A line break in the text stays as
            // the last letter of its line.
            if (!lines.empty()) lines += '|';
            for (int i = line.first; i < line.end; ++i) lines += text.Lines().Glyphs()[i].letter.character;
        }
        return EncodeUtf8(lines);
    }

    Application application{{.width = 1920, .height = 1080, .headless = true}};
    Ref<Node> root;
    int clicks = 0;
};

TEST_F(Widgets, ACanvasFitsTheReferenceSizeIntoAnyScreen) {
    for (const Vec2 screen : {Vec2(1280, 720), Vec2(2340, 1080), Vec2(960, 1080)}) {
        Screen::Set(screen);
        Show(R"(<Node name="Full" anchor="fill"/><Node name="Frame" size="1920 1080"/>)");
        EXPECT_NEAR(glm::distance(RectOf("Full").Max(), screen), 0, 0.01f);
        // The canvas scale is the smaller ratio to 1920 by 1080. A screen 1280 wide gives two
        // thirds and a frame of 1280, 2340 gives 1 and 1920, and 960 gives a half and 960.
        EXPECT_NEAR(RectOf("Frame").width, std::min(screen.x, 1920.0f), 0.01f);
    }
}

TEST_F(Widgets, ATapReachesAButtonUnlessSomethingKeepsItAway) {
    const struct {
        const char *inside, *above;
        int clicks;
    } cases[] = {
        {"", R"(<Image name="Veil" anchor="fill"/>)", 1},
        {R"(<Image blocks="true"/>)", "", 1},
        {"", R"(<Image name="Veil" anchor="fill" blocks="true"/>)", 0},
        {"", R"(<Button name="Dead" size="50" interactable="false"/>)", 0},
        {"", R"(<Button name="Ghost" size="50"><CanvasGroup blocksTaps="false"/></Button>)", 1},
        {R"(<Slider name="Bar" anchor="fill"/>)", "", 1},
        {R"(<CanvasGroup interactable="false"/>)", "", 0},
    };
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Button name="Go" size="200">{}</Button>{})", c.inside, c.above));
        clicks = 0;
        CountClicks("Go");
        Tap("Go");
        EXPECT_EQ(clicks, c.clicks) << c.inside << c.above;
    }
}

TEST_F(Widgets, AListenerMayDestroyItsOwnButton) {
    Show(R"(<Button name="Go" size="200"/>)");
    const Ref<Button> button = The<Button>("Go");
    button->OnClick.Add({button, [&] { button->GetNode().Destroy(); }});
    CountClicks("Go");
    // Kept in advance, because the button is gone when the second tap needs its place.
    const Vec2 point = RectOf("Go").Center();
    Swipe(point, {0, 0});
    application.Step(0.01f);
    EXPECT_FALSE(button);
    EXPECT_TRUE(Input::IsPointerOverInterface()) << "the tap must not fall through to the world";
    Swipe(point, {0, 0});
    // The counting listener still ran in the click that destroyed the button, and the second tap
    // added nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ADragScrollsAndGlidesButIsNoTap) {
    Show(R"(<ScrollView name="View" size="400"><Column name="Content" anchor="top fill-x" fit="Height" stretch="true">
              <Button name="First" size="0 400"/><Node name="Gap" size="0 4000"/><Button name="Last" size="0 100"/>
            </Column></ScrollView>)");
    CountClicks("First");
    CountClicks("Last");
    const Ref<ScrollView> view = The<ScrollView>("View");
    // The press lands on First, and the sideways drag must not count as a click even though the
    // content fits the view's width.
    Swipe(RectOf("View").Center(), {100, 0});
    Swipe(RectOf("View").Center(), {0, 120});
    const float released = view->NormalizedPosition().y;
    EXPECT_LT(released, 1);
    // With no pointer held, the content must glide further towards 0, the bottom; it began at 1,
    // the top.
    World::Current().Run(3);
    EXPECT_LT(view->NormalizedPosition().y, released);
    // Last lies outside the view, so a tap at its place must not reach it.
    Tap("Last");
    EXPECT_EQ(clicks, 0);

    view->Reveal(*root->FindChild("Last"));
    Tap("Last");
    EXPECT_EQ(clicks, 1);
    // Hiding the gap leaves 500 of content for a view of 400. The view stays at the bottom, with
    // the lower edges of Last and the view together.
    root->FindChild("Gap")->SetActive(false);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001f);
    EXPECT_NEAR(RectOf("Last").y, RectOf("View").y, 0.01f) << "shrunken content must not leave a hole";
}

TEST_F(Widgets, LinesBreakByTheRulesOfChinesePunctuation) {
    const struct {
        const char *text, *lines;
    } cases[] = {
        {"一二三四五", "一二三四|五"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二三Lv100", "一二三|Lv100"},
        {"<color=red>一<b>二</b></color><三>", "一二<三>"},
        {"一\n二", "一\n|二"},
    };
    Show(R"(<Text name="Words" fontSize="30" size="130 0"/>)");
    for (const auto& c : cases) {
        The<Text>("Words")->SetText(c.text);
        EXPECT_EQ(LinesOf(*The<Text>("Words")), c.lines);
    }
}

TEST_F(Widgets, TagsNestAndLongTextShrinksIntoItsBox) {
    Show(R"(<Text name="Words" size="200 60"/>)");
    Text& text = *The<Text>("Words");
    text.SetText("<color=#ff0000>一<color=#0000ff><size=20>二</size></color>三</color>四");
    // Tags are left out of the count.
    EXPECT_EQ(text.CharacterCount(), 4);
    const auto glyphs = text.Lines().Glyphs();
    EXPECT_EQ(glyphs[1].letter.size, 20);
    // Closing the inner colour brings back the red around it, and the last letter, outside any
    // tag, has no colour of its own.
    EXPECT_EQ(glyphs[2].letter.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(glyphs[3].letter.color);
    text.SetRich(false);
    // With rich text off, the tags are letters like any others.
    EXPECT_EQ(text.CharacterCount(), engine::CharacterCount(text.GetText()));

    text.SetText("很长很长很长很长很长很长很长很长很长很长很长很长");
    EXPECT_LE(text.Lines().Size().x, 200);
    // The box is 60 high; the text may pass it by a tenth.
    EXPECT_LE(text.Lines().Size().y, 66);
}

TEST_F(Widgets, APanelGrowsAndShrinksWithItsWrappedTextInOnePass) {
    Show(R"(<Column name="Panel" fit="Both" maxSize="340 0" padding="20" spacing="10">
              <Text name="Words" fontSize="30" fit="Both"/>
              <Row name="Buttons" fit="Both" spacing="10"><Node size="50"/><Node size="50"/><Node size="9" active="false"/></Row>
            </Column>)");
    const struct {
        const char* text;
        Vec2 size;
    } cases[] = {{"一二三四五六七八九十一二", {340, 172}}, {"一二三四五", {190, 136}}, {"一", {150, 136}}};
    for (const auto& c : cases) {
        The<Text>("Words")->SetText(c.text);
        Layout::Rebuild(root);
        EXPECT_NEAR(glm::distance(RectOf("Panel").Size(), c.size), 0, 2) << c.text;
        EXPECT_NEAR(RectOf("Buttons").y, RectOf("Panel").y + 20, 0.01f);
    }
}

TEST_F(Widgets, RowsShareSpareRoomAndGridsWrap) {
    Show(
        R"(<Row name="Line" size="500 50" spacing="10"><Node size="90"/><Node name="Rest"><LayoutItem flexible="1"/></Node></Row>
            <Grid name="Cells" size="320 0" cell="100" spacing="10" fit="Height"><Node/><Node/><Node/><Node name="Fourth"/></Grid>)");
    // 500 less the fixed 90 and the spacing of 10.
    EXPECT_EQ(RectOf("Rest").width, 400);
    // Three cells of 100 with two gaps fill the 320 exactly, so the fourth wraps into a second row
    // and the height is 100 + 10 + 100.
    EXPECT_EQ(RectOf("Cells").height, 210);
    EXPECT_EQ(RectOf("Fourth").Min(), RectOf("Cells").Min());
}

TEST_F(Widgets, ValuesClampAndNotifyOnlyOfChanges) {
    Show(R"(<Slider name="Level" size="300 80" max="2" wholeNumbers="true"><Node name="Handle" size="60"/></Slider>
            <Dropdown name="Pick" pos="0 300"><option text="甲"/><option text="乙"/></Dropdown>)");
    std::vector<float> heard;
    The<Slider>("Level")->OnValueChanged.Add({root, [&](float value) { heard.push_back(value); }});
    The<Dropdown>("Pick")->OnValueChanged.Add(
        {root, [&](int value) { heard.push_back(static_cast<float>(10 + value)); }});
    Tap("Level");
    Swipe(RectOf("Level").Center(), {900, 0});
    The<Slider>("Level")->SetValue(7);
    The<Slider>("Level")->SetValueSilently(0);
    for (const int index : {0, 5, 1}) The<Dropdown>("Pick")->SetValue(index);
    // The tap in the middle gives 1 and the drag past the end gives 2. Setting 7 stays at 2 and
    // the silent change is not reported. The list starts at 0, so of the three indexes just the
    // change to 1 is heard, as 11.
    EXPECT_EQ(heard, (std::vector<float>{1, 2, 11}));
}

TEST_F(Widgets, AFieldEditsByCharactersAndKeepsTheKeyboardToItself) {
    Show(R"(<InputField name="Field" size="400 80" maxLength="5"><Text name="Value" anchor="fill"/></InputField>)");
    const Ref<InputField> field = The<InputField>("Field");
    Tap("Field");
    // Text still being composed must not enter the field's value.
    Input::ComposeText("hu lu");
    EXPECT_EQ(field->GetText(), "");
    Input::TypeText("葫芦寻妖");
    Chord({Key::Left});
    // The caret stands before the last of four characters, so this removes the third and leaves
    // three.
    Chord({Key::Backspace});
    // Selects the two characters before the caret, which the next chord cuts, leaving one.
    Chord({Key::RightShift, Key::Home});
    Chord({Key::LeftControl, Key::X});
    EXPECT_EQ(Platform::Clipboard(), "葫芦");
    Chord({Key::End});
    // Each paste adds two characters to the one left. Two pastes reach the limit of 5, so the
    // third adds nothing.
    for (int i = 0; i < 3; ++i) Chord({Key::RightControl, Key::V});
    EXPECT_EQ(field->GetText(), "妖葫芦葫芦");

    // The field takes the first Escape for itself and stops editing; the second reaches the rest
    // of the game.
    Chord({Key::Escape});
    application.Step(0.01f);
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    Chord({Key::Escape});
    application.Step(0.01f);
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
}

TEST_F(Widgets, TheWindowTellsTheLeftModifierKeysFromTheRightOnes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The keys are pressed and not released, so they still count as held after the events are
    // delivered.
    for (const SDL_Keycode code : {SDLK_LSHIFT, SDLK_RCTRL}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }
    DeliverWindowEvents({1, 1});
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_TRUE(Input::IsHeld(Key::LeftShift) && Input::IsHeld(Key::RightControl));
    EXPECT_FALSE(Input::IsHeld(Key::RightShift) || Input::IsHeld(Key::LeftControl));
    // The general questions accept a key on either side.
    EXPECT_TRUE(Input::IsShiftHeld() && Input::IsControlHeld());
}

}  // namespace

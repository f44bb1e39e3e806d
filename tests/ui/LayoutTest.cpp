/*
 * Runs the real interface at two screen sizes with long contents and measures where its panels
 * land. The first test opens prompts one after another and hands them to Check, which takes a
 * picture, compares rectangles with the screen and taps the closer, so that a prompt is gone
 * before the next one opens. The other two place floating panels with a camera present and compare
 * their rectangles with the safe area or with one another.
 */
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "engine/render/Camera.h"
#include "support/GameFixture.h"
#include "ui/UISystem.h"
#include "ui/floating/UIFloatingDialogue.h"
#include "ui/floating/UIFloatingHint.h"
#include "ui/floating/UIFloatingOperation.h"
#include "ui/floating/UIFloatingText.h"
#include "ui/tips/UITipAttribute.h"
#include "ui/tips/UITipButtonOperation.h"
#include "ui/tips/UITipForm.h"
#include "ui/tips/UITipHP.h"
#include "ui/tips/UITipNPC.h"
#include "ui/tips/UITipTalent.h"

namespace {

class Layouts : public GameFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    Layouts() : GameFixture(GetParam().first, GetParam().second) {}

    // The open tip lies within the screen, and a real tap on the target closes it.
    void Check(const std::string& name, const std::string& closer) {
        // The closer must be on screen by now, as the panel is found by climbing from it to its
        // UITip and then down to MainTF. Shot waits for the pop-in first, so the rectangles are
        // measured after it.
        SCOPED_TRACE(name);
        Shot(name);
        const Ref<Node> panel =
            playtest::Sight().Find(closer).at(0)->GetInParents<UITip>()->GetNode().FindChild("MainTF");
        // Just the direct children are measured. Rays is left out, so it may reach past the edges.
        for (const auto& child : panel->Children()) {
            if (child->Name() == "Rays") continue;
            const Rect rect = child->WorldRect();
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0) << child->Name();
            EXPECT_TRUE(rect.Max().x <= engine::Screen::Width() && rect.Max().y <= engine::Screen::Height());
        }
        game.Tap(closer);
        EXPECT_FALSE(panel->IsActiveInHierarchy());
    }
};

// Zero or a negative number of times gives an empty string.
std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (; times > 0; --times) all += text;
    return all;
}

}  // namespace

TEST_P(Layouts, EveryPromptFitsTheScreenWithLongContentsAndCanBeClosed) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const GlobalConfigString& texts = GlobalSystem::String();
    const std::string speech = Format(texts._Text_AD_Entity_No3, 2) + "<color=#B13737>请完成前置任务!</color>";
    const Sprite* portrait = engine::Resources::FindSprite("Sprite/Portrait/葫芦爷爷");

    UISystem::GetTip(speech);
    Check("Hint", "UITipHint.ButtonClose");
    UISystem::GetTipInfo(Repeated(speech + "\n", 8));
    Check("Info", "UITipInfo.ButtonClose");
    UISystem::GetDev(Repeated("获取数值出错！联系开发者\n", 3));
    Check("Dev", "UITipDev.ButtonClose");
    UISystem::GetTipSelect(texts._Text_UI_Entity_Exit4, Action());
    Check("Confirm", Quoted("关闭"));
    UISystem::GetTipSelect(Repeated(speech, 3), {{"使用道具", {}}, {"看广告", {}}, {"凑近些，看看井底有什么", {}}},
                           true, true);
    Check("Select", Quoted("关闭"));
    UISystem::GetTipDialogue(speech, portrait, "葫芦爷爷");
    Check("Dialogue", "UITipDialogue.ButtonClose");
    // The prompt shows the number of sprays owned, so a big stock also tries out a wide count.
    AddItem("躲避喷雾", 999);
    UISystem::GetTipDialogueCombat(texts._Text_UI_Map_Node_Combat, UISystem::GetUISprite("Stage/Combat"), "草丛");
    Check("DialogueCombat", "UITipDialogueCombat.ButtonClose");

    UISystem::GetTipPlot(GlobalSystem::Plot().UIFormEntityEgg);
    const auto& pages = DataSystem::GetPlot(GlobalSystem::Plot().UIFormEntityEgg)->Items;
    // Taps the first option of the pages before the last one, whose own option serves as the
    // closer. With three pages it taps pages 0 and 1.
    for (size_t i = 0; i + 1 < pages.size(); ++i) TapText(pages[i].Options.front().Name);
    Check("Plot", Quoted(pages.back().Options.front().Name));

    UISystem::ShowTipAward({SaveItem::New(3000), SaveItem::New("治疗瓶", 5), SaveItem::New("木葫芦", 5)});
    Check("Award", "UITipAward.ButtonClose");
    UISystem::ShowTipAward(config.Active_Play_Award);
    Check("LongAward", "UITipAward.ButtonClose");
    UISystem::GetTipAwardOdds(config.Active_Play_Award);
    Check("Odds", "UITipAwardOdds.ButtonClose");

    AddItem("特性仙草", 12);
    UISystem::GetUITip<UITipTalent>()->Init(AddMonster("毛毛虫"));
    Check("Talent", "UITipTalent.ButtonClose");
    UISystem::GetUITip<UITipAttribute>()->Init(DataEntityClassType::Rock);
    Check("Attribute", "UITipAttribute.ButtonClose");
    const DataMapItem stage{.Icon = portrait,
                            .Name = "葫芦爷爷",
                            .Type = LevelType::CombatMan,
                            .Values = {DataSystem::GetLevel()->Map()->NPCs.front().ID}};
    UISystem::GetUITip<UITipNPC>()->Init(stage, speech);
    Check("Trainer", "UITipNPC.ButtonClose");

    const auto form = UISystem::GetUITip<UITipForm>();
    form->Init(texts._Text_AD_Entity_Clear, "提示", "好的", "算了");
    // Both buttons get an empty action; tapping the second one has to close the form.
    form->OnClick1({});
    form->OnClick2({});
    Check("Form", Quoted("算了"));
}

TEST_P(Layouts, FloatingPanelsKeepInsideTheScreen) {
    constexpr auto layer = UICSLayer::LayerFloating;
    Node::Create("camera")->Add<engine::Camera>();
    const auto bubble = UISystem::GetUI<UIFloatingDialogue>(layer);
    bubble->Init({-50, 50}, "月参玉兔，使用百蝶穿花!", 20);
    const auto label = UISystem::GetUI<UIFloatingText>(layer);
    label->Init({50, 50}, "新技能！百蝶穿花");
    const auto orders = UISystem::GetUI<UIFloatingOperation>(layer);
    orders->Init(Vec2(50, -50));
    const auto hint = UISystem::GetUI<UIFloatingHint>(layer);
    hint->Init(GlobalSystem::String()._Text_AD_Entity_Clear, UIFloatTFType::Mouse, 12);
    game.Wait(1);

    const Rect screen = engine::Screen::SafeArea();
    for (const Ref<UIFloatingBase>& panel : std::vector<Ref<UIFloatingBase>>{bubble, label, orders, hint}) {
        const Rect rect = panel->GetNode().WorldRect();
        // A panel inside the screen keeps its full size when cut to it. One of 200 by 40 that
        // sticks out by 3 on the left shrinks to 197 by 40, a distance of 3, and fails; less than
        // 1 passes.
        EXPECT_LT(glm::distance(rect.Intersection(screen).Size(), rect.Size()), 1) << panel->GetNode().Name();
    }

    // These three are opened for the picture; their places aren't checked.
    UISystem::GetTipMin(GlobalSystem::String()._Text_Combat_Exit_Over);
    UISystem::GetUITip<UITipButtonOperation>()->Init(engine::Key::E, "E", "打开背包");
    UISystem::GetUITip<UITipHP>()->Init(-128, DataAttackType::Physics, "克制");
    Shot("Floating");
}

TEST_P(Layouts, LabelsRisingAtOnePointQueueOneBelowAnother) {
    Node::Create("camera")->Add<engine::Camera>();
    const auto dialogue = UISystem::GetUI<UIFloatingDialogue>(UICSLayer::LayerPlayerBefore);
    dialogue->Init({0, 0}, "月参玉兔，使用百蝶穿花!", 20);
    std::vector<Rect> rects;
    for (const char* buff : {"攻击+10", "防御+10", "速度+10"}) {
        const auto label = UISystem::GetUI<UIFloatingText>(UICSLayer::LayerPlayerBefore);
        label->Init({0, 0}, buff);
        // No game time passes between one label and the next, so the spacing comes from the
        // queueing and not from movement over time.
        label->Rise(1);
        rects.push_back(label->GetNode().WorldRect());
    }
    for (size_t i = 1; i < rects.size(); ++i) {
        // y grows upwards here, so the top of a label must touch the bottom of the one before.
        EXPECT_NEAR(rects[i].Max().y, rects[i - 1].Min().y, 0.01f) << i;
    }
}

// Pictures of both sizes can lie in one folder because Shot puts the width in the name, as in
// Hint-1280.png and Hint-2340.png.
INSTANTIATE_TEST_SUITE_P(Screens, Layouts, testing::Values(std::pair(1280, 720), std::pair(2340, 1080)));

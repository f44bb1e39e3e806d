/*
 * Checks how XML templates become nodes with bound fields, and how mistakes in them are reported.
 * Card names the fields it wants in Bind, and the fixture writes a theme and templates that fill
 * them through styles, parameters and includes. The texts given directly to InstantiateText go by
 * the source name "text", which shows in node paths and error positions.
 */
#include <gtest/gtest.h>

#include "engine/resources/Binder.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"
#include "support/TestMain.h"

using namespace engine;

namespace {

class Card : public Component {
public:
    void Bind(Binder& bind) override {
        bind("Title", Title);
        // May match no node or several, whereas Title must match exactly one.
        bind.Optional("Pips", Pips);
        bind("Count", Count);
        bind("Ink", Ink);
    }

    Ref<Node> Title;
    std::vector<Ref<Node>> Pips;
    int Count = 0;
    Color Ink;
};

class Template : public testing::Test {
protected:
    Template() {
        Templates::Register<Card>();
        // The style gives half-transparent red and a count of 1. The widget wraps the card
        // template and passes 3 as its parameter.
        assets.Write("Theme.xml", R"(<Theme>
            <Color id="ink" value="#ff0000"/>
            <Style id="Bold" Ink="@ink/0.5" Count="1"/>
            <Widget id="SmallCard"><Include src="卡片" count="3"/></Widget>
        </Theme>)");
        // The parameter is 2 unless the include passes another, and the card's own Count wins over
        // the style's 1.
        assets.Write("卡片.xml", R"(<Card param.count="2" Count="$count" style="Bold"><Node name="Title"/></Card>)");
        assets.Write("Loop.xml", R"(<Node><Include name="Again" src="Loop"/></Node>)");
        Resources::SetRoot(assets.path);
    }

    TempFolder assets;
    World world;
};

TEST_F(Template, IncludesTakeParametersAndStylesAndKeepTheirNames) {
    const Ref<Node> root = Templates::InstantiateText(R"(
        <Card>
          <SmallCard name="Inner"/>
          <Node name="Box"><Node name="Title"/><Node name="Pips"/><Node name="Pips"/></Node>
        </Card>)");
    const Ref<Card> outer = root->Get<Card>(), inner = root->FindChild("Inner")->Get<Card>();
    // The search for Title must not enter the inner card, or two nodes would match.
    EXPECT_EQ(outer->Title->Path(), "text/Box/Title");
    EXPECT_EQ(outer->Pips.size(), 2u);
    EXPECT_EQ(inner->Title->Path(), "text/Inner/Title");
    EXPECT_EQ(inner->Count, 3);
    EXPECT_EQ(inner->Ink, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Templates::Instantiate("卡片")->Get<Card>()->Count, 2);

    const Ref<Node> clone = inner->GetNode().Clone(root);
    // The copied reference must point into the copy and not back to the original card.
    EXPECT_TRUE(clone->Get<Card>()->Title->IsWithin(*clone));
}

TEST_F(Template, AMistakeNamesItsPlaceAndLeavesNothingBehind) {
    const struct {
        const char *xml, *message;
    } cases[] = {
        {"<Node>\n<Card name='A'/></Node>", "text:2: <Card>: Title: no attribute"},
        {"<Card Title='.' Count='many'/>", "Count: \"many\" is not a whole number"},
        {"<Card Title='.' Cuont='1'/>", "Cuont: there is no such field"},
        {"<Card Title='Nowhere'/>", "there is no node Nowhere"},
        {"<Card><Node name='Title'/><Node name='Title'/></Card>", "several nodes match"},
        {"<Card Title='.' Ink='@pink'/>", "not a colour of the theme"},
        {"<Node>\n\n<Crad/></Node>", "text:3: <Crad>"},
        {"<Node style='Loud'/>", "no style Loud"},
        {"<Include src='Loop'/>", "includes itself"},
        {"<Node>\n<Node></Node>", "text:2"},
    };
    for (const auto& c : cases) {
        try {
            Templates::InstantiateText(c.xml);
            // Reached when no exception came, which is a failure in itself.
            ADD_FAILURE() << c.xml;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // Checked without a step of the world, so half-built nodes must already be gone when the
    // exception arrives.
    EXPECT_TRUE(World::SceneRoot().Children().empty());
}

}  // namespace

#include "engine/EngineFixture.h"
#include "engine/templates/Template.h"
#include "engine/ui/UILabel.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/DialogFrame.h"

namespace vex::test {
namespace {

// The shared frame puts its ribbon on the board's top edge with the title, or leaves it out
// for a dialog that brings a banner of its own; the close button goes the same way.
class DialogFrameLook : public EngineTest {
protected:
    DialogFrameLook() {
        RegisterEngineComponents();
        RegisterFoundationComponents();
    }
};

TEST_F(DialogFrameLook, TheRibbonAndTheCloseButtonFollowTheFields) {
    struct Case {
        const char* fields;
        bool ribbon;
        bool close;
    } cases[] = {{R"(title="Shop")", true, true},
                 {R"(title="Shop" ribbon="false")", false, true},
                 {R"(ribbon="false" closeButton="false")", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        GameObject* dialog =
            Template::Parse(std::string(R"(<Object name="D" layer="UI"><DialogFrame size="600 400" )") +
                                c.fields + "/></Object>",
                            "dialog.xml")
                ->Instantiate(world());
        GameObject* ribbon = Master::GetChildByName(dialog, "Ribbon");
        ASSERT_NE(ribbon, nullptr);
        EXPECT_EQ(ribbon->ActiveSelf(), c.ribbon);
        EXPECT_FLOAT_EQ(ribbon->transform.LocalPosition().y, 200 - 6);
        EXPECT_EQ(Master::GetChildByName(dialog, "Button_Close")->ActiveSelf(), c.close);
    }
}

}  // namespace
}  // namespace vex::test

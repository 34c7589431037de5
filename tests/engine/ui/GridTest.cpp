/*
 * Builds small object trees from XML, has a UIGrid place the children, and compares their local
 * positions with cells worked out by hand. Layout runs either in a frame step or through a direct
 * Reposition call, and the results are then read back from the children's transforms.
 */
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITools.h"

namespace vex::test {
namespace {

using Grids = UITest;

// Appends to positions without clearing it, so a caller that reuses the vector must empty it
// first; entry i of both lists describes the same child.
std::vector<std::string> NamesAt(const UIGrid& grid, std::vector<Vec3>& positions) {
    std::vector<std::string> names;
    for (GameObject* c : grid.LaidOutChildren()) {
        names.push_back(c->name);
        positions.push_back(c->transform.LocalPosition());
    }
    return names;
}

TEST_F(Grids, LaysOutActiveChildrenInChildOrderSkippingDestroyedOnes) {
    GameObject* root = Build(R"(<Object name="Grid">
  <UIGrid cellWidth="100" cellHeight="50" maxPerLine="2"/>
  <Object name="A"><Transform position="9 9 3"/></Object>
  <Object name="B"/>
  <Object name="Hidden" active="false"/>
  <Object name="C"/>
  <Object name="D"/>
  <Object name="E"/>
</Object>)");
    Frames(1);  // Start lays out
    auto* grid = root->GetComponent<UIGrid>();
    std::vector<Vec3> at;
    EXPECT_THAT(NamesAt(*grid, at), ::testing::ElementsAre("A", "B", "C", "D", "E"));
    // E has index 4, so with two per line it takes column 0 of row 2, at y = -2 * 50. A's x and y
    // are overwritten but its z of 3 stays.
    EXPECT_THAT(at, ::testing::ElementsAre(Vec3(0, 0, 3), Vec3(100, 0, 0), Vec3(0, -50, 0),
                                           Vec3(100, -50, 0), Vec3(0, -100, 0)));

    // Destroyed through the widget layer (detached at once) and by the plain deferred destroy
    // (still a child until the frame ends): both leave the layout at the next Reposition.
    UITools::Destroy(root->Child(1));         // B
    world().Destroy(world().Find("Grid/D"));  // marked
    // No frame has run since the deferred destroy, so the grid itself has to leave D out.
    grid->Reposition();
    at.clear();
    EXPECT_THAT(NamesAt(*grid, at), ::testing::ElementsAre("A", "C", "E"));
    EXPECT_THAT(at, ::testing::ElementsAre(Vec3(0, 0, 3), Vec3(100, 0, 0), Vec3(0, -50, 0)));
}

TEST_F(Grids, VerticalArrangementRunsDownThenStartsANewColumn) {
    GameObject* root = Build(R"(<Object name="Grid">
  <UIGrid arrangement="Vertical" cellWidth="10" cellHeight="20" maxPerLine="2"/>
  <Object name="A"/><Object name="B"/><Object name="C"/>
</Object>)");
    // Called directly because no frame has run to lay the grid out.
    root->GetComponent<UIGrid>()->Reposition();
    EXPECT_EQ(root->Child(1)->transform.LocalPosition(), Vec3(0, -20, 0));
    // C has index 2, so with two per column it starts column 1, at x = 1 * 10 and back at y = 0.
    EXPECT_EQ(root->Child(2)->transform.LocalPosition(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace vex::test

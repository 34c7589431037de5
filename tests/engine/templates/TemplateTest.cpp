/*
 * Parses small XML templates, builds them in the fixture's world and checks the objects, field
 * values, wake order and error texts that come out. Most tests go from text through
 * Template::Parse to Instantiate; the cache test goes through Template::Load instead, reading
 * files from a temporary root. Malformed text must surface as a LoadError naming the file and
 * line. The cache test swaps the resource roots and empties the template cache, state shared
 * beyond one test, so it puts the roots back at its end.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"
#include "engine/EngineFixture.h"

namespace vex::test {
namespace {

// Holds a reference to another object of the same template.
class Linker : public Component {
public:
    Handle<GameObject> target;
    Handle<Counter> counter;
    Vec3 offset;
    std::vector<std::string> names;
    MethodRef onClick;
    // Ties each XML attribute name to the member it fills. An attribute with no entry in its
    // component's table is an error, as the "colour" case on Probe shows.
    static void Fields(FieldTable<Linker>& t) {
        t.Field("target", &Linker::target)
            .Field("counter", &Linker::counter)
            .Field("offset", &Linker::offset)
            .Field("names", &Linker::names)
            .Field("onClick", &Linker::onClick);
    }
    VEX_COMPONENT(Linker)
};

class Templates : public EngineTest {
protected:
    // Linker has to be registered before any text using it is parsed, since an unregistered
    // element name is refused as an unknown component type.
    Templates() {
        RegisterEngineComponents();
        ComponentRegistry::Register<Linker>();
    }
};

TEST_F(Templates, FieldsTransformsAndReferences) {
    // Linker stands before the Child element it points to, so its paths can only be resolved once
    // the objects further down exist. Paths start from the object that carries the component:
    // "Child/Grandchild" is read from Root.
    auto t = Template::Parse(R"(<Object name="Root" tag="Enemy" layer="Gameplay">
  <Transform position="1 2 3" rotation="90" scale="2 2 1"/>
  <Probe label="root" counter="7"/>
  <Linker target="Child/Grandchild" counter="Child" offset="0.5 -1" names="a;b c;d"
          onClick="Child:Tick"/>
  <Object name="Child">
    <Counter/>
    <Object name="Grandchild" active="false"/>
  </Object>
</Object>)", "fixture.xml");
    GameObject* root = t->Instantiate(world());
    EXPECT_EQ(root->tag, "Enemy");
    EXPECT_EQ(root->layer, Layers::Gameplay);
    EXPECT_EQ(root->transform.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(root->transform.LocalRotation(), 90);
    Probe* p = root->GetComponent<Probe>();
    EXPECT_EQ(p->label, "root");
    EXPECT_EQ(p->counter, 7);
    Linker* l = root->GetComponent<Linker>();
    EXPECT_EQ(l->target.Get()->name, "Grandchild");
    // The reference resolves although its object is inactive.
    EXPECT_FALSE(l->target.Get()->ActiveSelf());
    EXPECT_EQ(l->counter.Get(), root->Child(0)->GetComponent<Counter>());
    // Two numbers are enough for a Vec3 field: "0.5 -1" leaves z at 0.
    EXPECT_EQ(l->offset, Vec3(0.5f, -1, 0));
    // Lists split on semicolons only, so the space in "b c" survives.
    EXPECT_EQ(l->names, (std::vector<std::string>{"a", "b c", "d"}));
    // "Child:Tick" is an object path, a colon and a method name. Invoking it must reach the same
    // Counter the handle holds, which is why one tick is expected there.
    l->onClick.Invoke(nullptr);
    EXPECT_EQ(l->counter.Get()->ticks, 1);
}

// Numbers in a field are separated by any run of spaces, tabs or line breaks, with any of
// them before the first and after the last; too few or too many is an error naming the text.
TEST_F(Templates, NumbersAreSeparatedByAnySpaces) {
    struct Case {
        const char* position;
        Vec3 expected;
    } cases[] = {
        {"1 2 3", {1, 2, 3}},
        {"  1   2\t3  ", {1, 2, 3}},
        {"\n1\r\n-2.5\v+3\f", {1, -2.5f, 3}},
        {"4 5", {4, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        auto t = Template::Parse(std::string("<Object name=\"A\"><Transform position=\"") +
                                     c.position + "\"/></Object>",
                                 "spaces.xml");
        GameObject* a = t->Instantiate(world());
        EXPECT_EQ(a->transform.LocalPosition(), c.expected);
        // Each round removes its object, so the cases don't pile up in the world.
        world().Destroy(a);
    }
    // No numbers, one number and four numbers all fall outside the accepted two to three.
    for (const char* bad : {"", "   ", "1", "1 2 3 4", " 1 2  3  4 "}) {
        SCOPED_TRACE(bad);
        try {
            // Checked when parsed, before anything is built.
            Template::Parse(std::string("<Object name=\"A\"><Transform position=\"") + bad +
                                "\"/></Object>",
                            "spaces.xml");
            // ADD_FAILURE records the failure and lets the loop carry on with the remaining
            // strings, where FAIL would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const LoadError& e) {
            // The error must quote the attribute exactly as written, leading, doubled and trailing
            // spaces included.
            EXPECT_THAT(e.what(), ::testing::HasSubstr("expected 2 to 3 numbers, found \"" +
                                                       std::string(bad) + "\""));
        }
    }
}

TEST_F(Templates, OmittedFieldsKeepTheirDefaults) {
    auto t = Template::Parse(R"(<Object name="A"><Probe/></Object>)", "defaults.xml");
    Probe* p = t->Instantiate(world())->GetComponent<Probe>();
    EXPECT_EQ(p->counter, 0);
    EXPECT_EQ(p->label, "");
}

TEST_F(Templates, WakesInDocumentOrderAfterTheTreeIsComplete) {
    auto t = Template::Parse(R"(<Scene>
  <Object name="First"><Probe/><Object name="FirstChild"><Probe/></Object></Object>
  <Object name="Off" active="false"><Probe/></Object>
  <Object name="Second"><Probe/></Object>
</Scene>)", "scene.xml");
    // A parent wakes before its child, and the child before the parent's next sibling. Off is
    // inactive, so its Probe must leave no Awake in the trace.
    t->InstantiateAll(world());
    EXPECT_THAT(TakeTrace(), ::testing::ElementsAre("First:Awake", "FirstChild:Awake", "Second:Awake"));
}

struct BadCase {
    const char* text;
    const char* message;  // what the error must contain, line included
};
// Names the case in test listings instead of its bytes.
inline void PrintTo(const BadCase& c, std::ostream* os) { *os << c.text; }


// Inherits the component registration from Templates, so a case fails for its own mistake and not
// for a missing Linker.
class MalformedTemplates : public Templates, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedTemplates, AreErrorsNamingFileAndLine) {
    try {
        auto t = Template::Parse(GetParam().text, "bad.xml");
        // Parse and Instantiate share one try block, so a case passes whichever of them raises the
        // LoadError.
        t->Instantiate(world());
        FAIL() << "no error for " << GetParam().text;
    } catch (const LoadError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().message));
    }
    // A failed build may not leave a live root behind: either nothing was added, or the first root
    // is already marked for destruction.
    EXPECT_TRUE(world().Roots().empty() || world().Roots().front()->IsMarkedForDestroy());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTemplates,
    ::testing::Values(
        BadCase{"<Object name=\"A\">\n  <Probe colour=\"red\"/>\n</Object>",
                "bad.xml:2: unknown field \"colour\" on <Probe>"},
        BadCase{"<Object name=\"A\">\n\n  <Nope/>\n</Object>",
                "bad.xml:3: unknown component type <Nope>"},
        BadCase{"<Object name=\"A\">\n  <Probe counter=\"12abc\"/>\n</Object>",
                "bad.xml:2: not a whole number: \"12abc\""},
        BadCase{"<Object name=\"A\">\n  <Transform position=\"1,5 2\"/>\n</Object>", "bad.xml:2:"},
        BadCase{"<Object name=\"A\" layer=\"Sky\"/>", "bad.xml:1: unknown layer \"Sky\""},
        BadCase{"<Object name=\"A\" colour=\"x\"/>", "bad.xml:1: unknown attribute \"colour\""},
        BadCase{"<Object name=\"A\">\n  <Probe>\n</Object>", "bad.xml:3:"},
        BadCase{"<Thing/>", "bad.xml:1: the root element must be <Object> or <Scene>"},
        BadCase{"<Object name=\"A\">\n  <Linker target=\"Missing\"/>\n</Object>",
                "bad.xml:2: no object at path \"Missing\""},
        BadCase{"<Object name=\"A\">\n  <Probe><Nope/></Probe>\n</Object>",
                "bad.xml:2: unknown element <Nope> inside <Probe>"},
        // Numbers are as strict as the data tables': finite, and whole numbers within 32 bits.
        BadCase{"<Object name=\"A\">\n  <Transform position=\"nan 0\"/>\n</Object>",
                "bad.xml:2: not a finite number: \"nan\""},
        BadCase{"<Object name=\"A\">\n  <Transform rotation=\"inf\"/>\n</Object>",
                "bad.xml:2: not a finite number: \"inf\""},
        BadCase{"<Object name=\"A\">\n  <Transform scale=\"1e39 1\"/>\n</Object>",
                "bad.xml:2: not a finite number: \"1e39\""},
        BadCase{"<Object name=\"A\">\n  <Transform position=\"+-1 0\"/>\n</Object>",
                "bad.xml:2: not a finite number: \"+-1\""},
        BadCase{"<Object name=\"A\">\n  <Probe counter=\"2147483648\"/>\n</Object>",
                "bad.xml:2: not a whole number: \"2147483648\""},
        BadCase{"<Object name=\"A\">\n  <Probe counter=\"-infinity\"/>\n</Object>",
                "bad.xml:2: not a whole number"},
        BadCase{"<Object name=\"A\">\n  <TweenPlayer duration=\"nan\"/>\n</Object>",
                "bad.xml:2: not a finite number: \"nan\""},
        BadCase{"<Object name=\"A\">\n  <ParticleSystem rate=\"inf\"/>\n</Object>",
                "bad.xml:2: not a finite number: \"inf\""},
        BadCase{"<Object name=\"A\">\n  <ParticleSystem burstCount=\"2147483648\"/>\n</Object>",
                "bad.xml:2: not a whole number"}));

TEST_F(Templates, NestingPastTheLimitIsRefusedWithFileAndLine) {
    // One object a line; the first past the limit is named.
    auto nested = [](int depth) {
        std::string text;
        // Object i opens on line i + 1 and all closing tags share the last line, so the first
        // object past the limit sits on line kMaxDepth + 1.
        for (int i = 0; i < depth; ++i) text += "<Object name=\"L" + std::to_string(i) + "\">\n";
        for (int i = 0; i < depth; ++i) text += "</Object>";
        return text;
    };
    EXPECT_NO_THROW(Template::Parse(nested(Template::kMaxDepth), "deep.xml"));
    // One level too many and thousands too many must give the same line, so parsing has to stop at
    // the first object past the limit.
    for (int depth : {Template::kMaxDepth + 1, 15000}) {
        try {
            Template::Parse(nested(depth), "deep.xml");
            FAIL() << "no error at depth " << depth;
        } catch (const LoadError& e) {
            // The line number follows kMaxDepth, but 256 is written out, so a changed limit means
            // changing this text too.
            EXPECT_THAT(e.what(),
                        ::testing::HasSubstr("deep.xml:" + std::to_string(Template::kMaxDepth + 1) +
                                             ": objects nested deeper than 256 levels"));
        }
    }
}

TEST_F(Templates, MissingTemplateIsNoneAndInstantiatingNoneIsAnError) {
    EXPECT_EQ(Template::Load("Prefabs/Does/Not/Exist"), nullptr);
    // A null template raises a runtime_error instead of giving back a null object.
    EXPECT_THROW(Instantiate(world(), nullptr), std::runtime_error);
}

// The cache keeps what the last scenes asked for: a template no Load asked for since the last
// release goes at the next one unless someone still holds it, and loads again, parsed anew,
// the same.
TEST_F(Templates, TheCacheLetsGoOfTemplatesNoSceneAskedForSince) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vex-templates-" + std::to_string(::getpid()));
    for (const char* name : {"A", "B", "C"}) {
        std::filesystem::create_directories(root / "Prefabs");
        std::ofstream(root / "Prefabs" / (std::string(name) + ".xml"))
            << "<Object name=\"" << name << "\"><Object name=\"Child\"/></Object>";
    }
    const std::vector<std::string> roots = Resources::Roots();
    Resources::SetRoots({root.string()});
    // Starts from an empty cache, since the counts below would include templates other tests had
    // loaded.
    Template::ClearCache();

    // Weak pointers watch A and B without keeping them alive; only C is held by the test.
    std::weak_ptr<const Template> a = Template::Load("Prefabs/A");
    std::weak_ptr<const Template> b = Template::Load("Prefabs/B");
    std::shared_ptr<const Template> held = Template::Load("Prefabs/C");
    EXPECT_EQ(Template::ReleaseUnusedSinceLastCall(), 0u);  // all asked since the start
    // Besides checking that the same template comes back, this Load marks A as asked for, which
    // carries it through the next release.
    EXPECT_EQ(Template::Load("Prefabs/A"), a.lock());
    EXPECT_EQ(Template::ReleaseUnusedSinceLastCall(), 1u);  // B: neither asked nor held
    EXPECT_TRUE(b.expired());
    EXPECT_FALSE(a.expired());
    EXPECT_EQ(Template::CacheSize(), 2u);
    std::shared_ptr<const Template> again = Template::Load("Prefabs/B");
    ASSERT_NE(again, nullptr);
    // Only the top-level object counts; Child is nested inside it.
    EXPECT_EQ(again->ObjectCount(), 1u);
    GameObject* built = again->Instantiate(world());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name, "B");
    EXPECT_EQ(built->ChildCount(), 1u);
    // Dropped so that B outlives the next release only because it was asked for, not because it is
    // held.
    again.reset();
    EXPECT_EQ(Template::ReleaseUnusedSinceLastCall(), 1u);  // A went; C is held; B was asked
    EXPECT_TRUE(a.expired());
    EXPECT_EQ(Template::Load("Prefabs/C"), held);

    // Emptied before the folder goes, so a later Load of these names can't be answered with this
    // test's templates.
    Template::ClearCache();
    Resources::SetRoots(roots);
    std::filesystem::remove_all(root);
}

TEST(ResourcePaths, UnsafePathsAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"Prefabs/UI/Transition", true}, {"Textures/UI/", true}, {"../etc/passwd", false},
        {"Prefabs/../../x", false},      {"/etc/passwd", false}, {"Prefabs\\UI", false},
        {"Prefabs//UI", false},          {"./Prefabs", false},   {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    // Resolve answers a path that climbs out of the roots with no value, not with an exception.
    EXPECT_EQ(Resources::Resolve("../CMakeLists", {".txt"}), std::nullopt);
}

}  // namespace
}  // namespace vex::test

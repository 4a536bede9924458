/*
 * Runs an Engine through small scenes and compares what components, handles, routines and events
 * did with fixed expectations. Tests put nodes into the world, hang a Witness or a Scripted on
 * them and move time on with Frame or Run. Witness turns its callbacks into lines of a shared
 * journal, which makes their order visible, while Scripted runs whatever function a test gives it.
 * What a callback throws does not reach the test but is counted in engine.world.errors().
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace sidestreet {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Witness : Component {
    explicit Witness(Journal& journal) : journal(journal) {}

    // The name is read when the callback runs, so a node renamed after its creation appears in
    // later lines under its new name.
    void Note(const std::string& what) { journal.push_back(node().name() + " " + what); }
    void OnCreate() override { Note("created with " + std::to_string(node().child_count())); }
    void OnStart() override { Note("started"); }
    void OnStep() override { Note("stepped"); }
    void OnDestroy() override { Note("destroyed"); }

    Journal& journal;
};

struct Scripted : Component {
    static constexpr bool kCopyable = true;

    void OnStep() override {
        if (step) step();
    }

    std::function<void()> step;
    Handle<Node> inside, outside;
};

// The journal is declared before the engine and so outlives it: a callback that runs while the
// engine is torn down can still write.
class SceneTest : public testing::Test {
protected:
    Journal journal;
    Engine engine;
};

TEST_F(SceneTest, CallbacksWaitForTheWholeTemplateAndForActivation) {
    Node& root = World::Instantiate([&](Node& node) {
        node.SetName("a");
        node.Add<Witness>(journal);
        Node& hidden = node.AddChild("b");
        hidden.Add<Witness>(journal);
        hidden.SetActive(false);
    });
    // The count of 1 shows that OnCreate waited for the end of the template, since the Witness was
    // added before the child. The inactive "b" has had no callback yet.
    EXPECT_THAT(journal, ElementsAre("a created with 1"));

    root.SetName("renamed");
    root.At("b").SetActive(true);
    // One step lasts 0.02 s, so this frame starts both nodes and steps them once.
    engine.Frame(0.02);
    root.Destroy();
    EXPECT_THAT(journal, ElementsAre("a created with 1", "b created with 0", "renamed started", "b started",
                                     "renamed stepped", "b stepped", "renamed destroyed", "b destroyed"));
}

TEST_F(SceneTest, ADestroyedNodeLeavesEveryLookupAtOnceAndUsingItIsAnErrorThatPlaySurvives) {
    Node& parent = World::Create("parent");
    Node& child = parent.AddChild("child");
    child.SetTag("Mark");
    const Handle<Witness> witness = child.Add<Witness>(journal);
    child.Destroy();

    EXPECT_FALSE(witness);
    EXPECT_EQ(parent.child_count(), 0);
    EXPECT_EQ(World::FindWithTag("Mark"), nullptr);
    EXPECT_EQ(World::Find<Witness>(), nullptr);

    int later_steps = 0;
    // Going through the dead handle throws, which ends this callback alone; the second component
    // still gets its step in the same frame.
    parent.Add<Scripted>().step = [&] { witness->Note("reached"); };
    parent.Add<Scripted>().step = [&] { ++later_steps; };
    engine.Frame(0.02);
    EXPECT_EQ(engine.world.errors(), 1);
    EXPECT_EQ(later_steps, 1);
}

TEST_F(SceneTest, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
    Node& outsider = World::Create("outsider");
    Node& row = World::Create("row");
    Scripted& original = row.Add<Scripted>();
    original.inside = row.AddChild("label");
    original.outside = outsider;

    Node& copy = row.Copy(nullptr);
    // The handle to a node within the copied row now leads to the copy's own label, while the one
    // to a node outside it is unchanged.
    EXPECT_EQ(copy.Require<Scripted>().inside.get(), &copy.At("label"));
    EXPECT_EQ(copy.Require<Scripted>().outside.get(), &outsider);
    EXPECT_EQ(original.inside.get(), &row.At("label"));
}

Routine CountSeconds(int* count, Handle<Node> stop_at_two) {
    for (;;) {
        // Counting comes before the wait, so the count is 1 as soon as the routine starts. A null
        // handle means that nothing is switched off.
        if (++*count == 2 && stop_at_two) stop_at_two->SetActive(false);
        co_await Seconds{1};
    }
}

TEST_F(SceneTest, RoutinesFollowGameTimeAndEndWithTheirNode) {
    int steady = 0, self_stopping = 0;
    Node& other = World::Create("other");
    World::Create("steady").Add<Scripted>().Start(CountSeconds(&steady, nullptr));
    other.Add<Scripted>().Start(CountSeconds(&self_stopping, other));
    EXPECT_EQ(steady, 1);

    // The steady count reaches 3 after two seconds and 4 after the third. The other switches its
    // node off at 2, and switching the node on again does not revive the routine.
    engine.Run(2);
    other.SetActive(true);
    engine.Run(1);
    EXPECT_EQ(steady, 4);
    EXPECT_EQ(self_stopping, 2);

    bool posted_ran = false;
    World::PostAfter(1, [&] { posted_ran = true; });
    // At a time scale of 0 routines stand still, but posted work goes by unscaled time and still
    // runs.
    Clock::SetTimeScale(0);
    engine.Run(3);
    EXPECT_EQ(steady, 4);
    EXPECT_TRUE(posted_ran);
}

TEST_F(SceneTest, StepsComeFiftyASecondAndASlowFrameOwesOnlyAFew) {
    int steps = 0;
    World::Create("counter").Add<Scripted>().step = [&] { ++steps; };
    engine.Run(10);
    EXPECT_EQ(steps, 500);
    // Thirty seconds would be 1500 steps; the frame runs 15 of them and drops the rest.
    engine.Frame(30);
    EXPECT_EQ(steps, 515);
}

TEST_F(SceneTest, AStepsMoveIsDrawnPartWayButATeleportIsNot) {
    Node& mover = World::Create("mover");
    Node& jumper = World::Create("jumper");
    mover.Add<Scripted>().step = [&] {
        mover.SetPosition(mover.position() + kRight * 4.0f);
        jumper.Teleport({{100, 0, 0}});
    };
    // One step of 0.02 s runs and 0.005 s is left, a quarter of a step, so the mover is drawn at 0
    // + 4 * 0.25 = 1.
    engine.Frame(0.025);
    {
        // Positions read as interpolated only during this object's life; after the block the mover
        // is at 4 again.
        const World::Interpolation drawing(engine.clock.step_share());
        EXPECT_NEAR(mover.position().x, 1, 1e-4);
        EXPECT_EQ(jumper.position().x, 100);
    }
    EXPECT_EQ(mover.position().x, 4);
}

TEST_F(SceneTest, ALoadReplacesAllButWhatIsKept) {
    World::AddScene("next", {.build = [] { World::Create("new").SetTag("New"); }});
    const Handle<Node> old = World::Create("old"), kept = World::Create("kept");
    kept->KeepAcrossScenes();

    // The load waits for the next frame, so the old node is still there right after the call.
    World::LoadScene("next");
    EXPECT_TRUE(old);
    engine.Frame(0.01);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_NE(World::FindWithTag("New"), nullptr);
}

TEST_F(SceneTest, ListenersMayComeAndGoWhileAnEventIsRaised) {
    Event<> event;
    Tracked first, removed, added;
    auto gone = std::make_unique<Tracked>();
    // The listener changes the list it is being called from: it removes itself and a later one,
    // destroys the owner of a third and adds a fourth. None of the three is called again, and the
    // added one waits for the second raise.
    event.Add(first, [&] {
        journal.push_back("first");
        event.Remove(first);
        event.Remove(removed);
        event.Add(added, [&] { journal.push_back("added"); });
        gone.reset();
    });
    event.Add(removed, [&] { journal.push_back("removed"); });
    event.Add(*gone, [&] { journal.push_back("gone"); });
    event();
    event();
    EXPECT_THAT(journal, ElementsAre("first", "added"));
}

TEST_F(SceneTest, AServiceThatThrowsKeepsNoOtherFromItsTurn) {
    Tracked failing, saving;
    int saves = 0;
    for (Event<>* turn : {&engine.frame_began, &engine.frame_ended, &engine.paused}) {
        // The failing listener is added first, so the saving one gets its turn only if the
        // exception is caught for each listener separately.
        turn->Add(failing, [] { throw std::runtime_error("the network is down"); });
        turn->Add(saving, [&] { ++saves; });
    }
    engine.world.scene_loaded.Add(failing, [](const std::string&) { throw std::runtime_error("no such car"); });
    engine.world.scene_loaded.Add(saving, [&](const std::string&) { ++saves; });
    World::AddScene("next", {.build = [] {}});

    engine.Frame(0.02);
    engine.Pause();
    World::LoadSceneNow("next");
    EXPECT_EQ(saves, 4);
    EXPECT_EQ(engine.world.errors(), 4);
}

TEST_F(SceneTest, ATapWithinOneFrameIsStillSeen) {
    // Both events arrive before a frame, yet the press shows in the first frame, the release in
    // the second and no touch in the third.
    engine.input.Push(TouchEvent{PointerAction::kDown, 0, {5, 5}});
    engine.input.Push(TouchEvent{PointerAction::kUp, 0, {5, 5}});
    engine.Frame(0.01);
    EXPECT_TRUE(Input::PointerPressed());
    engine.Frame(0.01);
    EXPECT_TRUE(Input::PointerReleased());
    engine.Frame(0.01);
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace
} // namespace sidestreet

/*
 * Checks how templates written as JSON become live object trees. The Content fixture registers the
 * test types, reads one template and one asset document and resolves the assets; a test then
 * instantiates templates and compares the copy's fields, links and actions, and the faults
 * reported. Errors inside a template's components appear when it is copied, not when its document
 * is added, so tests look at the fixture's fault list first and pass a separate one to
 * Instantiate. Many tests make several copies, to show that what is prepared once for a template
 * is neither changed by a copy nor silent about faults the second time.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"
#include "ContentTestTypes.h"
#include "platform/json/JsonText.h"

namespace rh {
namespace {

using namespace testing_content;

/// Registry, catalogue and library over documents given as text.
struct Content {
    // The order of these members matters: the catalogue is built from the registry and the library
    // from both, so each must come after those it is given.
    ComponentRegistry registry;
    AssetCatalogue assets{registry};
    TemplateLibrary templates{registry, assets};
    ContentFaults faults;

    // The types are registered and the catalogue is told of the library before a document is read.
    // Assets are resolved last, when the names in both documents are known, so one asset may refer
    // to another further down. Faults from these steps gather in one list for the test to check.
    Content(const char* assetJson, const char* templateJson) {
        RegisterTestTypes(registry);
        assets.SetTemplates(&templates);
        templates.AddDocument(ParseJson(templateJson), "templates/t.json", faults);
        assets.AddDocument(ParseJson(assetJson), "assets/a.json", faults);
        assets.ResolveAll(faults);
    }
};

// A building-like template: a root listening to an event, whose response bumps a counter on a
// nested child, and a child that points at its sibling.
constexpr const char* kAssets = R"({"assets": [{"type": "Signalled", "name": "OnRefresh"}]})";
// Paths start at the object that holds the component. From Building/Body/Counter, "../.." climbs
// over Body to Building, and "../../Peer" goes on from there to Peer. An action with a type before
// the dot is called on that component of the target; a bare one such as SetActive is called on the
// object itself.
constexpr const char* kTemplates = R"({"templates": [{
    "name": "Building",
    "position": [1, 2, 0],
    "components": [{"type": "Listener", "Event": "OnRefresh",
                    "Response": [{"target": "Body/Counter", "action": "Counter.Bump"},
                                 {"target": "Body/Counter", "action": "Counter.Remember"}]}],
    "children": [
        {"name": "Body", "children": [
            {"name": "Counter", "layer": 3, "rotation": 90,
             "components": [{"type": "Counter", "Peer": "../../Peer", "Target": "../..",
                             "OnFired": [{"target": "../../Peer", "action": "SetActive", "arg": false}]}]}]},
        {"name": "Peer", "components": [{"type": "Counter", "Count": 10}]}
    ]}]})";

TEST(TemplateLibrary, CopiesAreIndependentAndReferencesPointIntoTheirOwnCopy) {
    Content c(kAssets, kTemplates);
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    Engine engine;
    SceneObject& parent = engine.CreateObject("Village");
    const Template* tmpl = c.templates.Find("Building");
    ASSERT_NE(tmpl, nullptr);

    ContentFaults faults;
    SceneObject* a = c.templates.Instantiate(*tmpl, &parent, &faults);
    SceneObject* b = Instantiate(*tmpl, &parent);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    ASSERT_TRUE(a && b);
    // Without a parent the copy must name its engine: a fault, not a root of some other one.
    ContentFaults noParent;
    EXPECT_EQ(c.templates.Instantiate(*tmpl, static_cast<SceneObject*>(nullptr), &noParent), nullptr);
    EXPECT_EQ(noParent.size(), 1u);
    EXPECT_EQ(a->Name(), "Building(Clone)");
    EXPECT_EQ(a->Parent(), &parent);
    EXPECT_EQ(a->localPosition, Vec3(1, 2, 0));
    EXPECT_TRUE(a->ActiveInHierarchy());
    SceneObject* counterA = a->FindByPath("Body/Counter");
    ASSERT_NE(counterA, nullptr);
    EXPECT_EQ(counterA->layer, 3);
    // The angle is given in degrees and read back out of the stored rotation, so the comparison
    // allows a small error.
    EXPECT_NEAR(counterA->localRotation.ZDegrees(), 90.0f, 1e-3f);

    Counter* ca = counterA->GetComponent<Counter>();
    Counter* cb = b->FindByPath("Body/Counter")->GetComponent<Counter>();
    EXPECT_EQ(ca->Peer, a->FindByPath("Peer")->GetComponent<Counter>());
    EXPECT_EQ(cb->Peer, b->FindByPath("Peer")->GetComponent<Counter>());
    EXPECT_EQ(ca->Target, a);
    EXPECT_EQ(ca->Peer->Count, 10);
    EXPECT_TRUE(ca->peerKnownAtAwake) << "references must be resolved before Awake";

    auto* event = c.assets.Get<Signalled>("OnRefresh");
    ASSERT_NE(event, nullptr);
    // Both copies listen to this one asset. A count of 1 in each shows that each response reached
    // its own counter; if both were bound to one copy, the counts would be 2 and 0.
    event->Raise();
    EXPECT_EQ(ca->Count, 1);
    EXPECT_EQ(cb->Count, 1);

    // A copy's own action list acts on its own copy only.
    ca->Fire();
    EXPECT_FALSE(a->FindByPath("Peer")->ActiveSelf());
    EXPECT_TRUE(b->FindByPath("Peer")->ActiveSelf());

    // The destroyed copy's listener must no longer answer the event. The second Raise takes the
    // count of the remaining copy from 1 to 2, and its own links must still work.
    engine.Destroy(*a);
    engine.FlushDestroyed();
    event->Raise();
    EXPECT_EQ(cb->Count, 2);
    cb->Fire();
    EXPECT_FALSE(b->FindByPath("Peer")->ActiveSelf());
}

TEST(TemplateLibrary, ActionOnADestroyedTargetIsSkipped) {
    Content c(kAssets, kTemplates);
    Engine engine;
    SceneObject* copy = c.templates.Instantiate("Building", engine);
    ASSERT_NE(copy, nullptr);
    auto* listener = copy->GetComponent<Listener>();
    // The Counter object is a child of Body and goes with it, and it is the target of both
    // Response entries. The listener sits on the root and stays usable.
    engine.Destroy(*copy->FindByPath("Body"));
    engine.FlushDestroyed();
    listener->Response.Invoke(copy);  // the targets are gone: nothing is called, nothing crashes
    EXPECT_EQ(copy->FindByPath("Body"), nullptr);
    // Entries whose target is gone are passed over when invoked, not removed from the list.
    EXPECT_EQ(listener->Response.Size(), 2u);
}

TEST(TemplateLibrary, CopyIsBuiltBeforeAnyAwakeAndKeepsItsInactiveFlag) {
    Content c(kAssets, R"({"templates": [
        {"name": "Hidden", "active": false, "children": [{"name": "C", "components": [{"type": "Counter", "Target": ".."}]}]},
        {"name": "Outer", "children": [{"template": "Hidden", "name": "Inner", "active": true, "position": [5, 0, 0],
                                         "children": [{"name": "Extra"}]}]}]})");
    ASSERT_TRUE(c.faults.empty());
    Engine engine;
    SceneObject* hidden = c.templates.Instantiate("Hidden", engine);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    Counter* counter = hidden->FindByPath("C")->GetComponent<Counter>();
    EXPECT_EQ(counter->Target, hidden);
    hidden->SetActive(true);
    // The flag is recorded at Awake, so it is read only once the object has been made active.
    EXPECT_TRUE(counter->peerKnownAtAwake);

    // An embedded template keeps its own names unless the node overrides them.
    SceneObject* outer = c.templates.Instantiate("Outer", engine);
    // The embedding node replaces the name, the active flag and the position, and its child Extra
    // is added beside the embedded template's own C.
    SceneObject* inner = outer->FindByPath("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->ActiveInHierarchy());
    EXPECT_EQ(inner->localPosition.x, 5.0f);
    ASSERT_NE(inner->FindByPath("C"), nullptr);
    // The root of the embedded template and the node that embeds it are one object, so ".." from C
    // leads to Inner. A link tied to the name Hidden would find nothing here.
    EXPECT_EQ(inner->FindByPath("C")->GetComponent<Counter>()->Target, inner);
    EXPECT_NE(inner->FindByPath("Extra"), nullptr);
}

/// Records where its object stood when the copy was complete and at its Awake.
class BuiltProbe : public Component {
public:
    // A start value that none of the templates uses, so a call that did not come cannot pass for a
    // position.
    Vec3 built{-1, -1, -1};
    int builtCalls = 0;
    bool builtBeforeAwake = false;

protected:
    void OnBuilt() override {
        built = Object().localPosition;
        ++builtCalls;
    }
    // True only if exactly one OnBuilt came first: none, or a second one, leaves it false.
    void Awake() override { builtBeforeAwake = builtCalls == 1; }
};

TEST(TemplateLibrary, OnBuiltSeesTheFinishedCopyOnceBeforeAwake) {
    Content c(kAssets, R"({"templates": [
        {"name": "Part", "position": [1, 1, 0], "components": [{"type": "BuiltProbe"}]},
        {"name": "Whole", "children": [{"template": "Part", "name": "Moved", "position": [7, 8, 0]}]}]})");
    // The type is registered after the documents were read. That is early enough, because
    // component types are looked up when a template is copied, not when it is added.
    c.registry.Register<BuiltProbe>("BuiltProbe");
    ASSERT_TRUE(c.faults.empty());
    Engine engine;
    SceneObject& parent = engine.CreateObject("Village");
    // The embedding node's own position is in place: the copy as its template gives it.
    SceneObject* whole = c.templates.Instantiate("Whole", &parent);
    ASSERT_NE(whole, nullptr);
    const BuiltProbe* probe = whole->FindByPath("Moved")->GetComponent<BuiltProbe>();
    // Part itself says 1, 1, 0. Seeing 7, 8, 0 means the embedding node's position was applied
    // before OnBuilt was called.
    EXPECT_EQ(probe->built, (Vec3{7, 8, 0}));
    EXPECT_EQ(probe->builtCalls, 1);
    EXPECT_TRUE(probe->builtBeforeAwake);
    // A second copy is told again; the first is not.
    SceneObject* again = c.templates.Instantiate("Part", &parent);
    EXPECT_EQ(again->GetComponent<BuiltProbe>()->built, (Vec3{1, 1, 0}));
    EXPECT_EQ(probe->builtCalls, 1);
}

TEST(TemplateLibrary, EveryCopyOfAFaultyTemplateReportsItsFaultsAndLaterDocumentsAreSeen) {
    Content c(kAssets, R"({"templates": [
        {"name": "Broken", "components": [{"type": "Counter", "Count": "many", "Nope": 1}]},
        {"name": "Waiting", "children": [{"template": "Later"}]}]})");
    ASSERT_TRUE(c.faults.empty());
    Engine engine;
    SceneObject& parent = engine.CreateObject("Village");
    for (int copy = 0; copy < 2; ++copy) {
        ContentFaults faults;
        // A faulty template still gives a copy. The text "many" is no number and Nope is no field
        // of Counter, which makes two faults, each with the path of the value inside its document.
        ASSERT_NE(c.templates.Instantiate("Broken", &parent, &faults), nullptr);
        ASSERT_EQ(faults.size(), 2u) << "copy " << copy;
        EXPECT_EQ(faults[0].path, "/templates/0/components/0/Count");
        EXPECT_EQ(faults[1].path, "/templates/0/components/0/Nope");
    }
    ContentFaults missing;
    // The embedded template is not known yet, which is one fault of the copy and not of reading
    // the document.
    c.templates.Instantiate("Waiting", &parent, &missing);
    EXPECT_EQ(missing.size(), 1u);
    // The embedded template arrives with a later document: copies find it from then on.
    c.templates.AddDocument(nlohmann::json::parse(R"({"templates": [{"name": "Later", "components": [
        {"type": "Counter", "Count": 4}]}]})"), "templates/later.json", c.faults);
    ContentFaults none;
    // Waiting has already been copied once without Later. If what was prepared then were still
    // used, the child would be missing here too.
    SceneObject* waiting = c.templates.Instantiate("Waiting", &parent, &none);
    EXPECT_TRUE(none.empty()) << none.front().ToString();
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->ChildCount(), 1u);
    EXPECT_EQ(waiting->Child(0)->GetComponent<Counter>()->Count, 4);
}

TEST(TemplateLibrary, FieldCodecsReadEveryKind) {
    // E refers to F, which is declared after it, and All lists itself in its Library. The latter
    // works because such a field refers to a template and does not embed a copy of it.
    Content c(R"({"assets": [{"type": "Signalled", "name": "E", "Priority": 2, "Next": "F"},
                             {"type": "Signalled", "name": "F", "Next": null}]})",
              R"({"templates": [{"name": "Small"}, {"name": "All", "children": [{"name": "Peer", "components": [{"type": "Counter"}]}],
        "components": [
          {"type": "Counter", "enabled": false, "Count": -3, "Scale": 0.5, "Precise": 2.25, "Flag": true, "Label": "hi",
           "Size": [1, 2], "Offset": [1, 2, 3], "Tint": "#FF000080", "Mood": "Angry", "Values": [1, 2, 3],
           "Library": {"1": "Small", "7": "All"}, "Peers": ["Peer", "."], "Weak": "Peer", "Event": "E", "Spawn": "Small"},
          {"type": "Graphic", "color": [0, 1, 0]},
          {"type": "Camera", "orthographicSize": 3, "cullingMask": 4294967295, "screenSize": [100, 200]}]}]})");
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    auto* e = c.assets.Get<Signalled>("E");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Priority, 2);
    EXPECT_EQ(e->Next, c.assets.Get<Signalled>("F"));
    // E exists, but as a Signalled: asking for it as another type gives null and not a wrongly
    // typed pointer.
    EXPECT_EQ(c.assets.Get<Other>("E"), nullptr) << "typed lookup checks the type";

    Engine engine;
    ContentFaults faults;
    SceneObject* o = c.templates.Instantiate("All", engine, &faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    auto* k = o->GetComponent<Counter>();
    EXPECT_FALSE(k->Enabled());
    EXPECT_EQ(k->Count, -3);
    EXPECT_EQ(k->Scale, 0.5f);
    EXPECT_EQ(k->Precise, 2.25);
    EXPECT_TRUE(k->Flag);
    EXPECT_EQ(k->Label, "hi");
    EXPECT_EQ(k->Size, Vec2(1, 2));
    EXPECT_EQ(k->Offset, Vec3(1, 2, 3));
    // The text holds red, green, blue and alpha as two hex digits each, and the packed value keeps
    // that order with red in the top byte: FF 00 00 80.
    EXPECT_EQ(k->Tint.ToRgba8(), 0xFF000080u);
    EXPECT_EQ(k->mood, Mood::Angry);
    EXPECT_EQ(k->Values, (std::vector<int>{1, 2, 3}));
    // JSON object keys are text, so the loader turns "1" and "7" into the map's integer keys.
    EXPECT_EQ(k->Library.at(1), c.templates.Find("Small"));
    EXPECT_EQ(k->Library.at(7), c.templates.Find("All"));
    Counter* peer = o->FindByPath("Peer")->GetComponent<Counter>();
    // In a path "." is the object that holds the component, so the second entry is this Counter
    // itself.
    EXPECT_EQ(k->Peers, (std::vector<Counter*>{peer, k}));
    EXPECT_EQ(k->Weak.Get(), o->FindByPath("Peer"));
    EXPECT_EQ(k->Event, e);
    EXPECT_EQ(k->Spawn, c.templates.Find("Small"));
    // A colour given as three numbers gets an alpha of 1.
    EXPECT_EQ(o->GetComponent<Graphic>()->color, Color(0, 1, 0, 1));
    // 4294967295 sets all 32 bits. It is beyond the range of a signed 32-bit integer, so the mask
    // must be read as unsigned.
    EXPECT_EQ(o->GetComponent<Camera>()->cullingMask, 0xFFFFFFFFu);
    EXPECT_EQ(o->GetComponent<Camera>()->screenSize, Vec2(100, 200));
    // The name is found from the live object, for components and assets alike.
    EXPECT_EQ(c.registry.TypeNameOf(*k), "Counter");
    EXPECT_EQ(c.registry.TypeNameOf(*o->GetComponent<Camera>()), "Camera");
    EXPECT_EQ(c.registry.TypeNameOf(*e), "Signalled");
}

// Plain values are decoded once for a template's plan: every copy gets its own, as the
// template gives them, whatever was done to an earlier copy; a faulty one beside them is still
// reported by every copy and leaves its field as it was.
TEST(TemplateLibrary, PlainValuesReachEveryCopyUnsharedBesideAFaultyOne) {
    Content c(R"({"assets": [{"type": "Signalled", "name": "E"}]})",
              R"({"templates": [{"name": "Plain", "components": [
          {"type": "Counter", "Count": 7, "Scale": 0.25, "Flag": true, "Size": [3, 4], "Offset": [1, 2],
           "Tint": [0, 0.5, 1], "Mood": "Angry", "Event": "E", "Spawn": "Plain", "Precise": "wide", "Values": [4, 5]},
          {"type": "Counter", "Values": [6, "seven"]}]}]})");
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    Engine engine;
    for (int copy = 0; copy < 3; ++copy) {
        ContentFaults faults;
        SceneObject* o = c.templates.Instantiate("Plain", engine, &faults);
        ASSERT_NE(o, nullptr);
        // One fault comes from each component: the text given for Precise and the second element
        // of the other Counter's Values.
        ASSERT_EQ(faults.size(), 2u) << "copy " << copy;
        EXPECT_EQ(faults[0].path, "/templates/0/components/0/Precise");
        EXPECT_EQ(faults[1].path, "/templates/0/components/1/Values/1");
        const auto counters = o->GetComponents<Counter>();
        ASSERT_EQ(counters.size(), 2u);
        // The list keeps the length given in the template. The element that cannot be read stays
        // at 0, so the result is 6, 0 and not just 6.
        EXPECT_EQ(counters[1]->Values, (std::vector<int>{6, 0})) << "read as far as it goes, as before";
        auto* k = counters[0];
        EXPECT_EQ(k->Count, 7) << "copy " << copy;
        EXPECT_EQ(k->Scale, 0.25f);
        EXPECT_TRUE(k->Flag);
        EXPECT_EQ(k->Size, Vec2(3, 4));
        // Two numbers are enough for a Vec3; z stays at 0.
        EXPECT_EQ(k->Offset, Vec3(1, 2, 0));
        EXPECT_EQ(k->Tint, Color(0, 0.5f, 1, 1));
        EXPECT_EQ(k->mood, Mood::Angry);
        EXPECT_EQ(k->Event, c.assets.Get<Signalled>("E"));
        EXPECT_EQ(k->Spawn, c.templates.Find("Plain"));
        EXPECT_EQ(k->Precise, 0.0) << "left as the component made it";
        EXPECT_EQ(k->Values, (std::vector<int>{4, 5}));
        // Changed copies must not reach the next one.
        k->Values.push_back(copy);
        // The count becomes 100, 101 and 102 in turn, so a value shared between copies would fail
        // the check for 7 on the next pass.
        k->Count = 100 + copy;
        k->Size = Vec2(-1, -1);
        k->mood = Mood{};
        k->Event = nullptr;
    }
}

// Action lists are read once for a template's plan: every copy's list acts on that copy's own
// objects, with its argument; a target lacking the action's component type is reported by every
// copy at the entry's target, and a faulty list is reported by every copy as it reads.
TEST(TemplateLibrary, PlannedActionListsBindEveryCopyToItsOwnObjects) {
    Content c(kAssets, R"({"templates": [{"name": "T", "components": [
        {"type": "Counter", "OnFired": [
            {"action": "Counter.Add", "arg": 5},
            {"target": "Child", "action": "SetActive", "arg": false},
            {"target": "Child", "action": "Counter.Bump"}]},
        {"type": "Listener", "Response": [{"action": "Counter.Nope"}, {"action": "Counter.Bump"}]}],
        "children": [{"name": "Child"}]}]})");
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    Engine engine;
    std::vector<SceneObject*> copies;
    for (int copy = 0; copy < 3; ++copy) {
        ContentFaults faults;
        SceneObject* o = c.templates.Instantiate("T", engine, &faults);
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(faults.size(), 2u) << "copy " << copy;
        EXPECT_EQ(faults[0].file, "templates/t.json");
        // The fault of the second component comes first. An unknown action is noticed while the
        // list is read, but whether Child has a Counter can be told only when the targets are
        // linked, which happens later.
        EXPECT_EQ(faults[0].path, "/templates/0/components/1/Response/0/action");
        EXPECT_EQ(faults[1].path, "/templates/0/components/0/OnFired/2/target");
        EXPECT_EQ(faults[1].reason, "'Child' has no Counter");
        copies.push_back(o);
    }
    // Only the middle copy fires: it adds 5 to its own count and hides its own child. The third
    // entry was refused for lack of a Counter on Child, so nothing more is added and the count is
    // 5, not 6.
    copies[1]->GetComponent<Counter>()->Fire();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->GetComponent<Counter>()->Count, i == 1 ? 5 : 0) << "copy " << i;
        EXPECT_EQ(copies[i]->FindByPath("Child")->ActiveSelf(), i != 1) << "copy " << i;
    }
    // The faulty entry is left out and the next one still acts, on its own copy.
    copies[2]->GetComponent<Listener>()->Response.Invoke();
    // An entry without a target acts on the object that holds the list. Here that is the root,
    // which has the Counter as well as the Listener.
    EXPECT_EQ(copies[2]->GetComponent<Counter>()->Count, 1);
    EXPECT_EQ(copies[0]->GetComponent<Counter>()->Count, 0);
}

// A template's plan links the references whose targets it holds by their place in the copy: in
// templates nested inside templates, under the names the embedding nodes give them, the first
// of two siblings of one name, and not the children an embedding node adds beside the embedded
// template's own.
TEST(TemplateLibrary, ReferencesInNestedTemplatesFindTheirTargetsUnderOverriddenNames) {
    // Whole gets five children in this order: Left, the embedded Dup, the plain Dup, Right,
    // Sibling. From a Knob, "../../Sibling" climbs over the Part copy to Whole and then goes down
    // to Sibling, so it can be found only where Part is embedded.
    Content c(kAssets, R"({"templates": [
      {"name": "Part", "components": [{"type": "Counter", "Peer": "Knob", "Weak": "..", "Peers": ["Knob", "."]}],
       "children": [{"name": "Knob", "components": [{"type": "Counter", "Target": "../../Sibling"}]}]},
      {"name": "Whole", "components": [{"type": "Counter", "Target": "Right/Knob", "Peer": "Dup",
           "Peers": ["Left", "Right/Knob", "Dup/Knob"], "Weak": "Part",
           "OnFired": [{"target": "Right/Knob", "action": "Counter.Bump"}, {"target": "Left", "action": "Counter.Add", "arg": 2}]}],
       "children": [
         {"template": "Part", "name": "Left", "children": [{"name": "Knob", "components": [{"type": "Counter", "Count": 50}]}]},
         {"template": "Part", "name": "Dup"},
         {"name": "Dup", "components": [{"type": "Counter", "Count": 9}]},
         {"template": "Part", "name": "Right"},
         {"name": "Sibling"}]}]})");
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    Engine engine;
    for (int copy = 0; copy < 2; ++copy) {
        ContentFaults faults;
        SceneObject* w = c.templates.Instantiate("Whole", engine, &faults);
        ASSERT_NE(w, nullptr);
        // "Part" is the embedded template's own name, replaced by the nodes': nothing has it.
        ASSERT_EQ(faults.size(), 1u) << "copy " << copy;
        EXPECT_EQ(faults[0].path, "/templates/1/components/0/Weak");
        EXPECT_EQ(faults[0].reason, "path 'Part' does not resolve inside the template");
        ASSERT_EQ(w->ChildCount(), 5u);
        // The children are taken by index because two of them are named Dup. Index 2, the plain
        // one, is left out since no link should reach it.
        SceneObject* left = w->Child(0);
        SceneObject* dup = w->Child(1);
        SceneObject* right = w->Child(3);
        SceneObject* sibling = w->Child(4);
        const auto counter = [](SceneObject* o) { return o->GetComponent<Counter>(); };
        Counter* k = counter(w);
        EXPECT_EQ(k->Target, right->Child(0));
        EXPECT_EQ(k->Peer, counter(dup)) << "the first of two siblings named Dup";
        // "Dup/Knob" has to go through the first Dup; the plain one has no children.
        EXPECT_EQ(k->Peers, (std::vector<Counter*>{counter(left), counter(right->Child(0)), counter(dup->Child(0))}));
        for (SceneObject* part : {left, dup, right}) {
            // Part's own Knob comes first in all three copies, also in Left, where the embedding
            // node adds another.
            ASSERT_EQ(part->Child(0)->Name(), "Knob");
            EXPECT_EQ(counter(part)->Peer, counter(part->Child(0))) << part->Name();
            EXPECT_EQ(counter(part)->Peers, (std::vector<Counter*>{counter(part->Child(0)), counter(part)}));
            EXPECT_EQ(counter(part)->Weak.Get(), w);
            EXPECT_EQ(counter(part->Child(0))->Target, sibling) << "a path out of the embedded template";
        }
        EXPECT_EQ(counter(left->Child(1))->Count, 50) << "the embedding node's own Knob comes second";
        // The two entries bump the Knob under Right from 0 to 1 and add 2 to Left. Both counters
        // start at 0 in each copy, so the second pass gives the same numbers.
        k->Fire();
        EXPECT_EQ(counter(right->Child(0))->Count, 1);
        EXPECT_EQ(counter(left)->Count, 2);
    }
    // Copied alone, the embedded template's paths out of it have nowhere to go.
    ContentFaults alone;
    ASSERT_NE(c.templates.Instantiate("Part", engine, &alone), nullptr);
    ASSERT_EQ(alone.size(), 2u);
    // The faults of the root's own components come before those of its children. Peer and Peers
    // stay inside Part, so they are not reported.
    EXPECT_EQ(alone[0].ToString(),
              "templates/t.json: /templates/0/components/0/Weak: path '..' does not resolve inside the template");
    EXPECT_EQ(alone[1].ToString(), "templates/t.json: /templates/0/children/0/components/0/Target: "
                                   "path '../../Sibling' does not resolve inside the template");
}

// A path that climbs out of the copy is looked up by its names once the copy is complete, as
// the copy then stands (its root renamed, under its staging object).
TEST(TemplateLibrary, PathsLeavingTheTemplateAreLookedUpAsTheCopyStands) {
    struct Case {
        const char* path;
        const char* target;  // from the copy's root; nullptr: a fault
    };
    // While links are looked up, the root already carries its new name, so "../Self(Clone)" climbs
    // out and comes back to the copy, but "../Self" finds nothing. The staging object above is no
    // valid target itself, so ".." and "Child/../.." are faults, although paths may pass through
    // it.
    for (const Case& test : {Case{"..", nullptr}, Case{"../Self(Clone)", "."}, Case{"../Self", nullptr},
                             Case{"Child/../..", nullptr}, Case{"Child/../../Self(Clone)/Child", "Child"}}) {
        // The path is pasted into the JSON text as it is, so a case must not contain a quote or a
        // backslash.
        const std::string json =
            std::string(R"({"templates": [{"name": "Self", "components": [{"type": "Counter", "Target": ")") +
            test.path + R"("}], "children": [{"name": "Child"}]}]})";
        Content c(kAssets, json.c_str());
        Engine engine;
        for (int copy = 0; copy < 2; ++copy) {
            ContentFaults faults;
            SceneObject* o = c.templates.Instantiate("Self", engine, &faults);
            ASSERT_NE(o, nullptr);
            if (test.target) {
                EXPECT_TRUE(faults.empty()) << test.path;
                // "." gives the copy's root, so one comparison serves for the root and for a
                // child.
                EXPECT_EQ(o->GetComponent<Counter>()->Target, o->FindByPath(test.target)) << test.path;
            } else {
                ASSERT_EQ(faults.size(), 1u) << test.path;
                EXPECT_EQ(faults[0].reason,
                          "path '" + std::string(test.path) + "' does not resolve inside the template");
                EXPECT_EQ(o->GetComponent<Counter>()->Target, nullptr);
            }
        }
    }
}

// Every copy made from one plan reports the faults of its references, those the plan links by
// index among those looked up by path, in the order the copy meets them, each at its own file.
TEST(TemplateLibrary, EveryCopyOfAPlanReportsItsReferenceFaultsInOrder) {
    Content c(kAssets, R"({"templates": [{"name": "F", "components": [
        {"type": "Counter", "Peer": "Plain", "Peers": ["Plain", ".", "Missing"], "Target": "Nowhere", "Weak": "..",
         "OnFired": [{"target": "Plain", "action": "Counter.Bump"}, {"target": "Gone", "action": "Counter.Bump"}]},
        {"type": "Counter", "Peers": ["Plain", "."]}],
        "children": [{"name": "Plain"}, {"template": "Lacking"}]}]})");
    // Lacking arrives in a second document, after the template that embeds it. Its fault must name
    // templates/l.json, not the file of F.
    c.templates.AddDocument(ParseJson(R"({"templates": [{"name": "Lacking", "components": [
        {"type": "Listener", "Response": [{"action": "Counter.Bump"}]}]}]})"),
                            "templates/l.json", c.faults);
    ASSERT_TRUE(c.faults.empty()) << c.faults.front().ToString();
    // The list follows the copy: the root's components in turn, the fields of each in key order,
    // then the embedded child. The wording tells two cases apart: a path that leads nowhere, and
    // an object that is found but lacks the component. An entry without a target is reported as
    // '.'.
    const std::vector<std::string> expected{
        "templates/t.json: /templates/0/components/0/OnFired/0/target: 'Plain' has no Counter",
        "templates/t.json: /templates/0/components/0/OnFired/1/target: path 'Gone' does not resolve inside the template",
        "templates/t.json: /templates/0/components/0/Peer: 'Plain' has no component of the kind this field takes",
        "templates/t.json: /templates/0/components/0/Peers/0: 'Plain' has no component of the kind this field takes",
        "templates/t.json: /templates/0/components/0/Peers/2: path 'Missing' does not resolve inside the template",
        "templates/t.json: /templates/0/components/0/Target: path 'Nowhere' does not resolve inside the template",
        "templates/t.json: /templates/0/components/0/Weak: path '..' does not resolve inside the template",
        "templates/t.json: /templates/0/components/1/Peers/0: 'Plain' has no component of the kind this field takes",
        "templates/l.json: /templates/0/components/0/Response/0: '.' has no Counter"};
    Engine engine;
    for (int copy = 0; copy < 3; ++copy) {
        ContentFaults faults;
        SceneObject* o = c.templates.Instantiate("F", engine, &faults);
        ASSERT_NE(o, nullptr);
        std::vector<std::string> seen;
        for (const auto& f : faults) seen.push_back(f.ToString());
        EXPECT_EQ(seen, expected) << "copy " << copy;
        const auto counters = o->GetComponents<Counter>();
        ASSERT_EQ(counters.size(), 2u);
        EXPECT_EQ(counters[0]->Peer, nullptr);
        // A list entry that cannot be linked keeps its place as null, so the entries after it do
        // not move up.
        EXPECT_EQ(counters[1]->Peers, (std::vector<Counter*>{nullptr, counters[0]})) << "'.': the first Counter";
    }
}

TEST(TemplateLibrary, NumbersBeyondFloatRangeAreFaultsAndLeaveTheFieldAsItWas) {
    // JSON numbers are doubles; a float field cannot hold 1e39, and converting it is undefined.
    Content c(kAssets, R"({"templates": [{"name": "Huge", "rotation": 1e39, "components": [
        {"type": "Counter", "Scale": -1e39, "Precise": 1e39, "Offset": [1, 1e39, 0], "Tint": [0, 0, 5e38]}]}]})");
    // The numbers are valid JSON, so reading the document reports nothing; the range matters only
    // when a value goes into a float field.
    ASSERT_TRUE(c.faults.empty());
    Engine engine;
    ContentFaults faults;
    SceneObject* o = c.templates.Instantiate("Huge", engine, &faults);
    ASSERT_NE(o, nullptr);
    std::vector<std::string> paths;
    for (const auto& f : faults) paths.push_back(f.path);
    // The largest float is about 3.4e38, so -1e39 and 5e38 are out of range too. The rotation
    // belongs to the node and is reported before its components.
    EXPECT_EQ(paths, (std::vector<std::string>{"/templates/0/rotation", "/templates/0/components/0/Offset",
                                               "/templates/0/components/0/Scale",
                                               "/templates/0/components/0/Tint"}));  // fields in key order
    auto* k = o->GetComponent<Counter>();
    // The value the component starts with, not a number cut to the float limit.
    EXPECT_EQ(k->Scale, 1.0f);
    EXPECT_EQ(k->Precise, 1e39);  // a double holds it
    // One number out of range refuses the whole vector: the valid 1 for x is not stored either. A
    // list, in contrast, keeps the elements that can be read.
    EXPECT_EQ(k->Offset, Vec3());
    EXPECT_EQ(o->localRotation.ZDegrees(), 0.0f);
}

TEST(TemplateLibrary, ActionsPassArgumentsSenderAndAssets) {
    // An entry picks its receiver in one of three ways: its own object when nothing is named, a
    // path under "target", or a named asset under "asset". SetActive has no "arg" here, so it
    // takes the value handed to Invoke.
    Content c(kAssets, R"({"templates": [{"name": "T", "components": [
        {"type": "Counter", "OnFired": [
            {"action": "Counter.Add", "arg": 5},
            {"action": "Counter.Remember"},
            {"target": "Child", "action": "SetActive"},
            {"asset": "OnRefresh", "action": "Signalled.Raise"}]},
        {"type": "Listener", "Event": "OnRefresh", "Response": [{"target": "Child", "action": "Destroy"}]}],
        "children": [{"name": "Child"}]}]})");
    Engine engine;
    ContentFaults faults;
    SceneObject* o = c.templates.Instantiate("T", engine, &faults);
    ASSERT_TRUE(faults.empty()) << faults.front().ToString();
    auto* k = o->GetComponent<Counter>();
    SceneObject* child = o->FindByPath("Child");
    k->OnFired.Invoke(ActionArgs{o, {0.0f}});  // the value 0 hides the child, then the event destroys it
    // The fixed argument 5 wins over the 0 passed to Invoke.
    EXPECT_EQ(k->Count, 5);
    EXPECT_EQ(k->lastSender, o);
    EXPECT_FALSE(child->ActiveSelf());
    // The object is only marked as destroyed. FlushDestroyed has not run, so the pointer can still
    // be asked about its state.
    EXPECT_TRUE(child->IsDestroyed());
}

}  // namespace
}  // namespace rh

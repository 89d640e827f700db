#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameSaveFile.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/render/Camera.h"
#include "sheet/SheetFixture.h"
#include "village/BuildingController.h"
#include "village/BuildingShape.h"
#include "village/BuildingShapeController.h"
#include "village/BuildingShapeSegment.h"
#include "village/VillageController.h"

namespace rh::testing_shapes {

using testing_sheet::EventCounter;

/// The shipped game in its first expansion stage (SheetFixture) with silent audio that
/// remembers what it played, and buildings made on demand under the empire: a building
/// object holding one copy of a shipped shape template, as a village building carries it.
class ShapeFixture : public testing_sheet::SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        if (HasFatalFailure()) return;
        audio = &engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        camera = Camera::FindFor(Sheet().Object());
        ASSERT_NE(camera, nullptr);
        camera->screenSize = {1080.0f, 1920.0f};
        // The tests make their own buildings: the shipped ones give up their shapes.
        for (BuildingController* building : Empire()->Village()->Buildings())
            for (BuildingShapeController* shape : building->Object().GetComponentsInChildren<BuildingShapeController>(true))
                engine.Destroy(shape->Object());
        Tick();
    }

    /// A building of the village at a world position whose child is a copy of the shape
    /// template, woken, registered and started. The building has no building boxes.
    BuildingShapeController& MakeBuilding(const std::string& shapeTemplate, Vec3 position = {2.6f, -2.2f, 0.0f},
                                          const std::string& name = "TestBuilding") {
        SceneObject& building = engine.CreateObject(name, &Empire()->Village()->Object());
        building.SetActive(false);  // the shape is its child before the building wakes
        building.SetWorldPosition(position);
        SceneObject* copy = content.Templates().Instantiate(shapeTemplate, &building);
        EXPECT_NE(copy, nullptr) << shapeTemplate;
        copy->SetName("Shape");
        auto& controller = building.AddComponent<BuildingController>();
        building.SetActive(true);
        controller.Register();
        auto* shape = copy->GetComponent<BuildingShapeController>();
        shape->Register();
        Tick();
        return *shape;
    }
    BuildingController& BuildingOf(const BuildingShapeController& shape) { return *shape.ParentBuilding; }

    void Plenty() {
        PeonsSet(60);
        for (const char* r : {"Wood", "Stone", "Apple", "Gold"}) Gain(r, 30);
    }
    /// Row r, column c of the sheet (the shipped boxes are named ConstructionBox_<row><column>).
    ConstructionBox& Cell(int column, int row) { return *Sheet().BoxAt(column, row); }
    /// Crosses off the cells, row by row from column 0 up to the column asked.
    void CrossOffUpTo(int column, int row) {
        for (int c = 0; c <= column; ++c) ASSERT_TRUE(CrossOff(Cell(c, row).Object().Name())) << c << "," << row;
    }

    /// Where the finger goes so that the dragged shape's first segment lies on a world point.
    Vec3 FingerFor(const BuildingShapeController& shape, Vec3 firstSegmentAt) {
        const Vec3 local = shape.Shape->Segments.front()->Object().localPosition;
        const Vec3 scale = shape.PickedUpScale;
        return {firstSegmentAt.x - local.x * scale.x, firstSegmentAt.y - local.y * scale.y, 0.0f};
    }
    /// A real drag through the touch layer: down on the resting shape, moves to `to` (world),
    /// a frame there, and (unless asked not to) up.
    void Drag(const BuildingShapeController& shape, Vec3 to, bool release = true) {
        const Vec2 from = camera->WorldToScreen(shape.Object().WorldPosition());
        const Vec2 target = camera->WorldToScreen(to);
        ++finger;
        touch.PressDown(finger, from);
        Tick();
        touch.PressMove(finger, (from + target) * 0.5f);
        Tick();
        touch.PressMove(finger, target);
        Tick();
        if (!release) return;
        touch.PressUp(finger, target);
        Tick();
    }
    void DragFirstSegmentTo(const BuildingShapeController& shape, const ConstructionBox& box, bool release = true) {
        Drag(shape, FingerFor(shape, box.Object().WorldPosition()), release);
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& v : static_cast<NullAudioBackend&>(audio->Backend()).StartedVoices()) out.push_back(v.clip);
        return out;
    }
    std::string LastPlayed() const {
        const auto played = Played();
        return played.empty() ? "" : played.back();
    }
    bool AnyMarkerShown() {
        for (ConstructionBox* box : Sheet().Boxes)
            if (box->IsShapeMarkerVisible) return true;
        return false;
    }

    /// The buildings' records as the game save writes them (for comparisons).
    std::string BuildingsJson(const std::vector<BuildingController*>& buildings) {
        GameplaySaveData d;
        for (const BuildingController* b : buildings) d.EmpireData.VillageData.Buildings.push_back(b->GenerateSaveDataBuilding());
        return GameSaveFile::Serialize(d);
    }
    static ShapeSegments SegmentsOf(std::initializer_list<std::pair<int, int>> cells) {
        ShapeSegments s{};
        for (auto [x, y] : cells) s[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
        return s;
    }

    AudioSystem* audio = nullptr;
    Camera* camera = nullptr;
    std::int64_t finger = 100;
};

}  // namespace rh::testing_shapes

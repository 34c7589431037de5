#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/RegisterBattleComponents.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/units/UnitController.h"
#include "battle/units/bullets/BulletController.h"
#include "battle/zombies/EnemyController.h"
#include "engine/EngineFixture.h"
#include "engine/anim/AnimationModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Template.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UITools.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/TouchController.h"

namespace vex::test {

// A zombie as the projectiles and units see it: tagged "Enemy", a body box, and its actor taking
// note of every hit instead of acting on it. The actor never wakes, so none of the zombie's own
// machinery runs.
class HitLog : public EnemyController {
public:
    struct Hit {
        float damage;
        bool isCrit;
    };
    std::vector<Hit> hits;
    void GetHit(float damage, bool isCrit) override { hits.push_back({damage, isCrit}); }
};

// One unit record of the table, as text. Defaults: a rifle that never reloads.
struct UnitRow {
    std::string id = "01";
    float health = 100;
    float damage = 40;
    float attackSpeed = 50;
    float range = 200;
    float critical = 0;
    int ammo = -1;
    int shotsToUpgrade = 10;
    int price = 50;
    float countdown = 3;

    std::string Xml() const {
        auto f = [](float v) { return std::to_string(v); };
        return "<Unit><UnitID>" + id + "</UnitID><UnitName>U" + id + "</UnitName>" +
               "<UnitNameCN>U</UnitNameCN><UnitNameTW>U</UnitNameTW><Health>" + f(health) +
               "</Health><Damage>" + f(damage) + "</Damage><AttackSpeed>" + f(attackSpeed) +
               "</AttackSpeed><Range>" + f(range) + "</Range><Critical>" + f(critical) +
               "</Critical><NumberOfAmmoToReload>" + std::to_string(ammo) +
               "</NumberOfAmmoToReload><NumberOfShootToUpgrade>" + std::to_string(shotsToUpgrade) +
               "</NumberOfShootToUpgrade><Price>" + std::to_string(price) +
               "</Price><TimeCountdownSelect>" + f(countdown) +
               "</TimeCountdownSelect><UnlockAtLevel>1</UnlockAtLevel></Unit>";
    }
};

// A small battle field on a 60 fps fixed step: the hub, a unit table written from rows, the
// touch dispatcher, effects, and a battle root laid out like the game's (design pixels, origin at
// the screen's bottom-left, a camera showing 360 px per world unit) with one lane of three build
// positions at y 454, x 190, 308, 426; units and zombies hang from objects at the lane's height.
// The match driver is present for its state only (gold, roots, camera): it never wakes, so no bar,
// title or wave of its own runs.
//
// The test's own resource root comes first, so the clips and projectile templates a test writes
// replace the game's; the game's unit templates and lane templates are used as they are.
class UnitFieldTest : public BattleTest {
protected:
    static constexpr float LaneY = 454;

    // `step`: seconds per frame; Seconds and Until count frames of 1/60 s.
    explicit UnitFieldTest(double step = 1.0 / 60) : BattleTest(step) { Input::Reset(); }
    ~UnitFieldTest() override {
        world().Clear();
        Input::Reset();
    }

    // Writes `text` as the resource `path` (".xml" added).
    void Write(const std::string& path, const std::string& text) const {
        auto file = std::filesystem::path(root_) / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Short clips for kind `id` (they replace the game's): idle loops, the others play once.
    // Seconds of clip time; the kinds' animator speeds stretch them.
    void Clips(const std::string& id, double shoot = 0.1, double reload = 0.3, double dead = 0.2) {
        auto clip = [&](const char* state, double length, bool loop) {
            Write("Animations/Unit_" + id + "/" + state,
                  std::string("<Clip loop=\"") + (loop ? "true" : "false") + "\" length=\"" +
                      std::to_string(length) +
                      "\"><Key time=\"0\" sprite=\"Textures/Characters/Units/Unit_" + id +
                      "/Normal/" + state + "/0\"/></Clip>");
        };
        clip("Idle", 0.8, true);
        clip("Shoot", shoot, false);
        clip("Reload", reload, false);
        clip("Dead", dead, false);
    }

    // Builds the field with these unit records and runs one frame (the table loads).
    void Build(const std::vector<UnitRow>& rows, int gold = 1000) {
        std::string units;
        for (const UnitRow& r : rows) units += r.Xml();
        Write(UnitDataController::ResourcePath,
              "<UnitDataCollection><Units>" + units + "</Units></UnitDataCollection>");
        world().CreateObject("Master")->AddComponent<Master>();
        world().CreateObject("Unit Table")->AddComponent<UnitDataController>();
        touch = world().CreateObject("Touch")->AddComponent<TouchController>();
        world().CreateObject("Effect")->AddComponent<EffectController>();

        auto field = Template::Parse(R"(<Object name="Gameplay Root" layer="UI">
              <Transform position="-1.7777778 -1 0"/>
              <UIRoot/>
              <LaneController unitsPositionRoot="UnitsPosition"/>
              <Object name="Camera"><Transform position="640 360 0"/>
                <Camera orthographicSize="1" depth="0" cullingMask="UI;Gameplay;Default"/></Object>
              <Object name="UnitsPosition"><Transform position="190 454 0"/>
                <UIGrid arrangement="Vertical" cellWidth="0" cellHeight="101"/></Object>
              <Object name="Units"><Transform position="0 454 0"/></Object>
              <Object name="Enemies" layer="Gameplay"><Transform position="0 454 0"/></Object>
            </Object>)",
                                     "field");
        GameObject* battleRoot = field->Instantiate(world());
        lanes = battleRoot->GetComponent<LaneController>();

        auto driver = std::make_shared<GameplayController>();
        battleRoot->Attach(driver, false);
        gameplay = driver.get();
        Master::Gameplay = Handle<GameplayController>(gameplay);
        gameplay->gameplayRoot = battleRoot;
        gameplay->unitsRoot = Master::GetChildByName(battleRoot, "Units");
        gameplay->enemiesRoot = Master::GetChildByName(battleRoot, "Enemies");
        gameplay->camera = Master::GetChildByName(battleRoot, "Camera")->GetComponent<Camera>();
        gameplay->gold = gold;
        Handle<Camera> camera = gameplay->camera;
        TouchController::CameraSources::gameplay = [camera] { return camera.Get(); };

        lanes->SetLane(1, 3);
        Frames(1);
    }

    // The build positions of lane 1, in order.
    std::vector<GameObject*> Positions() const {
        std::vector<GameObject*> out;
        for (auto& entry : lanes->listUnitAtPosition) out.push_back(entry.first.Get());
        return out;
    }

    // A unit of kind `id` from its game template, placed on build position `index` of lane 1
    // as the unit bar does it (lane, holder, activation), standing on the plate at once. Its
    // start has run when this returns.
    UnitController* Place(const std::string& id, int index = 0) {
        GameObject* unit =
            UITools::AddChild(gameplay->unitsRoot.Get(), Master::GetUnitPrefabByID(id));
        Frames(1);
        GameObject* position = Positions().at(index);
        lanes->SetUnitAtPosition(position, unit);
        lanes->SetCharacterAtLane(unit, 1);
        auto* controller = unit->GetComponent<UnitController>();
        controller->status.CurrentLane = 1;
        controller->SetActive(true);
        unit->transform.SetPosition(position->transform.Position());
        return controller;
    }

    // A zombie in lane 1 at x (design pixels from the screen's left), its root 30 px below the
    // lane's centre as the wave spawning puts it, with a body box like the walker's.
    HitLog* Zombie(float x, bool inLane = true) {
        GameObject* z = world().CreateObject("Zombie", gameplay->enemiesRoot.Get());
        z->tag = "Enemy";
        z->layer = Layers::Gameplay;
        z->transform.SetLocalPosition({x, -30, 0});
        BoxCollider2D* box = z->AddComponent<BoxCollider2D>();
        box->SetSize({64, 104});
        box->SetOffset({0, -12});
        auto actor = std::make_shared<HitLog>();
        z->Attach(actor, false);
        if (inLane) lanes->SetCharacterAtLane(z, 1);
        return actor.get();
    }

    // Where a finger touches `o`, in design pixels: the middle of its box (a unit's body, which
    // hangs under its root), else its origin.
    Vec2 ScreenOf(GameObject* o) const {
        if (auto* box = o->GetComponent<Collider2D>()) {
            Vec2 c = box->WorldCenter();
            return gameplay->camera->WorldToScreenPoint({c.x, c.y, o->transform.Position().z});
        }
        return gameplay->camera->WorldToScreenPoint(o->transform.Position());
    }
    // The design-pixel point of `o`'s origin (for a build position, where a unit's root lands).
    Vec2 RootOf(GameObject* o) const {
        return gameplay->camera->WorldToScreenPoint(o->transform.Position());
    }

    // Runs frames until `done` holds, at most `seconds`; whether it came to hold.
    template <class F>
    bool Until(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
        return done();
    }

    // Runs frames for `seconds` of the fixed step.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    std::vector<BulletController*> Bullets() const {
        std::vector<BulletController*> out;
        for (auto& child : gameplay->gameplayRoot->Children())
            if (auto* b = child->GetComponent<BulletController>()) out.push_back(b);
        return out;
    }

    TouchController* touch = nullptr;
    LaneController* lanes = nullptr;
    GameplayController* gameplay = nullptr;
};

}  // namespace vex::test

#pragma once

#include <sstream>

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/zombies/EnemyController.h"
#include "battle/zombies/GoldDrop.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UITools.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"

namespace vex::test {

// A zombie in world units (its field has no scale): a 0.2 × 0.3 body, a weapon box reaching
// 0.35 ahead, and four short clips (attack 0.5 s, death 0.7 s).
inline const char* kZombie = R"(<Object name="Enemy_T" tag="Enemy">
  <BoxCollider2D size="0.2 0.3"/>
  <EnemyController enemyID="01"/>
  <Object name="Sprite">
    <SpriteRenderer/>
    <Animator states="Idle=Animations/T/Idle;Walk=Animations/T/Walk;Attack=Animations/T/Attack;Dead=Animations/T/Dead"/>
  </Object>
  <Object name="Weapon" tag="WeaponEnemy">
    <Transform position="-0.2 0 0"/>
    <BoxCollider2D size="0.3 0.2" isTrigger="true"/>
  </Object>
</Object>)";

inline const char* kGeneral = R"(<Object name="General">
  <Object name="HealthBar">
    <UISlider value="1" foreground="HealthBar/Fill" draggable="false"/>
    <Object name="Fill"><UITexture size="64 10"/></Object>
  </Object>
  <Object name="FreezeEffect"><UITexture size="96 128" fillDirection="Vertical"/></Object>
</Object>)";

inline std::string Clip(const std::string& action, int frames, double length, bool loop) {
    std::string text = "<Clip loop=\"" + std::string(loop ? "true" : "false") + "\" length=\"" +
                       std::to_string(length) + "\">";
    for (int i = 0; i < frames; ++i)
        text += "<Key time=\"" + std::to_string(length * i / frames) + "\" sprite=\"Textures/T/" +
                action + "/" + std::to_string(i) + "\"/>";
    return text + "</Clip>";
}

inline std::shared_ptr<EnemyData> Kind(const std::string& id, float health, float moveSpeed,
                                       float attackSpeed, float range,
                                       const std::string& coinDrop) {
    auto e = std::make_shared<EnemyData>();
    e->EnemyID = id;
    e->EnemyName = "Kind " + id;
    e->Health = health;
    e->Damage = 15;
    e->MoveSpeed = moveSpeed;
    e->AttackSpeed = attackSpeed;
    e->Range = range;
    e->CoinDrop = coinDrop;
    // As the table's load parses it; a text it would refuse leaves no counts.
    std::stringstream pieces(coinDrop);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string::npos) {
            e->coinDrops.clear();
            break;
        }
        e->coinDrops.push_back(std::stoi(piece));
    }
    return e;
}

// One lane of a field in world units, with the match driver, the lanes, the enemy and level
// tables standing in the hub as the zombie finds them in a battle.
class Zombies : public BattleTest {
protected:
    Zombies() {
        Write("Prefabs/Characters/Enemies/General.xml", kGeneral);
        Write("Prefabs/Critical.xml",
              R"(<Object name="Critical"><DestroyAfterTime lifeTime="0.5"/></Object>)");
        Write("Prefabs/GoldDrop.xml", R"(<Object name="GoldDrop">
            <BoxCollider2D size="0.1 0.1" isTrigger="true"/><Rigidbody2D mass="0.5"/><GoldDrop/></Object>)");
        Write("Animations/T/Idle.xml", Clip("Idle", 3, 0.75, true));
        Write("Animations/T/Walk.xml", Clip("Walk", 8, 0.8, true));
        Write("Animations/T/Attack.xml", Clip("Attack", 5, 0.5, false));
        Write("Animations/T/Dead.xml", Clip("Dead", 7, 0.7, false));

        enemies = Dormant("Enemy Table", Master::EnemyData);
        enemies->listEnemyData = {Kind("01", 60, 10, 30, 30, "3"),
                                  Kind("02", 40, 100, 40, 30, "0,1,2"),
                                  Kind("05", 80, 8, 70, 150, "1"), Kind("06", 70, 14, 50, 30, "x")};
        levels = Dormant("Level Table", Master::LevelData);
        lanes = Dormant("Lanes", Master::Lane);
        lanes->listLanes[1] = {};
        match = Dormant("Match", Master::Gameplay);
        field = world().CreateObject("Gameplay Root");
        match->gameplayRoot = field;
        quests = Dormant("Quests", Master::QuestData);
        zombieTemplate = Template::Parse(kZombie, "zombie");
    }

    // A field laid out in design pixels as the battle's is (360 to the world unit), for the
    // shipped kinds' templates and their distances in local units.
    GameObject* PixelField() {
        if (!pixelField) {
            pixelField = world().CreateObject("Enemies", field);
            pixelField->transform.SetLocalScale({1.0f / 360, 1.0f / 360, 1});
        }
        return pixelField;
    }
    // What a zombie made from `xml` reports when its wake fails: the error thrown, else the
    // logged line naming the missing child; empty when it woke.
    std::string WakeFailure(const std::string& xml) {
        Log::ClearHistory();
        try {
            UITools::AddChild(PixelField(), Template::Parse(xml, "broken"));
        } catch (const std::exception& e) {
            return e.what();
        }
        for (const auto& line : Log::History())
            if (line.find("has no child") != std::string::npos) return line;
        return "";
    }
    // A zombie of the game's own template for `kind`, at design pixels (x, y) on that field.
    EnemyController* SpawnShipped(const std::string& kind, float x, float y = 0) {
        auto tmpl = Master::GetEnemyPrefabByID(kind);
        if (!tmpl) throw std::runtime_error("no template for kind " + kind);
        return SpawnFrom(tmpl, kind, x, y, PixelField());
    }

    // A zombie of `kind` at world (x, y) in lane 1, made the way the spawner makes it.
    EnemyController* Spawn(const std::string& kind, float x, float y = 0) {
        return SpawnFrom(zombieTemplate, kind, x, y);
    }
    // The same from a kind's own template.
    EnemyController* SpawnFrom(const std::shared_ptr<const Template>& tmpl, const std::string& kind,
                               float x, float y = 0, GameObject* parent = nullptr) {
        GameObject* z = UITools::AddChild(parent ? parent : field, tmpl);
        z->transform.SetLocalPosition({x, y, 0});
        auto* zombie = z->GetComponent<EnemyController>();
        zombie->enemyID = kind;
        zombie->status.CurrentLane = 1;
        lanes->SetCharacterAtLane(z, 1);
        return zombie;
    }
    // A placed unit's stand-in at world x.
    GameObject* UnitAt(float x, float y = 0, GameObject* parent = nullptr) {
        GameObject* u = world().CreateObject("Unit_01", parent ? parent : field);
        u->tag = "Unit";
        u->transform.SetLocalPosition({x, y, 0});
        u->AddComponent<BoxCollider2D>()->size = parent ? Vec2{64, 104} : Vec2{0.2f, 0.3f};
        lanes->listLanes[1].emplace_back(u);
        return u;
    }
    int Coins() const {
        int n = 0;
        for (const auto& c : field->Children())
            if (c->GetComponent<GoldDrop>() && !c->IsMarkedForDestroy()) ++n;
        return n;
    }
    static float X(const EnemyController* z) { return z->gameObject()->transform.Position().x; }

    EnemyDataController* enemies = nullptr;
    LevelDataController* levels = nullptr;
    LaneController* lanes = nullptr;
    GameplayController* match = nullptr;
    QuestDataController* quests = nullptr;
    GameObject* field = nullptr;
    GameObject* pixelField = nullptr;
    std::shared_ptr<const Template> zombieTemplate;
};

}  // namespace vex::test
